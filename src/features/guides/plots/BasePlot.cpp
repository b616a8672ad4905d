/*
 * Sends the scene camera along a path player's route and removes the object afterwards.
 * CamerPathEvents subscribes to the player when created, and BasePlot builds on its finished
 * event. Init starts the ride at once or, while PlotAnimation's Delay is set, stores its arguments
 * for later. Update watches for Delay to clear, and HeldStart then calls Init again with the
 * stored values. At the end FinishedAction runs first, and Dispose follows once HoldTime has
 * passed.
 */
#include "features/guides/plots/BasePlot.h"

#include "core/Log.h"
#include "core/time/GameTimer.h"
#include "core/time/ServerClock.h"
#include "engine/animation/CameraPathPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "features/guides/PlotAnimation.h"
#include "world/presentation/SpriteL.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {

COMPONENT(CamerPathEvents, Component, OPTIONAL(showLog));
COMPONENT(BasePlot, CamerPathEvents);
COMPONENT(Plot1, BasePlot);

void CamerPathEvents::OnCreated() {
  animator = GetNode()->GetComponent<CameraPathPlayer>();
  // Without a player nothing is subscribed, and BasePlot::Init returns without starting a ride.
  if (!animator) return Log::Error("No animator assgined the the event listener");
  animator->customEvent += {this, &CamerPathEvents::OnCustomEvent};
  animator->started += {this, &CamerPathEvents::OnAnimationStarted};
  animator->paused += {this, &CamerPathEvents::OnAnimationPaused};
  animator->stopped += {this, &CamerPathEvents::OnAnimationStopped};
  // The handlers are virtual, so this call lands in BasePlot's override when the object is a plot.
  animator->finished += {this, &CamerPathEvents::OnAnimationFinished};
  animator->pointReached += {this, &CamerPathEvents::OnPointReachedByNumber};
}

void CamerPathEvents::OnCustomEvent(const std::string& name) {
  if (showLog) Log::Info("{0} Custom Camera Path event: {1}", Utility::DateFormat(), name);
}

void CamerPathEvents::OnAnimationStarted() {
  if (showLog) Log::Info("{0} The animation has begun", Utility::DateFormat());
}

void CamerPathEvents::OnAnimationPaused() {
  if (showLog) Log::Info("{0} The animation has been paused", Utility::DateFormat());
}

void CamerPathEvents::OnAnimationStopped() {
  if (showLog) Log::Info("{0} The animation has been stopped", Utility::DateFormat());
}

void CamerPathEvents::OnAnimationFinished() {
  if (showLog) Log::Info("{0} The animation has finished", Utility::DateFormat());
}

void CamerPathEvents::OnPointReachedByNumber(int point) {
  if (showLog) Log::Info("{0} The point {1} was reached", Utility::DateFormat(), point);
}

void BasePlot::Init(float holdTime, uint32_t beginSmooth, uint32_t endSmooth, float timePoint) {
  if (!animator) return;
  if (PlotAnimation::Inst().Delay) {
    THoldTime = holdTime;
    TBeginSmooth = beginSmooth;
    TEndSmooth = endSmooth;
    TTimePoint = timePoint;
    mDelayCallBack = {this, &BasePlot::HeldStart};
    // Clearing the flag is what makes Update look for the end of the delay.
    RunFlag = false;
    // The object waits under the stage, which outlives the scene load.
    animator->playOnStart = false;
    return;
  }
  HoldTime = holdTime;
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  if (!camera) return Log::Warning("a camera flight has no camera to carry");
  animator->animatedObject = camera->GetNode();
  const Vec3 from = camera->GetNode()->Position();
  const Quat facing = camera->GetNode()->Rotation();
  // The points lengthen the ride, but not its time: inserting keeps the duration.
  if (beginSmooth == 1) animator->InsertPoint(0, from, facing);
  // The count is read after the insertion at the front: a path of 5 points with both flags set has
  // 6 by now, so this one goes in at index 6. Its pose was taken before the ride, which brings the
  // camera back to where it stood.
  if (endSmooth == 1) animator->InsertPoint(animator->PointCount(), from, facing);
  animator->Play();
}

void BasePlot::Update() {
  if (RunFlag || PlotAnimation::Inst().Delay) return;
  // Set before the start, so later frames do not start it again. If Delay is set once more when
  // the timer fires, Init clears the flag and the wait begins anew.
  RunFlag = true;
  if (TTimePoint > 0) {
    GameTimer::Inst().AddCallBack(mDelayCallBack, TTimePoint);
  } else {
    HeldStart();
  }
}

void BasePlot::HeldStart() {
  // The timer finds its entry by the delegate, so the entry is removed before the delegate is
  // cleared.
  GameTimer::Inst().DelCallBack(mDelayCallBack);
  mDelayCallBack = nullptr;
  Init(THoldTime, TBeginSmooth, TEndSmooth, TTimePoint);
}

void BasePlot::OnAnimationFinished() {
  CamerPathEvents::OnAnimationFinished();
  FinishedAction();
  StartRoutine(DisposeAfterHold());
}

Routine BasePlot::DisposeAfterHold() {
  co_await WaitSeconds(HoldTime);
  Dispose();
}

void BasePlot::Dispose() {
  // The exchange returns the old value, so a second call ends here.
  if (std::exchange(Disposed, true)) return;
  // A plot disposed of while it waits must leave the timer, which would otherwise still start it.
  if (mDelayCallBack) GameTimer::Inst().DelCallBack(mDelayCallBack);
  // The object goes either through its loader or by its own node, not both.
  if (const Ptr<SpriteL> owner = std::exchange(loader, nullptr)) {
    owner->Destroy();
  } else {
    GetNode()->Destroy();
  }
}

}  // namespace kelm
