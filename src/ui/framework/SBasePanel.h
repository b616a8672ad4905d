// The base of a page or dialog inside a window.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class SBasePanel : public Component {
 public:
  // Shows the panel: Initialize (the first time), InitComponent, then the activation, LateShow and DoAfterShow.
  void InitView();
  virtual void DoAfterShow();
  virtual void Hide();

 protected:
  virtual void InitComponent();
  virtual void Initialize();
  virtual void LateShow();

  bool Initialized = false;
};

}  // namespace kelm
