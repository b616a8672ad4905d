#include "features/chat/RumorMgr.h"

namespace kelm {

void RumorMgr::Init() {}

}  // namespace kelm
