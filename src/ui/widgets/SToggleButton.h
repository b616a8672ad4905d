// One tab of a `SToggleButtonGroup`: two looks, for chosen and not, a label, and the value the tab stands for.
#pragma once

#include <string>
#include <string_view>

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class SToggleButton : public Component {
 public:
  void DoSelected();
  void DoUnSelected();

  int Data() const { return _data; }
  void SetData(int data) { _data = data; }
  std::string Text() const;
  void SetText(std::string_view text);

  Ref<Node> UnSelected;
  Ref<Node> Selected;
  Ref<sp2dUILabel> Txt;
  // The tab's place in its group, written by the group.
  int Index = 0;
  Color32 selectColor{254, 254, 254, 255};
  Color32 unselectColor{199, 198, 198, 255};

 private:
  int _data = 0;
};

}  // namespace kelm
