#include "features/settings/PerformanceCheck.h"

#include "engine/platform/HostWindow.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "features/settings/windows/FrameLowTipUIMgr.h"
#include "hud/loading/LoadingMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// A longer frame is a pause, a load or a debugger, not slow drawing.
constexpr float kIgnoredFrame = 5;

}  // namespace

COMPONENT(PerformanceCheck, Component);

void PerformanceCheck::Update() {
  // Off screen and headless, frames are drawn only on demand, so their length says nothing of the graphics.
  if (!HostWindow::OnDesktop()) return;
  Measure(Clock::UnscaledDeltaTime());
}

void PerformanceCheck::Measure(float dt) {
  if (dt > kIgnoredFrame) return;
  // A map that loads is slow by nature, and the player looks round and starts her first taps once it is in sight: the
  // slow frames count from when the loading screen has gone.
  if (SceneMgr::Inst().IsLoading() || LoadingMgr::Inst().Covers()) {
    mTriggerTime = 0;
    return;
  }
  if (dt < 1 / fpsMin) mTriggerTime = 0;
  mTriggerTime += dt;
  if (mTriggerTime <= TriggerTimeLen) return;
  mTriggerTime = 0;
  FrameLowTipUIMgr::TryOpen();
}

}  // namespace kelm
