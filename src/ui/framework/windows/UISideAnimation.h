// Slides a panel in by its own width or height when it is shown, and out again on OnClose.
#pragma once

#include "ui/framework/windows/UIAnimation.h"

namespace kelm {

class ScreenAnchor;

class UISideAnimation : public UIAnimation {
 public:
  // Left and Right name where the panel comes from, Top and Bottom where it is heading.
  enum class ESide { Left, Right, Top, Bottom };

  void OnClose() override;

  ESide side = ESide::Left;

 private:
  enum class Movement { Entry, Exit };

  void OnShown() override;
  void OnHidden() override;

  void Measure();
  void Start(Movement movement);
  Routine Move(Movement movement);
  void MoveTo(Vec2 position);
  void SetRunning(bool running);

  List<Ref<ScreenAnchor>> anchors;
  Vec2 hidePosition{0, 0};
  Vec2 showPosition{0, 0};
};

}  // namespace kelm
