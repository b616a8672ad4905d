/*
 * Passes the id straight through: 7 comes back as 7.
 */
#include "world/actors/movement/MoveEffectLogic.h"

namespace kelm {

int MoveEffectLogic::getRandomAudio(int randId) { return randId; }

}  // namespace kelm
