#include "world/actors/NPC.h"

namespace kelm {

void NPC::Selected(bool) {}

}  // namespace kelm
