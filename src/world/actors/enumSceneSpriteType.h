// The kinds of actor.
#pragma once

namespace kelm {

enum class enumSceneSpriteType {
  PLAYER,  // the main player
  REMOTEPLAYER,
  MONSTER,
  NPC,
  PET,
  PLAYER_PET,
  ESCORTActor,
  SUMMON,
  NORMALTHINGS,  // what can be collected
  DROPTHINGS,
  Count,
  None = 999,
};

}  // namespace kelm
