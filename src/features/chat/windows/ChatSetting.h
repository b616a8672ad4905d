// Chooses the channels whose lines the mini chat shows.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Toggle;

class ChatSetting : public Component {
 public:
  void ChangeChannel();
  void CommitChannel();

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  Ref<Node> channelSelect;
  List<Ref<Toggle>> buttons;  // button i stands for channel i + 1
};

}  // namespace kelm
