// A check box or a tab: a click on its node's button flips it, and it shows one of two looks.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handler.h"

namespace kelm {

class Button;
class ToggleGroup;

class Toggle : public Component {
 public:
  bool IsOn() const { return m_on; }
  // Raises `changed` if it differs. Within a group, set the group's index instead.
  void SetOn(bool on);
  Ref<Button> GetButton() const;

  // By the player or by code.
  Signal<Ref<Toggle>> changed;
  // What a template binds: called with the toggle, and only when the player flipped it.
  Handler change;

  Ref<Node> onState;
  Ref<Node> offState;

 protected:
  void OnCreated() override;

 private:
  friend class Button;
  friend class ToggleGroup;

  Ref<ToggleGroup> Group() const;
  void OnClicked();
  void ShowState();

  bool m_on = false;
  Ref<ToggleGroup> m_group;  // set by a group that was given its toggles
};

}  // namespace kelm
