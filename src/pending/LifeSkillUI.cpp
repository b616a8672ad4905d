#include "features/lifeskills/windows/LifeSkillUI.h"

#include "core/Log.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

// The window opens only on a tap, which is told why nothing opens.
void LifeSkillUI::Show(const Ptr<IWinParam>&) {
  Log::Info("the life-skill window is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
