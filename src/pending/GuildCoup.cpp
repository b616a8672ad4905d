/*
 * Registers the coup panel, whose Init logs and raises the WaitOpen notice.
 */
#include "features/guild/windows/GuildCoup.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(GuildCoup, Component);

void GuildCoup::Init() {
  Log::Info("the guild's coup panel is not built yet");
  UIUtility::WaitOpen();
}
// Deactivates the panel; Init leaves it as it was, so the caller must hide it.
void GuildCoup::Hide() { SetActive(false); }
void GuildCoup::Jurisdiction() {}
void GuildCoup::ReFresh() {}

}  // namespace kelm
