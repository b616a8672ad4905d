/*
 * Creates no effects, so CreateEffect returns null.
 */
#include "world/presentation/EffectMgr.h"

namespace kelm {

// Has no object to return, so Fail must not come back; callers must not ask for the instance.
EffectMgr& EffectMgr::Inst() { Fail("there are no effects yet"); }
Ref<Effect> EffectMgr::CreateEffect(const std::string&, float, const Ref<SpriteL>&) { return nullptr; }
void EffectMgr::CreateEffect2(const std::string&, Vec3, float, const Ref<SpriteL>&) {}
void EffectMgr::RemoveEffect(const Ref<Effect>&) {}

}  // namespace kelm
