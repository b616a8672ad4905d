/*
 * Subscribes to the window stack and passes each phase on to the matching UIMgr operation. Init
 * has to run first, since nothing is forwarded until the listener is added.
 */
#include "ui/framework/windows/UIStateMgr.h"

#include "ui/framework/UIMgr.h"

namespace kelm {

void UIStateMgr::Init() { UIStack::Inst().AddStateListener({this, &UIStateMgr::UIStateRes}); }

void UIStateMgr::UIStateRes(enumStackPhase phase, int state) {
  UIMgr& windows = UIMgr::Inst();
  // The stack reports plain numbers, which UIMgr translates into window ids.
  const WinID id = UIMgr::getWinID(state);
  switch (phase) {
    case enumStackPhase::Enter:
      return windows.EnterState(id);
    case enumStackPhase::Exit:
      return windows.ExitState(id);
    case enumStackPhase::Restore:
      return windows.RestoreState(id);
    case enumStackPhase::Hold:
      return windows.HoldState(id);
  }
}

}  // namespace kelm
