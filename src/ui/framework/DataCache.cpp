/*
 * Registers DataCache as a component, with no fields or handlers listed.
 */
#include "ui/framework/DataCache.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(DataCache, Component);

}  // namespace kelm
