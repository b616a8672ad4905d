/*
 * Turns the seconds left of one offer's sale or refresh into a text that is rewritten as it counts
 * down. Init must come first, since SetData takes a time only for the offer stored there. SetData
 * keeps the seconds received and the clock reading of that moment, and Update works out the rest
 * from these two, so slow frames add no error. At zero a new request is scheduled once through
 * GameTimer.
 */
#include "features/trade/mall/MallInfoTimer.h"

#include <algorithm>
#include <limits>

#include "config/lookups/Texts.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr float kAskAfter = 1;

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

COMPONENT(MallInfoTimer, CountDown, FIELDS(time, m_timeType));

void MallInfoTimer::Init(const Ptr<MallInfoItem>& offer, const std::string& prefix) {
  SetActive(true);
  m_Data = offer;
  add = prefix;
}

void MallInfoTimer::SetEnable(bool enabled) { SetActive(enabled); }

void MallInfoTimer::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Mall_Event, {this, &MallInfoTimer::RefreshMall});
}

void MallInfoTimer::RefreshMall(const Any& change) {
  const auto news = As<UIMallMgr::MallRetnObj>(change);
  if (!news || news->m_Type != UIMallMgr::MallRetnType::updateTime) return;
  const auto offer = As<MallInfoItem>(news->obj);
  if (offer && m_Data && offer->id == m_Data->id) SetData(offer);
}

void MallInfoTimer::SetData(const Any& data) {
  curTime = GameData::Inst().CurMilliTime();
  const auto offer = As<MallInfoItem>(data);
  if (!offer || !m_Data || offer->id != m_Data->id) {
    if (time) time->SetText(add);
    return;
  }
  if (m_timeType == limitTime || m_timeType == refreshTime) {
    const uint64_t seconds = m_timeType == limitTime ? offer->openTime : offer->time;
    // The cap is applied while the value is unsigned, so the cast cannot turn it negative; the
    // clamp then cuts it to what timeNum holds.
    timeNum =
        ClampToInt32(static_cast<int64_t>(std::min<uint64_t>(seconds, std::numeric_limits<int64_t>::max() / 1000)));
  }
  distanceTime = timeNum;
}

int64_t MallInfoTimer::RemainingMilliseconds() const {
  // 90 seconds received at clock 1,000,000 leave 90,000 + 1,000,000 - 1,030,500 = 59,500 at clock
  // 1,030,500. Both readings are cast to signed first, so a passed deadline comes out negative
  // instead of wrapping.
  return distanceTime * 1000 + static_cast<int64_t>(curTime) - static_cast<int64_t>(GameData::Inst().CurMilliTime());
}

void MallInfoTimer::Update() {
  if (timeNum == 0) {
    // Going idle before the request is scheduled keeps it to one: later frames return at the
    // negative test until SetData brings a new time.
    timeNum = -1;
    GameTimer::Inst().AddCallBack({this, &MallInfoTimer::AskAgain}, kAskAfter);
    return;
  }
  if (timeNum < 0) return;
  const int64_t left = RemainingMilliseconds();
  // Division drops the part of a second, so 59,500 gives 59 and 999 already gives 0.
  timeNum = left > -1000 ? ClampToInt32(left / 1000) : 0;
  if (Showing(time)) ShowTimer();
}

void MallInfoTimer::AskAgain() {
  if (m_Data) UIMallMgr::Inst().RequsetMallData(m_Data->mallType());
}

void MallInfoTimer::ShowTimer() {
  if (!time) return;
  // The table's texts lose their trailing spaces.
  const bool spaced = add.empty() || add.back() == ' ';
  time->SetText(add + (spaced ? "" : " ") + Utility::GetTimeOfDay(timeNum));
}

void MallInfoTimer::RefreshDataTime() {
  if (timeNum < 1 && m_Time) {
    StopTimer();
    if (m_Data) UIMallMgr::Inst().RequsetMallData(m_Data->mallType());
    return;
  }
  timeNum = ClampToInt32(RemainingMilliseconds() / 1000);
  if (Showing(time)) ShowTimer();
}

}  // namespace kelm
