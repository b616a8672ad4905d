/*
 * Picks the colour of the name over an NPC, a monster or another player. The functions that take
 * an actor or its properties gather camps, guilds, levels or kills from the managers, and the
 * NameColorBy functions turn those plain values into a colour without any shared state.
 */
#include "ui/widgets/utility/NameColors.h"

#include "combat/GameHelper.h"
#include "features/camp/CampMgr.h"
#include "features/instances/InstanceMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

constexpr Color kWarningName = Color::FromBytes(255, 204, 0);
constexpr int kPkModeThatCountsKills = 3;
constexpr uint32_t kKillsOfAnOutlaw = 3;

struct LevelBand {
  int from;
  Color color;
};

// Sorted from the highest bound down, since the first band reached wins. A monster 12 levels above
// the player falls in the band from 10, an equal one is white, one 7 below has the friendly
// colour, and one 25 below matches none and gets kHarmlessName.
constexpr LevelBand kLevelBands[] = {
    {20, UIUtility::kHostileName},   {10, Color::FromBytes(226, 107, 10)},   {5, kWarningName}, {-5, kWhite},
    {-10, UIUtility::kFriendlyName}, {-20, Color::FromBytes(196, 215, 155)},
};
constexpr Color kHarmlessName = Color::FromBytes(191, 191, 191);

bool IsCamp(uint32_t camp) { return camp == 1 || camp == 2; }

}  // namespace

Color UIUtility::GetNPCNameColor(const Ptr<NPCProperty>& npc) {
  if (!InstanceMgr::Inst().IsGuildCombatInstance()) return NameColorByCamp(CampMgr::Inst().CampID(), npc->campID());
  const Ref<NPC> actor = ActorMgr::Inst().GetNPCbyId(npc->configId);
  // The actor's guild comes first; the given properties serve when the NPC has no actor.
  const uint32_t guild = actor ? actor->GetProperty()->unionID() : npc->unionID();
  return guild == GameData::playerProperty()->unionID() ? kFriendlyName : kHostileName;
}

Color UIUtility::GetMonsterNameColor(const Ref<Actor>& monster) {
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  if (GameHelper::Relation(player, monster) != GameHelper::RelationType::Enemy) return kFriendlyName;
  // The difference is made an int so that a weaker monster counts as negative: level 30 against a
  // player of 40 gives -10.
  return NameColorByLevel(static_cast<int>(monster->GetProperty()->level() - player->GetProperty()->level()));
}

Color UIUtility::GetRemotePlayerNameColor(const Ref<Actor>& player) {
  return NameColorByKills(player->GetProperty()->pkKillingValue, player->GetProperty()->pkModeId);
}

Color UIUtility::NameColorByCamp(uint32_t playerCamp, uint32_t npcCamp) {
  // A side that belongs to neither camp makes the pair neutral, even if both numbers are equal.
  if (!IsCamp(playerCamp) || !IsCamp(npcCamp)) return kNeutralName;
  return playerCamp == npcCamp ? kFriendlyName : kHostileName;
}

Color UIUtility::NameColorByLevel(int levelsAbovePlayer) {
  for (const LevelBand& band : kLevelBands) {
    if (levelsAbovePlayer >= band.from) return band.color;
  }
  return kHarmlessName;
}

Color UIUtility::NameColorByKills(uint32_t pkKillingValue, int pkModeId) {
  // Kills show only in the one mode that counts them: there 1 or 2 give the warning colour, and 3
  // or more the hostile one.
  if (pkKillingValue == 0 || pkModeId != kPkModeThatCountsKills) return kWhite;
  return pkKillingValue >= kKillsOfAnOutlaw ? kHostileName : kWarningName;
}

}  // namespace kelm
