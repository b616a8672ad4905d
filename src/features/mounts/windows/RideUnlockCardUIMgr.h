// The unlock-card panel of the mount page, shown when the bag holds two or more cards of a locked mount: the player
// picks the card to use, and unlocks with it at once.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class Button;
class ItemContainer;
class Sprite;
class sp2dUILabel;

class RideUnlockCardUIMgr : public Component {
 public:
  void ShowRideUnloclCards(const List<Ptr<BagItem>>& cards);
  void OnUnlockButton();

  Ref<ItemContainer> m_listItemContainer;
  Ref<Button> m_unlockBtn;
  Ptr<BagItem> selectedBagitem;
};

class UnlockCardUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<RideUnlockCardUIMgr> m_rideUnlockCardUIMgr;
  Ptr<BagItem> bagItem;
  Ref<sp2dUILabel> m_name;
  Ref<Node> m_bindWord, m_unbindWord;
  Ref<Sprite> m_icon, m_iconBg;
  Ref<Node> m_selectedIcon, m_unselectedIcon;
};

}  // namespace kelm
