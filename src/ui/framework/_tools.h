// Switches what a template may have left out.
#pragma once

#include "engine/scene/Component.h"

namespace kelm::_tools {

// These do nothing for an empty handle.
void SetActive(const Ref<Component>& component, bool active);
void SetActive(const Ref<Node>& node, bool active);

}  // namespace kelm::_tools
