/*
 * Supplies the two parts of the list storage that need no row type: the clock reading and the
 * lookup.
 */
#include "features/ranking/RankingList.h"

#include "world/actors/GameData.h"

namespace kelm {

int RankingList::CurrentTime() { return static_cast<int>(GameData::Inst().CurTime()); }

Ptr<RankingList> RankingDataLibrary::GetItemByType(ProtoBuf::enRankingListType type) const {
  return mList.Find([type](const Ptr<RankingList>& list) { return list->mType == type; });
}

}  // namespace kelm
