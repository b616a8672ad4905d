#include "features/guild/windows/GuildUpgrade.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(GuildUpgrade, SBasePanel);

// Until it is built, the panel says so and stays hidden.
void GuildUpgrade::DoAfterShow() {
  Log::Info("the guild's upgrade panel is not built yet");
  UIUtility::WaitOpen();
  Hide();
}
void GuildUpgrade::ReFresh(int) {}
void GuildUpgrade::Jurisdiction() {}

}  // namespace kelm
