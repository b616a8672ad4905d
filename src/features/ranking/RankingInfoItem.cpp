/*
 * Turns the rows of the different ranking messages into one common shape, so that a list can be
 * drawn without knowing its message. Each InitNetData overload takes one message type and fills
 * the text columns sub2 to sub4 and the camp in sub5; what a column holds depends on the list. The
 * rank is not set by these overloads. RinkingTypeLibrary keeps the finished rows and gives those
 * it drops back to CachePool.
 */
#include "features/ranking/RankingInfoItem.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/tables/Arena.h"
#include "core/pools/CachePool.h"
#include "protocol/Enums.h"
#include "protocol/Progress.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {
namespace {

using enum ProtoBuf::enRankingListType;

constexpr uint32_t kRobot = 2;

// A range check, so it holds only while the list types lie between these two values of the enum.
bool IsList(ProtoBuf::enRankingListType type) {
  return type >= enRankingListType_Level && type <= enRankingListType_MuShiFight;
}

std::string Prof(uint32_t profession) { return UIUtility::GetProfName(profession); }

}  // namespace

// The number is a profession id as GetProfName takes it; 0 means that the list is not tied to one
// profession.
int RankingInfoItem::GetProfByRankingType(ProtoBuf::enRankingListType type) {
  switch (type) {
    case enRankingListType_WarriorFight:
      return 1;
    case enRankingListType_MagicianFight:
      return 2;
    case enRankingListType_AssassinFight:
      return 3;
    case enRankingListType_ArcgerFight:
      return 4;
    case enRankingListType_MuShiFight:
      return 5;
    default:
      return 0;
  }
}

// A reused row must be cleared, because the overloads leave some fields alone: only the arena one
// sets arenaType, and the two clan ones set no cid.
void RankingInfoItem::Clear() {
  cid = 0;
  rank = 0;
  sub2.clear();
  sub3.clear();
  sub4.clear();
  sub5 = 0;
  arenaType = 0;
}

void RankingInfoItem::InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListLevelData& row) {
  // With a type outside the lists the row keeps its former contents, here and in the other
  // overloads.
  if (!IsList(type)) return;
  cid = row.cid();
  sub2 = row.userName();
  sub3 = Prof(row.prof());
  sub4 = std::to_string(row.level());
  sub5 = row.camp();
}

void RankingInfoItem::InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListAllProFightData& row) {
  if (!IsList(type)) return;
  cid = row.cid();
  sub2 = row.userName();
  sub3 = Prof(row.prop());
  sub4 = std::to_string(row.fightvalue());
  sub5 = row.camp();
}

void RankingInfoItem::InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListFightValueData& row) {
  if (!IsList(type)) return;
  cid = row.cid();
  sub2 = row.userName();
  // This message has no profession of its own, so it follows from the list: the magician list
  // gives 2.
  sub3 = Prof(static_cast<uint32_t>(GetProfByRankingType(type)));
  sub4 = std::to_string(row.fightvalue());
  sub5 = row.camp();
}

void RankingInfoItem::InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListKillPoingData& row) {
  if (!IsList(type)) return;
  cid = row.cid();
  sub2 = row.userName();
  sub3 = Prof(row.prof());
  sub4 = std::to_string(row.point());
  sub5 = row.camp();
}

void RankingInfoItem::InitNetData(ProtoBuf::enRankingListType type,
                                  const ProtoBuf::RankingListAchievementPoingData& row) {
  if (!IsList(type)) return;
  cid = row.cid();
  sub2 = row.userName();
  sub3 = Prof(row.prof());
  sub4 = std::to_string(row.point());
  sub5 = row.camp();
}

void RankingInfoItem::InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListArenaData& row) {
  if (!IsList(type)) return;
  cid = row.cid();
  sub2 = row.userName();
  sub3 = Prof(row.prof());
  sub4 = std::to_string(row.fightvalue());
  arenaType = row.type();
  sub5 = row.camp();
  // A robot's camp is its row's.
  if (row.type() == kRobot && row.cid() <= static_cast<uint64_t>(INT32_MAX)) {
    if (const auto robot = ConfigMgr::GetArenaRobotCfg(static_cast<int>(row.cid()))) sub5 = robot->camp;
  }
}

void RankingInfoItem::InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListClanData& row) {
  if (!IsList(type)) return;
  // For a clan the columns are its name, its leader and its fight value, with no profession among
  // them.
  sub2 = row.clanName();
  sub3 = row.clanLeaderName();
  sub4 = std::to_string(row.fightvalue());
  sub5 = row.camp();
}

void RankingInfoItem::InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListClanContribute& row) {
  if (!IsList(type)) return;
  sub2 = row.userName();
  sub3 = row.clanName();
  sub4 = std::to_string(row.contributeValue());
  sub5 = row.camp();
}

// Rows go from the end, so the first ones keep their order: 12 rows with a count of 10 lose the
// last two. A negative count empties the list.
void RinkingTypeLibrary::KeepFirst(int count) {
  while (mList.Count() > std::max(count, 0)) CachePool::RemoveToPool(mList.RemoveLast());
}

Ptr<RankingInfoItem> RinkingTypeLibrary::GetItemByType(uint64_t cid) const {
  return mList.Find([cid](const Ptr<RankingInfoItem>& row) { return row->cid == cid; });
}

}  // namespace kelm
