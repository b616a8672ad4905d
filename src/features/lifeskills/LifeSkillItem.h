// One life skill of the player as the server keeps it: its kind and type, its level and what it has gathered toward
// the next one.
#pragma once

#include "base/Object.h"

namespace kelm {

// The kinds of life skill. Forging is a kind of making that the windows show apart.
enum class LifeSkilType { None = 0, Collect = 1, Make = 2, Foring = 3 };

enum class MakeSkillType { Foring = 1, Sewing, Metallurgy, Cooking, Pharmacy, Count };

// The counted actions: a making keeps its type, a gathering is shifted past the five makings.
enum class LifeSkillCountType {
  Foring = 1,
  Sewing,
  Metallurgy,
  Cooking,
  Pharmacy,
  Medicinal,
  Mining,
  Fishing,
  Peeling,
  Count
};

class LifeSkillItem : public Object {
 public:
  LifeSkilType skillType = LifeSkilType::Collect;
  int skillDetailType = 0;  // the gathering or making type
  int level = 0;
  int proficiency = 0;

  // What the current level asks for, from the gathering levels' rows; 0 without a row. Only gatherings have it.
  int exp() const;
};

}  // namespace kelm
