// The ways of gathering.
#pragma once

namespace kelm {

enum class CollectSkillType { Medicinal = 1, Mining, Fishing, Peeling, Count };

}  // namespace kelm
