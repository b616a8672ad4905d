/*
 * Runs the client's side of player killing: the chosen mode, red names, wanted levels, blows
 * between players and the texts of the rules. Mode replies and red-name changes are stored first,
 * and the name plates, target and UI_Pk_Event listeners are refreshed from there. The manager
 * itself keeps little state: the time of the last mode request, the targets of the last attack, a
 * name waiting for a delayed message, and one reused event object. AttackOthers must have stored a
 * blow's targets before OnKillOther is asked about a death.
 */
#include "features/instances/pk/UIPkMgr.h"

#include "base/Format.h"
#include "base/Text.h"
#include "combat/GameHelper.h"
#include "combat/targets/TargetLock.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Pkmode.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "features/instances/pk/windows/PlayerHitEffectUI.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/RedPlayerData.h"
#include "world/actors/RemotePlayer.h"
#include "world/presentation/GameSpritePool.h"
#include "world/presentation/plates/sp2dTopInfoRemoterPlayer.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kFunctionPk = 640112001;
constexpr int kConstHitFlashPercent = 130100085;

constexpr int kMsgTooSoon = 100509;
constexpr int kMsgValueRose = 100760;
constexpr int kMsgFirstLevel = 100565;
constexpr int kMsgLevelReached = 100566;
constexpr int kMsgPrisonGreeting = 100564;
constexpr int kMsgNotice = 100866;
constexpr int kMsgNoticeFollowUp = 100868;
constexpr int kMsgRedOfOwnCamp = 100600;

constexpr int kTextRules = 1001001;
constexpr int kTextModeAttack = 1001007;
constexpr int kTextExplain = 1001015;
constexpr int kTextAllModes = 1001017;

// The killing value whose level has a greeting of its own.
constexpr uint32_t kFirstWantedValue = 3;
constexpr int kNoticeKilled = 1;
constexpr int kNoticeKilledTwice = 3;
constexpr float kFollowUpSeconds = 1;
constexpr int kWantedSuffixLength = 3;

bool IsRemotePlayer(const Ref<Actor>& actor) {
  return actor && actor->GetEnumActorType() == enumSceneSpriteType::REMOTEPLAYER;
}

void EnterPkState(const Ref<Actor>& actor) {
  if (const Ptr<sp2dTopInfo>& plate = actor->GetTopInfo()) plate->EnterPkState();
}

void RefreshName(const Ref<Actor>& actor) {
  if (const Ptr<sp2dTopInfo>& plate = actor->GetTopInfo()) plate->UpdateName();
}

}  // namespace

bool UIPkMgr::Init() { return true; }

bool UIPkMgr::Reset() {
  // 0 stands for no request yet, so the first one after a reset is not held back.
  lastChgPkTime = 0;
  return true;
}

bool UIPkMgr::UnInit() {
  lastChgPkTime = 0;
  return true;
}

int UIPkMgr::mode() const { return static_cast<int>(GameData::playerProperty()->pkModeId); }

bool UIPkMgr::EnablePKMode() const { return !SceneMgr::Inst().IsDuplicate(); }

bool UIPkMgr::isOpenPkModel(int level) {
  const auto unlock = ConfigMgr::GetFunctionunlockFunctionUnlockCfg(kFunctionPk);
  return level >= unlock->unlockLevel;
}

void UIPkMgr::DispatchEvent(PkModeRetnType type, Any obj) {
  // One object serves each event and is refilled here, so a listener must read it during the event
  // rather than keep it.
  m_RetnOjb->m_Type = type;
  m_RetnOjb->obj = std::move(obj);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Pk_Event, m_RetnOjb);
}

// Modes.

void UIPkMgr::RequestPkMode(PkMode mode) {
  const uint64_t now = GameData::Inst().CurMilliTime();
  // The gap runs from the last request sent: one turned away here does not move the time, so
  // repeated taps do not lengthen the wait.
  if (lastChgPkTime != 0 && now < lastChgPkTime + kModeRequestGapMs) {
    AlertMgr::Inst().ShowMsg(kMsgTooSoon);
    return;
  }
  lastChgPkTime = now;
  PvpSetModeRequest request;
  request.set_pk_mode(static_cast<uint32_t>(mode));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void UIPkMgr::GetPkMode(const PvpSetModeRespone& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(reply.cid());
  if (!actor) return;
  // Stored before anything is redrawn, so the plates, the target and the listeners below work from
  // the new mode.
  actor->GetProperty()->pkModeId = reply.pk_mode();
  m_RetnOjb->m_Type = PkModeRetnType::Select;
  m_RetnOjb->obj = actor;
  UpdateAllPlayerPk();
  if (actor->IsMain()) {
    const uint64_t selected = actor->CurrentSelectedActorId;
    if (selected != 0 && ActorMgr::Inst().FindActor(selected)) {
      // Selecting the target afresh recolours the ring and the target panel for the new relation.
      if (TargetLock::Instance) TargetLock::Instance->CurrentCid = 0;
      GameEvent::Inst().DispatchEvent(enumGameEvent::UISelectedActorEvent, selected);
    }
  }
  DispatchEvent(PkModeRetnType::Select, actor);
}

// Red names.

void UIPkMgr::AddRedPlayer(const PvpRedPlayer& change) {
  // The list changes first, because the plate's name is redrawn straight after.
  GameData::Inst().m_redPlayerData->Update(change);
  UpdateActor(change.player_cid(), change.is_add());
}

void UIPkMgr::AddRedPlayer(const List<RedPlayerInfo>& players) {
  RedPlayerData& red = *GameData::Inst().m_redPlayerData;
  // This is the whole list, so earlier entries are dropped; the other overload applies one change,
  // which may also be a removal.
  red.Clear();
  for (const RedPlayerInfo& player : players) {
    red.Update(player);
    UpdateActor(player.cid(), true);
  }
}

void UIPkMgr::UpdateActor(uint64_t characterId, bool isAdd) {
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(characterId);
  if (!actor) return;
  if (const Ptr<sp2dTopInfo>& plate = actor->GetTopInfo()) {
    plate->UpdateName();
    plate->ShowBeatBack(isAdd);
  }
}

void UIPkMgr::UpdateAllPlayerPk() {
  // A crowded town has hundreds of plates: what they have in common is read once, and the players are walked where
  // they are kept, without a handle made to each.
  const OtherPlayerNames names = OtherPlayerNames::Now();
  if (const Ref<GameSpritePool> others = ActorMgr::Inst().GetActorType(enumSceneSpriteType::REMOTEPLAYER)) {
    // Each player, its plate, record and view lie on heap blocks of their own, which a large crowd no longer keeps
    // in the nearest cache. So the memory of the players a few places ahead is asked for in stages, each stage
    // reading the pointer that the one before brought in.
    const List<Ptr<GameSprite>>& sprites = others->sprites();
    // The count and the list reference are held through the walk, so UpdateName must not add or
    // remove players.
    const size_t count = sprites.size();
    // The pool of other players holds nothing else.
    const auto other = [&sprites](size_t index) -> RemotePlayer& {
      return static_cast<RemotePlayer&>(*sprites[index]);
    };
    constexpr size_t kStage = 4;
    for (size_t index = 0; index < count; ++index) {
      // With 100 players, index 0 asks for player 8 and the plate of player 4, then renames player
      // 0. Four steps later player 8 is the one whose plate is asked for, and after eight it is
      // renamed. The bounds stop the look-ahead at the end; the first few players go without it
      // and are renamed all the same.
      if (index + 2 * kStage < count) other(index + 2 * kStage).Prefetch();
      if (index + kStage < count) {
        if (const sp2dTopInfoRemoterPlayer* plate = other(index + kStage).Plate()) plate->Prefetch();
      }
      if (sp2dTopInfoRemoterPlayer* plate = other(index).Plate()) plate->UpdateName(names);
    }
  }
  // The main player is not in that pool and is renamed apart.
  if (const Ref<Player> player = ActorMgr::Inst().GetPlayerMain()) RefreshName(player);
}

// Wanted levels.

Row<PkmodePkWantedConfig> UIPkMgr::GetWantedConfig(uint32_t killValue) {
  Row<PkmodePkWantedConfig> kept;
  for (const auto& row : ConfigMgr::Inst().PkmodePkWanted.configs()) {
    // The last fitting row wins, so the rows must ascend by strikeValue: with 0, 3 and 10, a value
    // of 5 keeps row 3. Negative values are ruled out before the cast, which would make them huge.
    if (row->strikeValue >= 0 && static_cast<uint32_t>(row->strikeValue) <= killValue) kept = row;
  }
  // The row at 0 stands for no level: a value of 2 finds it and gets nothing.
  if (kept && kept->strikeValue == 0) return {};
  return kept;
}

std::string UIPkMgr::ShortWantedName(const std::string& wantedName) {
  // Measured in UTF-16 units, not bytes: a name of five units keeps its first two.
  const int length = Utf16Length(wantedName);
  // A name of no more than its suffix has nothing left to show.
  return length <= kWantedSuffixLength ? std::string() : Utf16Substring(wantedName, 0, length - kWantedSuffixLength);
}

std::string UIPkMgr::GetWantedLevel(uint32_t killValue) {
  const auto level = GetWantedConfig(killValue);
  return level ? ShortWantedName(level->wantedName) : std::string();
}

std::string UIPkMgr::KillLevelIcon(uint32_t killValue) {
  const auto level = GetWantedConfig(killValue);
  return level ? level->iconId : std::string();
}

void UIPkMgr::OnKillValueChanged(uint32_t oldValue, uint32_t newValue) {
  if (newValue <= oldValue) return;
  const auto level = GetWantedConfig(newValue);
  if (!level) return;
  // A level is announced only at its exact threshold. With levels at 3 and 10, going from 3 to 4
  // says the value rose, 3 itself has its own greeting, and 10 names the level.
  if (std::cmp_not_equal(newValue, level->strikeValue)) return AlertMgr::Inst().ShowMsg(kMsgValueRose);
  if (newValue == kFirstWantedValue) return AlertMgr::Inst().Show(AlertType::OK, kMsgFirstLevel, nullptr, newValue);
  AlertMgr::Inst().Show(AlertType::OK, kMsgLevelReached, nullptr, newValue, ShortWantedName(level->wantedName));
}

void UIPkMgr::LoadSceneFinished() {
  // The hit flash stands over every map.
  PlayerHitEffect::Inst().SetActive(true);
  PlayerHitEffect::Inst().updateDataAndStatus();
  if (!SceneMgr::Inst().IsPrison()) return;
  const std::string name = GetWantedLevel(GameData::playerProperty()->pkKillingValue);
  if (!name.empty()) AlertMgr::Inst().Show(AlertType::OK, kMsgPrisonGreeting, nullptr, name);
}

void UIPkMgr::OnPKNotify(const PkMessageNotify& notice) {
  if (notice.notifyType() != kNoticeKilled && notice.notifyType() != kNoticeKilledTwice) return;
  AlertMgr::Inst().ShowMsg(kMsgNotice, notice.relatedName());
  if (notice.notifyType() == kNoticeKilledTwice) {
    // The timer's callback takes no argument, so the name waits in a member.
    m_noticeName = notice.relatedName();
    GameTimer::Inst().AddCallBack({this, &UIPkMgr::ShowSecondNotice}, kFollowUpSeconds);
  }
}

void UIPkMgr::ShowSecondNotice() { AlertMgr::Inst().ShowMsg(kMsgNoticeFollowUp, m_noticeName); }

// Blows.

void UIPkMgr::AttackOthers(const List<UseSkillResult::Target>& targets) {
  if (GameData::inSafe()) return;
  // Stored unfiltered, for OnKillOther to look a victim up in; a blow struck while inSafe holds
  // leaves the earlier list.
  attackTargets = targets;
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  bool entered = false;
  for (const UseSkillResult::Target& target : targets) {
    const Ref<Actor> other = ActorMgr::Inst().FindActor(target.targetCid(), false);
    // The type check comes first and also drops an actor that was not found, so Relation gets an
    // existing one.
    if (!IsRemotePlayer(other) || GameHelper::Relation(player, other) != GameHelper::RelationType::Enemy) continue;
    EnterPkState(other);
    entered = true;
  }
  if (entered && player) EnterPkState(player);
}

void UIPkMgr::BeAttacked(uint64_t attackerId) {
  if (GameData::inSafe()) return;
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  const Ref<Actor> attacker = ActorMgr::Inst().FindActor(attackerId, false);
  if (!player || !IsRemotePlayer(attacker) ||
      GameHelper::Relation(player, attacker) != GameHelper::RelationType::Enemy) {
    return;
  }
  if (player->CurrentSelectedActorId == attackerId && TargetLock::Instance) TargetLock::Instance->ChangeColor(true);
  EnterPkState(attacker);
  EnterPkState(player);
}

void UIPkMgr::OnKillOther(const Ref<Actor>& actor) {
  if (!IsRemotePlayer(actor)) return;
  const uint64_t id = actor->GetActorId();
  // A death not among the last attack's targets is not credited to the player.
  if (!attackTargets.Exists([id](const UseSkillResult::Target& target) { return target.targetCid() == id; })) return;
  const Ptr<Property>& record = actor->GetProperty();
  if (record->campID() == GameData::playerProperty()->campID() && record->pkKillingValue != 0) {
    AlertMgr::Inst().ShowMsg(kMsgRedOfOwnCamp);
  }
}

bool UIPkMgr::showRedName(const Ref<Actor>& actor) const {
  if (!actor) return false;
  // A killing value is enough by itself; the relation is worked out only for an actor without one.
  return actor->GetProperty()->pkKillingValue != 0 ||
         GameHelper::Relation(ActorMgr::Inst().GetPlayerMain(), actor) == GameHelper::RelationType::Enemy;
}

bool UIPkMgr::showHitEffect() const {
  const Ptr<PlayerProperty> property = GameData::playerProperty();
  const uint32_t health = property->GetAttr(PlayerAttr::P_HP);
  const uint32_t most = property->GetAttr(PlayerAttr::P_MAX_HP);
  // No maximum yet means no flash, rather than a division by nothing.
  if (health == 0 || most == 0) return false;
  const double threshold = ConfigMgrEx::GetConstant(kConstHitFlashPercent) / 100.0;
  // With the constant at 30, 299 of 1000 health flashes and 300 does not. The cast keeps the
  // fraction, which whole-number division would cut to 0.
  return threshold > static_cast<double>(health) / most;
}

// Texts.

std::string UIPkMgr::GetPkModeDescription(int mode) {
  const auto row = ConfigMgr::GetPkmodePkTypeCfg(mode);
  return row ? row->description : std::string();
}

std::string UIPkMgr::KillModeIcon(int mode) {
  std::string icon;
  for (const auto& row : ConfigMgr::Inst().PkmodePkType.configs()) {
    // The search does not stop at a match: the last row of that typeId gives the icon, and none
    // gives an empty string.
    if (row->typeId == mode) icon = row->typeIcon;
  }
  return icon;
}

std::string UIPkMgr::GetPkRule() { return Utility::changeEnterString(GetUiPkUIContentFromId(kTextRules)); }

std::string UIPkMgr::GetPkModeAttack() { return Utility::changeEnterString(GetUiPkUIContentFromId(kTextModeAttack)); }

std::string UIPkMgr::GetPkExplain() {
  const auto row = ConfigMgr::GetUiPkUICfg(kTextExplain);
  return row ? row->notesContent : std::string();
}

std::string UIPkMgr::GetPkAllModeDescription() {
  const auto row = ConfigMgr::GetUiPkUICfg(kTextAllModes);
  if (!row) return {};
  using enum PkMode;
  // The order is that of the text's places, not of PkMode, so it must change together with the
  // table's text; None and Peace are not described.
  const List<std::string> modes{
      GetPkModeDescription(static_cast<int>(Camp)), GetPkModeDescription(static_cast<int>(Kill)),
      GetPkModeDescription(static_cast<int>(Union)), GetPkModeDescription(static_cast<int>(GoodAndEvil))};
  return Utility::changeEnterString(Utility::getContentFromString(row->notesContent, modes));
}

std::string UIPkMgr::GetUiPkUIContentFromId(int id, const List<std::string>& args) {
  const auto row = ConfigMgr::GetUiPkUICfg(id);
  if (!row) {
    Log::Error("UiPkUITable don't have id = {0}", id);
    return {};
  }
  // The arguments go in before changeEnterString, which therefore works on them too.
  return Utility::changeEnterString(Utility::getContentFromString(row->notesContent, args));
}

}  // namespace kelm
