/*
 * Lets UIMgr decide on fight keys, passing WinID::MAX as the window.
 */
#include "features/settings/ShortKeyUI.h"

#include "ui/framework/UIMgr.h"

namespace kelm {

void ShortKeyUI::Update() {}
bool ShortKeyUI::canFightKey() { return UIMgr::Inst().canShortKey(WinID::MAX); }

}  // namespace kelm
