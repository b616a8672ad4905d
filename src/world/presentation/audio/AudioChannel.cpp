/*
 * Plays one sound on its node's source. `SetRes` starts a load, `_OnLoadComplete` puts the clip in
 * place and starts it, and `Update` then follows the target, sets the volume and, when the clip
 * has ended, repeats it or hands the channel back to `AudioMgr`. `loops` counts the plays left;
 * `_nextTime` is 0 unless a pause is running. `Stop` switches the channel off, and a `Play` that
 * has a clip switches it on again.
 */
#include "world/presentation/audio/AudioChannel.h"

#include "config/tables/Audio.h"
#include "core/Log.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registration.h"
#include "world/presentation/audio/AudioLoader.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(AudioChannel, Component);

// Less than this of a clip, or of a pause, is none.
constexpr float kInstant = 0.01f;

void AudioChannel::OnCreated() {
  loader = New<AudioLoader>();
  UpdateAudioParams();
}

void AudioChannel::OnDestroyed() {
  loader->Destroy();
  AudioMgr::Destroy(this);
}

void AudioChannel::UpdateAudioParams() {
  source = GetNode()->GetOrAddComponent<SoundSource>();
  source->playOnShown = false;
  source->loop = false;
  source->volume = getVolume();
}

void AudioChannel::Play(const std::string& file, const Ref<Node>& pos, int plays, bool restartPlay) {
  loops = plays;
  SetFollow(pos);
  if (loader->loadPath() == file) return Play(restartPlay);
  SetRes(file);
}

void AudioChannel::Play(const std::string& file, int plays, bool restartPlay) {
  Play(file, nullptr, plays, restartPlay);
}

void AudioChannel::Play(bool restartPlay) {
  fadeTime = 0;
  _nextTime = 0;
  updateVolume();
  // The next frame gives up the place of a sound that will never come.
  if (m_loadFailed && loops != kEndless) SetActive(true);
  if (disable || !source->clip) return;
  SetActive(true);
  if (restartPlay || !source->IsPlaying()) source->Play();
}

void AudioChannel::SetRes(const std::string& file, bool replay) {
  _resId = 0;
  if (loader->loadPath() == file) {
    if (replay) Play(true);
    return;
  }
  Stop();
  source->clip = nullptr;
  m_loadFailed = false;
  loader->loadComplete = {this, &AudioChannel::_OnLoadComplete};
  loader->SetPath(file);
}

void AudioChannel::SetResId(int resId) {
  if (resId == _resId) return;
  if (resId == 0) return Stop();
  const Row<AudioUiConfig> row = ConfigMgr::GetAudioUiCfg(resId);
  if (!row) {
    Log::Error("no audioId {0}", resId);
    return Stop();
  }
  Configure(*row);
  SetRes(row->audioRes);
  // Stored last, because `SetRes` and the `Stop` inside it set it to 0.
  _resId = resId;
}

void AudioChannel::Configure(const AudioUiConfig& row) {
  minDistance = row.audioMinDistance;
  maxDistance = row.audioMaxDistance;
  minLoopWait = row.audioMinInterval;
  maxLoopWait = row.audioMaxInterval;
}

void AudioChannel::_OnLoadComplete(const Ptr<SoundClip>& clip) {
  source->clip = clip;
  m_loadFailed = !clip;
  Play(true);
}

void AudioChannel::Stop() {
  source->Stop();
  _nextTime = 0;
  _resId = 0;
  SetActive(false);
}

void AudioChannel::FadeOut(float seconds) {
  if (seconds <= 0) return Stop();
  // Volume 0.8 over 2 seconds gives 0.4 a second; a source that distance has made quieter is
  // silent sooner.
  fadeTime = volume / seconds;
}

void AudioChannel::Reset() {
  loader->ClearLoadData();
  Stop();
  SetFollow(nullptr);
  loops = 1;
  minLoopWait = maxLoopWait = 0;
  minDistance = maxDistance = 0;
  volumeRatio = 1;
  disable = false;
  m_loadFailed = false;
  // Comes after `volumeRatio` is back at 1, since the source's volume is worked out from it.
  UpdateAudioParams();
  source->clip = nullptr;
  source->pitch = 1;
}

void AudioChannel::SetFollow(const Ref<Node>& target) {
  follow = target;
  SetAudio3D(static_cast<bool>(target));
  if (target) GetNode()->SetPosition(target->Position());
}

void AudioChannel::SetFollow(Vec3 position) {
  GetNode()->SetPosition(position);
  SetAudio3D(true);
}

void AudioChannel::SetAudio3D(bool positioned) { is3d = positioned; }

void AudioChannel::SetVolume(float level) { volume = level; }

void AudioChannel::SetDisabled(bool muted) {
  disable = muted;
  if (muted) return Stop();
  Play(false);
}

void AudioChannel::Update() {
  if (!m_loadFailed && (disable || !source->clip || KeepsSounding())) return;
  // With `loops` 3, the first ending leaves 2, the second leaves 1, and the third, finding less
  // than 2, gives the channel back: three plays. A failed load gives it back without a play,
  // unless it is endless; then the channel stays, silent.
  if (loops != kEndless && (loops < 2 || m_loadFailed)) return AudioMgr::Inst().Remove(this);
  if (m_loadFailed || !IsRepeatDue()) return;
  if (loops > 1) --loops;
  _nextTime = 0;
  source->Play();
}

// Keeps place and volume current, and says whether there is more of the clip to come.
bool AudioChannel::KeepsSounding() {
  if (!source->IsPlaying()) return false;
  if (follow) GetNode()->SetPosition(follow->Position());
  if (fadeTime > 0) {
    source->volume = MoveTowards(source->volume, 0, Clock::DeltaTime() * fadeTime);
  } else {
    updateVolume();
  }
  // The last hundredth of a second counts as over, so a repeat need not wait for the source to
  // stop.
  return source->Time() < source->clip->Length() - kInstant;
}

bool AudioChannel::IsRepeatDue() {
  // The pause is drawn once, on the first call after the clip ends; later calls only compare the
  // time.
  if (_nextTime != 0) return Clock::RealTime() >= _nextTime;
  const float pause = Random::Range(minLoopWait, maxLoopWait);
  if (pause <= kInstant) return true;
  _nextTime = Clock::RealTime() + pause;
  return false;
}

void AudioChannel::updateVolume() {
  const float away = is3d ? AudioMgr::distance(this) : 0;
  float nearness = 1;
  // With distances 5 and 25, a sound 15 away has nearness 0.5 and, squared, a quarter of its
  // volume. If both distances are equal, anything beyond them gets 0 and the division is not
  // reached.
  if (away > minDistance) nearness = away >= maxDistance ? 0 : (maxDistance - away) / (maxDistance - minDistance);
  source->volume = nearness * nearness * getVolume();
}

}  // namespace kelm
