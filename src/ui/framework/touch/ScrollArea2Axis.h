// Joins two scroll areas into one drag in any direction. The content is centred on its origin.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace kelm {

class ScrollArea;

class ScrollArea2Axis : public Component {
 public:
  // Moves the content to where the two areas say.
  void CenterScroll();

  Ref<ScrollArea> scrollAreaX;
  Ref<ScrollArea> scrollAreaY;
  Ref<Node> ContentObj;
  Signal<> ScrollCallback;

 private:
  void OnStarted() override;
};

}  // namespace kelm
