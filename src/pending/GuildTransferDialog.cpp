#include "features/guild/windows/GuildTransferDialog.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(GuildTransferDialog, SBasePanel);

// Until it is built, the panel says so and stays hidden.
void GuildTransferDialog::DoAfterShow() {
  Log::Info("the guild's transfer dialog is not built yet");
  UIUtility::WaitOpen();
  Hide();
}
void GuildTransferDialog::Jurisdiction() {}

}  // namespace kelm
