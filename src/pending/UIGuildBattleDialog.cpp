/*
 * Adds no layer for the model; the call returns at once.
 */
#include "features/guild/windows/UIGuildBattleDialog.h"

namespace kelm {

void UIGuildBattleDialog::AddModelModifyLayer() {}

}  // namespace kelm
