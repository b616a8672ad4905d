// Keeps one of several toggles on. Unless it is given its toggles, it takes those of its node's children.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handler.h"

namespace kelm {

class Toggle;

class ToggleGroup : public Component {
 public:
  static constexpr int kNone = -1;

  // Already up to date when a toggle's click handler runs.
  int SelectedIndex() const { return m_selectedIndex; }
  // Announces a change, and only a change. An index that no toggle has switches them all off.
  void SetSelectedIndex(int index);
  Ref<Toggle> Selected() const;

  List<Ref<Toggle>> Toggles() const;
  // Keeps the index, and announces nothing.
  void SetToggles(List<Ref<Toggle>> toggles);

  // Both by the player and by code; `change` is what a template binds, and is called with the group.
  Signal<Ref<ToggleGroup>> changed;
  Handler change;

 protected:
  void OnCreated() override;

 private:
  void ShowSelection();

  List<Ref<Toggle>> m_toggles;
  int m_selectedIndex = 0;
};

}  // namespace kelm
