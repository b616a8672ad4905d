#include "features/guild/windows/GuildDissolveDialog.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(GuildDissolveDialog, SBasePanel);

// Until it is built, the panel says so and stays hidden.
void GuildDissolveDialog::DoAfterShow() {
  Log::Info("the guild's dissolve dialog is not built yet");
  UIUtility::WaitOpen();
  Hide();
}
void GuildDissolveDialog::Jurisdiction() {}

}  // namespace kelm
