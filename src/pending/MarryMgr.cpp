/*
 * Answers false to every ShowMarry call and sends no spouse requests.
 */
#include "features/social/MarryMgr.h"

namespace kelm {

bool MarryMgr::ShowMarry(int) const { return false; }
void MarryMgr::RequestSpouseInfo() {}
void MarryMgr::RequestCallSpouse() {}

}  // namespace kelm
