// Plays all animations and particles below it at one speed, and may play them again and again.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Animator;
class ParticleSystem;

class sfx_tools : public Component {
 public:
  // Looks for what there is to play.
  void refresh();
  void set_speed();
  void replay();

  float speed = 1;
  float looftime = 0;  // Seconds between replays, or 0 for none.

 private:
  void OnStarted() override;
  void Update() override;

  List<Ref<Animator>> animators;
  List<Ref<ParticleSystem>> particlesystems;
  // Seconds to the next replay, and to the next refresh.
  float loof_fadetime = 0;
  float refreshfrequence = 0;
};

}  // namespace kelm
