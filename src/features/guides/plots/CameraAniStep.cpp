/*
 * Init stills an object by disabling its animator and hiding its children; once Delay clears,
 * Update gives the paths their camera, enables the animator and plays the paths.
 */
#include "features/guides/plots/CameraAniStep.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registration.h"
#include "features/guides/PlotAnimation.h"
#include "features/guides/plots/PlotAniOne.h"

namespace kelm {

COMPONENT(CameraAniStep, Component);

void CameraAniStep::Init(bool preload) {
  // A preloaded object counts as already run, so Update ignores it until Init(false).
  RunFlag = preload;
  if (const Ref<Animator> animator = GetNode()->GetComponent<Animator>()) animator->SetEnabled(false);
  for (const Ref<Node>& child : GetNode()->Children()) child->SetActive(false);
}

void CameraAniStep::Update() {
  if (RunFlag || PlotAnimation::Inst().Delay) return;
  RunFlag = true;
  StartCameraPaths(OwnNode());
  if (const Ref<Animator> animator = GetNode()->GetComponent<Animator>()) animator->SetEnabled(true);
  PlayCameraPaths(OwnNode());
}

}  // namespace kelm
