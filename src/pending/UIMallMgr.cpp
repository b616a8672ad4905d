#include "features/trade/UIMallMgr.h"

namespace kelm {

bool UIMallMgr::ChangeToMallByItemIDWithoutMsg(int) { return false; }

}  // namespace kelm
