/*
 * Puts the instance information panel into a window of its own. Open stores the parameter, fills
 * the panel, sets the close button and backdrop by the parameter's type, and finally moves the
 * window under a parent if one was given. Closing by the button goes through UIMgr.
 */
#include "features/instances/windows/InstanceItemInfoAlertUI.h"

#include "core/utility/Nodes.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/windows/InstanceInfoParam.h"
#include "features/instances/windows/InstanceItemInfoUI.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(InstanceItemInfoAlertUI, IWin, FIELDS(closeBtn, fullScreenObj, infoUI),
          HANDLERS(closeBtn_OnClick, powerBtn_OnClick));

void InstanceItemInfoAlertUI::Open(const Ptr<IWinParam>& param) {
  IWin::Open(param);
  m_param = As<InstanceInfoParam>(param);
  GetNode()->SetActive(true);
  // With no usable parameter the window is still active, but its panel and buttons stay as they
  // were.
  if (!m_param) return;
  Show();
  switch (m_param->type) {
    case 0:
      closeBtn->SetActive(false);
      fullScreenObj->SetActive(false);
      break;
    case 1:
      closeBtn->SetActive(true);
      fullScreenObj->SetActive(false);
      break;
    case 2:
      closeBtn->SetActive(true);
      fullScreenObj->SetActive(true);
      break;
    // An unlisted type leaves the button and backdrop in their former state.
    default:
      break;
  }
  if (m_param->parent) {
    GetNode()->SetParent(m_param->parent);
    // The window takes its host's layer, so that the camera drawing the host draws it too.
    Utility::SetLayer(GetNode(), m_param->parent->GetLayer());
    GetNode()->SetLocalPosition({0, 0, 0});
  }
}

void InstanceItemInfoAlertUI::Show() {
  if (m_param && m_param->data) infoUI->Show(m_param->data);
}

void InstanceItemInfoAlertUI::Close() { IWin::Close(); }

void InstanceItemInfoAlertUI::closeBtn_OnClick() {
  // The opener's callback runs before the close request, so it is called while the window has yet
  // to be closed.
  if (m_param && m_param->m_cbCloseWin) m_param->m_cbCloseWin(WinID::InstanceInfo);
  UIMgr::Inst().Close(WinID::InstanceInfo);
}

void InstanceItemInfoAlertUI::powerBtn_OnClick() { UIUtility::WaitOpen(); }

}  // namespace kelm
