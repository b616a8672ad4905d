/*
 * Keeps track of which renderers of an actor glow, so that a glow can be changed or removed
 * without searching the models again. The setters move a glow to a new model, updateAll changes
 * the levels on the renderers already held, and reset clears the glow before letting them go.
 */
#include "world/presentation/model/EquipEffectRender.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "world/presentation/EquipGlow.h"

namespace kelm {
namespace {

constexpr uint32_t kNoGlow = 0;

// The weapons' glow types follow the bodies'.
uint32_t WeaponType(uint32_t level) {
  constexpr uint32_t kBodyTypes = 16;
  // Level 3 becomes type 19, while level 0 stays 0 and does not turn into type 16.
  return level == kNoGlow ? kNoGlow : kBodyTypes + level;
}

void Glow(const Ref<Renderer>& renderer, uint32_t type) {
  if (renderer) EquipGlow::affect(renderer, static_cast<int>(type));
}

template <class Kind>
void MoveGlow(Ref<Renderer>& glowing, const Ref<Node>& model, uint32_t type) {
  const Ref<Renderer> next = model ? model->GetComponentInChildren<Kind>(Inactive::Include) : nullptr;
  // The old renderer loses its glow only if it is really being replaced. A null model therefore
  // just removes the glow.
  if (next != glowing) Glow(glowing, kNoGlow);
  glowing = next;
  Glow(glowing, type);
}

}  // namespace

void EquipEffectRender::setBody(const Ref<Node>& model, uint32_t level) {
  MoveGlow<SkinnedMeshRenderer>(body, model, level);
}

void EquipEffectRender::setweaponL(const Ref<Node>& model, uint32_t level) {
  MoveGlow<MeshRenderer>(weaponl, model, WeaponType(level));
}

void EquipEffectRender::setweaponR(const Ref<Node>& model, uint32_t level) {
  MoveGlow<MeshRenderer>(weaponr, model, WeaponType(level));
}

void EquipEffectRender::updateAll(uint32_t bodyLevel, uint32_t weaponLevel) {
  Glow(body, bodyLevel);
  Glow(weaponl, WeaponType(weaponLevel));
  Glow(weaponr, WeaponType(weaponLevel));
}

void EquipEffectRender::reset() {
  // Must come before the references are dropped, as afterwards the renderers could no longer be
  // reached.
  updateAll(kNoGlow, kNoGlow);
  *this = {};
}

}  // namespace kelm
