/*
 * Takes button prompts without showing them: AddButtonId returns 0 as the id and does not call its
 * callback.
 */
#include "hud/prompts/MainTipsMgr.h"

namespace kelm {

void MainTipsMgr::TryClose(int) {}
int MainTipsMgr::AddButtonId(int, uint64_t, const Any&, const MainBtnCallback&, float) { return {}; }
void MainTipsMgr::Show(const Ptr<MainBtnTipsParam>&) {}
void MainTipsMgr::Close(int) {}
void MainTipsMgr::Break() {}
int MainTipsMgr::showStatus() const { return {}; }
// The argument's type alone picks between this and the int overload.
void MainTipsMgr::TryClose(uint64_t) {}
void MainTipsMgr::CloseAll() {}

}  // namespace kelm
