/*
 * Registers PathMarker as a component, with event as its one field.
 */
#include "engine/animation/PathMarker.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(PathMarker, Component, FIELDS(event));

}  // namespace kelm
