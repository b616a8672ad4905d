// An effect that lives on, as a component of EffectTrigger's holder. Destroying it ends the effect.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class TriggerScript : public Component {
 public:
  // Every frame.
  virtual void _update();
  // Undoes the effect.
  virtual void Remove();

  int id = 0;  // Of the effect that made it.
  int triggerType = 0;

 private:
  void Update() override;
  void OnDestroyed() override;
};

}  // namespace kelm
