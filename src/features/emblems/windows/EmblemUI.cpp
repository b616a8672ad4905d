/*
 * Runs the emblem window: turns tabs into modules, shows the panels and the page that belong to
 * the current one, and picks the slot that is chosen at first. Open and OnClickGroupBtn set
 * m_curModule and then call ShowModule, which switches the panels and goes on to ShowPage and
 * SelSlot. m_hearsTabs mutes the tab handler while the code itself moves the tabs. Emblem events
 * refresh the power labels here and nothing else.
 */
#include "features/emblems/windows/EmblemUI.h"

#include "base/Format.h"
#include "config/lookups/FightPower.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/EmblemWinparam.h"
#include "features/emblems/windows/EAttributeUI.h"
#include "features/emblems/windows/EInlayUI.h"
#include "features/emblems/windows/EIntensityUI.h"
#include "features/emblems/windows/ESlotUI.h"
#include "features/emblems/windows/EmblemCompose.h"
#include "features/emblems/windows/EmblemFusion.h"
#include "features/emblems/windows/EmblemReborn.h"
#include "protocol/Common.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/TitleCurrencyUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(EmblemUI, IWin,
          FIELDS(m_btnGroup, m_attributeUI, m_inlayUI, m_intensityUI, m_disintegrateUI, m_rebrithUI, slotUI, composeUI,
                 fusionUI, rebornUI, m_pageTitleTxt, powerValue, powerValue1, powerValue2),
          HANDLERS(OnClickCloseBtn, OnClickGroupBtn, ComposeClicked));

namespace {

using Step = EmblemMgr::EmblemRetnType;

}  // namespace

// The currency bar shows the emblem essence first.
bool EmblemUI::Init() {
  if (const Ref<TitleCurrencyUI> bar = GetNode()->GetComponentInChildren<TitleCurrencyUI>(Inactive::Include)) {
    bar->titleType = TitleCurrencyType::Emblem;
  }
  return true;
}

void EmblemUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  // The order must match that of the tabs, because ShowPage shows the page whose place in this
  // list equals the selected tab.
  m_pages = {m_inlayUI->GetNode(), m_intensityUI->GetNode(), m_disintegrateUI, m_rebrithUI};
  SelectTab(0);
  // Tabs are heard from here on. Had the first SelectTab been heard, ShowModule would have run
  // before the module of the parameter was known.
  m_hearsTabs = true;
  composeUI->SetActive(false);
  const Ptr<EmblemWinparam> param = As<EmblemWinparam>(winParam);
  if (!param) return;
  // ComposeList is shown as the first tab with the compose panel added, while the other modules
  // use their own value as the tab index.
  if (param->m_moduleType == EModuleType::ComposeList) {
    SelectTab(0);
    composeUI->SetActive(true);
  } else {
    SelectTab(static_cast<int>(param->m_moduleType));
  }
  m_curModule = param->m_moduleType;
  ShowModule();
  ShowAllEmbelemAttr();
}

void EmblemUI::Close() {
  // Tab changes have no effect from here until the next Open.
  m_hearsTabs = false;
  IWin::Close();
}

void EmblemUI::Register() { Listen(enumGameEvent::Emblem, {this, &EmblemUI::OnEmblem}); }

void EmblemUI::OnEmblem(const Any& change) {
  // Changes of other types, such as Reset, leave the power labels as they are.
  switch (Cast<EmblemMgr::EmblemRetnObj>(change)->type) {
    case Step::Slot:
    case Step::Suit:
    case Step::Inlay:
    case Step::TakeOff:
    case Step::Strenth:
    case Step::InlayGroup:
      ShowAllEmbelemAttr();
      break;
    default:
      break;
  }
}

void EmblemUI::OnClickCloseBtn() { UIMgr::Inst().Close(WinID::Emblem); }

void EmblemUI::OnClickGroupBtn(const Ref<ToggleGroup>& group) {
  if (!m_hearsTabs) return;
  // The tab index is taken directly as the module, so tabs and EModuleType values must keep the
  // same order.
  m_curModule = static_cast<EModuleType>(group->SelectedIndex());
  ShowModule();
}

void EmblemUI::ComposeClicked() { composeUI->SetActive(true); }

void EmblemUI::SelectTab(int tab) {
  // The former value is put back instead of true, so a call made while tabs are muted, like the
  // first one in Open, leaves them muted.
  const bool hears = std::exchange(m_hearsTabs, false);
  m_btnGroup->SetSelectedIndex(tab);
  m_hearsTabs = hears;
}

void EmblemUI::ShowPanels(bool slots, bool attributes, bool compose, bool fusion, bool reborn) {
  slotUI->SetActive(slots);
  m_attributeUI->SetActive(attributes);
  composeUI->SetActive(compose);
  fusionUI->SetActive(fusion);
  rebornUI->SetActive(reborn);
}

void EmblemUI::ShowModule() {
  // Hidden before the switch so that a panel opened by ComposeClicked does not outlast a change of
  // module, even one that ends in the default case. For ComposeList, ShowPanels shows it again.
  composeUI->SetActive(false);
  switch (m_curModule) {
    case EModuleType::EInlay:
    case EModuleType::EIntensify:
      ShowPanels(true, true, false, false, false);
      break;
    case EModuleType::EDisintegrate:
      ShowPanels(false, false, false, true, false);
      break;
    case EModuleType::ERebirth:
      ShowPanels(false, false, false, false, true);
      break;
    case EModuleType::ComposeList:
      ShowPanels(true, true, true, false, false);
      break;
    default:
      break;
  }
  // The page follows the tab and not the module: when Open asks for ComposeList the tab is 0, so
  // the inlay page is the one shown.
  ShowPage(m_btnGroup->SelectedIndex());
}

void EmblemUI::ShowPage(int index) {
  for (int i = 0; i < m_pages.Count(); ++i) {
    if (m_pages[i]) m_pages[i]->SetActive(i == index);
  }
  // Goes through SelectTab because a tab change that was heard would lead back into ShowModule.
  SelectTab(index);
  if (index >= 0 && index < static_cast<int>(std::size(m_title))) {
    UIUtility::SetCommonIcon(m_pageTitleTxt, m_title[index], false);
  }
  // The chosen slot is cleared first, since SelSlot would otherwise keep the slot of the former
  // page in the EIntensify module.
  set_selSlotIndex(-1);
  SelSlot();
}

void EmblemUI::SelSlot() {
  EmblemMgr& emblems = EmblemMgr::Inst();
  // The index chosen in slotUI leads to a group, and the group to its slots. A group that is not
  // found gives an empty list, in which the searches below find nothing.
  const int group = emblems.EmblemComposeList().GetOr(index());
  const List<Ptr<EmblemSlot>>* found = emblems.EmblemLib().Find(group);
  const List<Ptr<EmblemSlot>> slots = found ? *found : List<Ptr<EmblemSlot>>();
  switch (m_curModule) {
    case EModuleType::ComposeList:
      m_attributeUI->InitData();
      slotUI->InitView(-1);
      break;
    case EModuleType::EIntensify: {
      m_attributeUI->InitData();
      // A slot that is already chosen stays so; otherwise the first one holding an emblem is
      // taken. For slots that are empty, filled and filled, that is index 1.
      if (selSlotIndex() >= 0) {
        slotUI->InitView(selSlotIndex());
        break;
      }
      slotUI->InitView(
          slots.FindIndex([](const Ptr<EmblemSlot>& slot) { return slot->item && slot->item->emblemID != 0; }));
      break;
    }
    case EModuleType::EInlay: {
      m_attributeUI->InitData();
      // The first slot that is open and holds no emblem is taken: for slots that are locked,
      // filled and empty, that is index 2.
      const int empty = slots.FindIndex(
          [](const Ptr<EmblemSlot>& slot) { return !slot->lockState && (!slot->item || slot->item->emblemID == 0); });
      if (empty >= 0) {
        slotUI->InitView(empty);
      } else {
        // Every slot is locked or filled: the first is chosen only when it is open, for a locked one would explain
        // its opening unasked.
        const bool firstOpen = !slots.IsEmpty() && !slots.First()->lockState;
        slotUI->InitView(firstOpen ? 0 : -1);
      }
      break;
    }
    default:
      break;
  }
}

// The suits lie over the inlay page, which shows again when they close: it follows the slot chosen beneath them.
void EmblemUI::ClickSel() {
  if (m_curModule == EModuleType::EIntensify) m_intensityUI->BindData();
  if (m_curModule == EModuleType::EInlay || m_curModule == EModuleType::ComposeList) m_inlayUI->BindData();
}

void EmblemUI::ShowAllEmbelemAttr() {
  // The power is worked out once and written to all three labels, so they agree whichever of them
  // is on show.
  const std::string power = ToText(Utility::GetComat(EmblemMgr::Inst().GetCurAllInlayAttrData()));
  powerValue2->SetText(power);
  powerValue1->SetText(power);
  powerValue->SetText(power);
}

// The window keeps no copy of either index: this and the three methods after it pass straight to
// slotUI, which holds both the group index and the cell index.
int EmblemUI::index() const { return slotUI->GetSelIndex(); }

void EmblemUI::set_index(int grade) { slotUI->SetSelIndex(grade); }

int EmblemUI::selSlotIndex() const { return slotUI->GetItemIndex(); }

void EmblemUI::set_selSlotIndex(int cell) { slotUI->SetItemIndex(cell); }

}  // namespace kelm
