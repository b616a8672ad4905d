/*
 * Opens nothing when tried; the call returns at once.
 */
#include "features/instances/windows/WildReliveUIMgr.h"

namespace kelm {

void WildReliveUIMgr::tryOPen() {}

}  // namespace kelm
