/*
 * Turns the server's updates to the main player's record into sounds, effects, tips and events.
 * SetAttrs compares the record before and after the base class stores a batch: whatever needs the
 * old numbers runs first, and whatever needs the new ones follows. NetSetPlaneId also compares
 * before it stores. The speeds set in ExecFacadeUpdate feed movePitch, which matches the moving
 * animation to the real speed.
 */
#include "world/actors/PlayerProperty.h"

#include <optional>

#include "app/ModuleList.h"
#include "config/tables/Mount.h"
#include "config/tables/Role.h"
#include "core/events/GameEvent.h"
#include "features/emblems/UIFightPower.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/tasks/TaskMgr.h"
#include "hud/MainUI.h"
#include "login/sharing/ShareMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Common.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/effects/UIeffectState.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/states/enumPlayerStateKey.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/model/ActorRes.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using enum PlayerAttr;

constexpr char kLevelTip[] = "UI/Prefab/Tips/LevelTip";
constexpr int kMsgEnteredPlane = 100544;
constexpr int kMsgLeftPlane = 100545;
constexpr int kSoundEnterPlane = 580140037;
constexpr float kPlaneEffectSeconds = 3;
constexpr float kBonusScale = 10000;

// Takes the first match. The empty result keeps an attribute that is absent from the batch apart
// from one that is sent as 0.
std::optional<uint32_t> FirstValue(const List<Attr>& attrs, PlayerAttr wanted) {
  for (const Attr& attr : attrs) {
    if (attr.AttrNum() == static_cast<uint32_t>(wanted)) return attr.Attrvalue();
  }
  return std::nullopt;
}

void ShowPlaneCrossing(bool entering) {
  if (entering) AudioMgr::Inst().PlayAudioUI(kSoundEnterPlane);
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::plane, MainUI::mainEffectObj, kPlaneEffectSeconds);
  if (entering) {
    UIeffectState::Inst().enter(enumUIeffect::plane);
  } else {
    UIeffectState::Inst().exit(enumUIeffect::plane);
  }
  AlertMgr::Inst().ShowMsg(entering ? kMsgEnteredPlane : kMsgLeftPlane);
}

}  // namespace

PlayerProperty::PlayerProperty() { isStatic = true; }

void PlayerProperty::Reset() {
  Property::Reset();
  stateKey.reset();
}

void PlayerProperty::SetAttrs(const List<Attr>& attrs, const List<Attr64>& attrs64) {
  const uint32_t oldLevel = level();
  const uint32_t oldGuild = unionID();
  const uint32_t oldCamp = campID();
  // An empty optional compares less than any number, so a batch without the attribute is never a
  // gain. The old value has to be read here, before the batch is stored.
  const bool gainsFame = FirstValue(attrs, P_MISSION_PRESTIGE) > GetAttr(P_MISSION_PRESTIGE);
  // Has to come before the storing, since it compares the batch with what GetAttr still holds.
  AnnounceGains(attrs);
  Property::SetAttrs(attrs, attrs64);
  if (gainsFame) GameData::Inst().UpdateFameData();

  // The row depends on profession and sex, so it is bound after the batch is stored. Without a row
  // the attributes stay stored, but the reactions below and the event are skipped.
  if (!BindBornRow("")) return;
  configId = config()->bornID;
  if (level() != oldLevel) LevelChanged(oldLevel);
  if (unionID() != oldGuild) UIPkMgr::Inst().UpdateAllPlayerPk();
  if (campID() != oldCamp) {
    UIPkMgr::Inst().UpdateAllPlayerPk();
    TaskMgr::Inst().campChange();
  }
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Info_Update, Share(this));
}

void PlayerProperty::AnnounceGains(const List<Attr>& attrs) const {
  // Tests for presence, not for a value above 0. A fall in rating is shown too, but only a rise is
  // shared.
  if (const auto rating = FirstValue(attrs, P_FIGHT_POWER)) {
    UIFightPower::Show(GetAttr(P_FIGHT_POWER), *rating);
    if (*rating > GetAttr(P_FIGHT_POWER)) ShareMgr::Inst().ShareFight(*rating);
  }
  const auto kills = FirstValue(attrs, P_KILL_MONSTER_NUM);
  if (kills > GetAttr(P_KILL_MONSTER_NUM)) ShareMgr::Inst().ShareDefeat(*kills);
}

void PlayerProperty::LevelChanged(uint32_t oldLevel) {
  // Reset leaves the level at 0, so going from 0 to 30 is the record being filled, not thirty
  // levels gained. Only the tasks hear of it then.
  const bool isFirstFill = oldLevel == 0;
  if (!isFirstFill) {
    UIEffectMgr::Inst().AddFloatTip(kLevelTip, ToText(level()));
    ModuleList::LevelChange(level(), oldLevel);
    OnLevelUp();
  }
  TaskMgr::Inst().LevelUp(level(), oldLevel);
}

void PlayerProperty::ExecFacadeUpdate() {
  Property::ExecFacadeUpdate();
  // A mount bonus of 5000 gives a ratio of 1.5, and so 5.6 * 1.5 = 8.4.
  confspeed2 = confspeed * getRideRatio(f_ride.id, CreatureCommonAttr::C_SPEED_PERCENT);
}

void PlayerProperty::NetSetPlaneId(uint64_t planeId) {
  if (planeId == plane_id) return;
  // Going from 0 to 7 enters, and from 7 to 0 leaves; from 7 to 9 nothing is shown. The old id is
  // needed, so this precedes the storing.
  if (planeId == 0 || plane_id == 0) ShowPlaneCrossing(planeId != 0);
  Property::NetSetPlaneId(planeId);
  PlayerAction::Start_task();
  ActorMgr::Inst().UpdateWidthNPCSign();
}

float PlayerProperty::movePitch(const Ref<Actor>& actor) const {
  return mspeed() / (actor->GetRes()->hasRide() ? confspeed2 : confspeed);
}

float PlayerProperty::getRideRatio(uint32_t horseId, AttrKey type) {
  const auto horse = ConfigMgr::GetMountMountCfg(static_cast<int>(horseId));
  if (!horse) return 1;
  for (const auto& bonus : horse->attribute) {
    // Bonuses are in ten-thousandths, and the first of the wanted type decides.
    if (bonus.type == type.number) return 1 + static_cast<float>(bonus.value) / kBonusScale;
  }
  return 1;
}

// The experience is read at full width, because GetAttr would cut 4294967296 down to 0.
bool PlayerProperty::isNewPlayer() const { return level() == 1 && GetAttr64(P_EXP) == 0; }

bool PlayerProperty::isTeamFollow() const { return stateKey.has(enumPlayerStateKey::Follow); }

}  // namespace kelm
