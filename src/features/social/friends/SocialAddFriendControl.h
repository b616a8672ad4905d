// The add-friend tab of the social window: search and recommendations on one sub-tab, received applications on the
// other. Its input moves aside for an on-screen keyboard.
#pragma once

#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class AddFriendUI;
class KeyboardToMove;
class SocialApplicationUI;
class SocialUI;
class ToggleGroup;

class SocialAddFriendControl : public Component {
 public:
  SocialAddFriendControl();

  void SetButtonGroup(int index);
  void AddClicked();
  void ApplyClicked();

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void InitMove();

  Ref<SocialApplicationUI> apply;
  Ref<AddFriendUI> addFriend;
  Ref<ToggleGroup> buttonGroup;
  Ref<SocialUI> socialUI;
  Ref<Node> moveTrans;
  const Ptr<KeyboardToMove> move;
};

}  // namespace kelm
