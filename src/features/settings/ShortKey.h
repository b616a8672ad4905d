// Which key does what.
#pragma once

namespace kelm {

// Each value is also the code of the action's default key.
enum class enumShortKey {
  fz_roll = 32,
  ui_mail = 49,
  ui_pvp,
  ui_camp,
  ui_sort,
  ui_achieve,
  ui_task,
  ui_team,
  move_left = 97,
  ui_pack,
  ui_player,
  move_right,
  fz_mp,
  ui_friend,
  ui_union,
  fz_target,
  atkskill_4,
  atk_0,
  atkskill_1,
  atkskill_2,
  ui_map,
  ui_refine,
  atkskill_5,
  atkskill_stone,
  fz_hp,
  ui_ride,
  move_down,
  ui_sale,
  atkskill_3,
  ui_lifeSkill,
  move_up,
  ui_shop = 121,
};

namespace ShortKey {

// Whether the action's key went down in this frame, is held, or went up in this frame.
bool iskeyDown(enumShortKey k);
bool isKey(enumShortKey k);
bool isKeyUp(enumShortKey k);

}  // namespace ShortKey

}  // namespace kelm
