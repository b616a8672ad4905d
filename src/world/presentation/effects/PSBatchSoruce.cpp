#include "world/presentation/effects/PSBatchSoruce.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(PSBatchSoruce, Component);

// The seed of a particle that has been copied, or is a copy. None is emitted with it.
constexpr uint32_t kSeen = 0;

void PSBatchSoruce::Reset() {
  batchTarget.Clear();
  m_System = nullptr;
}

void PSBatchSoruce::Init() {
  m_System = GetComponent<ParticleSystem>();
  m_System->maxParticles *= batchTarget.Count() + 1;
}

void PSBatchSoruce::LateUpdate() {
  if (batchTarget.IsEmpty()) return;
  if (!m_System) Init();
  List<Particle> particles = m_System->GetParticles();
  List<Particle> copies;
  for (Particle& particle : particles) {
    if (std::exchange(particle.randomSeed, kSeen) == kSeen) continue;
    for (const Vec3& offset : batchTarget) copies.Add(particle).position += offset;
  }
  if (copies.IsEmpty()) return;
  particles.AddAll(copies);
  m_System->SetParticles(particles);
}

}  // namespace kelm
