/*
 * Answers false to both calls, so the welfare mall counts as absent.
 */
#include "features/welfare/UIWelfaremallBtnMgr.h"

namespace kelm {

bool UIWelfaremallBtnMgr::Refresh() { return false; }
bool UIWelfaremallBtnMgr::IsHadWelfareMall() { return false; }

}  // namespace kelm
