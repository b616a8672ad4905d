/*
 * Drives the seven-day window through a chain of selections. Choosing a day's tab fills the list
 * of targets, and choosing a target binds the page for its module type and shows it alone. Showing
 * a target also clears the canfetch flags of its goals, after which the day's tab works out its
 * dot again. The two selected places are kept as indexes, so that Register and a refresh can come
 * back to the same target.
 */
#include "features/activities/windows/SevenDaysActivityUI.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/tables/Target.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "features/activities/windows/SevenDaysPages.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(SevenDaysActivityUI, IWin, FIELDS(topContainer, leftContainer, type1, type2, type3, type4, timeLabel),
          HANDLERS(CloseBtn));
COMPONENT(SevenDaysTitleItemUI, BaseItem, FIELDS(titleName, sel, unSel, button, tips));
COMPONENT(SevenDaysLeftItemUI, BaseItem, FIELDS(titleName, sel, unSel, icon, tips));

namespace {

constexpr int kLastDayLeft = 8;  // the days left are counted to the day after the seventh

// Days count from 1 here, while the tabs count from 0; callers add the 1.
bool DayHasReward(int day) {
  return SevenDaysActivityMgr::Inst().Lib().GetItemByDay(day).Exists(
      [](const Ptr<SevenDaysActivityItem>& target) { return target->canfetch(); });
}

// Puts out the goal's dot, and says whether it was lit.
bool Clear(const Ptr<SevenDaysChildItem>& goal) { return goal && std::exchange(goal->canfetch, false); }

}  // namespace

void SevenDaysActivityUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  isOpen = true;
  SevenDaysActivityMgr& goals = SevenDaysActivityMgr::Inst();
  // currentDay counts from 1: on day 3 the window opens on tab 2, with the first target of that
  // day.
  selCurData = goals.currentDay - 1;
  selCurActivty = 0;
  // The handlers are attached before the tabs are filled, so that the selection made by
  // ShowNewItems reaches TopSel and, through the left list, LeftSel.
  topContainer->m_selIndexRes += {this, &SevenDaysActivityUI::TopSel};
  leftContainer->m_selIndexRes += {this, &SevenDaysActivityUI::LeftSel};
  topContainer->ShowNewItems(goals.GetDays(), selCurData);
  const std::string format = ConfigMgr::GetUiActivityUICfg(SevenDaysShow::Days)->notesContent;
  // Day 1 shows 7 days left and day 7 shows 1; from day 8 on the count stays at 0.
  timeLabel->SetText(Utility::getContentFromString(format, std::max(kLastDayLeft - goals.currentDay, 0)));
}

void SevenDaysActivityUI::Close() {
  isOpen = false;
  IWin::Close();
}

void SevenDaysActivityUI::Register() {
  // isOpen is set by Open and cleared by Close, so the chosen target is shown again only between
  // the two.
  if (isOpen) EnableSel();
  Listen(enumGameEvent::UI_SevenDays, {this, &SevenDaysActivityUI::RefreshData});
  IWin::Register();
}

void SevenDaysActivityUI::CloseBtn() { UIMgr::Inst().Close(WinID::SevenDays); }

void SevenDaysActivityUI::TopSel(int index, const Any&) {
  selCurData = index;
  // The place in the list stays, so that another day opens on the same row.
  leftContainer->ShowNewItems(SevenDaysActivityMgr::Inst().Lib().GetItemByDay(index + 1), selCurActivty);
}

void SevenDaysActivityUI::LeftSel(int index, const Any& target) {
  selCurActivty = index;
  ShowTarget(As<SevenDaysActivityItem>(target));
}

void SevenDaysActivityUI::EnableSel() {
  // Reads the target from the library again by its two indexes, without touching the selection of
  // either list.
  const auto targets = SevenDaysActivityMgr::Inst().Lib().GetItemByDay(selCurData + 1);
  if (const auto target = targets.GetOr(selCurActivty)) ShowTarget(target);
}

// Each case binds its page, makes it the only visible one and then clears the dots. A target with
// no goal data, or of another type, returns first and leaves the page that was showing.
void SevenDaysActivityUI::ShowTarget(const Ptr<SevenDaysActivityItem>& target) {
  if (!target) return;
  bool refresh = false;
  switch (target->moduleType) {
    case SevenDaysModuleType::Login:
      if (!target->child) return;
      type1->BindData(target->child);
      ShowOnly(type1);
      refresh = Clear(target->child);
      break;
    case SevenDaysModuleType::Duplicate:
      if (!target->child) return;
      type2->BindData(target->child);
      ShowOnly(type2);
      Clear(target->child);
      // This type and the list of goals redraw the tab's dot on every showing; the login and sale
      // types do so only if a dot was really lit.
      refresh = true;
      break;
    case SevenDaysModuleType::Normal:
      if (!target->childs) return;
      type3->BindData(target->targetID, *target->childs);
      ShowOnly(type3);
      for (const auto& goal : *target->childs) Clear(goal);
      refresh = true;
      break;
    case SevenDaysModuleType::Sale:
      if (!target->child) return;
      type4->BindData(target->child);
      ShowOnly(type4);
      refresh = Clear(target->child);
      break;
    default:
      return;
  }
  // Comes after the flags are cleared, since the tab asks the day's targets again whether a reward
  // is ready.
  if (refresh) RefreshTitle();
}

void SevenDaysActivityUI::ShowOnly(const Ref<Component>& page) {
  const List<Ref<Component>> pages{type1, type2, type3, type4};
  for (const Ref<Component>& each : pages) each->GetNode()->SetActive(each == page);
}

void SevenDaysActivityUI::RefreshTitle() {
  // Only the chosen day's flags were touched, so only its tab is redrawn, and only if it has a
  // cell.
  if (const auto tab = topContainer->CellAt<SevenDaysTitleItemUI>(selCurData)) tab->RefreshItem();
}

void SevenDaysActivityUI::RefreshData(const Any& obj) {
  const auto news = As<SevenDaysActivityMgr::SevenDaysRetnObj>(obj);
  if (!news || news->type != SevenDaysActivityMgr::SevenDaysRetnType::Refresh) return;
  // Filling the tabs with the same day chosen runs the selection chain again, which brings the
  // target list and the page up to date as well.
  topContainer->ShowNewItems(SevenDaysActivityMgr::Inst().GetDays(), selCurData);
}

// --- A day's tab.

void SevenDaysTitleItemUI::OnCreated() {
  BaseItem::OnCreated();
  // The second label is found by its path under the button, so the layout's node names must stay
  // in step with this string.
  titleName1 = button->GetNode()->FindChild("unsel/name")->GetComponent<sp2dUILabel>();
}

void SevenDaysTitleItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const std::string label = Cast<std::string>(data);
  titleName->SetText(label);
  titleName1->SetText(label);
  RefreshItem();
}

// Uses m_Index, which is only right once BaseItem::BindData has run for this cell.
void SevenDaysTitleItemUI::RefreshItem() { tips->SetActive(DayHasReward(m_Index + 1)); }

void SevenDaysTitleItemUI::SetSelected() {
  BaseItem::SetSelected();
  sel->SetActive(true);
  unSel->SetActive(false);
}

void SevenDaysTitleItemUI::SetUnSelected() {
  BaseItem::SetUnSelected();
  sel->SetActive(false);
  unSel->SetActive(true);
}

// --- A target of the day.

void SevenDaysLeftItemUI::OnCreated() {
  BaseItem::OnCreated();
  titleName1 = GetNode()->FindChild("Item_L/Off/name")->GetComponent<sp2dUILabel>();
}

void SevenDaysLeftItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto target = Cast<SevenDaysActivityItem>(data);
  const auto row = ConfigMgr::GetTargetTargetCfg(target->targetID);
  titleName->SetText(row->targetName);
  titleName1->SetText(row->targetName);
  icon->GetNode()->SetActive(!row->tipsPic.empty());
  if (!row->tipsPic.empty()) icon->SetSprite(row->tipsPic);
  tips->SetActive(target->canfetch());
}

void SevenDaysLeftItemUI::SetSelected() {
  sel->SetActive(true);
  unSel->SetActive(false);
  // Puts out this row's dot at once; the goals' own flags are cleared in ShowTarget.
  if (Data<SevenDaysActivityItem>()->canfetch()) tips->SetActive(false);
  BaseItem::SetSelected();
}

void SevenDaysLeftItemUI::SetUnSelected() {
  BaseItem::SetUnSelected();
  sel->SetActive(false);
  unSel->SetActive(true);
}

}  // namespace kelm
