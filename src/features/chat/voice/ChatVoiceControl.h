// The recording indicator: "release to send", "release to cancel" or the microphone refusal, for the button of the
// same number.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ChatVoiceControl : public Component {
 public:
  void Control(const Any& notice);
  void ForbiddenClicked();

 private:
  void OnShown() override;
  void OnHidden() override;
  void HideAll();

  Ref<Node> forbidden;
  Ref<Node> cancel;
  Ref<Node> normal;
  int state = 0;
};

}  // namespace kelm
