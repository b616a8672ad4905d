/*
 * Registers the gem hole sprites as optional fields, so a template may leave some out.
 */
#include "features/equipment/tips/EquipTipsStoneInfo.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {

COMPONENT(EquipTipsStoneInfo, Component,
          OPTIONAL(sepcialTrans, special, specialEmpty, specialLock, stones, stonesEmpty, stonesLock, stoneQuality));

}  // namespace kelm
