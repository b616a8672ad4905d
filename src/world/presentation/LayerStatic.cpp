/*
 * Bases both the test and the search for the scene camera on `layerActor`.
 */
#include "world/presentation/LayerStatic.h"

#include "engine/render/Camera.h"

namespace kelm {

bool LayerStatic::isSceneCam(const Ref<Camera>& camera) { return camera->DrawsLayer(layerActor); }

Ref<Camera> LayerStatic::findSceneCam() { return Camera::ForLayer(layerActor); }

}  // namespace kelm
