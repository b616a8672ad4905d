// What the client knows of the guild battle.
#pragma once

namespace kelm {

class GuildBattleData {
 public:
  // Whether NPCs offer the guild battle in their dialogue.
  static bool GuildBattleDialogShowFlag();
};

}  // namespace kelm
