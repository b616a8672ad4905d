/*
 * Two clocks run side by side: Show sets a GameTimer callback that destroys the node, while each
 * showing restarts a routine that fades the alpha over the second half.
 */
#include "features/emblems/MainFloatTip.h"

#include "core/time/GameTimer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/AlphaGroup.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(MainFloatTip, Component, FIELDS(desc, showTime));

void MainFloatTip::Show() {
  GameTimer::Inst().DelCallBack({this, &MainFloatTip::Close});
  GameTimer::Inst().AddCallBack({this, &MainFloatTip::Close}, showTime);
}

void MainFloatTip::Close() { GetNode()->Destroy(); }

void MainFloatTip::OnCreated() {
  m_graphics = GetNode()->AddComponent<AlphaGroup>();
  m_homeY = GetNode()->LocalPosition().y;
}

void MainFloatTip::OnShown() {
  StopAllRoutines();
  StartRoutine(Fade());
}

Routine MainFloatTip::Fade() {
  const float half = showTime / 2;
  co_await WaitSeconds(half);
  // With a showTime of 2, alpha is 0.75 a quarter second into the fade; a showTime of 0 skips the
  // loop and its division.
  for (float left = half; left > 0;) {
    co_await WaitFrame();
    left -= Clock::DeltaTime();
    m_graphics->SetAlpha(Clamp01(left / half));
  }
}

}  // namespace kelm
