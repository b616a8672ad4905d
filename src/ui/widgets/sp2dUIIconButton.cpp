/*
 * Passes the icon's name on to sprIcon, which has to be set before.
 */
#include "ui/widgets/sp2dUIIconButton.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {

COMPONENT(sp2dUIIconButton, Component, FIELDS(sprIcon));

void sp2dUIIconButton::SetIcon(std::string_view icon) { sprIcon->SetSprite(icon); }

}  // namespace kelm
