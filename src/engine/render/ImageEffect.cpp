/*
 * Registers ImageEffect with Component as its base, listing no fields.
 */
#include "engine/render/ImageEffect.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(ImageEffect, Component);

}  // namespace kelm
