// What chat makes of a typed text before it is sent.
#include "app/ModuleList.h"

namespace kelm {

// The developer's console only shows the log; it has no commands that chat could run, so every text goes on as typed.
std::string ModuleList::chatInputGM(const std::string& text) { return text; }

}  // namespace kelm
