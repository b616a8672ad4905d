// Closes a tip when the player presses a widget outside it.
#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kelm {

// The rule itself, for whoever asks it once in every frame.
class OutsidePress {
 public:
  // The press that opened the tip may still be down, so the next few frames do not count.
  void StartGrace();
  bool Check(const Ref<Node>& tip);

 private:
  int m_graceFrames = 0;
};

// For tips that do not derive from BaseTipsUi.
class TipsClose : public Component {
 public:
  Delegate<void()> CloseRetn;

 private:
  void OnShown() override;
  void Update() override;

  OutsidePress m_outsidePress;
};

}  // namespace kelm
