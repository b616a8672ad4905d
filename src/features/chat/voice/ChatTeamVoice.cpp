/*
 * Each toggle is a node with a gray twin, and its setter switches both at once so that exactly one
 * of the pair is visible.
 */
#include "features/chat/voice/ChatTeamVoice.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(ChatTeamVoice, Component, FIELDS(volume, volumeGray, voice, voiceGray), HANDLERS(VolumeClick, VoiceClick));

void ChatTeamVoice::SetVolume(bool on) {
  volume->SetActive(on);
  volumeGray->SetActive(!on);
}

void ChatTeamVoice::SetVoice(bool on) {
  voice->SetActive(on);
  voiceGray->SetActive(!on);
}

void ChatTeamVoice::TeamMic(const Any&) {}
void ChatTeamVoice::VolumeClick() {}
void ChatTeamVoice::VoiceClick() {}

}  // namespace kelm
