#include "hud/prompts/MainTipsMgr.h"

namespace kelm {

int MainTipsMgr::AddButtonId(int, uint64_t, const Any&, const MainBtnCallback&, float) { return {}; }

}  // namespace kelm
