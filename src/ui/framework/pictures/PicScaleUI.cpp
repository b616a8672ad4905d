/*
 * Sets the scale once, on creation; later changes to the fields do nothing by themselves.
 */
#include "ui/framework/pictures/PicScaleUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {

COMPONENT(PicScaleUI, Component, FIELDS(spirteObj, xScale, yScale));

void PicScaleUI::OnCreated() { spirteObj->SetScale({xScale, yScale}); }

}  // namespace kelm
