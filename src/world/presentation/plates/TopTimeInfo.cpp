/*
 * Shows a clock that is worked out in every frame from the server's time, not by counting frames.
 * ShowData stores the mode, the value and the moment of the call; ShowLabel derives the seconds
 * from these, and hides a count-down that has reached 0.
 */
#include "world/presentation/plates/TopTimeInfo.h"

#include "core/time/ServerClock.h"
#include "core/utility/Nodes.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

// Stops at 0 where unsigned subtraction would wrap: 8 taken from 5 gives 0.
uint32_t Beyond(uint32_t whole, uint32_t part) { return part < whole ? whole - part : 0; }

}  // namespace

COMPONENT(TopTimeInfo, Component, FIELDS(label), OPTIONAL(killingName, TimeSign));

void TopTimeInfo::ShowData(uint32_t value, bool up, bool caption, bool byCurTime) {
  countUp = up;
  countByCurTime = byCurTime;
  leftTime = value;
  initTime = ServerClock::CurTime();
  _tools::SetActive(TimeSign, false);
  _tools::SetActive(killingName, caption);
  set_TimeInfo(value);
  ShowLabel();
}

void TopTimeInfo::set_TimeInfo(uint32_t value) {
  timeInfo = value;
  SetActive(value != 0);
}

bool TopTimeInfo::CountsDown() const { return !countUp && !countByCurTime; }

uint32_t TopTimeInfo::SecondsToShow() const {
  const uint32_t now = ServerClock::CurTime();
  if (countUp) return Beyond(now, leftTime);
  // A count-down of 90 begun at 1000 has used 30 at 1030, so 60 remain and the label reads 01:00.
  return Beyond(leftTime, countByCurTime ? now : Beyond(now, initTime));
}

void TopTimeInfo::ShowLabel() {
  const uint32_t seconds = SecondsToShow();
  label->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
  if (CountsDown()) set_TimeInfo(seconds);
}

void TopTimeInfo::OnShown() { set_TimeInfo(CountsDown() ? SecondsToShow() : leftTime); }

void TopTimeInfo::Update() { ShowLabel(); }

void TopTimeInfo::OnHidden() {
  timeInfo = 0;
  _tools::SetActive(TimeSign, false);
}

}  // namespace kelm
