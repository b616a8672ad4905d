// Takes a picture of the whole screen, stores it and offers it for sharing.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class PrintScreenMgr : public Component {
 public:
  static PrintScreenMgr& Inst();

  // Of the frame that is being made.
  void CaptureScreenShot();

 private:
  Routine Capture();

  static inline Ref<PrintScreenMgr> mInst;
};

}  // namespace kelm
