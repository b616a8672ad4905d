/*
 * Shows the slots of one grade and reports the player's choice to the parent EmblemUI. A grade
 * button leads to GradeBtnsEven, which accepts or refuses the grade and calls SelSlot on the
 * window; the drawing itself starts at InitView, which notes the cell to choose and calls
 * BaseGradeBtnsEven. A chosen cell arrives in SelIndex, which passes its slot id to the window.
 * m_curGradeType is the last accepted grade and decides which of the three lists the methods work
 * on, while m_hearsGrades tells whether a change of the buttons counts.
 */
#include "features/emblems/windows/ESlotUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/emblems/windows/EmblemComposeBaseitemUI.h"
#include "features/emblems/windows/EmblemSlotItemUI.h"
#include "features/emblems/windows/EmblemUI.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(ESlotUI, Component,
          FIELDS(m_gradeBtns, m_elementaryUI, m_middleUI, m_hightUI, primaryContainer, middleContainer, highContainer,
                 emblemItem, unactive, mask),
          HANDLERS(GradeBtnsEven));

namespace {

using Step = EmblemMgr::EmblemRetnType;

constexpr char kEffectInlay[] = "efx290004";
constexpr char kEffectOpen[] = "efx150013";

// The cells examined for the effect's slot in each grade.
int CellsOf(EmblemSlotType grade) {
  switch (grade) {
    case EmblemSlotType::Primary:
      return EmblemMgr::kPrimarySlots;
    case EmblemSlotType::Middle:
      return EmblemMgr::kMiddleSlots;
    case EmblemSlotType::High:
      return EmblemMgr::kHighSlots;
  }
  // Reached by a value outside the three grades; 0 cells make the loop in PlayEffect end at once.
  return 0;
}

}  // namespace

void ESlotUI::OnCreated() {
  for (const auto& list : {primaryContainer, middleContainer, highContainer}) {
    // Attached once at creation and not on each showing, so one choice calls SelIndex once.
    list->m_selIndexRes += {this, &ESlotUI::SelIndex};
  }
}

EmblemUI& ESlotUI::mainUI() const { return *GetNode()->GetComponentInParent<EmblemUI>(); }

void ESlotUI::OnShown() {
  // Has to come before the buttons are set, because GradeBtnsEven returns at once while the flag
  // is false and would miss the change.
  m_hearsGrades = true;
  m_gradeBtns->SetSelectedIndex(static_cast<int>(EmblemMgr::Inst().curSlotType));
  WhileShown::Of(this).Listen(enumGameEvent::Emblem, {this, &ESlotUI::Refresh});
}

void ESlotUI::OnHidden() {
  m_hearsGrades = false;
  UIEffectMgr::Inst().RemoveEffect(effect);
}

int ESlotUI::GetSelIndex() const { return m_gradeBtns->SelectedIndex(); }

void ESlotUI::SetSelIndex(int grade) { m_gradeBtns->SetSelectedIndex(grade); }

Ref<ItemContainer> ESlotUI::ListOf(EmblemSlotType grade) const {
  switch (grade) {
    case EmblemSlotType::Primary:
      return primaryContainer;
    case EmblemSlotType::Middle:
      return middleContainer;
    case EmblemSlotType::High:
      return highContainer;
  }
  return nullptr;
}

int ESlotUI::GetItemIndex() const {
  const Ref<ItemContainer> list = ListOf(m_curGradeType);
  // A negative clickSelIndex and a grade without a list both come out as -1, which SetItemIndex
  // turns back into kNoneYet.
  return list && list->clickSelIndex >= 0 ? list->clickSelIndex : -1;
}

void ESlotUI::SetItemIndex(int cell) {
  // A list that chose nothing still follows the player's clicks.
  if (const Ref<ItemContainer> list = ListOf(m_curGradeType))
    list->clickSelIndex = cell < 0 ? ItemContainer::kNoneYet : cell;
}

void ESlotUI::GradeBtnsEven(const Ref<ToggleGroup>& btns) {
  if (!m_hearsGrades) return;
  // The choices of all three lists are dropped, so a cell number from one grade cannot carry over
  // to another.
  for (const auto& list : {primaryContainer, middleContainer, highContainer})
    list->clickSelIndex = ItemContainer::kNoneYet;
  const int grade = btns->SelectedIndex();
  EmblemMgr::Inst().curSlotType = static_cast<EmblemSlotType>(grade);
  if (!EmblemMgr::GradeIsOpen(grade)) {
    // Setting the buttons back can call this handler again. With the flag lowered that inner call
    // returns at once; otherwise it would be handled as a new choice of grade. The old value is
    // put back afterwards.
    const bool hears = std::exchange(m_hearsGrades, false);
    m_gradeBtns->SetSelectedIndex(static_cast<int>(m_curGradeType));
    m_hearsGrades = hears;
    return;
  }
  // Set before SelSlot, since the drawing picks its list and its visible part by this grade.
  m_curGradeType = static_cast<EmblemSlotType>(grade);
  mainUI().SelSlot();
}

void ESlotUI::InitView(int index) {
  // A negative index means that no cell is to be chosen.
  tempSelIndex = index;
  BaseGradeBtnsEven();
}

void ESlotUI::BaseGradeBtnsEven() {
  UIEffectMgr::Inst().RemoveEffect(effect);
  EmblemMgr& emblems = EmblemMgr::Inst();
  const int group = emblems.EmblemComposeList().GetOr(GetSelIndex());
  const List<Ptr<EmblemSlot>>* found = emblems.EmblemLib().Find(group);
  // A group that the library lacks is drawn as a list without cells.
  const List<Ptr<EmblemSlot>> slots = found ? *found : List<Ptr<EmblemSlot>>();
  m_elementaryUI->SetActive(m_curGradeType == EmblemSlotType::Primary);
  m_middleUI->SetActive(m_curGradeType == EmblemSlotType::Middle);
  m_hightUI->SetActive(m_curGradeType == EmblemSlotType::High);
  if (const Ref<ItemContainer> list = ListOf(m_curGradeType)) {
    list->ShowNewItems(slots, tempSelIndex < 0 ? ItemContainer::kNoneYet : tempSelIndex);
  }

  const int active = emblems.EmblemCompose().GetOr(group);
  // A preview is looked up only while no suit is active, so an active suit is never covered by
  // one.
  const int preview = active == 0 ? emblems.GetComposeIdByConfig(group) : 0;
  // The suit's icon has three states. An active suit shows plainly; a suit that is only possible
  // shows under the mask with the unactive mark; with neither, the icon is hidden, the mark stays,
  // and 0 is bound in place of the id from an earlier grade.
  if (active != 0) {
    emblemItem->SetActive(true);
    unactive->SetActive(false);
    mask->SetActive(false);
    emblemItem->BindData(Any(active));
  } else if (preview != 0) {
    emblemItem->SetActive(true);
    unactive->SetActive(true);
    mask->SetActive(true);
    emblemItem->BindData(Any(preview));
  } else {
    emblemItem->SetActive(false);
    mask->SetActive(false);
    unactive->SetActive(true);
    emblemItem->BindData(Any(0));
  }

  if (tempSelIndex == -1) {
    // With no cell chosen, the slot id of an earlier choice must not stay in the window. EInlayUI,
    // for one, reads 0 as no slot and shows its hint.
    mainUI().selSlotID = 0;
    mainUI().ClickSel();
  }
}

void ESlotUI::SelIndex(int, const Any& data) {
  const Ptr<EmblemSlot> slot = As<EmblemSlot>(data);
  if (!slot) return;
  // The id is written before ClickSel, so that the window already holds the new slot when it is
  // told of the click.
  mainUI().selSlotID = slot->slotID;
  mainUI().ClickSel();
}

void ESlotUI::Refresh(const Any& param) {
  const Step step = Cast<EmblemMgr::EmblemRetnObj>(param)->type;
  switch (step) {
    case Step::Open:
    case Step::Inlay:
      // BaseGradeBtnsEven removes the running effect, so a redraw that follows this call ends it.
      PlayEffect(step);
      break;
    case Step::Slot:
    case Step::Suit:
    case Step::Melting:
      mainUI().SelSlot();
      break;
    default:
      break;
  }
}

void ESlotUI::PlayEffect(Step retn) {
  const Ref<ItemContainer> list = ListOf(m_curGradeType);
  if (!list) return;
  // A slot of another grade than the one on show gets no effect.
  for (int i = 0; i < CellsOf(m_curGradeType); ++i) {
    const Ref<EmblemSlotItemUI> cell = list->CellAt<EmblemSlotItemUI>(i);
    // The cell is matched by lastSlotID, the slot a request was made for, and not by selSlotID,
    // which follows the player's clicks. Cells that do not exist or hold no slot are passed over.
    if (!cell || !cell->m_slotData || cell->m_slotData->slotID != mainUI().lastSlotID) continue;
    // One handle is kept for both kinds of effect, so the earlier effect has to go before the new
    // one takes its place.
    UIEffectMgr::Inst().RemoveEffect(effect);
    effect = UIEffectMgr::Inst().CreateEffect(retn == Step::Inlay ? kEffectInlay : kEffectOpen, cell->GetNode());
    return;
  }
}

}  // namespace kelm
