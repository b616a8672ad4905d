// How the playing role grows: experience, and the levels that it reaches. Each change is told to the client as the
// server would: a notice of the gain, the role's new attributes, and at each new level a level-up.
//
//   SandboxProgress::GainExperience(server, 40);
#pragma once

#include <cstdint>

namespace kelm {

class SandboxServer;

class SandboxProgress {
 public:
  // A new role's health and mana, which each level raises by a little.
  static constexpr uint32_t kBirthHealth = 500;
  static constexpr uint32_t kBirthMana = 200;

  // Experience for a kill, a task or a gift. Past the experience of its level the role rises, as often as it has
  // enough, and stops at the last level of the experience table.
  static void GainExperience(SandboxServer& server, uint32_t amount);
  // What a monster of that row gives for its kill: the row's own figure, else a little for each of its levels.
  static uint32_t ExperienceOfMonster(int configId);
  // What fills a level's bar; 0 for the last level, which has no row.
  static uint32_t ExperienceOfLevel(uint32_t level);
  // The free attribute points that reaching a level gives a calling.
  static uint32_t PointsOfLevel(uint32_t profession, uint32_t level);
  // The max health and mana that a role of that level has of its own, before what it wears or the title it wears
  // for its attributes adds; every calling alike.
  static uint32_t OwnHealth(uint32_t level);
  static uint32_t OwnMana(uint32_t level);
};

}  // namespace kelm
