/*
 * Shows and hides the rules panel and fills its three labels at the first showing.
 */
#include "features/instances/pk/windows/PkRuleUI.h"

#include "engine/scene/Registration.h"
#include "features/instances/pk/UIPkMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(PkRuleUI, Component, FIELDS(rule, mode, explain), HANDLERS(OnclickClose));

void PkRuleUI::OnShown() {
  // The flag is not cleared again, so the texts are fetched once for each panel object and later
  // showings keep them.
  if (m_filled) return;
  m_filled = true;
  rule->SetText(UIPkMgr::GetPkRule());
  mode->SetText(UIPkMgr::GetPkAllModeDescription());
  explain->SetText(UIPkMgr::GetPkModeAttack());
}

void PkRuleUI::SetEnable(bool enable) { GetNode()->SetActive(enable); }

void PkRuleUI::OnclickClose() { SetEnable(false); }

}  // namespace kelm
