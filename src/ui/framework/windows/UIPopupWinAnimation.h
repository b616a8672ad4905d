// Grows a window into view. Its full-screen backdrop waits until it has its full size.
#pragma once

#include "ui/framework/windows/UIAnimation.h"

namespace kelm {

class FullScreen;

class UIPopupWinAnimation : public UIAnimation {
 public:
  // There is no exit movement, so OnExitFinish is never called.
  void OnClose() override;

  Vec3 minScale{0.2f};

 private:
  void OnShown() override;
  void OnHidden() override;

  Routine Grow();
  void EnableBackground(bool val);

  Ref<FullScreen> bg;
};

}  // namespace kelm
