/*
 * Returns no effect name for any weapon or cloth.
 */
#include "world/presentation/model/EquipEffect.h"

namespace kelm {

std::string EquipEffect::getEfxWeapon(int64_t, int64_t) { return {}; }
std::string EquipEffect::getEfxCloth(int64_t, int64_t) { return {}; }

}  // namespace kelm
