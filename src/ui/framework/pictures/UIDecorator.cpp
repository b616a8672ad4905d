/*
 * Loads the prefab at path through a new loader component, so each call adds another one.
 */
#include "ui/framework/pictures/UIDecorator.h"

#include "engine/scene/Registration.h"
#include "resources/loaders/CommonLoaderScript.h"

namespace kelm {

COMPONENT(UIDecorator, Component, FIELDS(path));

void UIDecorator::Editor_Load() { GetNode()->AddComponent<CommonLoaderScript>()->Load(path); }

}  // namespace kelm
