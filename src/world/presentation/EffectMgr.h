// The pool of all effects. It ages them, and takes back those whose time is up: their handles then test false.
#pragma once

#include "world/presentation/Effect.h"
#include "world/presentation/GameSpritePool.h"

namespace kelm {

class EffectMgr : public GameSpritePoolMgr<Effect> {
 public:
  static EffectMgr& Inst();

  // Durations are seconds, or Effect::kUntilRemoved. With no parent, a position is one of the world.
  Ref<Effect> CreateEffect(const std::string& path, float duration, const Ref<SpriteL>& parent = nullptr);
  Ref<Effect> CreateEffect(const std::string& path, Vec3 pos, float duration, const Ref<SpriteL>& parent = nullptr);
  // Does nothing for an empty path.
  void CreateEffect2(const std::string& path, Vec3 pos, float duration, const Ref<SpriteL>& parent = nullptr);
  Ref<Effect> CreateEffectUI(const std::string& path, Vec3 pos, float duration);
  // Such an effect does not age. It ends with `Remove(id)`.
  Ref<Effect> CreatById(uint64_t id, const std::string& path, float duration, const Ref<SpriteL>& parent = nullptr);
  Ref<Effect> creatUILayer(int layer);

  // An effect that has ended already is fine.
  void RemoveEffect(const Ref<Effect>& effect);
  // Whether the effect has ended.
  static bool isPool(const Ref<Effect>& effect);

  void Update() override;

 private:
  EffectMgr();
};

}  // namespace kelm
