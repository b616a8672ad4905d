/*
 * Changes no cull distances: creation, start, destruction and showcam do nothing.
 */
#include "world/presentation/layerCullDistances.h"

namespace kelm {

void layerCullDistances::showcam(bool) {}

void layerCullDistances::OnCreated() {}
void layerCullDistances::OnStarted() {}
void layerCullDistances::OnDestroyed() {}

}  // namespace kelm
