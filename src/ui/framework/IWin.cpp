/*
 * Gives windows their default behaviour: opening and closing switch the node on and off, the
 * component's lifecycle calls lead to the window's own hooks, and CloseWindow goes through UIMgr
 * once the window has an id.
 */
#include "ui/framework/IWin.h"

#include "engine/scene/Registration.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(IWin, Component, HANDLERS(CloseWindow));

void IWin::Open(const Ptr<IWinParam>& winParam) {
  // Stored before the node is shown, because showing leads to Register, which may ask Param.
  m_openedWith = winParam;
  SetActive(true);
}

void IWin::Close() { SetActive(false); }

void IWin::ReShow() { SetActive(true); }

bool IWin::Init() { return true; }

bool IWin::UnInit() { return true; }

void IWin::ReSet() {}

void IWin::Register() {}

void IWin::UnRegister() {}

void IWin::CloseWindow() {
  if (m_openedWith) m_openedWith->m_cbCloseWin(m_windowId);
  if (m_windowId == WinID::MAX) {
    // Built into another window's template, so the manager knows nothing of it.
    Close();
  } else {
    UIMgr::Inst().Close(m_windowId);
  }
}

void IWin::OnCreated() { Init(); }

void IWin::OnShown() { Register(); }

void IWin::OnHidden() { UnRegister(); }

void IWin::OnDestroyed() { UnInit(); }

void IWin::Listen(enumGameEvent event, GameEventCallBack listener) {
  WhileShown::Of(this).Listen(event, std::move(listener));
}

}  // namespace kelm
