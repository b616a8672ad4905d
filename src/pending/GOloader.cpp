/*
 * Position, scale, rotation and layer are accepted and dropped; nothing is stored.
 */
#include "world/presentation/GOloader.h"

namespace kelm {

void GOloader::set_pos(Vec3) {}
void GOloader::set_scale(Vec3) {}
void GOloader::set_rotation(Quat) {}
void GOloader::SetLayer(int) {}

}  // namespace kelm
