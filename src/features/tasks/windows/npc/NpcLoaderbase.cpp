/*
 * Registers the common base of the window's strips and lets a strip put a UIModelModifyLayer on
 * its node.
 */
#include "features/tasks/windows/npc/NpcLoaderbase.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "ui/framework/models/UIModelModifyLayer.h"

namespace kelm {

COMPONENT(NpcLoaderbase, Component);

// Get-or-add lets this be called repeatedly without stacking layers.
void NpcLoaderbase::AddModelModifyLayer() { GetNode()->GetOrAddComponent<UIModelModifyLayer>(); }

}  // namespace kelm
