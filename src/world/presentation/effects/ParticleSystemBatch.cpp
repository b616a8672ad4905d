/*
 * Walks the particle systems below the node and groups them by square, material and start size.
 * The first system of a group stays on and gets a PSBatchSoruce; each later one leaves its offset
 * there and is switched off. The source raises its particle limit by the number of offsets the
 * first time it has work to do, so the offsets should all be in by then.
 */
#include "world/presentation/effects/ParticleSystemBatch.h"

#include "base/Checked.h"
#include "base/Dict.h"
#include "base/Format.h"
#include "core/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Registration.h"
#include "world/presentation/effects/PSBatchSoruce.h"

namespace kelm {

COMPONENT(ParticleSystemBatch, Component);

namespace {

constexpr int kFewestSystems = 5;
constexpr int kMostParticles = 15;
constexpr float kMostRotation = 0.01f * kRadToDeg;

// Where `other` lies in the space that the source's particles move in.
Vec3 OffsetOf(const ParticleSystem& other, const ParticleSystem& source) {
  const Ref<Node> from = source.GetNode();
  const Vec3 place = other.GetNode()->Position();
  // Particles in world space do not turn with the node, so the plain difference will do.
  if (source.worldSpace) return place - from->Position();
  if (other.scalingMode == ParticleScaling::Shape) return Inverse(from->Rotation()) * (place - from->Position());
  return from->ToLocal(place);
}

}  // namespace

// The key uses whole squares: x = 310 gives 1 and x = 650 gives 2, while the height plays no part.
// A system without a material gets the empty key, which the caller skips.
std::string ParticleSystemBatch::getIdName(const Ref<ParticleSystem>& system) {
  const Ptr<Material> material = system->SharedMaterial();
  if (!material) return "";
  const Vec3 square = system->GetNode()->Position() / static_cast<float>(areasize);
  return Format("{0}_{1}_{2}_{3}", TruncateToInt(square.x), TruncateToInt(square.z), material->Name(),
                system->startSize);
}

bool ParticleSystemBatch::ExistInParent() const {
  return Parent() && Parent()->GetComponentInParent<ParticleSystemBatch>();
}

void ParticleSystemBatch::OnStarted() {
  if (GetNode()->GetComponents<ParticleSystemBatch>().Count() > 1)
    return Log::Error("multi ParticleSystemBatch existed");
  const List<Ref<ParticleSystem>> systems = GetNode()->GetComponentsInChildren<ParticleSystem>();
  // An outer batch already gathers the systems below this node, so the inner one leaves them to
  // it.
  if (ExistInParent() || systems.Count() < kFewestSystems) return;

  Dict<std::string, Ref<PSBatchSoruce>> batches;
  for (const Ref<ParticleSystem>& system : systems) {
    const std::string key = getIdName(system);
    if (key.empty() || std::abs(system->startRotation) >= kMostRotation || system->maxParticles > kMostParticles)
      continue;
    if (const Ref<PSBatchSoruce> source = batches.GetOr(key)) {
      source->batchTarget.Add(OffsetOf(*system, *source->GetComponent<ParticleSystem>()));
      system->SetActive(false);
    } else {
      batches.Set(key, system->GetNode()->GetOrAddComponent<PSBatchSoruce>());
      // The component may have been on the node before, so old offsets are dropped before new ones
      // come in.
      batches[key]->Reset();
    }
  }
}

}  // namespace kelm
