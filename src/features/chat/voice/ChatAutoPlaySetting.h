// The switch in the chat window's channel bar that plays arriving voice messages of the shown channel at once.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Toggle;
class sp2dUILabel;

class ChatAutoPlaySetting : public Component {
 public:
  // When the window changes channel.
  void ShowAutoPlay(bool show);
  void ShowText(bool show);
  void ButtonToggle(Ref<Toggle> toggle);

 private:
  void OnShown() override;
  void ShowToggle();

  Ref<sp2dUILabel> titleName;
  Ref<Toggle> button;
  Ref<Node> settingObj;
};

}  // namespace kelm
