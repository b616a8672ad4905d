/*
 * Builds a default minimap marker that neither follows its sprite nor resets.
 */
#include "world/presentation/plates/sp2dMinimapActor.h"

namespace kelm {

sp2dMinimapActor::sp2dMinimapActor() = default;
void sp2dMinimapActor::Update(const Ref<SceneSprite>&) {}
void sp2dMinimapActor::ReSet() {}

}  // namespace kelm
