// One row of a ranking list: the player (or guild), its rank, the three shown columns and its camp. Rows are pooled,
// so each fill first clears what an earlier list left in them.
#pragma once

#include <string>

#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class RankingInfoItem : public Object {
 public:
  // The profession of the per-profession fight lists; 0 for every other type.
  static int GetProfByRankingType(ProtoBuf::enRankingListType type);

  void Clear();
  // Types outside 1 to 22 leave the row as it is.
  void InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListLevelData& row);
  void InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListAllProFightData& row);
  void InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListFightValueData& row);
  void InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListKillPoingData& row);
  void InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListAchievementPoingData& row);
  void InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListArenaData& row);
  void InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListClanData& row);
  void InitNetData(ProtoBuf::enRankingListType type, const ProtoBuf::RankingListClanContribute& row);
  // No list type shows the gold and diamond lists.
  void InitNetData(ProtoBuf::enRankingListType, const ProtoBuf::RankingListGoldData&) {}
  void InitNetData(ProtoBuf::enRankingListType, const ProtoBuf::RankingListDiamondData&) {}

  uint64_t cid = 0;
  int rank = 0;
  std::string sub2, sub3, sub4;
  int sub5 = 0;  // the camp
  uint32_t arenaType = 0;
};

class RinkingTypeLibrary : public BaseCacheLibrary<RankingInfoItem> {
 public:
  Ptr<RankingInfoItem> GetItemByType(uint64_t cid) const;
  // The rows after the first `count` go back to the pool.
  void KeepFirst(int count);
};

}  // namespace kelm
