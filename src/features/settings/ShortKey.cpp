/*
 * Keeps one table, shared by the whole process, from each action to its key codes, and tests those
 * codes against the input. The functions that use the table go through init, which fills in the
 * default keys on the first call. Rebinding compares whole key sets, so a key may be part of
 * several bindings as long as the sets differ.
 */
#include "features/settings/ShortKey.h"

#include <algorithm>

#include "base/Dict.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/platform/Input.h"

namespace kelm {
namespace {

using enum enumShortKey;

// NameOf gives these strings out as storage names. An action left out here would get no default
// key, and haskey and clearkey would pass it over.
constexpr std::pair<enumShortKey, const char*> kNames[] = {
    {none, "none"},
    {fz_roll, "fz_roll"},
    {ui_mail, "ui_mail"},
    {ui_pvp, "ui_pvp"},
    {ui_camp, "ui_camp"},
    {ui_sort, "ui_sort"},
    {ui_achieve, "ui_achieve"},
    {ui_task, "ui_task"},
    {ui_team, "ui_team"},
    {move_left, "move_left"},
    {ui_pack, "ui_pack"},
    {ui_player, "ui_player"},
    {move_right, "move_right"},
    {fz_mp, "fz_mp"},
    {ui_friend, "ui_friend"},
    {ui_union, "ui_union"},
    {fz_target, "fz_target"},
    {atkskill_4, "atkskill_4"},
    {atk_0, "atk_0"},
    {atkskill_1, "atkskill_1"},
    {atkskill_2, "atkskill_2"},
    {ui_map, "ui_map"},
    {ui_refine, "ui_refine"},
    {atkskill_5, "atkskill_5"},
    {atkskill_stone, "atkskill_stone"},
    {fz_hp, "fz_hp"},
    {ui_ride, "ui_ride"},
    {move_down, "move_down"},
    {ui_sale, "ui_sale"},
    {atkskill_3, "atkskill_3"},
    {ui_lifeSkill, "ui_lifeSkill"},
    {move_up, "move_up"},
    {ui_shop, "ui_shop"},
};

struct Table {
  List<enumShortKey> enums;
  Dict<enumShortKey, List<int>> keys;
};

// Built on the first call, so other static objects may use it at any point of start-up.
Table& Bindings() {
  static Table table;
  return table;
}

// The same keys, in any order.
bool SameKeys(const List<int>& bound, std::initializer_list<int> args) {
  // A binding holds no key twice, so equal counts and finding every bound key in args are enough:
  // {17, 49} matches {49, 17}.
  if (bound.Count() != static_cast<int>(args.size())) return false;
  return std::ranges::all_of(bound, [&](int key) { return std::ranges::find(args, key) != args.end(); });
}

template <class Test>
bool All(enumShortKey k, Test test) {
  const List<int>& bound = ShortKey::get(k);
  // all_of is true for an empty list, so without the first test an action stripped of its keys
  // would count as pressed all the time.
  return !bound.IsEmpty() && std::ranges::all_of(bound, [&](int key) { return test(static_cast<Key>(key)); });
}

}  // namespace

const List<enumShortKey>& ShortKey::init() {
  Table& table = Bindings();
  // A filled list marks the defaults as set, so later calls leave changed bindings alone.
  if (!table.enums.IsEmpty()) return table.enums;
  for (const auto& [action, name] : kNames) {
    table.enums.Add(action);
    table.keys.Set(action, {static_cast<int>(action)});
  }
  table.enums.Sort([](enumShortKey a, enumShortKey b) { return a < b; });
  return table.enums;
}

const List<int>& ShortKey::get(enumShortKey k) {
  init();
  return Bindings().keys[k];
}

enumShortKey ShortKey::set(enumShortKey k, bool cover, std::initializer_list<int> args) {
  init();
  // Has to come before the search: an empty list would match an action whose keys were cleared.
  if (args.size() == 0) return none;
  enumShortKey loser = k;
  if (!cover) {
    // The search includes k itself. On success this path returns k, which tells it apart from a
    // refusal.
    if (haskey(args)) return none;
  } else {
    loser = clearkey(args);
  }
  List<int> keys;
  for (const int key : args) {
    if (!keys.Contains(key)) keys.Add(key);
  }
  Bindings().keys[k] = std::move(keys);
  return loser;
}

enumShortKey ShortKey::set(enumShortKey k, std::initializer_list<int> args) { return set(k, false, args); }

bool ShortKey::haskey(std::initializer_list<int> args) {
  for (const enumShortKey action : init()) {
    if (SameKeys(get(action), args)) return true;
  }
  return false;
}

enumShortKey ShortKey::clearkey(std::initializer_list<int> args) {
  for (const enumShortKey action : init()) {
    if (!SameKeys(get(action), args)) continue;
    Bindings().keys[action].Clear();
    return action;
  }
  return none;
}

int ShortKey::indexOf(const List<int>& list, int o) { return list.IndexOf(o); }

std::string ShortKey::getstr(enumShortKey k) {
  List<std::string> codes;
  for (const int key : get(k)) codes.Add(ToText(key));
  return Join(codes, ",");
}

std::string ShortKey::NameOf(enumShortKey k) {
  for (const auto& [action, name] : kNames) {
    if (action == k) return name;
  }
  return ToText(static_cast<int>(k));
}

bool ShortKey::iskeyDown(enumShortKey k) { return All(k, Input::KeyDown); }

bool ShortKey::isKey(enumShortKey k) { return All(k, Input::KeyHeld); }

bool ShortKey::isKeyUp(enumShortKey k) { return All(k, Input::KeyUp); }

}  // namespace kelm
