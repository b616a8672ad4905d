/*
 * Registers the buff icon as a component with its label field.
 */
#include "hud/buffs/BuffIconItem.h"

#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(BuffIconItem, Component, FIELDS(LNum));

}  // namespace kelm
