/*
 * Plays music on one lasting channel, and effects on channels drawn from a pool or newly made. An
 * effect goes through `_gEffect`, which refuses it when muted, nameless or beyond its group's
 * limit; the caller then configures the channel and starts it. Remove takes a channel out of its
 * group and resets it for the pool. The volume and mute setters store their value and pass it to
 * channels in use, while `_GetChannel` applies the effect values to a channel on its way out.
 */
#include "world/presentation/audio/AudioMgr.h"

#include "app/Game.h"
#include "config/tables/Audio.h"
#include "core/DeveloperFlags.h"
#include "core/Log.h"
#include "core/time/ServerClock.h"
#include "engine/audio/SoundListener.h"
#include "engine/scene/Scene.h"
#include "features/settings/SettingData.h"
#include "ui/framework/overlays/UIprefab.h"
#include "world/actors/Actor.h"
#include "world/actors/MonsterProperty.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// Indexed by GroupType: 5 for Type0_ui, 99 for Type1_sceneEff, 10 for Type2_player and so on. A
// sound over the limit is refused, not queued.
constexpr std::array kGroupLimits{5, 99, 10, 1, 1, 1, 5, 1, 1, 1, 1};

// The attacker must exist, but the target may be null. The attacker is tested first, so a blow the
// main player deals counts as Type2_player whoever it strikes; blows between others share
// Type6_eff.
int GroupOfBlow(const Ref<Actor>& attacker, const Ref<Actor>& target) {
  if (attacker->IsMain()) return AudioMgr::Type2_player;
  if (!target || !target->IsMain()) return AudioMgr::Type6_eff;
  switch (attacker->m_enumSceneType) {
    case enumSceneSpriteType::MONSTER:
      return MonsterProperty::isBOSS(attacker) ? AudioMgr::Type5_boss : AudioMgr::Type4_playerHurtByMonster;
    case enumSceneSpriteType::REMOTEPLAYER:
      return AudioMgr::Type3_playerHurtByPlayer;
    default:
      return AudioMgr::Type6_eff;
  }
}

// The families of sounds whose every play a developer wants to hear of.
bool IsTraced(int audioId) {
  // Among nine-digit ids these are 580131000 to 580131099 and 580130310 to 580130319.
  const std::string digits = std::to_string(audioId);
  return digits.starts_with("5801310") || digits.starts_with("58013031");
}

void Trace(std::string_view kind, const std::string& sound) {
  Log::Error("play {0} {1} {2} {3}", kind, sound, SceneMgr::Inst().IsLoadComplete(), SceneMgr::Inst().m_sceneID);
}

}  // namespace

AudioMgr& AudioMgr::Inst() {
  // `_inst` is set only once the constructor has returned, so nothing run during construction may
  // call Inst().
  if (!_inst) _inst = new AudioMgr;
  return *_inst;
}

AudioMgr::AudioMgr() : root(UIprefab::get(kHolderName)) {
  // The loop below reads both arrays by one index, so a change in the number of groups without a
  // matching limit must not compile.
  static_assert(kGroupLimits.size() == std::tuple_size_v<decltype(_plays)>);
  for (size_t type = 0; type < _plays.size(); ++type) _plays[type].max = kGroupLimits[type];
  // The music channel joins no group, so no limit counts it, and StopEffects and the effect
  // setters pass it by.
  _audio = _GetChannel("music");
  _audio->loops = AudioChannel::kEndless;
}

std::string AudioMgr::GetAudioUI(int configId, bool showerror) {
  if (!Game::Instance || !Game::Instance->isInited) return {};
  if (const Row<AudioUiConfig> row = ConfigMgr::GetAudioUiCfg(configId)) return row->audioRes;
  if (showerror) Log::Error("{0} Error>>noget audioUI={1}", Utility::DateFormat(), configId);
  return {};
}

Ref<AudioChannel> AudioMgr::_GetChannel(const std::string& fileName) {
  const Ref<AudioChannel> channel =
      _pool.IsEmpty() ? Node::Create(fileName, root)->AddComponent<AudioChannel>() : _pool.RemoveAt(0);
  // The node's name is also the key by which StopEffect finds the channel.
  channel->GetNode()->SetName(fileName);
  // Spares in the pool miss changes of volume and mute, which reach grouped channels only, so both
  // are applied here.
  channel->SetVolume(_volumeEffect);
  channel->SetDisabled(_disabledEffect);
  return channel;
}

// Gives a channel that is grouped but not yet started; starting it is the caller's part. All
// refusals come before `_GetChannel`, so a refused sound takes nothing from the pool.
Ref<AudioChannel> AudioMgr::_gEffect(int type, const std::string& fileName, bool checkDisable) {
  if ((checkDisable && _disabledEffect) || fileName.empty()) return nullptr;
  // Only in debug is an effect dropped, with a log line, while the scene is still loading.
  if (ModuleList::debug && !SceneMgr::Inst().IsLoadComplete()) {
    Trace("effect", fileName);
    return nullptr;
  }
  AudioGroup& members = _plays.at(type);
  if (!members.canPlay()) return nullptr;
  return members._list.Add(_GetChannel(fileName));
}

Ref<AudioChannel> AudioMgr::PlayAudioUI(int configId, int removeId) {
  // Runs before the mute check, so the old sound stops even when effects are off. It also frees a
  // place: with 5 interface sounds playing, one of them can still be replaced.
  if (removeId != 0) StopEffect(GetAudioUI(removeId, false));
  if (configId == 0 || _disabledEffect) return nullptr;
  return PlayEffect(Type0_ui, GetAudioUI(configId));
}

Ref<AudioChannel> AudioMgr::PlayEffect(int type, const std::string& fileName, const Ref<Node>& pos, int loops) {
  const Ref<AudioChannel> channel = _gEffect(type, fileName);
  if (channel) channel->Play(fileName, pos, loops);
  return channel;
}

Ref<AudioChannel> AudioMgr::PlayEffectId(int type, int audioId, const Ref<Node>& pos, int loops, float ratio) {
  // 0 means no sound and passes silently, whereas an unknown id is logged below.
  if (audioId == 0 || _disabledEffect) return nullptr;
  const Row<AudioUiConfig> row = ConfigMgr::GetAudioUiCfg(audioId);
  if (!row) {
    Log::Error("Error>>noget audioId={0}", audioId);
    return nullptr;
  }
  const Ref<AudioChannel> channel = _gEffect(type, row->audioRes);
  if (!channel) return nullptr;
  // The ratio and the row's settings go in before Play, so the sound starts with them.
  channel->volumeRatio = ratio;
  channel->Configure(*row);
  channel->Play(row->audioRes, pos, loops);
  if (ModuleList::debug && IsTraced(audioId)) Trace("audio", std::to_string(audioId));
  return channel;
}

Ref<AudioChannel> AudioMgr::PlayEffectId(const Ref<Actor>& atker, const Ref<Actor>& atked, int audioId,
                                         const Ref<Node>& pos, int loops, float ratio) {
  return PlayEffectId(GroupOfBlow(atker, atked), audioId, pos, loops, ratio);
}

void AudioMgr::PlayeEffectScene(const Ptr<Jaudio>& placed, const Row<AudioUiConfig>& sound) {
  if (!sound) return;
  // A muted one takes its channel all the same, to be heard when the effects come back on.
  const Ref<AudioChannel> channel = _gEffect(Type1_sceneEff, sound->audioRes, false);
  if (!channel) return;
  channel->loops = AudioChannel::kEndless;
  channel->minLoopWait = placed->minLoopWait;
  channel->maxLoopWait = placed->maxLoopWait;
  // A sound that is not 3d gets no position and no distances from its placement.
  if (placed->is3d) {
    channel->SetFollow(sjo::asVector3(placed->pos));
    channel->minDistance = placed->minDistance;
    channel->maxDistance = placed->maxDistance;
  }
  // Comes last, when loops, waits and distances are already in place.
  channel->SetRes(sound->audioRes, true);
}

// Returns a copy, because callers remove channels while they loop, and that changes the groups'
// own lists.
List<Ref<AudioChannel>> AudioMgr::GroupedChannels() const {
  List<Ref<AudioChannel>> channels;
  for (const AudioGroup& members : _plays) channels.AddAll(members._list);
  return channels;
}

void AudioMgr::StopEffect(const std::string& fileName) {
  if (fileName.empty()) return;
  for (const Ref<AudioChannel>& channel : GroupedChannels()) {
    if (channel->GetNode()->Name() == fileName) Remove(channel);
  }
}

void AudioMgr::StopEffects() {
  // Destroys the nodes instead of pooling them; the lists are cleared of them by the static
  // Destroy.
  for (const Ref<AudioChannel>& channel : GroupedChannels()) Remove(channel, false);
}

void AudioMgr::Ungroup(const Ref<AudioChannel>& channel) {
  for (AudioGroup& members : _plays) members._list.Remove(channel);
  // A destroyed spare must leave the pool too, or `_GetChannel` would hand it out again.
  _pool.Remove(channel);
}

// Takes the Ref by value, so that it outlasts the list entry which Ungroup erases. Null and the
// music channel are ignored.
void AudioMgr::Remove(Ref<AudioChannel> channel, bool reset) {
  if (!channel || channel == _audio) return;
  if (!reset) return channel->GetNode()->Destroy();
  Ungroup(channel);
  // A plain reference is needed because Recycle makes every earlier Ref test false, `channel`
  // included; the pool then gets a fresh one.
  AudioChannel& spare = *channel;
  spare.Reset();
  // Whoever still holds the channel must not stop the next sound on it.
  spare.Recycle();
  _pool.Add(&spare);
}

void AudioMgr::Destroy(const Ref<AudioChannel>& channel) {
  // Asks `_inst` and not Inst(), so that the end of a channel never creates the manager.
  if (_inst) _inst->Ungroup(channel);
}

void AudioMgr::Play(const std::string& name, bool restart) {
  _audio->GetNode()->SetName(name);
  _audio->Play(name, AudioChannel::kEndless, restart);
}

void AudioMgr::PlayId(int configId, bool restart) {
  const Row<AudioUiConfig> row = ConfigMgr::GetAudioUiCfg(configId);
  // An unknown id leaves the present music playing.
  if (!row) return;
  _audio->Configure(*row);
  Play(row->audioRes, restart);
}

void AudioMgr::Stop(float fade) { _audio->FadeOut(fade); }

// The track runs on at volume 0. This overwrites `_volume`, so ResumeBgAudio takes the level from
// the settings.
void AudioMgr::PauseBgAudio() { set_volume(0); }

void AudioMgr::ResumeBgAudio() { set_volume(SettingData::Inst().volume); }

void AudioMgr::OnGetDataAndPlay(const std::string& name) {
  const SettingData& settings = SettingData::Inst();
  // Mutes and volumes are set before Play, so the music starts under them. An empty name applies
  // the settings only.
  set_disabled(settings.disabled);
  set_disabledEffect(settings.disabledEffect);
  set_volume(settings.volume);
  set_volumeEffect(settings.volumeEffect);
  if (!name.empty()) Play(name, true);
}

void AudioMgr::CheckAudioListener(const Ref<Node>& node) {
  audioListener = node ? node : Inst().root;
  for (const Ref<SoundListener>& listener : SoundListener::All()) {
    if (listener->GetNode() != audioListener) listener->DestroyComponent();
  }
  // Keeps the listener if the node already has one, so repeated calls do not add a second.
  audioListener->GetOrAddComponent<SoundListener>();
}

float AudioMgr::distance(const Ref<AudioChannel>& channel) {
  // With no listener every channel counts as being at distance 0.
  return audioListener ? Distance(channel->GetNode()->Position(), audioListener->Position()) : 0;
}

void AudioMgr::set_volume(float volume) {
  _volume = volume;
  _audio->SetVolume(volume);
}

void AudioMgr::set_volumeEffect(float volume) {
  _volumeEffect = volume;
  for (const Ref<AudioChannel>& channel : GroupedChannels()) channel->SetVolume(volume);
}

void AudioMgr::set_disabled(bool disabled) {
  if (std::exchange(_disabled, disabled) != disabled) _audio->SetDisabled(disabled);
}

void AudioMgr::set_disabledEffect(bool disabled) {
  // Channels are touched only when the value changes. Unmuting brings back the grouped channels,
  // such as scene sounds, but not effects refused in the meantime.
  if (std::exchange(_disabledEffect, disabled) == disabled) return;
  for (const Ref<AudioChannel>& channel : GroupedChannels()) channel->SetDisabled(disabled);
}

}  // namespace kelm
