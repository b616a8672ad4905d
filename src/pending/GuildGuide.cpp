#include "features/guild/windows/GuildGuide.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(GuildGuide, SBasePanel);

// Until it is built, the panel says so and stays hidden.
void GuildGuide::DoAfterShow() {
  Log::Info("the guild's guide is not built yet");
  UIUtility::WaitOpen();
  Hide();
}

}  // namespace kelm
