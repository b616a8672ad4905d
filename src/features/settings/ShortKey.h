// Which key does what.
#pragma once

#include <initializer_list>
#include <string>

#include "base/List.h"

namespace kelm {

// Each value is also the code of the action's default key.
enum class enumShortKey {
  none = 0,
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

// The table from each action to its keys, which all have to match. Every action starts on its own key.
namespace ShortKey {

// Every action, in ascending order of value.
const List<enumShortKey>& init();
const List<int>& get(enumShortKey k);
// Binds `args` to k, each key once, and gives the action that lost them, or none. Without `cover` keys that another
// action holds already are refused, and so is an empty list; both give none.
enumShortKey set(enumShortKey k, bool cover, std::initializer_list<int> args);
enumShortKey set(enumShortKey k, std::initializer_list<int> args);
// Whether some action holds exactly these keys, in any order; clearkey takes them from the first such action.
bool haskey(std::initializer_list<int> args);
enumShortKey clearkey(std::initializer_list<int> args);
int indexOf(const List<int>& list, int o);
// The codes, joined by ",".
std::string getstr(enumShortKey k);
// The action's name, under which its key is stored.
std::string NameOf(enumShortKey k);

// Whether the action's key went down in this frame, is held, or went up in this frame.
bool iskeyDown(enumShortKey k);
bool isKey(enumShortKey k);
bool isKeyUp(enumShortKey k);

}  // namespace ShortKey

}  // namespace kelm
