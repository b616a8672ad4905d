/*
 * Registers the panel as a component with SBasePanel, and logs a line when Visible is called.
 */
#include "features/guild/windows/UIGuildBattleMain.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(UIGuildBattleMain, SBasePanel);

void UIGuildBattleMain::Visible() { Log::Info("the lost-city battle panel is not built yet"); }

}  // namespace kelm
