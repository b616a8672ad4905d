// What a floating number or word stands for. "self" is what befalls the main player.
#pragma once

namespace kelm {

enum class enumDamageType {
  damage,
  cirtDamage,
  selfDamaged,
  selfCirtDamaged,
  hure,  // healing
  mp,
  noHit,
  selfNoHited,
  selfShief,  // absorbed by a shield
  Shief,
  selfImmune,
  immune,
  rallhurt,  // thrown back at the attacker
  selfrallhurt,
  invincible,
  block,
};

}  // namespace kelm
