/*
 * Shows the time left until a server-clock moment by a tick that books its own successor, until
 * the time is up or the label is hidden.
 */
#include "features/trade/ShopTimerCount.h"

#include "core/time/GameTimer.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {

namespace {

constexpr float kSecond = 1;

}  // namespace

COMPONENT(ShopTimerCount, Component, FIELDS(label));

void ShopTimerCount::Init(int64_t endTime, Delegate<void()> callback) {
  m_end = endTime;
  m_done = std::move(callback);
  // Drops a tick still booked by an earlier Init, so that one chain runs.
  GameTimer::Inst().DelCallBack({this, &ShopTimerCount::Tick});
  Tick();
}

void ShopTimerCount::Tick() {
  // Worked out afresh from the clock, so late ticks add no drift.
  const int64_t left = m_end - static_cast<int64_t>(ServerClock::CurTime());
  ShowLeft(std::max<int64_t>(left, 0));
  if (left > 0) {
    GameTimer::Inst().AddCallBack({this, &ShopTimerCount::Tick}, kSecond);
    return;
  }
  // Emptied before the call, so the handler runs once and may itself call Init with a new one.
  const Delegate<void()> done = std::exchange(m_done, nullptr);
  if (done) done();
}

void ShopTimerCount::ShowLeft(int64_t seconds) { label->SetText(UIUtility::GetTimeFormat(static_cast<int>(seconds))); }

void ShopTimerCount::OnHidden() { GameTimer::Inst().DelCallBack({this, &ShopTimerCount::Tick}); }

}  // namespace kelm
