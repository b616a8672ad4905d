/*
 * Hands out pooled effects and ages them. The CreateEffect variants take an effect, set its layer
 * and place, and then let Effect::Create start the load. Update steps the effects in `m_ui` and
 * removes each one whose duration has run out, whether by time or by a lost link.
 */
#include "world/presentation/EffectMgr.h"

#include "world/presentation/GameSpriteModule.h"

namespace kelm {

constexpr float kShortestLife = 0.0001f;

EffectMgr::EffectMgr() {
  // Keeps GameSpriteModule::CameraUpdate from calling this pool, which has work only in Update.
  state.remove(GameSpriteModule::CAMERA_UPDATE);
  GameSpriteModule::Inst().Add(this);
}

EffectMgr& EffectMgr::Inst() {
  // Never destroyed, like the other managers.
  static EffectMgr* const inst = new EffectMgr;
  return *inst;
}

Ref<Effect> EffectMgr::creatUILayer(int layer) {
  const Ref<Effect> effect = CreatUI();
  effect->set_layer(layer);
  return effect;
}

Ref<Effect> EffectMgr::CreateEffect(const std::string& path, float duration, const Ref<SpriteL>& parent) {
  return CreateEffect(path, kZero, duration, parent);
}

Ref<Effect> EffectMgr::CreateEffect(const std::string& path, Vec3 pos, float duration, const Ref<SpriteL>& parent) {
  // The layer is set anew each time, as a reused effect may come from a window.
  const Ref<Effect> effect = creatUILayer(LayerStatic::layerActor);
  effect->set_pos(pos);
  effect->Create(path, duration, parent);
  return effect;
}

void EffectMgr::CreateEffect2(const std::string& path, Vec3 pos, float duration, const Ref<SpriteL>& parent) {
  if (!path.empty()) CreateEffect(path, pos, duration, parent);
}

Ref<Effect> EffectMgr::CreateEffectUI(const std::string& path, Vec3 pos, float duration) {
  const Ref<Effect> effect = CreateEffect(path, pos, duration);
  // Must follow CreateEffect, which has just put the effect on `layerActor`.
  effect->set_layer(LayerStatic::UI);
  effect->unloadDestroyRes = true;
  return effect;
}

Ref<Effect> EffectMgr::CreatById(uint64_t id, const std::string& path, float duration, const Ref<SpriteL>& parent) {
  // Asked before Creat, after which the id would be found in either case. An effect that was there
  // already keeps its layer.
  const bool isNew = !Get(id);
  const Ref<Effect> effect = Creat(id);
  // Its last life may have been in a window.
  if (isNew) effect->set_layer(LayerStatic::layerActor);
  effect->Create(path, duration, parent);
  return effect;
}

void EffectMgr::RemoveEffect(const Ref<Effect>& effect) { RemoveUI(effect); }

bool EffectMgr::isPool(const Ref<Effect>& effect) { return !effect || effect->_isinPool; }

void EffectMgr::Update() {
  // Runs backwards, so that removing the current entry does not shift those still to come. If the
  // list shrinks from 5 to 2 during the step at index 4, indices 3 and 2 give an empty handle and
  // are skipped.
  for (int index = CountUI() - 1; index >= 0; --index) {
    // Ending one effect may end others.
    const Ref<Effect> effect = static_cast<Effect*>(m_ui.GetOr(index).Get());
    if (!effect) continue;
    Guarded("an effect's step", [&] { effect->Update(); });
    // Written so that a duration that is not a number ends as well.
    if (effect && !(effect->GetDuration() >= kShortestLife)) RemoveEffect(effect);
  }
}

}  // namespace kelm
