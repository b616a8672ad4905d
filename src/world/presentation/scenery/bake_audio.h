// Plays the sound of its node from a set moment whenever it is switched on, as loud as the player wants effects.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class SoundSource;

class bake_audio : public Component {
 public:
  float AudioStartTime = 0;

 private:
  void OnCreated() override;
  void OnShown() override;

  Ref<SoundSource> au;
};

}  // namespace kelm
