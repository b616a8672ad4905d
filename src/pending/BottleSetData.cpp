/*
 * Keeps no bottle settings, and OpenUIBottleSet opens no window.
 */
#include "combat/autofight/BottleSetData.h"

namespace kelm {

void BottleSetData::UnInit() {}
void BottleSetData::Init() {}
void BottleSetData::OpenUIBottleSet(BottleType) {}

}  // namespace kelm
