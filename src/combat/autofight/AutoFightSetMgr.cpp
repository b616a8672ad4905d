/*
 * Runs a session of the intelligent automatic fight: it starts and stops it, counts its time,
 * experience and money, and keeps a log with the newest entry first. StartAutoFight clears the
 * counters and remembers the map and position, from which MustReturn later judges whether the
 * player has to go back. Runs is the common gate: outside such a fight the log functions write
 * nothing and the settings give fallback values. Events and endings meet in AddInfo, which words
 * an entry through Describe, stores it, saves it and refreshes the display. Describe reads the
 * manager's own fields as well as its parameter, so these must be set before AddInfo is called.
 */
#include "combat/autofight/AutoFightSetMgr.h"

#include "combat/autofight/FightHelper.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "core/time/GameTimer.h"
#include "features/guides/Unlocks.h"
#include "features/settings/SettingData.h"
#include "features/team/UITeamMgr.h"
#include "hud/autofight/AutoFightSetUIMgr.h"
#include "protocol/Attributes.h"
#include "protocol/World.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using Utility::getMsgContentFromId;
using InfoType = EnumAutofightInfoType;

constexpr int kMsgMinutes = 100105;
constexpr int kMsgHours = 100106;
constexpr int kMsgDays = 100107;
constexpr int kMsgGold = 100656;
constexpr int kMsgSilver = 100657;
constexpr int kMsgCopper = 100658;

constexpr int kMsgStarted = 100676;
constexpr int kMsgSold = 100677;
constexpr int kMsgReturned = 100680;
constexpr int kMsgEnded = 100681;
constexpr int kMsgLostConnection = 100682;
constexpr int kMsgTimedOut = 100683;
constexpr int kMsgExiled = 100685;
constexpr int kMsgLoggedInAgain = 100686;
constexpr int kMsgQuit = 100687;

// A death is worded one way if the player will return to the fight, and another if not.
struct DeathMessages {
  int byPlayer;
  int byNpc;
  int byMonster;
};
// The ids follow the order of the fields, which is player, NPC, monster, and not numeric order.
constexpr DeathMessages kDeathWithReturn{100678, 100684, 100679};
constexpr DeathMessages kDeathWithoutReturn{100637, 100639, 100638};
constexpr int kMsgKilled = 100652;
constexpr int kMsgProtected = 100640;
constexpr int kMsgLostItem = 100641;

// The log borrows the colours of three item qualities.
constexpr int kPlaceColour = 2;
constexpr int kFigureColour = 5;
constexpr int kDeathColour = 6;

constexpr uint32_t kKillingValueOfExile = 10;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

bool Runs() { return FightHelper::Inst().InIntelligenceFight(); }

// Wider than Runs: a mission fight or the inautobottle switch also lets the recovery thresholds
// take effect.
bool DrinksPotions() { return Runs() || FightHelper::Inst().InMissionFight() || FightHelper::Inst().inautobottle; }

// Needs a scene whose map row is loaded, as mapConfig is read without a test.
int CurrentMap() { return SceneMgr::Inst().mapConfig->mapId; }

template <class Value>
std::string Figure(const Value& value) {
  return UIUtility::HandlerQuilityTxt(kFigureColour, Format("{0}", value));
}

std::string MapName(int mapId) {
  const auto row = ConfigMgr::GetMapMapCfg(mapId);
  // A map without a row is shown by its number.
  return UIUtility::HandlerQuilityTxt(kPlaceColour, row ? row->mapName : ToText(mapId));
}

std::string Coordinates(Vec3 place) {
  return UIUtility::HandlerQuilityTxt(kPlaceColour, Format("({0:F0},{1:F0},{2:F0})", place.x, place.y, place.z));
}

std::string ItemName(int itemId) {
  // Items and equipment lie in separate tables. The item table is asked first, and an id found in
  // neither is shown as a number.
  if (const auto item = ConfigMgr::GetItemItemCfg(itemId)) return item->name;
  if (const auto equipment = ConfigMgr::GetEquipEquipCfg(itemId)) return equipment->name;
  return ToText(itemId);
}

std::string KillerText(const AutofightInfoParam& death, const DeathMessages& messages) {
  // A killer's name marks a player. Without one the id is looked up among NPCs and then among
  // monsters, so an id in both tables is worded as an NPC.
  if (!death.killerName.empty()) return getMsgContentFromId(messages.byPlayer, death.killerName);
  if (const auto npc = ConfigMgr::GetNpcNpcCfg(death.killerConfigId)) {
    return getMsgContentFromId(messages.byNpc, npc->npcTitle + npc->npcName);
  }
  if (const auto monster = ConfigMgr::GetMonsterMonsterCfg(death.killerConfigId)) {
    return getMsgContentFromId(messages.byMonster, monster->monsterName);
  }
  return getMsgContentFromId(kMsgKilled);
}

std::string LossText(const AutofightInfoParam& death) {
  std::string losses;
  // If the protection was used, only that is reported and the drops are not listed.
  if (death.useDoubleDolls) {
    losses = getMsgContentFromId(kMsgProtected);
  } else {
    for (const auto& drop : death.drops)
      losses += getMsgContentFromId(kMsgLostItem, ItemName(drop.itemid), drop.itemnum);
  }
  // With nothing lost and no protection used, not even the brackets are added.
  return losses.empty() ? "" : " (" + losses + ")";
}

std::string SaleText(const AutofightInfoParam& sale) {
  const std::string option =
      AutoFightSetUIMgr::GetSellQualityString(AutoFightSetMgr::kBestSellQuality - sale.sellQuality);
  return getMsgContentFromId(kMsgSold, UIUtility::HandlerQuilityTxt(sale.sellQuality, option), Figure(sale.sellNumber),
                             Figure(AutoFightSetMgr::GetMoneyString(sale.sellMoney)));
}

}  // namespace

void AutoFightSetMgr::StartAutoFight() {
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_FIGHT_HELP)) return;
  if (UITeamMgr::Inst().isFollow()) UITeamMgr::Inst().RequestTeamEnsureFollow(false);
  StartTimer(true);

  targetLists.Clear();
  FightHelper::Inst().GetNearbyMonsterDict(targetLists);
  // The earlier choice of target survives only if it is still among the monsters nearby.
  if (!targetLists.Contains(selectTargetId)) selectTargetId = 0;
  FightHelper::Inst().AutoFightIntelligence(selectTargetId);

  fightedTime = 0;
  fightedExp = 0;
  fightedMoney = 0;
  infos.Clear();
  SettingData::Inst().SaveAutoFightDeathInfo(nullptr, 0, true);
  AutoFightSetUIMgr::UpdateUIAll();

  // Both fields must be set before AddInfo, because the starting entry names the map and the
  // position.
  autofightMapId = CurrentMap();
  startAutofightPosition = GameData::player()->GetPosition();
  AddInfo(InfoType::Start);
}

void AutoFightSetMgr::StopAutoFight() {
  // Asked before the fight is stopped, because the answer decides whether there is a session to
  // close and log.
  const bool isAFS = Runs();
  FightHelper::Inst().StopPlayerAutoFight();
  // Walking to a place or for a task is stopped even if no intelligent fight was running.
  PlayerAction::Stop_mapfind(true, false);
  PlayerAction::Stop_task(true, false);
  if (!isAFS) return;

  AutoFightSetUIMgr::UpdateUIAll();
  AutoFightSetUIMgr::ResetFightTargetss();
  isBackToAutofight = false;
  AddInfo(InfoType::End);
  StartTimer(false);
}

void AutoFightSetMgr::Interrupt() { StopAndLog(InfoType::End); }

void AutoFightSetMgr::StopAndLog(InfoType reason) {
  // An ending is logged only for a running fight, so a quit or a lost connection at any other time
  // leaves no entry.
  if (!Runs()) return;
  AutoFightSetUIMgr::StopAutoFight();
  AddInfo(reason);
}

// Gives no answer, despite its name: it records the map of the revival, which the entry about the
// return will name, and whether a return is due.
void AutoFightSetMgr::IsReliveToAutofight() {
  lastReliveMapId = CurrentMap();
  isBackToAutofight = MustReturn();
}

bool AutoFightSetMgr::MustReturn() const {
  if (!SettingData::Inst().reliveToAutoFight) return false;
  // Positions are compared only on the same map, since on another one the distance would mean
  // nothing. With an area of 30, a player 30 away stays and one 31 away goes back.
  return CurrentMap() != autofightMapId ||
         Distance(GameData::player()->GetPosition(), startAutofightPosition) > fightArea();
}

// The settings.

int AutoFightSetMgr::fightArea() const {
  // The setting is an index into fightAreas. If it is out of range, or no intelligent fight is
  // running, the last area applies.
  return Runs() ? fightAreas.GetOr(SettingData::Inst().fightArea, fightAreas.Last()) : fightAreas.Last();
}

int AutoFightSetMgr::itemPickupQuality() const { return Runs() ? SettingData::Inst().pickupItemLevel : 0; }

int AutoFightSetMgr::sellEquipQuality() const { return Runs() ? SettingData::Inst().sellEquipQuality : 0; }

float AutoFightSetMgr::recoveryHPThreshold() const {
  // The setting is a fraction and the result a percentage: 0.6 becomes 60.
  return DrinksPotions() ? SettingData::Inst().recoveryHPvalue * 100 : 0;
}

float AutoFightSetMgr::recoveryMPThreshold() const {
  return DrinksPotions() ? SettingData::Inst().recoveryMPvalue * 100 : 0;
}

// The counters.

void AutoFightSetMgr::StartTimer(bool start) {
  // The old timer goes first, so that starting again doesn't leave two of them counting the same
  // seconds.
  GameTimer::Inst().FreeTimer(m_timer);
  if (start) m_timer = GameTimer::Inst().CreateTimer({this, &AutoFightSetMgr::Tick}, 0, 1);
}

void AutoFightSetMgr::Tick() {
  // The timer ticks once a second, which makes fightedTime a number of seconds. Outside the fight
  // it stands still, though the display is still refreshed.
  if (Runs()) fightedTimeString = ShowTimeYMDH(++fightedTime);
  AutoFightSetUIMgr::UpdateUITop();
}

void AutoFightSetMgr::CountExpAndGold(int exp, int money) {
  if (!Runs()) return;
  fightedExp += exp;
  fightedMoney += money;
  // A total is written to the settings only if this call changed it.
  if (exp != 0) SettingData::Inst().totalExp = ToText(fightedExp);
  if (money != 0) SettingData::Inst().totalMoney = ToText(fightedMoney);
}

void AutoFightSetMgr::ReplyActiveTime(int) {}

std::string AutoFightSetMgr::GetMoneyString(int money) {
  if (money <= 0) return "0";
  const UIUtility::Coin coin = UIUtility::CoinTransform(money);
  // Each amount stands apart from its unit and from the next: "1 gold 2 silver 36 copper".
  std::string text;
  const auto add = [&](uint64_t amount, int unit) {
    if (!text.empty()) text += ' ';
    text += ToText(amount) + ' ' + getMsgContentFromId(unit);
  };
  if (coin.Gold > 0) add(coin.Gold, kMsgGold);
  // Silver is shown after gold even if it is zero, as in "1 gold 0 silver 36 copper", while copper
  // is left out when zero.
  if (coin.Gold > 0 || coin.Silver > 0) add(coin.Silver, kMsgSilver);
  if (coin.Copper > 0) add(coin.Copper, kMsgCopper);
  return text;
}

// Each unit takes what the larger one leaves, and spare seconds are dropped: 93784 gives 1 day, 2
// hours and 3 minutes, with 4 seconds left over.
std::string AutoFightSetMgr::ShowTimeYMDH(int seconds) {
  return getMsgContentFromId(kMsgDays, seconds / kDay) + getMsgContentFromId(kMsgHours, seconds % kDay / kHour) +
         getMsgContentFromId(kMsgMinutes, seconds % kHour / kMinute);
}

// The log.

void AutoFightSetMgr::AddInfo(InfoType type, const AutofightInfoParam& param) {
  // An exile ends the fight here, whereas StopAndLog has already stopped it when it calls this.
  if (type == InfoType::Exile) AutoFightSetUIMgr::StopAutoFight();
  const auto entry = New<AutofightInfoData>();
  entry->time = GameData::Inst().CurDateTime().ToString("HH:mm:ss");
  // Only the time is coloured here; Describe colours the text of a death.
  if (type == InfoType::Death) entry->time = UIUtility::HandlerQuilityTxt(kDeathColour, entry->time);
  entry->content = UIUtility::changeEnterString(Describe(type, param));

  infos.Insert(0, entry);
  // Each call adds one entry, so removing one, the oldest, is enough to keep the limit.
  if (infos.Count() > infoCount) infos.RemoveLast();
  SettingData::Inst().SaveAutoFightDeathInfo(entry, GameData::playerProperty()->id, false);
  AutoFightSetUIMgr::UpdateUILeft();
}

std::string AutoFightSetMgr::Describe(InfoType type, const AutofightInfoParam& param) const {
  switch (type) {
    case InfoType::Start:
      return getMsgContentFromId(kMsgStarted, MapName(autofightMapId), Coordinates(startAutofightPosition));
    case InfoType::AutoSell:
      return SaleText(param);
    case InfoType::Death:
      return UIUtility::HandlerQuilityTxt(
          kDeathColour,
          KillerText(param, isBackToAutofight ? kDeathWithReturn : kDeathWithoutReturn) + LossText(param));
    case InfoType::BackToAutofight:
      return getMsgContentFromId(kMsgReturned, MapName(lastReliveMapId));
    case InfoType::End:
      return Summary(kMsgEnded);
    case InfoType::LostConnectEnd:
      return Summary(kMsgLostConnection);
    case InfoType::TimeoutEnd:
      return Summary(kMsgTimedOut);
    case InfoType::Exile:
      return Summary(kMsgExiled);
    case InfoType::Quit:
      return Summary(kMsgQuit);
    case InfoType::Relogin:
      return Summary(kMsgLoggedInAgain);
  }
  return {};
}

std::string AutoFightSetMgr::Summary(int messageId) const {
  // Whole minutes only: 3599 seconds are reported as 59.
  return getMsgContentFromId(messageId, Figure(fightedTime / kMinute), Figure(fightedExp),
                             Figure(GetMoneyString(fightedMoney)));
}

void AutoFightSetMgr::logDeathInfo(const std::string& killer, uint32_t killerConfigId, bool usedItem,
                                   const List<stDropInfo>& lost) {
  if (!Runs()) return;
  AutofightInfoParam death{
      .killerName = killer, .killerConfigId = static_cast<int>(killerConfigId), .useDoubleDolls = usedItem};
  for (const stDropInfo& drop : lost) death.drops.Add({static_cast<int>(drop.itemid()), drop.itemnum()});
  // Decided before AddInfo, because Describe chooses the wording of the death by this flag.
  isBackToAutofight = MustReturn();
  AddInfo(InfoType::Death, death);
  // Logged after the death, so the exile stands above it in the log. A killing value of exactly 10
  // is enough.
  if (GameData::playerProperty()->pkKillingValue >= kKillingValueOfExile) AddInfo(InfoType::Exile);
}

void AutoFightSetMgr::logSellInfo(int quality, int number, int money) {
  // A sale of nothing, or one of quality 0, is not worth an entry.
  if (!Runs() || number == 0 || quality == 0) return;
  AddInfo(InfoType::AutoSell, {.sellQuality = quality, .sellNumber = number, .sellMoney = money});
}

void AutoFightSetMgr::logQuitGame() { StopAndLog(InfoType::Quit); }

void AutoFightSetMgr::logReloginGame() { StopAndLog(InfoType::Relogin); }

void AutoFightSetMgr::logLostConnect() { StopAndLog(InfoType::LostConnectEnd); }

void AutoFightSetMgr::logBackToAutofightPoint() {
  // Reads the flag and lowers it in one step, so that one return is logged once however often this
  // is called.
  if (std::exchange(isBackToAutofight, false)) AddInfo(InfoType::BackToAutofight);
}

}  // namespace kelm
