/*
 * Adjusts the emission rate on a repeating tick instead of each frame, and only if the node has a
 * particle system.
 */
#include "world/presentation/effects/ParCountGrayoutByDist.h"

#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(ParCountGrayoutByDist, Component, FIELDS(realDist));

constexpr float kFirstTick = 0.1f;
constexpr float kTickInterval = 0.5f;

void ParCountGrayoutByDist::OnStarted() {
  ps = GetComponent<ParticleSystem>();
  if (!ps) return;
  cam = Camera::ForLayer(GetNode()->GetLayer());
  pre = ps->emissionRate;
  CallRepeating(kFirstTick, kTickInterval, {this, &ParCountGrayoutByDist::TimeTick});
}

void ParCountGrayoutByDist::TimeTick() {
  if (!IsShown() || !cam || !ps) return;
  // The old state is kept for comparison, so Play runs only on the tick when the system comes back
  // into view.
  const bool wasInView = std::exchange(m_inView, ps->IsVisible());
  if (!m_inView) return ps->Stop();
  if (!wasInView) ps->Play();
  const float squared = SqrLength(GetNode()->Position() - cam->GetNode()->Position());
  // Beyond realDist the rate falls with the square of the distance: with 35, a distance of 70
  // gives 1225 / 4900, a quarter of pre.
  ps->emissionRate = squared > realDist * realDist ? pre * realDist * realDist / squared : pre;
}

}  // namespace kelm
