/*
 * Ignores selection and jingli calls, leaving the NPC's state alone.
 */
#include "world/actors/NPC.h"

namespace kelm {

void NPC::Selected(bool) {}

void NPC::selectByTips() {}
void NPC::jingli(uint32_t) {}

}  // namespace kelm
