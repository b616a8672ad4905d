/*
 * Registers the badge window, whose Init logs and raises the WaitOpen notice.
 */
#include "features/guild/windows/GuildChangeBadge.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(GuildChangeBadge, Component);

void GuildChangeBadge::Init() {
  Log::Info("the guild's badge change is not built yet");
  UIUtility::WaitOpen();
}
// Deactivates the component; Init does not do this itself, so the caller must.
void GuildChangeBadge::Hide() { SetActive(false); }
void GuildChangeBadge::Jurisdiction() {}

}  // namespace kelm
