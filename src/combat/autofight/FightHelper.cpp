/*
 * Holds the mode, the anchor and the monster kinds of the automatic fight, and runs its side jobs.
 * A start sets the kinds first and then the mode, the anchor and the player's flag; the mode
 * queries need both the mode and that flag. Three things drive the rest: a timer checks the
 * potions, changes of the bag lead to sales, and arrivals at a fight position lead to a new check
 * of the target. Thresholds and sale quality come from AutoFightSetMgr, the potions from the slots
 * of BottleSetData.
 */
#include "combat/autofight/FightHelper.h"

#include "base/Text.h"
#include "combat/GameHelper.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/BottleSetData.h"
#include "combat/targets/TargetSearch.h"
#include "combat/targets/Targeting.h"
#include "config/tables/Constant.h"
#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/settings/SettingData.h"
#include "protocol/Attributes.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kConstantBuffsAgainstRiding = 130100151;
constexpr uint32_t kSecondsBetweenSales = 2;
constexpr float kBottleSeconds = 1;
// Both numbers are positions in QuickBottleItemDataList and must follow the order in which
// BottleSetData::Init adds the slots.
constexpr int kManaBottle = 0;
constexpr int kHealthBottle = 1;

Ref<Player> MainPlayer() { return ActorMgr::Inst().GetPlayerMain(); }

void DrinkIfLow(int slot, float thresholdPercent, PlayerAttr level, PlayerAttr maximum) {
  const PlayerProperty& record = *GameData::playerProperty();
  // Compares by multiplying, so a maximum of 0 causes no division. With a threshold of 50 and a
  // maximum of 2000, a level of 1001 returns and 1000 goes on to drink. A threshold of 0 turns the
  // drinking off.
  if (thresholdPercent <= 0 || 100.0 * record.GetAttr(level) > double{thresholdPercent} * record.GetAttr(maximum))
    return;

  const auto bottle = BottleSetData::Inst().QuickBottleItemDataList.GetOr(slot);
  if (!bottle || bottle->id <= 0) return;
  const auto item = As<BagCommonItem>(BagMgr::Inst().GetBagItemFromID(bottle->id, ItemBindType::All));
  // A potion still cooling down is not requested; the next tick of the timer tries again.
  if (item && item->CDProgress() == 0) BagMgr::Inst().RequestUse(item->gid, 1);
}

// An actor that no longer exists counts as hidden. The check for disabled resources belongs to the
// branch of the other actors; the main player depends on its own switch alone.
bool IsHidden(const Ref<Actor>& actor, bool hidesOwn, bool hidesOthers) {
  if (!actor) return true;
  return actor->IsMain() ? hidesOwn : hidesOthers || actor->resDisabled();
}

}  // namespace

bool FightHelper::Init() {
  // Clearing first keeps a repeated Init from registering the same listeners twice.
  UnInit();
  GameEvent& events = GameEvent::Inst();
  events.AddEventListener(enumGameEvent::ArrivedFightPosition, {this, &FightHelper::ArrivedFightPositionEvent});
  events.AddEventListener(enumGameEvent::BagDataChange, {this, &FightHelper::BagDataChange});

  if (const auto row = ConfigMgr::GetConstantConstantCfg(kConstantBuffsAgainstRiding)) {
    for (const std::string& piece : Split(row->stringdata, ',')) {
      if (const auto effectType = ParseInt(piece)) BuffTypeNotRideDict.Set(*effectType, true);
    }
  }
  return true;
}

bool FightHelper::UnInit() {
  GameEvent::Inst().RemoveListenersOf(this);
  BuffTypeNotRideDict.Clear();
  return true;
}

// The modes.

void FightHelper::Begin(AutoFightMode mode) {
  // The main player must exist here, as it is used without a check.
  const Ref<Player> player = MainPlayer();
  CurrentAFM = mode;
  // This point is the centre from which the step measures whether a drop lies within the fight
  // area.
  player->FixedPoint = player->GetPosition();
  player->set_AutoFight(true);
}

// Starts no potion timer, unlike the other two modes, and opens the fight to every kind without
// emptying the list of kinds.
void FightHelper::AutoFightNormal() {
  FightAll = true;
  Begin(AutoFightMode::Normal);
}

void FightHelper::AutoFightMission(int configId) {
  // Must come before Begin, because building the list resets the mode to None.
  BuildMonsterDict(configId);
  Begin(AutoFightMode::Mission);
  const Ref<Actor> target = GameHelper::SelectedTarget(*MainPlayer());
  // A target of the wanted kind is kept, so the quest's fight goes on against it; one of another
  // kind is dropped.
  if (target && target->GetProperty() && target->GetProperty()->configId != configId) target->UnSelected();
  CreateBottleTimer();
}

void FightHelper::AutoFightIntelligence(int configId) {
  AutoFightMapId = SceneMgr::Inst().m_sceneID;
  BuildMonsterDict(configId);
  Begin(AutoFightMode::Intelligence);
  // Here the current target is dropped whatever its kind.
  if (const Ref<Actor> target = GameHelper::SelectedTarget(*MainPlayer())) target->UnSelected();
  CreateBottleTimer();
}

// Lowers the player's flag, which is enough to make the mode queries answer false. The mode, the
// list of kinds and the potion timer stay as they are.
void FightHelper::StopPlayerAutoFight() {
  const Ref<Player> player = MainPlayer();
  if (!player) return;
  player->set_AutoFight(false);
  player->Approach = false;
}

bool FightHelper::IsFightingIn(AutoFightMode mode) const {
  return CurrentAFM == mode && MainPlayer() && MainPlayer()->AutoFight();
}

bool FightHelper::InAutoFightNormal() const { return IsFightingIn(AutoFightMode::Normal); }
bool FightHelper::InMissionFight() const { return IsFightingIn(AutoFightMode::Mission); }
bool FightHelper::InIntelligenceFight() const { return IsFightingIn(AutoFightMode::Intelligence); }

void FightHelper::ArrivedFightPositionEvent(const Any& obj) {
  const uint64_t id = Cast<uint64_t>(obj);
  // A target out of reach from the nearest walkable point makes every approach arrive at once, inside the very check
  // that started it. Checking again there would start the same walk, without end; the next frame checks instead.
  if (m_checkingArrival) return GameTimer::Inst().AddCallBack({this, [this, id] { CheckArrival(id); }}, 0);
  CheckArrival(id);
}

void FightHelper::CheckArrival(uint64_t actorId) {
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(actorId);
  // The check may run a frame after the arrival, so it carries the id and looks the actor up anew;
  // one that has gone by then is passed over.
  if (!actor) return;
  AutoFightSetMgr::Inst().logBackToAutofightPoint();
  m_checkingArrival = true;
  // The destructor lowers the flag on every way out of the scope. A flag left up would send all
  // later arrivals through the delayed path.
  const struct Done {
    bool& checking;
    ~Done() { checking = false; }
  } done{m_checkingArrival};
  GameHelper::CheckTarget(actor);
}

// The kinds of monster.

void FightHelper::BuildMonsterDict(int configId) {
  // After this call every kind is allowed, so an id of 0 or less can return at once. A positive id
  // then narrows the fight to that one kind.
  ClearMonsterDict();
  if (configId <= 0) return;
  AutoFightMonsterDict.Set(configId, true);
  FightAll = false;
}

// Also ends the current mode, so a caller that wants a mode has to set it afterwards.
void FightHelper::ClearMonsterDict() {
  AutoFightMonsterDict.Clear();
  CurrentAFM = AutoFightMode::None;
  FightAll = true;
}

bool FightHelper::InMonsterDict(int id) const { return AutoFightMonsterDict.GetOr(id); }

void FightHelper::GetNearbyMonsterDict(List<int>& refLi) const {
  // Reads the player's setting directly, because fightArea() gives the widest radius while no
  // automatic fight runs. A setting of 1 gives 25.
  const float radius = static_cast<float>(AutoFightSetMgr::Inst().fightAreas[SettingData::Inst().fightArea]);
  const TargetSearch& search = *ActorMgr::Inst().mTargetSearch;
  for (const Ref<Actor>& monster :
       search.Search(enumSceneSpriteType::MONSTER, MainPlayer()->GetPosition(), radius, 0)) {
    const int configId = monster->GetProperty()->configId;
    if (!refLi.Contains(configId)) refLi.Add(configId);
  }
}

// Potions and sales.

void FightHelper::CreateBottleTimer() {
  // Freeing the old timer first keeps two starts in a row from leaving two timers running.
  RemoveBottleTimer();
  TUnit = GameTimer::Inst().CreateTimer({this, &FightHelper::BottleTimerHandle}, kBottleSeconds, kBottleSeconds);
}

void FightHelper::RemoveBottleTimer() { GameTimer::Inst().FreeTimer(TUnit); }

// Has a timer of its own beside TUnit, with the same handler, so stopping one does not stop the
// other.
void FightHelper::StartAutoBottle() {
  StopAutoBottle();
  inautobottle = true;
  autobottletimeunit =
      GameTimer::Inst().CreateTimer({this, &FightHelper::BottleTimerHandle}, kBottleSeconds, kBottleSeconds);
}

void FightHelper::StopAutoBottle() {
  inautobottle = false;
  GameTimer::Inst().FreeTimer(autobottletimeunit);
}

void FightHelper::BottleTimerHandle() {
  if (!MainPlayer() || MainPlayer()->IsDead()) return;
  const AutoFightSetMgr& setUp = AutoFightSetMgr::Inst();
  DrinkIfLow(kHealthBottle, setUp.recoveryHPThreshold(), PlayerAttr::P_HP, PlayerAttr::P_MAX_HP);
  DrinkIfLow(kManaBottle, setUp.recoveryMPThreshold(), PlayerAttr::P_MP, PlayerAttr::P_MAX_MP);
}

void FightHelper::BagDataChange(const Any& obj) {
  const auto change = As<BagMgr::BagRetnObj>(obj);
  // A reply to sorting returns before the time is noted, so it does not use up the interval
  // between two looks.
  if (!change || change->type == BagMgr::BagRetnType::SortRet) return;
  const uint32_t now = GameData::Inst().CurTime();
  // After a look at second 100, a change at 101 is passed over and one at 102 is taken. The time
  // is noted even when no sale follows.
  if (now - sd < kSecondsBetweenSales) return;
  sd = now;
  if (InIntelligenceFight()) SellPoorEquipment();
}

void FightHelper::SellPoorEquipment() {
  const int quality = AutoFightSetMgr::Inst().sellEquipQuality();
  if (quality == 0) return;

  List<Ptr<BagItem>> poor;
  int money = 0;
  for (const Ptr<BagItem>& item : *BagMgr::Inst().EquipLibrary()) {
    // The limit itself is included: at quality 3, items of 1 to 3 are sold and those of 4 stay.
    if (item->Quality() > quality) continue;
    poor.Add(item);
    // An item without a table row is still sold but adds nothing to the sum, which comes from the
    // table's prices and not from a reply of the server.
    if (const auto row = ConfigMgr::GetEquipEquipCfg(item->id())) money += row->sellPrice;
  }
  if (poor.IsEmpty()) return;
  BagMgr::Inst().RequestSellOneKey(poor);
  AutoFightSetMgr::Inst().logSellInfo(quality, poor.Count(), money);
}

// What others ask.

bool FightHelper::ShieldingEffect(const Ref<Actor>& actor) const {
  return IsHidden(actor, SettingData::Inst().hideSelfSkillState, SettingData::Inst().hideOtherSkillState);
}

bool FightHelper::ShieldingBuff(const Ref<Actor>& actor) const {
  return IsHidden(actor, SettingData::Inst().hideSelfBuffState, SettingData::Inst().hideOtherBuffState);
}

bool FightHelper::BuffTypeIsNotRide(int t) const { return BuffTypeNotRideDict.Contains(t); }

bool FightHelper::CheckPlayerBuffNotRide() {
  const Ref<Player> player = MainPlayer();
  // One matching buff is enough: the player dismounts once and the search ends.
  for (const auto& entry : BuffTypeNotRideDict) {
    if (!GameHelper::InBuff(player, entry.first)) continue;
    player->rideDown();
    return true;
  }
  return false;
}

void FightHelper::ShowFightJump() { ShowBJump(); }

void FightHelper::HideFightJump() { HideBJump(); }

float FightHelper::HorDistance(Vec3 p1, Vec3 p2) { return Length(Flat(p1 - p2)); }

bool FightHelper::ActorInRadius(const Ref<Actor>& actor, float radius, Vec3 center) {
  // The actor's own size widens the circle. With a radius of 10 and an actor of radius 1, a
  // distance of 10.9 is inside and 11 is not.
  return HorDistance(actor->GetPosition(), center) < actor->GetRadius() + radius;
}

}  // namespace kelm
