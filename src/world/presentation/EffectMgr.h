// Makes and recycles the effects of the scene.
#pragma once

#include <string>
#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class Effect;

class EffectMgr : public ISingleton<EffectMgr> {
 public:
  Ref<Effect> CreateEffect(const std::string& path, float seconds);
};

}  // namespace kelm
