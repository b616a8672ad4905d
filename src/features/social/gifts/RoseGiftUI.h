// The rose window: the roses of the item table with how many the player owns, the amount to give, and the give
// button, which a buy button replaces when the player owns none of the chosen rose.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BagCommonItem;
class BagItem;
class ListItemContainer;
class WinRoseGiftParme;
class sp2dUILabel;

class RoseGiftUI : public IWin {
 public:
  static constexpr int ROSETYPE = 28;
  static constexpr int ONEROSE = 180109031;
  static constexpr int TWONINEROSE = 180109032;
  static constexpr int THREENINEROSE = 180109033;

  bool Init() override;
  bool UnInit() override;
  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;

  void BindData(const Ptr<WinRoseGiftParme>& param);
  void RoseSelIndexRes(int index, const Any& data);
  void OnclickGiftBtn();
  void OnclickBuyBtn();
  void OnclickAdd();
  void OnclickSub();
  void OnclickMax();
  // The kind of gift on the wire for the chosen rose: 1, 2 or 3 for the three bunches, 0 for any other rose.
  int GetRoseType();
  void CloseUI();

  int ClickCount() const { return m_clickCount; }

 private:
  void Register() override;
  void Refresh(const Any& data);
  void ShowCount();

  Ref<ListItemContainer> m_dataList;
  Ref<Node> m_itemDescription;
  Ref<Node> m_btnGift;
  Ref<Node> m_btnBuy;
  Ref<Node> m_calculat;
  Ref<sp2dUILabel> m_calculateNum;

  List<Ptr<BagItem>> m_Giftdata;
  List<int> m_allGiftItemId;
  Ptr<WinRoseGiftParme> m_param;
  int m_giftTypeId = 0;
  uint64_t m_friendId = 0;
  int m_curSelItem = 0;
  Ptr<BagCommonItem> m_curGiftData;
  int m_hadSum = 0;
  int m_clickCount = 0;
  int m_curRoseId = 0;
};

}  // namespace kelm
