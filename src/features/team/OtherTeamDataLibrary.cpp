/*
 * Orders and searches the teams found. Sort hands pairs to the comparator, which looks at whether
 * a team is full before it looks at the level, so the list must hold no null entries.
 */
#include "features/team/OtherTeamDataLibrary.h"

#include "features/team/UITeamMgr.h"
#include "protocol/Team.h"

namespace kelm {

int OtherTeamCmp::Compare(const OtherTeamInfo& x, const OtherTeamInfo& y) const {
  const bool xFull = x.memberList().Count() >= UITeamMgr::kMaxMembers;
  const bool yFull = y.memberList().Count() >= UITeamMgr::kMaxMembers;
  // Fullness outweighs level: a full team of level 10 comes before an open one of level 90.
  if (xFull != yFull) return xFull ? -1 : 1;
  if (x.level() == y.level()) return 0;
  return x.level() > y.level() ? -1 : 1;
}

Ptr<OtherTeamInfo> OtherTeamDataLibrary::GetItemByID(uint32_t id) const {
  return mList.Find([id](const Ptr<OtherTeamInfo>& team) { return team->id() == id; });
}

void OtherTeamDataLibrary::Sort() {
  mList.Sort([this](const Ptr<OtherTeamInfo>& x, const Ptr<OtherTeamInfo>& y) { return cmp.Compare(*x, *y); });
}

}  // namespace kelm
