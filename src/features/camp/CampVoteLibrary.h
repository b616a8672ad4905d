// The candidates of the camp election, in the server's order until sorted by votes.
#pragma once

#include "core/collections/BaseCacheLibrary.h"
#include "features/camp/CampVoteItem.h"

namespace kelm {

// More votes first; candidates with as many votes keep no defined order.
class CampVoteItemCmp {
 public:
  int Compare(const Ptr<CampVoteItem>& a, const Ptr<CampVoteItem>& b) const;
};

class CampVoteLibrary : public BaseCacheLibrary<CampVoteItem> {
 public:
  void SortItem();

 private:
  Ptr<CampVoteItemCmp> campVoteCmp;
};

}  // namespace kelm
