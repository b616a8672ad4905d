/*
 * Registers the join conditions window, whose Init logs and raises the WaitOpen notice.
 */
#include "features/guild/windows/GuildSetup.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(GuildSetup, Component);

void GuildSetup::Init() {
  Log::Info("the guild's join conditions is not built yet");
  UIUtility::WaitOpen();
}
// Needed after Init, which does not deactivate the component itself.
void GuildSetup::Hide() { SetActive(false); }
void GuildSetup::Jurisdiction() {}

}  // namespace kelm
