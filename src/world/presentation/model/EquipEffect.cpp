/*
 * Turns a refinement level into an effect path and shows that effect under a node. The paths are
 * read from the equipment effect table on first use and kept in a static for both lookups.
 * addEffect takes any path, so a caller may pass a looked-up one straight on, even an empty one.
 */
#include "world/presentation/model/EquipEffect.h"

#include "base/Dict.h"
#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "resources/loaders/CommonLoaderScript.h"

namespace kelm {
namespace {

constexpr int kWeaponPosition = 1;
constexpr int kClothPosition = 2;
constexpr std::string_view kRootWeapon = "Effect/stone/Weapon_order/";
constexpr std::string_view kRootCloth = "Effect/stone/Cleothing_order/";

// Keyed, not indexed, because the levels and professions that are asked for come from the server.
struct Paths {
  Dict<int64_t, std::string> cloth;
  Dict<int64_t, Dict<int64_t, std::string>> weapon;
};

// An empty name stays empty, so that it reads as no effect and not as the bare folder.
std::string Under(std::string_view root, const std::string& name) {
  return name.empty() ? "" : std::string(root) + name;
}

const Paths& KnownPaths() {
  static Paths paths;
  // Filled once there are cloth rows; until then each call reads the table again.
  if (!paths.cloth.IsEmpty()) return paths;
  for (const auto& row : ConfigMgr::Inst().EquipEffects.configs()) {
    if (row->position == kClothPosition) paths.cloth.Set(row->refineLv, Under(kRootCloth, row->effect));
    if (row->position != kWeaponPosition) continue;
    if (!paths.weapon.Contains(row->profession)) paths.weapon.Set(row->profession, {});
    paths.weapon[row->profession].Set(row->refineLv, Under(kRootWeapon, row->effect));
  }
  return paths;
}

}  // namespace

std::string EquipEffect::getEfxWeapon(int64_t level, int64_t profession) {
  const auto& weapon = KnownPaths().weapon;
  // An unknown profession gives an empty path instead of indexing a missing entry.
  return weapon.Contains(profession) ? weapon[profession].GetOr(level) : "";
}

std::string EquipEffect::getEfxCloth(int64_t level, int64_t) { return KnownPaths().cloth.GetOr(level); }

void EquipEffect::addEffect(const Ref<Node>& node, const std::string& path) {
  // Nothing to show and nothing shown before, so no loader is added to the node.
  if (path.empty() && !node->GetComponent<CommonLoaderScript>()) return;
  node->GetOrAddComponent<CommonLoaderScript>()->Load(path);
}

}  // namespace kelm
