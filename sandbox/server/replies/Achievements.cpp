// Achievements: kills, levels, purchases and the gold held count towards them as the world reports them; a finished
// one's reward is taken once, its points open the kind's boxes, and they count as fame too. One achievement earns a
// title. The fame rewards are fetched here as well.
#include <algorithm>

#include "base/Text.h"
#include "config/tables/Achievement.h"
#include "config/tables/Fame.h"
#include "config/tables/Title.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Login.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxPeer.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using enum PlayerAttr;

template <class T>
void Push(SandboxServer& server, const T& message) {
  // With no client connected the message is dropped. The counts stay in the role's state, and the
  // next full list shows them.
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(message);
}

// The first four are values of a row's achievementSubType, and kGoldKind is one of its
// achievementSubSunType. kTitleFromAchievement belongs to another table: it is compared with a
// title's subType, so its being equal to kCountsPurchases means nothing.
constexpr int kCountsGold = 1;
constexpr int kCountsKills = 2;
constexpr int kCountsLevel = 3;
constexpr int kCountsPurchases = 4;
constexpr int kGoldKind = 6;
constexpr int kTitleFromAchievement = 4;

enum class Done { Under, Finished };

uint32_t TargetOf(const AchievementAchievementConfig& row) {
  // A negative target is raised to 0 before the cast, which would otherwise turn -1 into
  // 4294967295.
  return static_cast<uint32_t>(std::max(row.achievementObjectValue, 0));
}

bool CountsGold(const AchievementAchievementConfig& row) {
  return row.achievementSubType == kCountsGold && row.achievementSubSunType == kGoldKind;
}

// Sets a count, finishing the achievement at its target, and returns the entry to report if anything changed. A count
// stops at the target, so that a level far past it reads as the target reached.
std::optional<ClientAchievementInfo> Count(SandboxAchievements& all, const AchievementAchievementConfig& row,
                                           uint32_t count) {
  count = std::min(count, TargetOf(row));
  auto& entry = all.progress[static_cast<uint32_t>(row.achievementId)];
  // Status 2 is finished and 3 is reward taken; from 2 on the entry is frozen. With a target of
  // 1000, holding 1500 gold stores 1000 and status 2, and spending down to 200 later changes
  // nothing. Below the target a count may still fall, since gold is set to what is held.
  if (entry.status >= 2 || entry.count == count) return std::nullopt;
  entry.count = count;
  if (count >= TargetOf(row)) entry.status = 2;
  ClientAchievementInfo info;
  info.set_id(static_cast<uint32_t>(row.achievementId));
  info.set_status(entry.status);
  info.set_completeCount(entry.count);
  info.set_type(static_cast<uint32_t>(row.achievementType));
  return info;
}

// Counts for every achievement of that sub-type whose rule `next` gives a new count.
template <class Next>
void Advance(SandboxServer& server, int subType, Next next) {
  // The achievements are the playing role's, so this check has to come before they are fetched.
  if (!server.State<Accounts>().playing) return;
  SandboxAchievements& all = SandboxAchievements::Of(server);
  // One event can move several achievements; their changes go out together, and nothing is sent if
  // none changed.
  GCAchievementNotify notice;
  for (const auto& row : ConfigMgr::Inst().AchievementAchievement.configs()) {
    if (row->achievementSubType != subType) continue;
    const uint32_t now = all.progress[static_cast<uint32_t>(row->achievementId)].count;
    const std::optional<uint32_t> counted = next(*row, now);
    // An empty result means that the row is not concerned. Otherwise `next` returns the new total,
    // not the amount to add.
    if (!counted) continue;
    if (auto changed = Count(all, *row, *counted)) notice.changeAchievementList().Add(*changed);
  }
  if (!notice.changeAchievementList().IsEmpty()) Push(server, notice);
}

void CountGold(SandboxServer& server) {
  const uint32_t gold = SandboxWorld::Of(server).PlayerAttribute(P_GOLD);
  // The gold held replaces the count, so the old count is ignored and repeated calls add nothing
  // up.
  Advance(server, kCountsGold, [&](const AchievementAchievementConfig& row, uint32_t) -> std::optional<uint32_t> {
    if (!CountsGold(row)) return std::nullopt;
    return gold;
  });
}

// The counts that the world gives without an event: the level and the gold held.
void CatchUp(SandboxServer& server) {
  // The entries that Count returns are dropped here, because the caller sends the whole list right
  // after.
  const uint32_t level = SandboxWorld::Of(server).PlayerAttribute(P_LEVEL);
  SandboxAchievements& all = SandboxAchievements::Of(server);
  for (const auto& row : ConfigMgr::Inst().AchievementAchievement.configs()) {
    if (row->achievementSubType == kCountsLevel) Count(all, *row, level);
    if (CountsGold(*row)) Count(all, *row, SandboxWorld::Of(server).PlayerAttribute(P_GOLD));
  }
}

// Unlike the entry that Count builds, this one carries no type: in the full list the group around
// it gives the kind.
ClientAchievementInfo Report(uint32_t id, const SandboxAchievements::Progress& entry) {
  ClientAchievementInfo info;
  info.set_id(id);
  info.set_status(entry.status);
  info.set_completeCount(entry.count);
  return info;
}

// All or nothing: the whole list is built and checked for room before the first item goes in, so a
// false result leaves the bag as it was. Callers mark a reward as taken only after true.
bool Gains(SandboxServer& server, const List<std::pair<int, int>>& items) {
  SandboxBag& bag = SandboxBag::Of(server);
  List<ItemProtoInfo> gains;
  for (const auto& [id, count] : items) {
    ItemProtoInfo item;
    item.set_item_id(static_cast<uint32_t>(id));
    item.set_item_num(count);
    item.set_bind(1);
    gains.Add(item);
  }
  // A stack of the same item with room takes a reward as well as a free place does.
  if (!bag.HasRoomFor(gains)) return false;
  for (const ItemProtoInfo& item : gains) bag.Gain(server, item);
  return true;
}

void Add(SandboxWorld& world, PlayerAttr attribute, int amount) {
  // Zero and negative amounts are skipped, so an empty config field changes nothing and the cast
  // never sees a negative.
  if (amount > 0) world.SetPlayerAttribute(attribute, world.PlayerAttribute(attribute) + static_cast<uint32_t>(amount));
}

ANSWER(CGGetAchievementInfoReq) {
  // Level and gold are brought up to date first, or the list could show a finished achievement as
  // still open.
  CatchUp(server);
  SandboxAchievements& all = SandboxAchievements::Of(server);
  GCGetAchievementInfoRsp reply;
  // Grouping in a map lets rows of one kind lie anywhere in the table; the reply then lists the
  // kinds in ascending order.
  std::map<uint32_t, ClientAchievementSortInfo> kinds;
  for (const auto& row : ConfigMgr::Inst().AchievementAchievement.configs()) {
    const auto kind = static_cast<uint32_t>(row->achievementType);
    ClientAchievementSortInfo& sort = kinds[kind];
    sort.set_sortType(kind);
    sort.set_achievementProgress(all.points[kind]);
    sort.set_achievementReward(all.boxes[kind]);
    const auto id = static_cast<uint32_t>(row->achievementId);
    sort.achievementInfoList().Add(Report(id, all.progress[id]));
  }
  for (auto& [kind, sort] : kinds) reply.achievementList().Add(sort);
  client.Send(reply);
}

ANSWER(CGGetAchievementRewardReq) {
  GCGetAchievementRewardRsp reply;
  reply.set_sortType(request.sortType());
  reply.set_achievementId(request.achievementId());
  const auto answer = [&](ERetCode code) {
    reply.set_ret(static_cast<uint32_t>(code));
    client.Send(reply);
  };
  const auto row = ConfigMgr::GetAchievementAchievementCfg(static_cast<int>(request.achievementId()));
  // This comes before `progress` is indexed, since indexing makes an entry for an id that has
  // none.
  if (!row) return answer(ERetCode::RET_ACHIEVEMENT_NOT_EXIST);
  // The points are credited further down under the request's sortType, so it must be the row's own
  // kind.
  if (static_cast<uint32_t>(row->achievementType) != request.sortType()) {
    return answer(ERetCode::RET_ACHIEVEMENT_SORTTYEP_ERROR);
  }
  SandboxAchievements& all = SandboxAchievements::Of(server);
  SandboxAchievements::Progress& entry = all.progress[request.achievementId()];
  if (entry.status == 3) return answer(ERetCode::RET_ACHIEVEMENT_REWARD_HAVE_GET);
  if (entry.status != 2) return answer(ERetCode::RET_ACHIEVEMENT_NOT_EXIST);
  List<std::pair<int, int>> items;
  for (const auto& reward : row->itemReward) {
    // A slot without an item id is skipped, and a value below 1 still gives one piece.
    if (reward.ID > 0) items.Add({reward.ID, std::max(reward.Value, 1)});
  }
  // The items go first because they are the one part that can be refused. On a full bag nothing
  // has been given yet and the status is still 2, so the role can make room and ask again.
  if (!Gains(server, items)) return answer(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  SandboxWorld& world = SandboxWorld::Of(server);
  Add(world, P_GOLD, row->achievementGold);
  Add(world, P_DIAMOND_BIND, row->achievementDia);
  Add(world, P_DIAMOND, row->achievementJewel);
  // The same points are credited twice: here to the attribute that the fame rewards check, and
  // below to the kind's own total, which the boxes check.
  Add(world, P_MISSION_PRESTIGE, row->achievementPoint);
  if (row->achievementEXP > 0) SandboxProgress::GainExperience(server, static_cast<uint32_t>(row->achievementEXP));
  entry.status = 3;
  all.points[request.sortType()] += static_cast<uint32_t>(std::max(row->achievementPoint, 0));
  answer(ERetCode::RET_SUCCESS);
  // The title that this achievement earns, if any.
  for (const auto& title : ConfigMgr::Inst().TitleTitle.configs()) {
    if (title->subType != kTitleFromAchievement) continue;
    const std::vector<std::string> parts = Split(title->eventValue, ',');
    // The last field of eventValue names the achievement: "1,205" would match achievement 205.
    if (!parts.empty() && ParseInt(parts.back()) == row->achievementId) {
      SandboxTitles::Grant(server, static_cast<uint32_t>(title->id));
    }
  }
}

ANSWER(CGGetAchievementBoxRewardReq) {
  CGGetAchievementBoxRewardRsp reply;
  reply.set_prizeId(request.prizeId());
  const auto answer = [&](ERetCode code) {
    reply.set_ret(static_cast<uint32_t>(code));
    client.Send(reply);
  };
  const auto row = ConfigMgr::GetAchievementAchievementrewardCfg(static_cast<int>(request.prizeId()));
  if (!row) return answer(ERetCode::RET_ACHIEVEMENT_BOX_REWARD_ERROR);
  const auto kind = static_cast<uint32_t>(row->achievementType);
  // A box's bit is its place among the boxes of its own kind, in table order. With rows of kinds
  // 1, 1, 2, 1, the fourth has position 2 and bit 4. The bits are kept between runs, so a row
  // inserted ahead of others of its kind would shift which boxes count as taken.
  int position = 0;
  for (const auto& box : ConfigMgr::Inst().AchievementAchievementreward.configs()) {
    if (box->achievementPrizeId == row->achievementPrizeId) break;
    if (box->achievementType == row->achievementType) ++position;
  }
  SandboxAchievements& all = SandboxAchievements::Of(server);
  // The remainder keeps the shift below 32, the width of the value.
  const uint32_t bit = 1u << (position % 32);
  if (all.boxes[kind] & bit) return answer(ERetCode::RET_ACHIEVEMENT_BOX_REWARD_HAVE_GET);
  // Points are a threshold and are not spent, so one total can open each box of the kind in turn.
  if (all.points[kind] < static_cast<uint32_t>(std::max(row->achievementPointValue, 0))) {
    return answer(ERetCode::RET_ACHIEVEMENT_BOX_REWARD_POINT_LIMIT);
  }
  List<std::pair<int, int>> items;
  for (const auto& reward : row->Reward) {
    if (reward.ID > 0) items.Add({reward.ID, std::max(reward.Value, 1)});
  }
  if (!Gains(server, items)) return answer(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  // Set only once the items are in the bag, so a refusal for lack of room leaves the box to be
  // opened later.
  all.boxes[kind] |= bit;
  answer(ERetCode::RET_SUCCESS);
}

ANSWER(FetchMissionPrestigeReq) {
  FetchMissionPrestigeRsp reply;
  reply.set_fetch_id(request.fetch_id());
  const auto answer = [&](ERetCode code) {
    reply.set_retcode(static_cast<int32_t>(code));
    client.Send(reply);
  };
  const auto row = ConfigMgr::GetFameFameCfg(static_cast<int>(request.fetch_id()));
  SandboxRole& role = server.State<Accounts>().Playing();
  if (!row) return answer(ERetCode::RET_PARMAR_ERROR);
  // A reference into the role's own info, so the Add below is what marks the reward as fetched.
  List<uint32_t>& fetched = role.info.fetch_mission_pretige();
  if (fetched.Contains(request.fetch_id())) return answer(ERetCode::RET_PACKAGE_FETCHED_MISSION_PRESTIGE);
  // The prestige is compared but not taken away, so one total serves several rewards.
  if (role.Attribute(P_MISSION_PRESTIGE) < static_cast<uint32_t>(std::max(row->fameNeed, 0))) {
    return answer(ERetCode::RET_PACKAGE_LACK_MISSION_PRESTIGE);
  }
  const int profession = static_cast<int>(role.Attribute(P_PROF));
  // The reward depends on the role's profession; a row with no entry for it is refused before
  // anything is given.
  const int index = row->fame.FindIndex([&](const auto& entry) { return entry.profession == profession; });
  if (index < 0) return answer(ERetCode::RET_PARMAR_ERROR);
  SandboxBag& bag = SandboxBag::Of(server);
  // This asks for a free place outright, whereas Gains also accepts room on a stack.
  if (!bag.FreePlace()) return answer(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  ItemProtoInfo piece = SandboxBag::Piece(static_cast<uint32_t>(row->fame[index].reward));
  bag.Gain(server, piece);
  fetched.Add(request.fetch_id());
  answer(ERetCode::RET_SUCCESS);
}

// The achievement system is open to every role.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  // This step runs even if the answer to EnterGame refused or threw, so it checks that the
  // requested role is really the one now playing.
  if (!role || role->info.playerId() != request.charId()) return;
  FunctionUnlockNotify open;
  open.mutable_data().set_functionId(static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ACHIEVEMENT));
  open.mutable_data().set_isUnlock(true);
  client.Send(open);
}

}  // namespace

// The record hangs on the role that is playing at the time of the call, so a reference to it
// should not be held across a change of role.
SandboxAchievements& SandboxAchievements::Of(SandboxServer& server) {
  return server.State<Accounts>().Playing().State<SandboxAchievements>();
}

void SandboxAchievements::Killed(SandboxServer& server, int monsterId) {
  Advance(server, kCountsKills, [&](const AchievementAchievementConfig& row, uint32_t now) -> std::optional<uint32_t> {
    // An object id of 0 counts any monster. A kill adds one to the old count, so 4 becomes 5.
    if (row.achievementObjectID != 0 && row.achievementObjectID != monsterId) return std::nullopt;
    return now + 1;
  });
  // Gold has no event of its own here, so it is compared again after a kill, as after a purchase.
  CountGold(server);
}

void SandboxAchievements::LevelReached(SandboxServer& server, uint32_t level) {
  // The level is passed as a total, so a jump from 9 to 12 finishes the achievements for 10, 11
  // and 12 in one notice.
  Advance(server, kCountsLevel,
          [&](const AchievementAchievementConfig&, uint32_t) -> std::optional<uint32_t> { return level; });
}

void SandboxAchievements::Bought(SandboxServer& server, uint32_t itemId, int64_t count) {
  Advance(server, kCountsPurchases,
          [&](const AchievementAchievementConfig& row, uint32_t now) -> std::optional<uint32_t> {
            if (row.achievementObjectID != 0 && row.achievementObjectID != static_cast<int>(itemId))
              return std::nullopt;
            // A negative count adds nothing instead of wrapping round in the cast; buying 3 on a
            // count of 4 gives 7.
            return now + static_cast<uint32_t>(std::max<int64_t>(count, 0));
          });
  CountGold(server);
}

}  // namespace kelm

namespace kelm {

// Status and boxes are kept along with the counts, so that a reward taken in one run is not
// offered again in the next.
KEEP_RECORD(SandboxAchievements::Progress, &SandboxAchievements::Progress::count,
            &SandboxAchievements::Progress::status)
KEEP_ROLE_STATE(SandboxAchievements, &SandboxAchievements::progress, &SandboxAchievements::points,
                &SandboxAchievements::boxes)

}  // namespace kelm
