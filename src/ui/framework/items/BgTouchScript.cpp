/*
 * Default answers for touches on the background: the content hooks do nothing and both touch hooks
 * return true.
 */
#include "ui/framework/items/BgTouchScript.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(BgTouchScript, Component);

void BgTouchScript::ClearContent() {}

void BgTouchScript::CreatContent() {}

bool BgTouchScript::BgTouch() { return true; }

bool BgTouchScript::BgBarTouch() { return true; }

}  // namespace kelm
