#include "world/presentation/EffectMgr.h"

namespace kelm {

EffectMgr& EffectMgr::Inst() { Fail("there are no effects yet"); }
Ref<Effect> EffectMgr::CreateEffect(const std::string&, float, const Ref<SpriteL>&) { return nullptr; }

}  // namespace kelm
