// UIUtility's colours for the names over actors' heads.
#pragma once

#include <cstdint>

#include "base/Color.h"
#include "base/Ptr.h"
#include "base/Ref.h"

namespace kelm {

class Actor;
class NPCProperty;

namespace UIUtility {

inline constexpr Color kNeutralName = Color::FromBytes(141, 180, 226);
inline constexpr Color kHostileName = kRed;
inline constexpr Color kFriendlyName = Color::FromBytes(0, 204, 0);

// In a guild battle, friendly or hostile by the guild of that NPC's actor; anywhere else NameColorByCamp.
Color GetNPCNameColor(const Ptr<NPCProperty>& npc);
// NameColorByLevel for an enemy of the main player, and otherwise friendly.
Color GetMonsterNameColor(const Ref<Actor>& monster);
// NameColorByKills of that player.
Color GetRemotePlayerNameColor(const Ref<Actor>& player);

Color NameColorByCamp(uint32_t playerCamp, uint32_t npcCamp);
Color NameColorByLevel(int levelsAbovePlayer);
Color NameColorByKills(uint32_t pkKillingValue, int pkModeId);

}  // namespace UIUtility
}  // namespace kelm
