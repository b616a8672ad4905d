// Gives a button its click sound.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;

class AudioScript : public Component {
 public:
  static constexpr int kSoundClick = 580140005;

  void Click();

  int soundId = kSoundClick;
  Ref<Button> uiitem;  // By default the button of its own node.

 private:
  void OnStarted() override;
};

// Does nothing. It is known so that the templates which carry it load.
class AudioCreate : public Component {};

}  // namespace kelm
