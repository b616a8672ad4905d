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
    rankingTypeLib->ClearAllToCache();
    if (!rows.IsEmpty()) {
      mData->Clear();
      mData->InitNetData(type, rows.First());
      mData->rank = levelrank;
    }
    rankingTypeLib->mList.Reserve(rows.Count());
    for (int i = 1; i < rows.Count(); ++i) {
      const Ptr<RankingInfoItem> row = rankingTypeLib->NewItemToEnd();
      row->Clear();
      row->InitNetData(type, rows[i]);
      row->rank = i;
    }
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
