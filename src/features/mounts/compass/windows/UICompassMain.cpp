/*
 * Switches between two pages that share one window. Open picks the starting page, OnSelectTab
 * shows that page's node, hides the other and initialises the one shown, and later changes of the
 * tab group arrive through OnTabChange. ReShow keeps the selected tab and refreshes its page
 * without Init.
 */
#include "features/mounts/compass/windows/UICompassMain.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/mounts/compass/CompassMgr.h"
#include "features/mounts/compass/windows/UICompass.h"
#include "features/mounts/compass/windows/UICompassEfx.h"
#include "features/mounts/windows/CompassWinParam.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"

namespace kelm {
namespace {

constexpr int kRecordPage = 0, kEffectPage = 1;

}  // namespace

COMPONENT(UICompassMain, IWin, FIELDS(group, compass, compassEfx, rebornEfx), HANDLERS(OnClickClose));

void UICompassMain::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const auto param = As<CompassWinParam>(winParam);
  // A missing parameter or an index other than 1 falls back to the record page, so a tabIndex of 5
  // opens page 0.
  const int tab = param && param->tabIndex == kEffectPage ? kEffectPage : kRecordPage;
  // The tabs show the page that opens; the group is heard only from then on.
  group->SetSelectedIndex(tab);
  // Called directly because the group is not listened to yet. The request to open the cost list is
  // honoured only here; a change of tab passes false.
  OnSelectTab(tab, param && param->openCostItemList);
  WhileShown::Of(this).Listen(group->changed, {this, &UICompassMain::OnGroupChanged});
  rebornEfx->SetActive(CompassMgr::Inst().reborn);
  CompassMgr::Inst().ShowEfx = {this, &UICompassMain::ShowEfx};
}

void UICompassMain::OnSelectTab(int index, bool openCostDlg) {
  compass->GetNode()->SetActive(index == kRecordPage);
  compassEfx->GetNode()->SetActive(index != kRecordPage);
  if (index == kRecordPage) {
    compass->Init(openCostDlg);
  } else {
    compassEfx->Init(openCostDlg);
  }
}

void UICompassMain::OnTabChange() { OnSelectTab(group->SelectedIndex(), false); }

void UICompassMain::ReShow() {
  IWin::ReShow();
  WhileShown::Of(this).Listen(group->changed, {this, &UICompassMain::OnGroupChanged});
  if (group->SelectedIndex() == kRecordPage) {
    compass->Reshow();
  } else {
    compassEfx->OnClickActive();
  }
}

void UICompassMain::Close() { IWin::Close(); }

void UICompassMain::OnClickClose() { UIMgr::Inst().Close(WinID::StarSoul); }

void UICompassMain::ShowEfx(bool shown) {
  rebornEfx->SetActive(shown);
  CompassMgr::Inst().reborn = false;
}

}  // namespace kelm
