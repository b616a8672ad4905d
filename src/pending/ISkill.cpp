#include "combat/skills/ISkill.h"

namespace kelm {

void ISkill::Dispose() {}

}  // namespace kelm
