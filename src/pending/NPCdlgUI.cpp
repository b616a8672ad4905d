#include "features/tasks/windows/NPCdlgUI.h"

namespace kelm {

void NPCdlgUI::ShowMsg() {}

}  // namespace kelm
