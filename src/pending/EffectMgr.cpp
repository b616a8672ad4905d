#include "world/presentation/EffectMgr.h"

namespace kelm {

Ref<Effect> EffectMgr::CreateEffect(const std::string&, float) { return nullptr; }

}  // namespace kelm
