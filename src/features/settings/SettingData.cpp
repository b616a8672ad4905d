/*
 * Keeps the player's options in memory and in Preferences together. The constructor reads the
 * device options with Load, which applies nothing; assigning an Option checks the value, stores it
 * and then runs its effect, such as a call into AudioMgr or PerformanceSet. Character options wait
 * for LoadSceneFinished, because their keys end in the player's name; ReConnect and ReLoginGame
 * make the next scene load read them again. InitSettingData sends the stored graphics levels to
 * the renderer, replacing the top levels that SceneLoadedEvent sets in the login scene.
 */
#include "features/settings/SettingData.h"

#include "base/Text.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "config/tables/Constant.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Preferences.h"
#include "features/settings/PerformanceSet.h"
#include "features/settings/SettingMgr.h"
#include "features/settings/ShortKey.h"
#include "features/tasks/categories/Task102GridInfo.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/enumSceneSpriteType.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

constexpr int kConstSoundMax = 130100232;
constexpr int kConstMusicMax = 130100233;
constexpr int kConstSameScreenPeopleMax = 130100234;
constexpr int kLoginSceneLevel = 3;

constexpr char kAutofightInfo[] = "C_autofightInfo";
constexpr char kBountyGrids[] = "C_task102_ReceiveInfo";
// Five grids, 0 to 4, each as grid=multi=level: "2=0=1" is grid 2 with isMultiReward 0 and
// receivedLev 1.
constexpr char kBountyGridsDefault[] = "0=0=1,1=0=1,2=0=1,3=0=1,4=0=1";
constexpr char kSystemOperation[] = "sysOpera";

// The store holds booleans as 1 and 0, and only 1 reads as true.
bool ReadStored(const std::string& key, bool fallback) { return Preferences::GetInt(key, fallback ? 1 : 0) == 1; }
int ReadStored(const std::string& key, int fallback) { return Preferences::GetInt(key, fallback); }
float ReadStored(const std::string& key, float fallback) { return Preferences::GetFloat(key, fallback); }
std::string ReadStored(const std::string& key, const std::string& fallback) {
  return Preferences::GetString(key, fallback);
}

void Store(const std::string& key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }
void Store(const std::string& key, int value) { Preferences::SetInt(key, value); }
void Store(const std::string& key, float value) { Preferences::SetFloat(key, value); }
void Store(const std::string& key, const std::string& value) { Preferences::SetString(key, value); }

// Six ints in a row, which the compiler cannot tell apart, so callers must keep the order. `sight`
// drives the scene detail level and `scene` the bloom level, not the other way round.
void ApplyAllLevels(int sight, int effect, int actor, int scene, int pixel, int water) {
  PerformanceSet::SetSceneDetailLevel(sight);
  PerformanceSet::SetEffectLvl(effect);
  PerformanceSet::SetActorDetailLevel(actor);
  PerformanceSet::SetBloomLvl(scene);
  PerformanceSet::SetPixelQuality(pixel);
  PerformanceSet::SetWaterDetail(water);
}

}  // namespace

template <class T>
SettingData::Option<T>& SettingData::Option<T>::operator=(T value) {
  // A refused value is dropped silently: pickupPriority = 2 changes neither memory nor store.
  if (m_accepts && !m_accepts(value)) return *this;
  // With Write::Always an equal value goes on: assigning false to readLoginTerm while it already
  // reads false still writes the key, which Load leaves absent.
  if (m_write == Write::OnChange && value == m_value) return *this;
  m_value = std::move(value);
  Store(KeyOf(m_key, m_scope == Scope::Character), m_value);
  // Last, because the effect reads the option back from the singleton and must see the new value.
  if (m_effect) (SettingData::Inst().*m_effect)();
  return *this;
}

// Runs no effect: the constructor loads through here, while the singleton that an effect would ask
// for is still being built.
template <class T>
void SettingData::Option<T>::Load(const T& fallback, bool writeBack) {
  const std::string key = KeyOf(m_key, m_scope == Scope::Character);
  m_value = ReadStored(key, fallback);
  if (writeBack) Store(key, m_value);
}

// The template bodies above are visible only in this translation unit, so an option of another
// type needs its own line here.
template class SettingData::Option<bool>;
template class SettingData::Option<int>;
template class SettingData::Option<float>;
template class SettingData::Option<std::string>;

SettingData::SettingData() {
  ReadDeviceOptions();
  GameEvent::Inst().AddEventListener(enumGameEvent::SceneLoad, {this, &SettingData::SceneLoadedEvent});
}

void SettingData::ReadDeviceOptions() {
  constexpr bool kWriteBack = true;
  constexpr bool kReadOnly = false;
  // The fallbacks repeat the initial values in the header. Load does not look at those, so a new
  // default has to be changed in both places.
  disabledEffect.Load(false, kWriteBack);
  volumeEffect.Load(0.5f, kWriteBack);
  disabled.Load(false, kWriteBack);
  volume.Load(0.5f, kWriteBack);
  refuseTeam.Load(false, kWriteBack);
  refuseHouse.Load(false, kWriteBack);
  refuseUnion.Load(false, kWriteBack);
  refuseBullFight.Load(false, kWriteBack);
  voiceCamp.Load(true, kWriteBack);
  voiceUnion.Load(true, kWriteBack);
  voiceTeam.Load(true, kWriteBack);
  voiceNear.Load(true, kWriteBack);
  voiceWhisper.Load(true, kWriteBack);
  showTopNameSelf.Load(true, kWriteBack);
  showTopNameMonster.Load(false, kWriteBack);
  showTopNameOtherPlayer.Load(true, kWriteBack);
  hideFireworkOtherPlayer.Load(false, kWriteBack);
  showHpType.Load(0, kWriteBack);
  sameScreenNumber.Load(100, kWriteBack);
  graphicQuality.Load(1, kWriteBack);
  sightDistance.Load(1, kWriteBack);
  effectDetail.Load(1, kWriteBack);
  actorDetail.Load(2, kWriteBack);
  sceneQuality.Load(1, kWriteBack);
  pixelQuality.Load(1, kWriteBack);
  waterWaveDetail.Load(1, kWriteBack);
  sightAngel.Load(1, kWriteBack);
  hideOtherBuffState.Load(false, kWriteBack);
  hideOtherSkillState.Load(false, kWriteBack);
  hideSelfBuffState.Load(false, kWriteBack);
  hideSelfSkillState.Load(false, kWriteBack);
  deepOptimizeSaveHideSet.Load("0,0,0,0", kWriteBack);
  antingAliasing.Load(false, kWriteBack);
  // For these four a missing key stays missing until an assignment writes it.
  pushEnable.Load(false, kReadOnly);
  nightPushEnable.Load(false, kReadOnly);
  readLoginTerm.Load(false, kReadOnly);
  readPushInfo.Load(false, kReadOnly);
  guideSystemSettingOptimize.Load(false, kWriteBack);
  guidePerformanceSetting.Load(false, kWriteBack);
}

void SettingData::SelfDataRead() {
  // A missing row leaves the scale at 100, or at what an earlier read put there.
  if (const auto row = ConfigMgr::GetConstantConstantCfg(kConstSoundMax)) soundMax = row->constantdata;
  if (const auto row = ConfigMgr::GetConstantConstantCfg(kConstMusicMax)) musicMax = row->constantdata;
  if (const auto row = ConfigMgr::GetConstantConstantCfg(kConstSameScreenPeopleMax)) {
    sameScreenPeopleMax = row->constantdata;
  }

  constexpr bool kWriteBack = true;
  // Never used, so the stuck-out button works at once.
  const int sinceCooldown = static_cast<int>(GameData::Inst().CurTime()) - SettingMgr::Inst().stuckOutCD() * 60;
  // With CurTime 10000 and stuckOutCD 5 the fallback is 10000 - 300 = 9700. It counts only while
  // the key is missing; once written back, it is what later logins read.
  stuckOutLastTime.Load(sinceCooldown, kWriteBack);
  fightArea.Load(1, kWriteBack);
  pickupItemLevel.Load(0, kWriteBack);
  reliveToAutoFight.Load(false, kWriteBack);
  recoveryHPvalue.Load(0.5f, kWriteBack);
  recoveryMPvalue.Load(0.5f, kWriteBack);
  sellEquipQuality.Load(0, kWriteBack);
  totalExp.Load("0", kWriteBack);
  totalMoney.Load("0", kWriteBack);
  pickupPriority.Load(0, kWriteBack);

  AutoFightSetMgr& autoFight = AutoFightSetMgr::Inst();
  // Experience is parsed in 64 bits, money as an int; empty or unreadable text counts as 0.
  autoFight.fightedExp = ParseInt64(totalExp.get().empty() ? "0" : totalExp.get()).value_or(0);
  autoFight.fightedMoney = ParseInt(totalMoney.get().empty() ? "0" : totalMoney.get()).value_or(0);
  ReadAutoFightDeathInfo();

  // Emptied first, or grids of the character read before could linger.
  bountyTaskReceiveSigns.Clear();
  for (const std::string& piece : Split(readString(kBountyGrids, true, kBountyGridsDefault), ',')) {
    const std::vector<std::string> parts = Split(piece, '=');
    // A piece with fewer than three parts, or with an unreadable number, is skipped alone; the
    // other grids still load.
    if (parts.size() < 3) continue;
    const std::optional<int> grid = ParseInt(parts[0]);
    const std::optional<int> multi = ParseInt(parts[1]);
    const std::optional<int> level = ParseInt(parts[2]);
    if (!grid || !multi || !level) continue;
    const auto info = New<Task102GridInfo>();
    info->isMultiReward = *multi;
    info->receivedLev = *level;
    bountyTaskReceiveSigns.Set(*grid, info);
  }
}

void SettingData::InitSettingData() {
  ApplyAllLevels(sightDistance, effectDetail, actorDetail, sceneQuality, pixelQuality, waterWaveDetail);
  // Load runs no effect, so the camera has to be told of the stored value here.
  ApplySightAngel();
  ShortKeyInit();
}

void SettingData::LoadSceneFinished() {
  // Another read would put fightedExp and fightedMoney back to their stored totals, so later scene
  // loads of the same login stop here.
  if (hasReadRoleSelfData) return;
  SelfDataRead();
  hasReadRoleSelfData = true;
}

void SettingData::ReConnect() { hasReadRoleSelfData = false; }

void SettingData::ReLoginGame() { hasReadRoleSelfData = false; }

void SettingData::SceneLoadedEvent(const Any&) {
  if (!SceneMgr::Inst().isInLoginScene()) return;
  ApplyAllLevels(kLoginSceneLevel, kLoginSceneLevel, kLoginSceneLevel, kLoginSceneLevel, kLoginSceneLevel,
                 kLoginSceneLevel);
}

// Keys.

std::string SettingData::DistinguishLabel() {
  // Without a player property the label is empty and the key is the bare sign, so character reads
  // must come after the property exists. For a character called Hero, "C_fightArea" becomes
  // "C_fightAreaHero".
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  return me ? me->name : std::string();
}

std::string SettingData::KeyOf(const std::string& sign, bool distinguishRole) {
  return distinguishRole ? sign + DistinguishLabel() : sign;
}

bool SettingData::readBool(const std::string& sign, bool distinguishRole, bool defaultValue) const {
  // The default is returned without being stored, unlike Option::Load with writeBack.
  return ReadStored(KeyOf(sign, distinguishRole), defaultValue);
}

int SettingData::readInt(const std::string& sign, bool distinguishRole, int defaultValue) const {
  return ReadStored(KeyOf(sign, distinguishRole), defaultValue);
}

float SettingData::readFloat(const std::string& sign, bool distinguishRole, float defaultValue) const {
  return ReadStored(KeyOf(sign, distinguishRole), defaultValue);
}

std::string SettingData::readString(const std::string& sign, bool distinguishRole,
                                    const std::string& defaultValue) const {
  return ReadStored(KeyOf(sign, distinguishRole), defaultValue);
}

void SettingData::save(const std::string& sign, bool value, bool distinguishRole) {
  // Writes without comparing and runs no effect. An Option under the same key is not told, and
  // keeps its old value until it is loaded again.
  Store(KeyOf(sign, distinguishRole), value);
}

void SettingData::save(const std::string& sign, float value, bool distinguishRole) {
  Store(KeyOf(sign, distinguishRole), value);
}

void SettingData::save(const std::string& sign, int value, bool distinguishRole) {
  Store(KeyOf(sign, distinguishRole), value);
}

void SettingData::save(const std::string& sign, const std::string& value, bool distinguishRole) {
  Store(KeyOf(sign, distinguishRole), value);
}

// The automatic fight's log: "time|content" records joined by "&", the newest first.

void SettingData::SaveAutoFightDeathInfo(const Ptr<AutofightInfoData>& info, uint64_t actorId, bool needReset) {
  // Comes before the checks, so a call with needReset and no entry still empties the log.
  if (needReset) save(kAutofightInfo, std::string(), true);
  if (!info || actorId == 0) return;
  const std::string old = readString(kAutofightInfo, true, "");
  // Adding time t2 and content b to "t1|a&" stores "t2|b&t1|a&". Nothing escapes the two signs, so
  // neither may occur in the time or the content.
  save(kAutofightInfo, info->time + "|" + info->content + "&" + old, true);
}

void SettingData::ReadAutoFightDeathInfo() {
  List<Ptr<AutofightInfoData>>& infos = AutoFightSetMgr::Inst().infos;
  // Cleared before the early return, so a character without a log gets an empty list.
  infos.Clear();
  const std::string text = readString(kAutofightInfo, true, "");
  if (text.empty()) return;
  // Each record ends in "&", which leaves an empty piece after the last one; it is dropped.
  for (const std::string& piece : Split(text, '&', EmptyPieces::Drop)) {
    const std::vector<std::string> parts = Split(piece, '|');
    if (parts.size() < 2) continue;
    const auto entry = New<AutofightInfoData>();
    entry->time = parts[0];
    entry->content = parts[1];
    infos.Add(entry);
  }
}

// Module data.

Ptr<SettingDataItem> SettingData::ReadModuleData(SettingDataModule sd, const std::string& s,
                                                 const Ptr<SettingDataItem>& defaultData, bool distinguishRole) {
  // Another module or a missing default gives null. ShortKeyInit passes the right module and a
  // default, so it can use the result unchecked.
  if (sd != SettingDataModule::SystemOperation || !defaultData) return nullptr;
  const auto item = New<SettingDataItem>();
  item->sd = sd;
  // Only value_int comes from the store; the item's other values keep their initial state.
  item->value_int = readInt(kSystemOperation + s, distinguishRole, defaultData->value_int);
  return item;
}

void SettingData::SaveModuleData(SettingDataModule sd, const std::string& s, const Ptr<SettingDataItem>& d,
                                 bool distinguishRole) {
  if (sd != SettingDataModule::SystemOperation || !d) return;
  // Reading the value back takes the same `s` and distinguishRole, since both shape the key.
  save(kSystemOperation + s, d->value_int, distinguishRole);
}

void SettingData::ShortKeyInit() {
  for (const enumShortKey action : ShortKey::init()) {
    const auto fallback = New<SettingDataItem>();
    fallback->sd = SettingDataModule::SystemOperation;
    // The action's first key, or 0 when it has none, serves until a binding is stored.
    fallback->value_int = ShortKey::get(action).GetOr(0, 0);
    const Ptr<SettingDataItem> stored =
        ReadModuleData(SettingDataModule::SystemOperation, ShortKey::NameOf(action), fallback, false);
    ShortKey::set(action, true, {stored->value_int});
  }
}

// What the options change at once.

void SettingData::ApplyDisabledEffect() { AudioMgr::Inst().set_disabledEffect(disabledEffect); }

void SettingData::ApplyVolumeEffect() { AudioMgr::Inst().set_volumeEffect(volumeEffect); }

void SettingData::ApplyDisabled() { AudioMgr::Inst().set_disabled(disabled); }

void SettingData::ApplyVolume() { AudioMgr::Inst().set_volume(volume); }

// The four refusal options share this event, and it carries no data, so a listener has to read the
// options itself.
void SettingData::AnnounceRefusals() { GameEvent::Inst().DispatchEvent(enumGameEvent::UI_RefuseInvite_Event); }

void SettingData::ApplySelfTopName() {
  // While there is no main player, the choice is just stored.
  if (const Ref<Player> player = ActorMgr::Inst().GetPlayerMain()) player->UpdateData();
}

void SettingData::ApplyMonsterTopNames() { ActorMgr::Inst().updatePlayerTopInfo(enumSceneSpriteType::MONSTER); }

void SettingData::ApplyOtherPlayerTopNames() {
  ActorMgr::Inst().updatePlayerTopInfo(enumSceneSpriteType::REMOTEPLAYER);
}

// sameScreenPeopleMax is a float, so the division keeps its fraction: 30 of 100 gives 0.3.
void SettingData::ApplySameScreenNumber() { sameScreenNumberDecimal = sameScreenNumber / sameScreenPeopleMax; }

void SettingData::ApplySightDistance() { PerformanceSet::SetSceneDetailLevel(sightDistance); }

void SettingData::ApplyEffectDetail() { PerformanceSet::SetEffectLvl(effectDetail); }

void SettingData::ApplyActorDetail() { PerformanceSet::SetActorDetailLevel(actorDetail); }

void SettingData::ApplySceneQuality() { PerformanceSet::SetBloomLvl(sceneQuality); }

void SettingData::ApplyPixelQuality() { PerformanceSet::SetPixelQuality(pixelQuality); }

void SettingData::ApplyWaterWaveDetail() { PerformanceSet::SetWaterDetail(waterWaveDetail); }

void SettingData::ApplySightAngel() {
  if (sightAngel != 0) {
    SceneCameraMgr::Inst().FreeVDir();
  } else {
    SceneCameraMgr::Inst().FixedVDir();
  }
}

}  // namespace kelm
