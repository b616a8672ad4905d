// The header of the collect and make pages: the skill's icon, the player's level and name in it, and the proficiency
// toward the next level as a label and a bar.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class LifeSkillDetailsUI : public Component {
 public:
  // The width of a full proficiency bar.
  static constexpr int kMaxProficiency = 598;
  static constexpr int kCollect = 1;

  // A main type of 1 shows a gathering type, any other a making type. The profession is not read.
  void ShowDetails(int mainType, int currentType, int prof);

  Ref<Sprite> pic;
  Ref<sp2dUILabel> levelName;
  Ref<sp2dUILabel> levelLabel;
  Ref<sp2dUILabel> proficiency;
  Ref<Sprite> proficiencyBar;
};

}  // namespace kelm
