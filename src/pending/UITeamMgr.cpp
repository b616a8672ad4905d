#include "features/team/UITeamMgr.h"

namespace kelm {

void UITeamMgr::RequestTeamInfoList() {}
void UITeamMgr::CancelTeamLeaderFollow() {}
void UITeamMgr::RequestTeamEnsureFollow(bool) {}

}  // namespace kelm
