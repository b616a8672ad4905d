// The gift window: a friend's name, the gifts left today, and the bag's giftable items, each given from its tip.
#pragma once

#include <cstdint>

#include "features/bag/ItemOpType.h"
#include "ui/framework/IWin.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class BagItem;
class SocialItem;
class sp2dUILabel;

class BagGiftParam : public IWinParam {
 public:
  int m_ItemId = 0;
  uint64_t m_FriendId = 0;
};

class BagGiftUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;

  void InitBag();
  void TipButtonEvent(ItemOpType type, const Ptr<BagItem>& item);
  void OnCilckAddCountBtn();
  void OnCilckCloseBtn();

 private:
  void Register() override;
  void BagDataChange(const Any& change);
  void OnMonthCardAnswer(AlertReturnType answer);

  Ref<Node> BagContainer;
  Ref<sp2dUILabel> m_txtGiftObj;
  Ref<sp2dUILabel> m_presentCount;
  Ref<Node> btnAdd;
  Ptr<SocialItem> m_friendItem;
  int todayGiftCount = 0;
};

}  // namespace kelm
