// Loads and closes the overlays (see UIprefabData.h), and keeps named nodes that outlive scenes.
#pragma once

#include <string>
#include "base/Ref.h"

namespace kelm {

class Node;
class UIprefabMgr;

namespace UIprefab {

inline constexpr char actionMenuPath[] = "UI/Prefab/commonui/UIactionMenu";
inline constexpr char useitemTipsPath[] = "UI/Prefab/commonui/UIuseItem";
inline constexpr char taskchangetipsPath[] = "UI/Prefab/commonui/TaskChange";
inline constexpr char gainitemtipsPath[] = "UI/Prefab/GainTips/GainItemTipsUI";
inline constexpr char gainexptipsPath[] = "UI/Prefab/GainTips/GainExpTipsUI";
inline constexpr char campFightComboPath[] = "UI/Prefab/Camp/ComboItem";
inline constexpr char emblemAnimationPath[] = "UI/Prefab/Emblem/EmblemAnimation";
// The holder of the pop-up that shows a change of the fight power.
inline constexpr char fightPowerHolder[] = "FightPower";

Ref<Node> root();
// The child of the root with that name, made at first use.
Ref<Node> get(const std::string& name);

// Asks for the overlays' templates, once unless `reload` is set.
void init(bool reload = false);
void LoadSceneFinished();

// At namespace scope, enlists the overlay of one of the paths above.
struct Entry {
  Entry(std::string_view path, UIprefabMgr& (*instance)(), void (*close)());
};

}  // namespace UIprefab

}  // namespace kelm
