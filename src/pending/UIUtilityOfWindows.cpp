// Until the alerts, the window animations and the lists are built.
#include "ui/widgets/utility/Controls.h"

namespace kelm {

void UIUtility::CloseUIWithAnimation(const Ref<Node>&, Delegate<void()> close) { close(); }
bool UIUtility::IsUIAnimationRunning(const Ref<Node>&) { return false; }
void UIUtility::WaitOpen() {}
void UIUtility::ShowSellPrice(int) {}

}  // namespace kelm
