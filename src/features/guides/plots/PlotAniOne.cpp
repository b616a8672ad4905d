/*
 * Keeps a plot's object hidden and polls on a timer until PlotAnimation's Delay clears. Tick then
 * gives the paths their camera, shows the object and plays the paths, in that order. The two free
 * functions also serve CameraAniStep.
 */
#include "features/guides/plots/PlotAniOne.h"

#include "core/time/GameTimer.h"
#include "core/time/TimeUnit.h"
#include "engine/animation/CameraPathPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "features/guides/PlotAnimation.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {

COMPONENT(PlotAniOne, Component);

namespace {

constexpr float kPoll = 0.03f;

}  // namespace

void StartCameraPaths(Node& root) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  // Inactive nodes are included because Tick calls this while the object is still hidden.
  for (const Ref<CameraPathPlayer>& path : root.GetComponentsInChildren<CameraPathPlayer>(Inactive::Include)) {
    path->animatedObject = camera ? camera->GetNode() : nullptr;
    path->playOnStart = true;
  }
}

// A path that started once, before its object was hidden, would not start by itself again.
void PlayCameraPaths(Node& root) {
  for (const Ref<CameraPathPlayer>& path : root.GetComponentsInChildren<CameraPathPlayer>(Inactive::Include)) {
    if (!path->IsPlaying()) path->Play();
  }
}

void PlotAniOne::Init(bool preload) {
  SetActive(false);
  if (preload) return;
  // Frees the timer of an earlier Init, so that repeated calls leave one poll running.
  GameTimer::Inst().FreeTimer(mTimeUnit);
  mTimeUnit = GameTimer::Inst().CreateTimer({this, &PlotAniOne::Tick}, 0, kPoll);
  mTimeUnit->Resume();
}

void PlotAniOne::Tick() {
  if (PlotAnimation::Inst().Delay) return;
  // Freed before the object is shown, so the start happens once.
  GameTimer::Inst().FreeTimer(mTimeUnit);
  StartCameraPaths(OwnNode());
  SetActive(true);
  PlayCameraPaths(OwnNode());
}

void PlotAniOne::OnDestroyed() { GameTimer::Inst().FreeTimer(mTimeUnit); }

}  // namespace kelm
