// A row of tabs of which exactly one shows as chosen. Each tab stands for a value; choosing a tab, by a click or by
// `SetIndex`, makes its value the group's and calls `action` with it, even when the tab was chosen already.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class SToggleButton;

class SToggleButtonGroup : public Component {
 public:
  // Numbers the tabs, gives them their values (and, unless `ignoreTxt`, their labels) and chooses the one at `index`.
  // Calling it again leaves each tab with one click handler.
  void Init(int index, bool ignoreTxt = false);
  // Chooses the tab at `index` as a click on it would.
  void SetIndex(int index);
  void ButtonClickEvent(const Ref<Button>& clicked);
  // Shows the tab numbered `index` as chosen and the others as not, then calls `action`.
  void toggle(int index);

  int Data() const { return _data; }

  List<Ref<SToggleButton>> Buttons;
  List<int> Datas;
  List<std::string> Texts;
  Delegate<void(int)> action;

 private:
  int _data = 0;
};

}  // namespace kelm
