// The two looks of a heading in a tree list.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class TreeTitleUI : public Component {
 public:
  void Selected();
  void UnSelected();

  Ref<Node> selObj;
  Ref<Node> unselObj;
  Ref<sp2dUILabel> txtObj;
  Ref<sp2dUILabel> txtObj2;
};

}  // namespace kelm
