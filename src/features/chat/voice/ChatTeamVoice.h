// The team voice panel's speaker and microphone toggles. The chat window keeps the panel hidden.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ChatTeamVoice : public Component {
 public:
  void SetVolume(bool on);
  void SetVoice(bool on);
  void TeamMic(const Any& notice);
  void VolumeClick();
  void VoiceClick();

 private:
  Ref<Node> volume;
  Ref<Node> volumeGray;
  Ref<Node> voice;
  Ref<Node> voiceGray;
};

}  // namespace kelm
