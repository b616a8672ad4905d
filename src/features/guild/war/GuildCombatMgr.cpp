/*
 * Sends the guild war's requests, keeps the server's latest answers and signals the windows when
 * they change. A command first tests its conditions against the stored situation or pairings, and
 * the server's reply then updates that store or shows why it was refused. RevInfo is the hinge: it
 * moves the player's side into blue before anything reads it, so OwnSide and the costs built on it
 * can simply look at blue, and stat updates are dropped until a situation has arrived. The weekly
 * windows and the battle's hours come from config tables and the game clock, the map pictures from
 * the last building list.
 */
#include "features/guild/war/GuildCombatMgr.h"

#include <algorithm>

#include "base/Text.h"
#include "config/tables/Activity.h"
#include "config/tables/Guild.h"
#include "config/tables/Monster.h"
#include "core/Log.h"
#include "features/guild/GuildData.h"
#include "features/guild/war/UIGuildCombatRelive.h"
#include "features/guild/war/UIGuildCombatResult.h"
#include "features/team/UITeamMgr.h"
#include "net/GameNetWork.h"
#include "net/NetPackHandle.h"
#include "net/Replies.h"
#include "protocol/Guild.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

HANDLER_SET(GuildCombatMgr) { GuildCombatMgr::Inst().RegisterNetwork(handle); }

namespace {

using BuildingType = UnionWarBuilding::BuildingType;
using BuildingState = UnionWarBuilding::BuildingState;
using BuildType = GuildCombatMgr::BuildType;

// Config reads the war's constants from this one row.
constexpr int kConfigRow = 1;
constexpr int kBattleActivity = 530200018;
constexpr int64_t kDay = 86400;
// The two monster kinds are compared with monsterType, and only after parentType has matched
// kGuildWarBuilding.
constexpr int kMonsterTower = 1;
constexpr int kMonsterBase = 3;
constexpr int kGuildWarBuilding = 18;

constexpr int kMsgSoldierCD = 100985;
constexpr int kMsgSoldierCost = 100986;
constexpr int kMsgBaseFull = 100988;
constexpr int kMsgRepaired = 100989;
constexpr int kMsgRepairCost = 100990;
constexpr int kMsgMoraleTop = 100991;
constexpr int kMsgMoraleRaised = 100992;
constexpr int kMsgMoraleCost = 100993;
constexpr int kMsgRepairCD = 100994;
constexpr int kMsgNoMatch = 100996;
constexpr int kMsgSubmitted = 100997;
constexpr int kMsgStockFull = 100998;
constexpr int kMsgNoOpponent = 100999;
constexpr int kMsgInTeam = 101005;

void Send(const auto& request) { GameNetWork::Inst().SendDataToLogicServer(request); }

// With no player object the id is 0. HasMember then finds nobody unless a member carries id 0,
// which sends RevInfo into its swap.
uint64_t PlayerId() {
  const auto self = GameData::playerProperty();
  return self ? self->id : 0;
}

// "HH:MM" as seconds of the day; what is not a number counts as 0.
int64_t SecondsOfDay(const std::string& text) {
  // "20:30" gives 20 * 3600 + 30 * 60 = 73800, and "20" alone gives 72000, since a missing minute
  // part is 0 as well.
  const std::vector<std::string> parts = Split(text, ':');
  const int64_t hours = parts.empty() ? 0 : ParseInt(parts[0]).value_or(0);
  const int64_t minutes = parts.size() < 2 ? 0 : ParseInt(parts[1]).value_or(0);
  return hours * 3600 + minutes * 60;
}

bool HasMember(const UnionWarSituation& side, uint64_t id) {
  return side.member().Exists([&](const UnionWarMember& member) { return member.charId() == id; });
}

}  // namespace

void GuildCombatMgr::RegisterNetwork(NetPackHandle& handle) {
  handle.Regist(this, &GuildCombatMgr::RevSignedList);
  handle.Regist(this, &GuildCombatMgr::RevSignup);
  handle.Regist(this, &GuildCombatMgr::RevMatchList);
  handle.Regist(this, &GuildCombatMgr::RevEnter);
  handle.Regist(this, &GuildCombatMgr::RevRaise);
  handle.Regist(this, &GuildCombatMgr::RevRepair);
  handle.Regist(this, &GuildCombatMgr::RevInfo);
  handle.Regist(this, &GuildCombatMgr::RevSubmit);
  handle.Regist(this, &GuildCombatMgr::RevBuddy);
  handle.Regist(this, &GuildCombatMgr::RevStats);
  handle.Regist(this, &GuildCombatMgr::RevMemberSign);
  handle.Regist(this, &GuildCombatMgr::RevBuildingSign);
}

// --- What the war reads.

Row<GuildWarconstantConfig> GuildCombatMgr::Config() const { return ConfigMgr::GetGuildWarconstantCfg(kConfigRow); }

// Takes the number of rows as the highest level. That holds while the table's keys run from 1
// without gaps, because ReqRaise and GetRaiseCost look rows up by level.
int GuildCombatMgr::MaxRaiseLevel() const { return ConfigMgr::Inst().GuildWarmorale.RowCount(); }

bool GuildCombatMgr::HasRight() const {
  const auto sync = GuildData::Inst().UnionSyncData();
  // Without synced guild data the answer is no, so SetButtons hides the command buttons in that
  // case.
  if (!sync) return false;
  const auto post = static_cast<GuildData::GuildPost>(sync->union_duty());
  return post == GuildData::GuildPost::President || post == GuildData::GuildPost::VicePresident;
}

uint32_t GuildCombatMgr::SUID() const {
  const auto self = GameData::playerProperty();
  return self ? self->unionID() : 0;
}

// Monday is day 1 and Sunday moves from 0 to 7, so results run from 86400 (Monday 00:00) to 691140
// (Sunday 23:59). Seconds are dropped. The cycles in the config must number the days the same way
// to be comparable.
int64_t GuildCombatMgr::SecondOfWeek(const DateTime& time) {
  const int weekday = static_cast<int>(time.DayOfWeek());
  const int day = weekday == 0 ? 7 : weekday;
  return day * kDay + time.Hour() * 3600 + time.Minute() * 60;
}

bool GuildCombatMgr::InWeekWindow(int64_t now, int openCycle, const std::string& openTime, int closedCycle,
                                  const std::string& closedTime) {
  const int64_t open = openCycle * kDay + SecondsOfDay(openTime);
  const int64_t close = closedCycle * kDay + SecondsOfDay(closedTime);
  // A window that closes earlier in the week than it opens runs over the week's end, so either
  // half is enough. Opening on day 6 at 20:00 is 590400 and closing on day 1 at 08:00 is 115200:
  // Sunday noon, 648000, passes the first test, and Monday 07:00, 111600, passes the second.
  if (close < open) return now >= open || now < close;
  // The closing minute is already outside, and a window whose two ends are equal is never open.
  return now >= open && now < close;
}

bool GuildCombatMgr::IsRegisterTime() const {
  const auto row = Config();
  if (!row) return false;
  return InWeekWindow(SecondOfWeek(GameData::Inst().CurDateTime()), row->signopenCycle, row->signopenTime,
                      row->signclosedCycle, row->signclosedTime);
}

bool GuildCombatMgr::IsEnterTime() const {
  const auto row = Config();
  if (!row) return false;
  return InWeekWindow(SecondOfWeek(GameData::Inst().CurDateTime()), row->enteropenCycle, row->enteropenTime,
                      row->enterclosedCycle, row->enterclosedTime);
}

// The start is laid on the current date, so it moves on with the day. Without the activity row the
// offset is 0 and the battle counts as started from midnight.
DateTime GuildCombatMgr::startTime() const {
  const auto row = ConfigMgr::GetActivityDailyCfg(kBattleActivity);
  const DateTime today = GameData::Inst().CurDateTime().Date();
  return today.AddSeconds(static_cast<double>(row ? SecondsOfDay(row->openTime) : 0));
}

DateTime GuildCombatMgr::endTime() const {
  const auto row = ConfigMgr::GetActivityDailyCfg(kBattleActivity);
  return startTime().AddMinutes(row ? row->openingTime : 0);
}

bool GuildCombatMgr::IsStarted() const { return GameData::Inst().CurDateTime() >= startTime(); }

// The pointer leads into CurrentInfo, which RevInfo replaces, so use it within one call and do not
// store it. Null means no situation yet, or one without a blue side.
const UnionWarSituation* GuildCombatMgr::OwnSide() const {
  return CurrentInfo && CurrentInfo->has_blueSude() ? &CurrentInfo->blueSude() : nullptr;
}

// --- Requests.

void GuildCombatMgr::ReqSignedList() { Send(UnionWarEnrollListReq()); }
void GuildCombatMgr::ReqSignup() { Send(UnionWarEnrollReq()); }
void GuildCombatMgr::ReqMathlist() { Send(UnionWarMatchListReq()); }
void GuildCombatMgr::ReqInfo() { Send(UnionWarSituationReq()); }
void GuildCombatMgr::ReqMemberSign() { Send(UnionWarMemPosReq()); }

void GuildCombatMgr::ReqEnter() {
  // The team test comes first because it needs no pairing; the later tests read matchList as the
  // last RevMatchList left it.
  if (UITeamMgr::Inst().isHaveTeam) return ShowMsg(kMsgInTeam);
  const uint32_t own = SUID();
  const int place = matchList.FindIndex(
      [&](const UnionWarMatchProto& match) { return match.unionIdBlue() == own || match.unionIdRed() == own; });
  if (place < 0) return ShowMsg(kMsgNoMatch);
  const UnionWarMatchProto& match = matchList[place];
  // A pairing with an empty name on either side counts as having no opponent, and the request is
  // held back.
  if (match.unionNameBlue().empty() || match.unionNameRed().empty()) return ShowMsg(kMsgNoOpponent);
  Send(UnionWarEnterReq());
}

// Before the first situation there is nothing to judge by, and nothing is sent.
void GuildCombatMgr::ReqRepair() {
  const UnionWarSituation* own = OwnSide();
  const auto row = Config();
  if (!own || !row) return;
  // Full life is tested before the price, so a side with an intact base hears that, not that it
  // lacks resources.
  if (own->baseLifePercent() >= kFullLife) return ShowMsg(kMsgBaseFull);
  if (own->resourceNum() < static_cast<uint32_t>(row->renewBaseCost))
    return ShowMsg(kMsgRepairCost, row->renewBaseCost);
  Send(UnionWarRepairBaseReq());
}

void GuildCombatMgr::ReqRaise() {
  const UnionWarSituation* own = OwnSide();
  if (!own) return;
  // The top level is ruled out before the lookup, since no row follows it. At level 3 of 5 the
  // price comes from row 4; a missing row would make the price 0 and let the request through.
  if (static_cast<int64_t>(own->moraleLev()) >= MaxRaiseLevel()) return ShowMsg(kMsgMoraleTop);
  const auto next = ConfigMgr::GetGuildWarmoraleCfg(static_cast<int>(own->moraleLev()) + 1);
  const int cost = next ? next->costMaterial : 0;
  if (own->resourceNum() < static_cast<uint32_t>(cost)) return ShowMsg(kMsgMoraleCost, cost);
  Send(UnionWarUpMoraleReq());
}

void GuildCombatMgr::ReqSubmit() {
  const UnionWarSituation* own = OwnSide();
  const auto row = Config();
  if (!own || !row) return;
  if (own->resourceNum() == static_cast<uint32_t>(row->maxMaterial)) return ShowMsg(kMsgStockFull);
  Send(UnionWarSubmitResourceReq());
}

void GuildCombatMgr::ReqBuddy(UnionWarDispatchArmyReq::RoadType road) {
  const UnionWarSituation* own = OwnSide();
  const auto row = Config();
  if (!own || !row) return;
  // Only the price can be judged here. The wait between two dispatches is known from the reply,
  // and RevBuddy reports it.
  if (own->resourceNum() < static_cast<uint32_t>(row->soldierCostMaterial)) {
    return ShowMsg(kMsgSoldierCost, row->soldierCostMaterial);
  }
  UnionWarDispatchArmyReq request;
  request.set_type(road);
  Send(request);
}

// --- Replies.

void GuildCombatMgr::RevSignedList(const UnionWarEnrollListRsp& reply) {
  SignedList = reply.member();
  OnRevSignedList();
}

void GuildCombatMgr::RevSignup(const UnionWarEnrollRsp& reply) {
  if (RefusedWithMessage(reply.result())) return;
  // The sign-up reply is not used to change SignedList. The list is asked for again, and
  // RevSignedList then signals the windows.
  ReqSignedList();
}

void GuildCombatMgr::RevMatchList(const UnionWarMatchListRsp& reply) {
  matchList = reply.member();
  OnRevMatchList();
}

void GuildCombatMgr::RevEnter(const UnionWarEnterRsp& reply) { RefusedWithMessage(reply.ret()); }

void GuildCombatMgr::RevRaise(const UnionWarUpMoraleRsp& reply) {
  if (RefusedWithMessage(reply.ret())) return;
  ShowMsg(kMsgMoraleRaised, static_cast<int>(reply.curMorale()));
}

void GuildCombatMgr::RevRepair(const UnionWarRepairBaseRsp& reply) {
  // The remaining wait is looked at before the result code, so the player sees the number left and
  // not the general refusal.
  if (reply.leftCD() != 0) return ShowMsg(kMsgRepairCD, static_cast<int>(reply.leftCD()));
  if (RefusedWithMessage(reply.ret())) return;
  const auto row = Config();
  ShowMsg(kMsgRepaired, row ? row->renewBaseHP : 0);
}

// A side that the reply leaves out holds nobody, and keeps its absence when the sides change places.
void GuildCombatMgr::RevInfo(const UnionWarSituationRsp& reply) {
  CurrentInfo = reply;
  // Membership decides which side is the player's, and only blue is searched: if the player is not
  // there, the two sides trade places.
  if (!CurrentInfo->has_blueSude() || !HasMember(CurrentInfo->blueSude(), PlayerId())) {
    std::optional<UnionWarSituation> blue, red;
    // Both sides are copied out before either is cleared, as each one is the source of the other's
    // new content. Writing through the mutable accessor only when a copy exists keeps an absent
    // side absent.
    if (CurrentInfo->has_blueSude()) blue = CurrentInfo->blueSude();
    if (CurrentInfo->has_redSide()) red = CurrentInfo->redSide();
    CurrentInfo->clear_blueSude();
    CurrentInfo->clear_redSide();
    if (red) CurrentInfo->mutable_blueSude() = std::move(*red);
    if (blue) CurrentInfo->mutable_redSide() = std::move(*blue);
  }
  // The places must be rebuilt after the swap and before the signal, because rank rows call
  // GetPlayerIndex while they are being refreshed.
  IndexMembers();
  OnRevInfo();
}

void GuildCombatMgr::IndexMembers() {
  ownPlaces.Clear();
  enemyPlaces.Clear();
  if (!CurrentInfo) return;
  const auto index = [](Dict<uint64_t, int>& places, const UnionWarSituation& side) {
    // Walking from the end makes the lowest index the last one set, so a character listed twice
    // keeps the first place, the same one FindIndex would return.
    for (int i = side.member().Count() - 1; i >= 0; --i) places.Set(side.member()[i].charId(), i);
  };
  if (CurrentInfo->has_blueSude()) index(ownPlaces, CurrentInfo->blueSude());
  if (CurrentInfo->has_redSide()) index(enemyPlaces, CurrentInfo->redSide());
}

void GuildCombatMgr::RevSubmit(const UnionWarSubmitResourceRsp& reply) {
  if (RefusedWithMessage(reply.ret())) return;
  AlertMgr::Inst().ShowMsg(kMsgSubmitted, reply.costNum(), reply.obtainNum());
}

void GuildCombatMgr::RevBuddy(const UnionWarDispatchArmyRsp& reply) {
  if (reply.leftCD() != 0) return ShowMsg(kMsgSoldierCD, static_cast<int>(reply.leftCD()));
  RefusedWithMessage(reply.ret());
}

void GuildCombatMgr::RevStats(const UnionWarSituationSimpleRefresh& reply) {
  if (!CurrentInfo || !CurrentInfo->has_blueSude()) return;
  // The refresh comes in the server's order, while the stored sides may have been swapped, so the
  // guild id links them. If own is guild 7 and the reply has 9 as blue and 7 as red, blueIsOwn is
  // false: own takes the red half and the enemy the blue one.
  const bool blueIsOwn = reply.has_blueSide() && reply.blueSide().unionId() == CurrentInfo->blueSude().unionId();
  const auto half = [&](bool blue) -> const UnionWarSituationSimple* {
    if (blue) return reply.has_blueSide() ? &reply.blueSide() : nullptr;
    return reply.has_redSide() ? &reply.redSide() : nullptr;
  };
  const auto copy = [](UnionWarSituation& side, const UnionWarSituationSimple* from) {
    if (!from) return;
    // These four figures are all that changes. Names and member lists stay as RevInfo left them,
    // so the index needs no rebuild.
    side.set_baseLifePercent(from->baseLifePercent());
    side.set_towerNum(from->towerNum());
    side.set_resourceNum(from->resourceNum());
    side.set_moraleLev(from->moraleLev());
  };
  copy(CurrentInfo->mutable_blueSude(), half(blueIsOwn));
  if (CurrentInfo->has_redSide()) copy(CurrentInfo->mutable_redSide(), half(!blueIsOwn));
  OnRevInfo();
}

void GuildCombatMgr::RevMemberSign(const UnionWarMemPosRsp& reply) {
  MemberInfo = reply.pos_lst();
  OnRevMemberSign();
}

void GuildCombatMgr::RevBuildingSign(const UnionWarBuildingPosRsp& reply) {
  Buildings = reply.building_lst();
  OnRevBuildingSign();
}

// --- The end, and deaths.

void GuildCombatMgr::RevResult(const DupUnionWarResultProto& result) {
  const auto param = New<UIGuildCombatResult::RetWinParam>();
  param->data = result;
  const uint32_t blue = result.has_blueSide() ? result.blueSide().unionId() : 0;
  // Here the guild id decides, not the member list as in RevInfo. The swap works on the window's
  // own copy, so the caller's result stays as it was.
  if (SUID() != blue) {
    std::optional<UnionWarSituationSimple> own, other;
    if (result.has_redSide()) own = result.redSide();
    if (result.has_blueSide()) other = result.blueSide();
    param->data.clear_blueSide();
    param->data.clear_redSide();
    if (own) param->data.mutable_blueSide() = std::move(*own);
    if (other) param->data.mutable_redSide() = std::move(*other);
  }
  // The signal goes out before the window opens, so the tip panel starts its leave countdown even
  // if the result window then covers it.
  OnRevResult();
  UIMgr::Inst().Open(WinID::GuildCombatResult, param);
}

void GuildCombatMgr::OnRelive() {
  const auto param = New<UIGuildCombatRelive::ReliveParam>();
  // The price rests on the pay count in the last situation, so it is only as recent as that reply.
  param->cost = GetReliveCost();
  const auto row = Config();
  param->time = row ? row->reviveCD : 0;
  UIMgr::Inst().Open(WinID::GuildWarRelive, param);
}

void GuildCombatMgr::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

// --- Costs and places.

int GuildCombatMgr::GetPlayerIndex(uint64_t id) const {
  if (const int* place = ownPlaces.Find(id)) return *place;
  if (const int* place = enemyPlaces.Find(id)) return *place;
  return -1;
}

// A player missing from the own side pays as for a first relive.
int GuildCombatMgr::GetReliveCost() const {
  const int rows = ConfigMgr::Inst().GuildWarrevive.RowCount();
  int paid = 0;
  if (const UnionWarSituation* own = OwnSide()) {
    const uint64_t me = PlayerId();
    const int place = own->member().FindIndex([&](const UnionWarMember& member) { return member.charId() == me; });
    if (place >= 0) paid = static_cast<int>(own->member()[place].payReliveTimes());
  }
  // Relives beyond the table cost as much as its last row. With 5 rows, 0 paid relives read row 1,
  // 4 read row 5, and 7 still read row 5.
  const int key = paid < rows ? paid + 1 : rows;
  const auto row = ConfigMgr::GetGuildWarreviveCfg(key);
  return row ? row->reviveCost : 0;
}

int GuildCombatMgr::GetRaiseCost() const {
  const UnionWarSituation* own = OwnSide();
  const int level = own ? static_cast<int>(own->moraleLev()) : 0;
  // Capped at the top row so that a side at the highest level still gets a price. Without a
  // situation the level is 0 and row 1 is read.
  const auto row = ConfigMgr::GetGuildWarmoraleCfg(std::min(level + 1, MaxRaiseLevel()));
  return row ? row->costMaterial : 0;
}

void GuildCombatMgr::ShowMsg(int id, int pp) {
  if (pp != 0) {
    AlertMgr::Inst().ShowMsg(id, pp);
  } else {
    AlertMgr::Inst().ShowMsg(id);
  }
}

// --- Map pictures.

std::string GuildCombatMgr::BuildingIcon(uint32_t guild, BuildType type, bool broken) const {
  // Relies on each broken picture following its whole one in BuildType and in both picture arrays:
  // Tower is 2, so a broken tower is 3. Pass the whole kind only, or the index moves one too far.
  const int index = static_cast<int>(type) + (broken ? 1 : 0);
  return guild == SUID() ? selfBuilding[index] : otherBuilding[index];
}

std::optional<UnionWarBuilding> GuildCombatMgr::FindBuilding(uint32_t guild, BuildingType type) const {
  if (!Buildings) return std::nullopt;
  const int place = Buildings->FindIndex(
      [&](const UnionWarBuilding& building) { return building.unionid() == guild && building.type() == type; });
  if (place < 0) return std::nullopt;
  // Returned by value, so the result stays valid when RevBuildingSign replaces the list.
  return (*Buildings)[place];
}

std::string GuildCombatMgr::GetMapIcon(const UnionWarBuilding& building) const {
  const bool broken = building.state() != BuildingState::Live;
  switch (building.type()) {
    case BuildingType::Tower:
      return BuildingIcon(building.unionid(), BuildType::Tower, broken);
    case BuildingType::Depot:
      return BuildingIcon(building.unionid(), BuildType::Warehouse, broken);
    case BuildingType::Base:
      return BuildingIcon(building.unionid(), BuildType::Base, broken);
    default:
      // Any other kind is drawn as a standing base, whatever its state.
      return BuildingIcon(building.unionid(), BuildType::Base, false);
  }
}

std::string GuildCombatMgr::GetMapIcon(const Ptr<MonsterProperty>& monster) const {
  if (!monster || !monster->config()) return {};
  const auto& row = monster->config();
  // Guild war buildings are picked out by the parent type first, then narrowed to base or tower;
  // any other monster gets no picture.
  if (row->parentType != kGuildWarBuilding) return {};
  const bool isBase = row->monsterType == kMonsterBase;
  if (!isBase && row->monsterType != kMonsterTower) return {};
  const uint32_t guild = monster->unionID();
  const auto building = FindBuilding(guild, isBase ? BuildingType::Base : BuildingType::Tower);
  // A monster alone does not tell whether the building stands; the state comes from the building
  // list, so there is no picture until that list holds the guild's entry.
  if (!building) return {};
  return BuildingIcon(guild, isBase ? BuildType::Base : BuildType::Tower, building->state() != BuildingState::Live);
}

std::string GuildCombatMgr::GetNPCSign(const Ptr<NPCProperty>& npc) const {
  if (!npc) {
    Log::Error("GetNPCSign with null param");
    return {};
  }
  const uint32_t guild = npc->unionID();
  // The depot is an NPC and not a monster, so it is matched by guild and the Depot kind alone.
  const auto building = FindBuilding(guild, BuildingType::Depot);
  if (!building) return {};
  return BuildingIcon(guild, BuildType::Warehouse, building->state() != BuildingState::Live);
}

}  // namespace kelm
