/*
 * Routes an opened alert to one of two panels by the type in its parameter. The choice is made
 * afresh on each open, and the other panel is switched off before the chosen one fills itself.
 */
#include "ui/framework/alerts/AlertItemUi.h"

#include "engine/scene/Registration.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/alerts/AlertCommonUi.h"
#include "ui/framework/alerts/AlertMapNav.h"
#include "ui/framework/alerts/AlertParam.h"
#include "ui/framework/alerts/AlertRoleDelUi.h"

namespace kelm {

COMPONENT(AlertItemUi, IWin, FIELDS(commonObj, roleDelObj));

void AlertItemUi::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  if (const auto alert = As<AlertParam>(winParam)) {
    const bool deletesRole = alert->alertUIType == AlertUIType::RoleDel;
    commonObj->SetActive(!deletesRole);
    roleDelObj->SetActive(deletesRole);
    if (deletesRole) {
      roleDelObj->Show(alert->title, alert->content, alert->rolename, alert->callback);
    } else {
      commonObj->ShowEx(*alert);
    }
  } else if (const auto route = As<AlertMapNavParam>(winParam); route && route->alertType == AlertUIType::MapNav) {
    // This kind of parameter uses neither panel, so both go dark and nothing of an earlier alert
    // stays on view.
    commonObj->SetActive(false);
    roleDelObj->SetActive(false);
  }
}

void AlertItemUi::Close() {
  IWin::Close();
  // Whatever the alert had set this to, it is true again once the window has closed.
  AlertMgr::Inst().CanCloseByOther = true;
}

}  // namespace kelm
