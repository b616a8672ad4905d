/*
 * Counts down to a stored moment by comparing it with the game's current time at every tick, so
 * late ticks do not add up to an error. Init and being shown both lead to SetData, which draws the
 * label at once and starts a fresh one-second timer. The ticks then redraw the label until the
 * time is up, when the timer stops and the callback runs.
 */
#include "ui/framework/parts/ShopTimerCount.h"

#include "base/Format.h"
#include "config/tables/Ui.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kTextDaysHoursMinutes = 2;  // of the common texts
constexpr float kSecond = 1;

std::string TwoDigits(int value) { return Format("{0:D2}", value); }

}  // namespace

COMPONENT(ShopTimerCount, CountDown, FIELDS(timeText));

void ShopTimerCount::Init(uint32_t time, Action action) {
  Init(UIUtility::getDateTimeFromTime(time), std::move(action));
}

void ShopTimerCount::Init(DateTime target, Action action) {
  datetime = target;
  callback = std::move(action);
  SetData();
}

void ShopTimerCount::OnShown() { SetData(); }

void ShopTimerCount::SetData() {
  // On a hidden node nothing starts yet; OnShown comes back here with the target that Init stored.
  if (!GetNode()->IsActiveInHierarchy()) return;
  StopTimer();
  ShowTimer();
  m_Time = GameTimer::Inst().CreateTimer({this, &ShopTimerCount::RefreshDataTime}, kSecond, kSecond);
}

TimeSpan ShopTimerCount::Remaining() const { return datetime - GameData::Inst().CurDateTime(); }

void ShopTimerCount::ShowTimer() {
  if (!timeText) return;
  // A moment already past shows as 00:00, not as a negative time.
  const TimeSpan left = std::max(Remaining(), TimeSpan());
  std::string text;
  if (left.Days() >= 1) {
    const auto row = ConfigMgr::GetUiCommonCfg(kTextDaysHoursMinutes);
    text = UIUtility::changeEnterString(Utility::getContentFromString(
        row ? row->notesContent : "", left.Days(), TwoDigits(left.Hours()), TwoDigits(left.Minutes())));
  } else if (left.Hours() >= 1) {
    // 3 hours, 5 minutes and 9 seconds give 03:05:09; below one hour the hours are dropped, as in
    // 05:09.
    text = TwoDigits(left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
  } else {
    text = TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
  }
  timeText->SetText(text);
}

void ShopTimerCount::RefreshDataTime() {
  if (!timeText) {
    GetNode()->Destroy();
    return;
  }
  if (Remaining().TotalSeconds() <= 0 && m_Time) {
    // The timer stops before the callback runs, so a callback that calls Init again keeps the
    // timer it has just started.
    StopTimer();
    if (callback) callback();
    return;
  }
  // A label out of sight is not redrawn, but the end of the countdown is still noticed above.
  if (Showing(timeText)) ShowTimer();
}

}  // namespace kelm
