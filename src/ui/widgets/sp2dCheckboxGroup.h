// A row of check boxes as one control, of which any number can be ticked.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Toggle;

class sp2dCheckboxGroup : public Component {
 public:
  // Ticks these boxes and no others.
  void SetSelectedIndices(const List<int>& indices);
  List<int> SelectedIndices() const;

  // Spreads the boxes over the width of the group's collider. The first stays where it is.
  void LinearLeftLayoutCheckbox();

  List<Ref<Toggle>> toggleCheckboxs;
};

}  // namespace kelm
