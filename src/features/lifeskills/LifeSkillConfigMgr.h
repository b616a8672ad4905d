// Answers questions about the life skill tables.
#pragma once

namespace kelm {

namespace LifeSkillConfigMgr {

// How an item comes from the life skills: 0 not at all, 1 gathered, 2 found while gathering, 3 made. For 1 and 2 the
// level and type are the gathering's (its type plus 5), for 3 the least level and the type of the making.
int VerifyItemInfoByID(int itemId, int& level, int& skillType);

}  // namespace LifeSkillConfigMgr

}  // namespace kelm
