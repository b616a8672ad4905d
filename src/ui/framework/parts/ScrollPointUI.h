// The dots under a list of pages: "UI/Prefab/Common/PageDots".
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UIGrid;

class ScrollPointUI : public Component {
 public:
  // Takes the index of the last page. A single page has no dots.
  void SetPageCount(int count);
  void Show(int index);

  int lastIndex = -1;

 private:
  void OnStarted() override;
  void AddDot();

  Ref<Node> tempObj;
  Ref<UIGrid> itemContainer;
  Ref<Node> topObj;
  List<Ref<Node>> list;
  int mcount = -1;
};

}  // namespace kelm
