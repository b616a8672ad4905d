#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

AudioMgr& AudioMgr::Inst() {
  static auto* const instance = new AudioMgr;
  return *instance;
}
Ref<AudioChannel> AudioMgr::PlayAudioUI(int, int) { return nullptr; }
void AudioMgr::OnGetDataAndPlay(const std::string&) {}

}  // namespace kelm
