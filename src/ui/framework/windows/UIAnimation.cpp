/*
 * The base's exit does nothing, and does not call OnExitFinish either.
 */
#include "ui/framework/windows/UIAnimation.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(UIAnimation, Component, FIELDS(time));

void UIAnimation::OnClose() {}

}  // namespace kelm
