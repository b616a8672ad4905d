/*
 * Ignores setup and redisplay; detail() is null, so callers must test it.
 */
#include "features/bag/windows/PlayerBagUI.h"

#include "features/bag/windows/PlayerDetailsInfoUI.h"

namespace kelm {

void PlayerBagUI::InitData(int, BagShowType) {}
void PlayerBagUI::Reshow() {}
Ref<PlayerDetailsInfoUI> PlayerBagUI::detail() const { return nullptr; }

}  // namespace kelm
