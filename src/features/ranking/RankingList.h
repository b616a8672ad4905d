// The stored rows of one ranking list type: the ranked rows in rank order and the requesting player's own row.
#pragma once

#include "core/collections/BaseCacheLibrary.h"
#include "features/ranking/RankingInfoItem.h"
#include "protocol/Forward.h"

namespace kelm {

class RankingList : public Object {
 public:
  // The first element is the player's own record, then the ranked rows from rank 1.
  template <class Row>
  void InitNetData(ProtoBuf::enRankingListType type, int levelrank, const List<Row>& rows) {
    mType = type;
    if (!rows.IsEmpty()) {
      mData->Clear();
      mData->InitNetData(type, rows.First());
      mData->rank = levelrank;
    }
    // The rows of the last reply are filled anew, as rows from the pool would be, and those left over go back to it.
    const int ranked = rows.IsEmpty() ? 0 : rows.Count() - 1;
    rankingTypeLib->mList.Reserve(ranked);
    for (int i = 1; i <= ranked; ++i) {
      const Ptr<RankingInfoItem> row = rankingTypeLib->getItemAtIndexWillSetData(i - 1);
      row->Clear();
      row->InitNetData(type, rows[i]);
      row->rank = i;
    }
    rankingTypeLib->KeepFirst(ranked);
    mTime = CurrentTime();
  }

  ProtoBuf::enRankingListType mType{};
  Ptr<RinkingTypeLibrary> rankingTypeLib = New<RinkingTypeLibrary>();
  int mTime = 0;  // the server's seconds when the list was last filled
  Ptr<RankingInfoItem> mData = New<RankingInfoItem>();

 private:
  static int CurrentTime();
};

class RankingDataLibrary : public BaseCacheLibrary<RankingList> {
 public:
  Ptr<RankingList> GetItemByType(ProtoBuf::enRankingListType type) const;
};

}  // namespace kelm
