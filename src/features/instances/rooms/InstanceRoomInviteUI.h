// The friends who may be invited into the player's room: those online who have the level of its instance.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class ItemContainer;
class SocialItem;
class Sprite;
class sp2dUILabel;

class InstanceRoomInviteUI : public Component {
 public:
  void Show();
  void closeBtn_OnClick();

  Ref<ItemContainer> itemContainer;

 private:
  List<Ptr<SocialItem>> list;
};

class InstanceRoomInviteItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void inviteBtn_OnClick();

  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> lvObj;
  Ref<Sprite> vocationObj;
  Ref<Sprite> iconObj;
  Ref<sp2dUILabel> comatObj;
  Ref<Button> inviteBtn;

  Ptr<SocialItem> mItem;
};

}  // namespace kelm
