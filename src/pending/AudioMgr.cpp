/*
 * Provides the one audio manager together with channels and footstep lookups that make no sound.
 * Play calls return null or nothing, so callers must be able to go on without a channel.
 */
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/audio/AudioDefine.h"

#include "world/presentation/audio/AudioChannel.h"
#include "world/presentation/audio/SoundMaterial.h"

namespace kelm {

AudioMgr& AudioMgr::Inst() {
  // Created on the first call and never deleted, so the reference stays valid even while other
  // static objects are being destroyed at exit.
  static auto* const instance = new AudioMgr;
  return *instance;
}
Ref<AudioChannel> AudioMgr::PlayAudioUI(int, int) { return nullptr; }
void AudioMgr::OnGetDataAndPlay(const std::string&) {}
void AudioMgr::Play(const std::string&, bool) {}
void AudioMgr::PlayId(int, bool) {}
void AudioMgr::CheckAudioListener(const Ref<Node>&) {}
void AudioMgr::PlayeEffectScene(const Ptr<Jaudio>&, const Row<AudioUiConfig>&) {}

Ref<AudioChannel> AudioMgr::PlayEffectId(int, int, const Ref<Node>&, int, float) { return {}; }
Ref<AudioChannel> AudioMgr::PlayEffectId(const Ref<Actor>&, const Ref<Actor>&, int, const Ref<Node>&, int, float) {
  return {};
}
AudioMgr::AudioMgr() = default;
void AudioMgr::Remove(Ref<AudioChannel>, bool) {}
int AudioDefine::getRoll(uint32_t) { return 0; }
void AudioChannel::OnCreated() {}
void AudioChannel::Update() {}
void AudioChannel::OnDestroyed() {}
// Returns an empty optional and leaves the vector passed by reference unwritten.
std::optional<SoundMaterial::Area> SoundMaterial::GetFootstepSound(Vec3, Vec3&) { return {}; }

}  // namespace kelm
