#include "features/welfare/FestivalMgr.h"

namespace kelm {

void FestivalMgr::MainInitialized() {}

}  // namespace kelm
