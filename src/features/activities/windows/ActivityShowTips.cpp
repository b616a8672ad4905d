/*
 * Polls the daily activity table while shown and reacts to two moments of an opening: shortly
 * before it and right at its start. CheckTime works out each row's start, builds a key for that
 * opening and uses willList and openList to act once per moment. The early notice goes through a
 * tip and ClickActivity, the start goes straight to the window, and both use TimedTabOf to pick
 * tab and row.
 */
#include "features/activities/windows/ActivityShowTips.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/OpeningTimes.h"
#include "config/tables/Activity.h"
#include "config/tables/Huoyuedu.h"
#include "config/tables/Ui.h"
#include "core/time/ServerClock.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/activities/windows/ActivityParam.h"
#include "features/activities/windows/ActivityUI.h"
#include "features/guides/Unlocks.h"
#include "features/instances/InstanceMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/tips/CommonTipsUI.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(ActivityShowTips, Component);

namespace {

// The check interval must stay shorter than both eight-second bands below, or an opening could
// fall between two checks. Checks at 302 and 297 seconds before the start give the notice at the
// second one.
constexpr float kCheckSeconds = 5;
constexpr int kOpenBand = 8;        // seconds after the start in which it counts as just begun
constexpr int kNoticeLatest = 292;  // the notice comes between these seconds before the start
constexpr int kNoticeEarliest = 300;
constexpr int kTextWillOpen = 34;
constexpr int kTipSeconds = 120;
constexpr float kTipAhead = -10;

bool WindowIsOpen(bool showLock) {
  return Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ACTIVE_OPEN, showLock);
}

Ptr<ActivityParam> TimedTabOf(int activityId) {
  const auto param = New<ActivityParam>();
  param->m_Type = static_cast<int>(ActivityUI::ModuleType::Time);
  param->id = ActivityShowTips::RowOfActivity(activityId);
  return param;
}

}  // namespace

void ActivityShowTips::OnShown() {
  WhileShown::Of(this).Repeat(0, kCheckSeconds, {this, &ActivityShowTips::CheckTime});
}

// Checks are skipped, not queued, in the new role's instance or while the window is locked; an
// opening whose band passes meanwhile is not announced later.
void ActivityShowTips::CheckTime() {
  if (SceneMgr::Inst().IsDuplicate() && InstanceMgr::Inst().IsNewRoleInstance()) return;
  if (!WindowIsOpen(false)) return;
  const DateTime now = ServerClock::CurDateTime();
  for (const auto& row : ConfigMgr::Inst().ActivityDaily.configs()) {
    if (row->pushTime.empty()) continue;
    // Both times begin as now, so a row whose start is left untouched and is not current lies 0
    // seconds ahead, outside the notice band.
    DateTime start = now;
    DateTime end = now;
    const bool current = ConfigMgrEx::isTipsInTime(row, start, end);
    // The key holds activity, day and start minute, so a second opening on the same day is
    // announced separately.
    const std::string key = Format("{0},{1}{2}", row->activeId, start.ToString("yyyy/M/d"), start.ToString("HH:mm"));
    if (current && !openList.Contains(key)) {
      const double since = (now - start).TotalSeconds();
      // Two checks can land in this band, say at 1 and 6 seconds, and the key stops the second.
      // Someone arriving 20 seconds after the start gets no window.
      if (since >= 0 && since < kOpenBand) {
        openList.Add(key);
        AddOpenList(row);
      }
    } else if (!current && !willList.Contains(key)) {
      const double ahead = (start - now).TotalSeconds();
      if (ahead > kNoticeLatest && ahead < kNoticeEarliest) {
        willList.Add(key);
        AddWillOpenList(row);
      }
    }
  }
}

void ActivityShowTips::AddOpenList(const Row<ActivityDailyConfig>& activity) {
  // The flag is set before the unlock check, so the activity window's red point can light even if
  // the window is not opened here.
  GeneralActivityMgr::Inst().SetNewOpen(true);
  if (!WindowIsOpen(true)) return;
  UIMgr::Inst().Open(WinID::Activity, TimedTabOf(activity->activeId), true);
}

void ActivityShowTips::AddWillOpenList(const Row<ActivityDailyConfig>& activity) {
  const auto tip = New<CommonTipsParam>();
  // The id travels with the tip and comes back as the argument of ClickActivity.
  tip->obj = activity->activeId;
  const auto text = ConfigMgr::GetUiActivityUICfg(kTextWillOpen);
  tip->content = Utility::getContentFromString(text ? text->notesContent : std::string(), activity->activeName);
  tip->tipsPos = GetNode()->Position() + Vec3(0, 0, kTipAhead);
  tip->clickRetn = {this, &ActivityShowTips::ClickActivity};
  tip->closeRetn = {this, &ActivityShowTips::CloseActivity};
  tip->outTimeClose = kTipSeconds;
  UIMgr::Inst().Open(WinID::CommonTips, tip);
}

void ActivityShowTips::ClickActivity(const Any& obj) {
  const auto activityId = As<int>(obj);
  if (!activityId || !WindowIsOpen(true)) return;
  UIMgr::Inst().Open(WinID::Activity, TimedTabOf(*activityId));
}

void ActivityShowTips::CloseActivity(const Any&) {}

int ActivityShowTips::RowOfActivity(int activityId) {
  int found = 0;
  for (const auto& row : ConfigMgr::Inst().HuoyueduActive.configs()) {
    if (row->args.empty()) continue;
    // Text that is no number matches no activity. The loop runs on after a match, so a later row
    // replaces an earlier one.
    if (ParseInt(row->args) == activityId) found = row->id;
  }
  return found;
}

}  // namespace kelm
