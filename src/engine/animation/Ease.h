// The curves along which a tween's progress can run.
#pragma once

namespace kelm {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutExpo,
  InBack,   // draws back before it sets off
  OutBack,  // overshoots and returns
};

// Exactly 0 up to a progress of 0, and exactly 1 from 1 on.
float Eased(Ease ease, float progress);

}  // namespace kelm
