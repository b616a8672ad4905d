/*
 * Runs two countdowns: one searches the tree again every 0.2 seconds, the other restarts what was
 * found once looftime has passed. Both set_speed and replay work on the lists of the last search.
 */
#include "world/presentation/effects/sfx_tools.h"

#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(sfx_tools, Component, FIELDS(speed, looftime));

constexpr float kRefreshInterval = 0.2f;

void sfx_tools::OnStarted() {
  loof_fadetime = looftime;
  refresh();
}

void sfx_tools::Update() {
  refreshfrequence -= Clock::DeltaTime();
  // The search also sets the speed, so new children and a changed speed are picked up here.
  if (refreshfrequence < 0) refresh();
  if (looftime == 0) return;
  // The countdown follows the playback speed: at speed 2, a looftime of 3 is over after 1.5
  // seconds.
  loof_fadetime -= Clock::DeltaTime() * speed;
  if (loof_fadetime >= 0) return;
  loof_fadetime = looftime;
  replay();
}

void sfx_tools::refresh() {
  refreshfrequence = kRefreshInterval;
  animators = GetNode()->GetComponentsInChildren<Animator>();
  particlesystems = GetNode()->GetComponentsInChildren<ParticleSystem>();
  set_speed();
}

void sfx_tools::set_speed() {
  for (const Ref<Animator>& animator : animators) {
    // What was found may have been destroyed since the last search.
    if (animator) animator->speed = speed;
  }
  for (const Ref<ParticleSystem>& system : particlesystems) {
    if (system) system->playbackSpeed = speed;
  }
}

void sfx_tools::replay() {
  for (const Ref<Animator>& animator : animators) {
    if (animator) animator->Play(animator->CurrentState().nameHash, 0, 0);
  }
  for (const Ref<ParticleSystem>& system : particlesystems) {
    if (!system) continue;
    system->Stop();
    // Particles still alive would otherwise mix with those of the new run.
    system->Clear();
    system->Play();
  }
}

}  // namespace kelm
