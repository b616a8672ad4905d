#include "features/bag/windows/PlayerDetailsInfoUI.h"

namespace kelm {

void PlayerDetailsInfoUI::InitData(const Ptr<PlayerProperty>&, bool, bool) {}
void PlayerDetailsInfoUI::ShowTabs(int) {}
int PlayerDetailsInfoUI::CurrentTab() const { return 0; }

}  // namespace kelm
