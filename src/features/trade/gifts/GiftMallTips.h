// The gift window of the mall: the player's friends with a search, and for the friend chosen the confirmation of the
// gift of an offer.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class ItemContainer;
class MallInfoItem;
class SocialItem;
class Sprite;
class TextInput;
class VerifyGiftTips;
class sp2dUILabel;

class GiftMallTips : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;

  void BindData();
  void RefreshSocialData(const Any& change);
  void SearchFriend();
  void OnClickSearch();
  void OnClickClearInput();
  void OnClickGift(const Ref<Button>& clicked);

  Ref<ItemContainer> m_dataListContainer;
  Ref<TextInput> m_input;
  Ref<Node> m_verifyGiftObj;
  Ref<VerifyGiftTips> m_verifyGift;
  List<Ptr<SocialItem>> m_friendDataLists;
  Ptr<MallInfoItem> m_sleMallData;
  int m_buyCount = 0;
};

// A friend in the gift window, with the button that gives to them.
class FriendItem : public BaseItem {
 public:
  void BindData(const Any& data) override;

  Ref<Sprite> m_head;
  Ref<sp2dUILabel> m_level;
  Ref<sp2dUILabel> m_name;
  Ref<sp2dUILabel> m_intimacy;
  Ref<Sprite> m_intimacyIcon;
  Ptr<SocialItem> m_socialItem;
};

}  // namespace kelm
