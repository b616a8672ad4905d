/*
 * Ranks election candidates by vote count, through a comparer that SortItem creates on first use
 * and keeps for later sorts.
 */
#include "features/camp/CampVoteLibrary.h"

namespace kelm {

int CampVoteItemCmp::Compare(const Ptr<CampVoteItem>& a, const Ptr<CampVoteItem>& b) const {
  if (a->voteNum == b->voteNum) return 0;
  // With 7 votes against 3 this gives -1, so the 7 goes first.
  return a->voteNum > b->voteNum ? -1 : 1;
}

void CampVoteLibrary::SortItem() {
  if (!campVoteCmp) campVoteCmp = New<CampVoteItemCmp>();
  mList.Sort([this](const Ptr<CampVoteItem>& a, const Ptr<CampVoteItem>& b) { return campVoteCmp->Compare(a, b); });
}

}  // namespace kelm
