/*
 * Runs a two-page list of practice buttons with a detail panel for the chosen one. Open picks the
 * page, TakeButtons loads its entries and takes the first one's type, and BindData hands the
 * entries to the container, whose selection callback SelIndex has BindInfoData fill the matching
 * panel. The chosen type is held both here and in LifeSkillMgr::currentType, from which
 * RefreshData reads it back when MakeSkillUpgrade arrives.
 */
#include "features/lifeskills/windows/ManufacturingSkillUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/ManufacturingCommonFightInfo.h"
#include "features/lifeskills/windows/ManufacturinghighFightInfo.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {
namespace {

constexpr int kFight = static_cast<int>(ManufacturingType::Fight);
constexpr int kCommonPage = 1;
constexpr int kHighPage = 2;
constexpr int kInAnotherWindow = 2;

}  // namespace

COMPONENT(ManufacturingSkillUI, IWin, FIELDS(group, container, commonInfo, highInfo), OPTIONAL(closeBtn),
          HANDLERS(OnClickGroupChangedBtn, OnClickCloseBtn, OnClickProficientBtn, StartRefinementClick,
                   PauseRefinementClick));

void ManufacturingSkillUI::OpenBindDate(const Ptr<IWinParam>& param) { Open(param); }

void ManufacturingSkillUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const auto param = As<WinMakeSkillParam>(winParam);
  // Without a param the window counts as standing alone, so the button stays visible.
  if (closeBtn) closeBtn->GetNode()->SetActive(!param || param->parentType != kInAnotherWindow);
  m_currentSel = 0;
  // A missing param or any truingType other than 2 gives the common page, so m_page is 1 or 2 from
  // here on. It is set before the tab, so if selecting the tab raises OnClickGroupChangedBtn, that
  // finds the page unchanged and returns.
  m_page = param && param->truingType == kHighPage ? kHighPage : kCommonPage;
  // Pages count from 1 and tabs from 0: page 2 is tab 1.
  group->SetSelectedIndex(m_page - 1);
  TakeButtons();
  BindData(m_currentType, m_page);
}

void ManufacturingSkillUI::Register() {
  m_currentType = 0;
  m_currentSel = 0;
  HidePanels();
  Listen(enumGameEvent::MakeSkillUpgrade, {this, &ManufacturingSkillUI::RefreshData});
  // Before the first Open m_page is 0, and there is no page to bind yet.
  if (m_page != 0) BindData(m_currentType, m_page);
}

void ManufacturingSkillUI::TakeButtons() {
  auto& skills = LifeSkillMgr::Inst();
  m_practiceBtnDatalist = skills.GetButtonItemInfo(kFight, m_page);
  // Type 0 stands for an empty page, and it is published to LifeSkillMgr just like a real type.
  m_currentType = m_practiceBtnDatalist.IsEmpty() ? 0 : m_practiceBtnDatalist.First()->childType;
  skills.currentType = m_currentType;
}

void ManufacturingSkillUI::HidePanels() {
  commonInfo->GetNode()->SetActive(false);
  highInfo->GetNode()->SetActive(false);
}

void ManufacturingSkillUI::BindData(int, int) {
  // Fetched again although TakeButtons may just have done so, because Register and RefreshData
  // come here without it.
  m_practiceBtnDatalist = LifeSkillMgr::Inst().GetButtonItemInfo(kFight, m_page);
  // An empty page has nothing to choose, so neither panel shows.
  if (m_practiceBtnDatalist.IsEmpty()) {
    m_currentType = 0;
    HidePanels();
  }
  container->clickSelIndex = m_currentSel;
  // Taken off before it is put on, so repeated binds leave one subscription. Both steps come
  // before ShowNewItems, so that a selection made while the list fills is heard.
  container->m_selIndexRes -= {this, &ManufacturingSkillUI::SelIndex};
  container->m_selIndexRes += {this, &ManufacturingSkillUI::SelIndex};
  container->ShowNewItems(m_practiceBtnDatalist, m_currentSel);
}

void ManufacturingSkillUI::SelIndex(int index, const Any& entry) {
  // An entry of another kind leaves the selection, the type and the panel as they were.
  const auto button = As<ManufacturingButtonItem>(entry);
  if (!button) return;
  m_currentSel = index;
  m_currentType = button->childType;
  LifeSkillMgr::Inst().currentType = m_currentType;
  BindInfoData(m_currentType, m_page);
}

void ManufacturingSkillUI::BindInfoData(int childType, int page) {
  if (page == kCommonPage) {
    commonInfo->GetNode()->SetActive(true);
    highInfo->GetNode()->SetActive(false);
    commonInfo->BindData(childType, kCommonPage);
  } else {
    commonInfo->GetNode()->SetActive(false);
    highInfo->GetNode()->SetActive(true);
    highInfo->BindData(childType, page);
  }
}

void ManufacturingSkillUI::RefreshData(const Any&) {
  // m_currentSel is kept, so the same row stays chosen after the refresh.
  m_currentType = LifeSkillMgr::Inst().currentType;
  BindData(m_currentType, m_page);
}

void ManufacturingSkillUI::OnClickGroupChangedBtn() {
  const int page = group->SelectedIndex() + 1;
  // Choosing the current tab again must not throw the selection back to the first row.
  if (page == m_page) return;
  m_currentSel = 0;
  m_page = page;
  TakeButtons();
  BindData(m_currentType, m_page);
}

void ManufacturingSkillUI::OnClickCloseBtn() { UIMgr::Inst().Close(WinID::MakeSkill); }

void ManufacturingSkillUI::OnClickProficientBtn() { LifeSkillMgr::Inst().RequestUpgradeMakeSkill(m_currentType, 1); }

void ManufacturingSkillUI::StartRefinementClick() { LifeSkillMgr::Inst().RequestStartResearch(m_currentType); }

void ManufacturingSkillUI::PauseRefinementClick() { LifeSkillMgr::Inst().RequestPauseResearch(m_currentType); }

}  // namespace kelm
