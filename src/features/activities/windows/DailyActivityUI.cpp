/*
 * Fills the activity list, the reward boxes and the points bar from GeneralActivityMgr. InitData
 * picks the tab and starts a fresh list; while the panel is shown, activity news runs BindData
 * again on the same tab. Both ways read the manager anew, so the panel keeps no copy of the
 * figures.
 */
#include "features/activities/windows/DailyActivityUI.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/activities/windows/ActivityCalendarUI.h"
#include "features/activities/windows/ActivityTipsUI.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(DailyActivityUI, Component,
          FIELDS(container, normalContainer, bar, activityNum, calendarBtn, calendarUI, tipsUI));

void DailyActivityUI::OnCreated() { calendarBtn->clicked += {this, &DailyActivityUI::OpenCalendar}; }

void DailyActivityUI::InitData(bool isDaily, int id) {
  mIsDaily = isDaily;
  // The node goes active before BindData, because OnShown hides the tips that BindData may open
  // for `id`.
  SetEnabled(true);
  BindData(true, id);
}

void DailyActivityUI::SetEnabled(bool enabled) { GetNode()->SetActive(enabled); }

void DailyActivityUI::OnShown() {
  calendarUI->SetEnabled(false);
  tipsUI->GetNode()->SetActive(false);
  WhileShown::Of(this).Listen(enumGameEvent::UI_Activity, {this, &DailyActivityUI::ActivityCallback});
}

void DailyActivityUI::ActivityCallback(const Any& obj) {
  const auto news = As<ActivityMgr::ActivityRetnObj>(obj);
  if (!news) return;
  using Type = ActivityMgr::ActivityRetnType;
  if (news->type != Type::DailyActivity && news->type != Type::DailyActivityReward) return;
  // A refresh from news is no reset, and id 0 keeps it from opening any tips.
  BindData(false, 0);
}

void DailyActivityUI::BindData(bool isReset, int id) {
  GeneralActivityMgr& activity = GeneralActivityMgr::Inst();
  const auto& library = activity.ActivityDataLib();
  const auto& rows = mIsDaily ? library->GetTodayDailyActivity() : library->GetTodayTimeActivity();
  if (isReset) {
    container->ShowNewItems(rows, 0);
  } else {
    container->ShowItems(rows);
  }
  normalContainer->ShowNewItems(activity.BoxDataLib()->mList);

  // Points above the total stop the bar at full but stay in the label: 120 of 100 gives a bar
  // value of 1 and the text 120/100.
  const int total = activity.totalActivity();
  // With no boxes there is no bar to fill.
  bar->SetValue(total > 0 ? std::min(1.0f, static_cast<float>(activity.huoYuedu) / static_cast<float>(total)) : 0);
  activityNum->SetText(Format("{0}/{1}", activity.huoYuedu, total));

  if (id != 0) {
    // The id is looked up in the library, not in the rows of the tab; one that is not found opens
    // nothing.
    if (const auto row = library->GetItemByID(id)) tipsUI->ShowData(row);
  }
}

void DailyActivityUI::OpenCalendar() { calendarUI->InitData(); }

}  // namespace kelm
