/*
 * Shows the suits of one grade and keeps its tabs in step with EmblemMgr's curSlotType. A change
 * of tab writes the grade there and to the window, and BindData reads it back to find the slot
 * group, its title and its sorted suits. While the panel is shown, emblem events rebuild it in the
 * same way. The flag m_hearsTabs separates the player's tab changes from those made in code.
 */
#include "features/emblems/windows/EmblemCompose.h"

#include <utility>

#include "config/tables/Emblem.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/EmblemComposeBaseitemUI.h"
#include "features/emblems/windows/EmblemComposeItemUI.h"
#include "features/emblems/windows/EmblemComposeMyItem.h"
#include "features/emblems/windows/EmblemUI.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(EmblemCompose, Component,
          FIELDS(baseItemUI, firstContainer, secondContainer, thirdContainer, fourthContainer, composeContainer, group),
          HANDLERS(ChangeGroup, CloseBtn));

namespace {

using Step = EmblemMgr::EmblemRetnType;

}  // namespace

void EmblemCompose::OnShown() {
  m_hearsTabs = true;
  WhileShown::Of(this).Listen(enumGameEvent::Emblem, {this, &EmblemCompose::Refresh});
  BindData();
}

void EmblemCompose::OnHidden() { m_hearsTabs = false; }

void EmblemCompose::SelectGrade(int grade) {
  // Setting the index can call ChangeGroup, which would bind again from inside BindData, so the
  // tabs are unheard meanwhile. The old value is put back rather than true, so a panel that was
  // not listening stays that way.
  const bool hears = std::exchange(m_hearsTabs, false);
  group->SetSelectedIndex(grade);
  m_hearsTabs = hears;
}

void EmblemCompose::BindData() {
  EmblemMgr& emblems = EmblemMgr::Inst();
  emblems.InitUnlockDict();
  // The tab is set first, because the group below and the one in ShowTitle are both looked up by
  // the group's selected index.
  SelectGrade(static_cast<int>(emblems.curSlotType));
  const int groupId = emblems.EmblemComposeList().GetOr(group->SelectedIndex());
  ShowTitle();
  List<int> suits;
  for (const auto& row : ConfigMgr::Inst().EmblemZuhe.configs()) {
    if (row->suitCaseID == groupId) suits.Add(row->suitType);
  }
  suits.Sort(emblems.SuitCmp());
  composeContainer->SetActive(true);
  composeContainer->ShowNewItems(suits, ItemContainer::kNone);
}

void EmblemCompose::ChangeGroup(const Ref<ToggleGroup>& tabs) {
  if (!m_hearsTabs) return;
  const int grade = tabs->SelectedIndex();
  EmblemMgr::Inst().curSlotType = static_cast<EmblemSlotType>(grade);
  if (const Ref<EmblemUI> window = GetNode()->GetComponentInParent<EmblemUI>()) window->set_index(grade);
  if (!EmblemMgr::GradeIsOpen(grade)) {
    SelectGrade(selToggle);
    return;
  }
  selToggle = grade;
  BindData();
}

void EmblemCompose::ShowTitle() {
  EmblemMgr& emblems = EmblemMgr::Inst();
  const int groupId = emblems.EmblemComposeList().GetOr(group->SelectedIndex());
  int suit = emblems.EmblemCompose().GetOr(groupId);
  // A group with no active suit level yields 0, and the title then shows the one that the
  // configuration gives for the group.
  if (suit == 0) suit = emblems.GetComposeIdByConfig(groupId);
  baseItemUI->BindData(Any(suit), 0);
  List<List<Ptr<EmblemSlot>>> byType = List<List<Ptr<EmblemSlot>>>::Filled(4);
  if (const List<Ptr<EmblemSlot>>* slots = emblems.EmblemLib().Find(groupId)) {
    for (const Ptr<EmblemSlot>& slot : *slots) {
      // Types are counted from Attack: Attack fills row 0 and the next value row 1. A slot whose
      // type falls outside the four rows is left out.
      const int type = static_cast<int>(slot->emblemType) - static_cast<int>(EmblemType::Attack);
      if (type >= 0 && type < byType.Count()) byType[type].Add(slot);
    }
  }
  LayOutRows(List<Ref<EmblemComposeMyItem>>{firstContainer, secondContainer, thirdContainer, fourthContainer}, byType);
}

void EmblemCompose::Refresh(const Any& param) {
  const Step step = Cast<EmblemMgr::EmblemRetnObj>(param)->type;
  // Only a changed slot or a whole inlaid group alters what this panel shows; other steps are
  // ignored.
  if (step == Step::Slot || step == Step::InlayGroup) BindData();
}

void EmblemCompose::CloseBtn() { SetActive(false); }

}  // namespace kelm
