/*
 * Runs the settings window as a set of tabs with one page active at a time. The tab index picks
 * the page, whether it comes from the player or from the parameter given to Open. The key editor
 * is put back to its resting state whenever the window is set up, opened, closed or torn down, so
 * setting mode does not carry over.
 */
#include "features/settings/windows/SystemSettingUIMgr.h"

#include "engine/platform/Application.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/settings/ChangeGraphicQualityGuideMgr.h"
#include "features/settings/windows/BasicSettingUI.h"
#include "features/settings/windows/GraphicSettingUI.h"
#include "features/settings/windows/OperationSettingUI.h"
#include "features/settings/windows/OthersSettingUI.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr float kFirstTabX = -254;
constexpr float kTabStep = 143;

}  // namespace

COMPONENT(SystemSettingUIMgr, IWin,
          FIELDS(m_tabs, m_basicWindow, m_graphicWindow, m_operationWindow, m_othersWindow, btns),
          HANDLERS(OnToggleSubBtn, OnCloseBtn));

bool SystemSettingUIMgr::Init() {
  // Hidden before the layout loop, which skips inactive tabs and so leaves no gap: the first one
  // left sits at -254, the next at -111.
  btns[kOthers]->SetActive(false);
  btns[kOperation]->SetActive(false);
  float x = kFirstTabX;
  for (const Ref<Node>& tab : btns) {
    if (!tab->IsActiveSelf()) continue;
    tab->SetLocalX(x);
    x += kTabStep;
  }
  ResetKeyEditor();
  return true;
}

bool SystemSettingUIMgr::UnInit() {
  ResetKeyEditor();
  return true;
}

void SystemSettingUIMgr::Open(const Ptr<IWinParam>& param) {
  parm = As<SystemSettingParam>(param);
  const int page = parm && parm->type == SystemSettingParam::kGraphicPage ? kGraphic : kBasic;
  IWin::Open(param);
  m_tabs->SetSelectedIndex(page);
  // Called directly so that the right page shows even if the tab group was already at this index.
  OnToggleSubBtn();
  ResetKeyEditor();
}

void SystemSettingUIMgr::OnToggleSubBtn() {
  // The order must match the tab indices.
  const List<Ref<Component>> pages = {m_basicWindow, m_graphicWindow, m_operationWindow, m_othersWindow};
  for (const Ref<Component>& page : pages) page->GetNode()->SetActive(false);
  const int index = m_tabs->SelectedIndex();
  if (index >= 0 && index < pages.Count()) pages[index]->GetNode()->SetActive(true);
}

void SystemSettingUIMgr::OnCloseBtn() {
  if (UIMgr::Inst().GetWinShow(WinID::SystemSetting)) {
    UIMgr::Inst().Close(WinID::SystemSetting);
  } else {
    // Covers a window that the manager does not count as shown: its node is simply switched off.
    GetNode()->SetActive(false);
  }
}

void SystemSettingUIMgr::Close() {
  IWin::Close();
  ChangeGraphicQualityGuideMgr::Inst().ClearData();
  ResetKeyEditor();
}

void SystemSettingUIMgr::ResetKeyEditor() {
  if (!Application::IsMobile()) m_operationWindow->InitUI();
}

}  // namespace kelm
