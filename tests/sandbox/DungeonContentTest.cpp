// The sandbox's dungeons and field bosses, read over the whole content: each dungeon is one place with a look, bosses
// and monsters of its own, named alike wherever a window lists it; each field boss is one creature under one name,
// standing where its window, the map and the main screen send the player.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/InstanceGoal.h"
#include "config/tables/Activity.h"
#include "config/tables/Area.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Mapboss.h"
#include "config/tables/Monster.h"
#include "config/tables/Team.h"
#include "features/activities/windows/TeamInstanceUI.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "sandbox/server/PackedContent.h"
#include "tests/support/Folders.h"
#include "tests/support/Tables.h"

namespace kelm {
namespace {

constexpr int kField = 100002;
constexpr int kWalkedInto = 1;      // the way of entering of a dungeon with a door in the world
constexpr int kDungeonTargets = 1;  // the category of the team's targets
constexpr int kFieldBossTargets = 2;

struct Dungeon {
  Row<DuplicateGroupConfig> group;
  List<Row<DuplicateDuplicateConfig>> instances;
};

class DungeonContent : public testing::Test {
 protected:
  // The dungeons as the guide, the Dungeons window and the activity window list them: from one list.
  DungeonContent() {
    LoadSandboxTables();
    for (const auto& listed : InstanceMgr::Inst().InstanceGroupLibrary()->getDungeonList(0)) {
      const auto group = listed->config();
      if (!group) continue;
      Dungeon& dungeon = dungeons.emplace_back(Dungeon{.group = group});
      for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
        if (row->groupID == group->id) dungeon.instances.Add(row);
      }
    }
  }

  // The dressing of a map's description: what stands on its ground.
  static std::string PropsOf(const std::string& resource) {
    std::ifstream file(SourceFolder() / "sandbox/content/Maps" / (resource + ".map"));
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    const size_t begin = all.find("<node name=\"props\">");
    const size_t end = begin == std::string::npos ? begin : all.find("\n    </node>", begin);
    return begin == std::string::npos ? std::string() : all.substr(begin, end - begin);
  }

  std::vector<Dungeon> dungeons;
};

TEST_F(DungeonContent, EachDungeonIsAPlaceOfItsOwnLookUnderOneName) {
  ASSERT_GE(dungeons.size(), 8u);
  std::map<int, std::string> mapOwners;
  std::map<std::string, std::string> looks;
  for (const Dungeon& dungeon : dungeons) {
    const std::string& name = dungeon.group->name;
    ASSERT_FALSE(dungeon.instances.IsEmpty()) << name;
    for (const auto& instance : dungeon.instances) {
      EXPECT_TRUE(instance->duplicateName.starts_with(name) || name == "The Ladder")
          << instance->duplicateName << " in " << name;
      const auto map = ConfigMgr::GetMapMapCfg(instance->sceneResource);
      ASSERT_TRUE(map) << instance->duplicateName;
      const auto [owner, first] = mapOwners.emplace(instance->sceneResource, name);
      EXPECT_EQ(owner->second, name) << map->mapName << " is the map of both";
      if (!first) continue;
      const std::string props = PropsOf(map->mapResources);
      EXPECT_FALSE(props.empty()) << map->mapResources << " has nothing on its ground";
      const auto [look, fresh] = looks.emplace(props, name);
      EXPECT_TRUE(fresh) << name << " looks exactly as " << look->second;
    }
  }
}

// A dungeon's place is its own: the newcomer trial, the arenas and the events, which no list offers, stand on none, so
// that none of them is taken for a dungeon.
TEST_F(DungeonContent, NoInstanceOutsideTheDungeonsStandsOnTheMapOfOne) {
  std::map<int, std::string> dungeonMaps;
  std::set<int> listed;
  for (const Dungeon& dungeon : dungeons) {
    listed.insert(dungeon.group->id);
    for (const auto& instance : dungeon.instances) dungeonMaps.emplace(instance->sceneResource, dungeon.group->name);
  }
  for (const auto& instance : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (listed.contains(instance->groupID)) continue;
    const auto map = dungeonMaps.find(instance->sceneResource);
    EXPECT_TRUE(map == dungeonMaps.end()) << instance->duplicateName << " stands in " << map->second;
  }
}

// Every dungeon that any list offers is in the one list of dungeons: the team's targets, the activity window's team
// instance and the calendar's events name none besides; a dungeon walked into has a door in the world to walk to.
TEST_F(DungeonContent, EveryDungeonThatAListOffersIsInTheOneList) {
  std::set<int> listed;
  for (const Dungeon& dungeon : dungeons) listed.insert(dungeon.group->id);
  ASSERT_TRUE(listed.contains(7200301) && listed.contains(7300301) && listed.contains(150270000))
      << "the barrow, the mine and the mill, walked into, entered alone and gone into together";
  const auto groupOf = [](int instance) {
    const auto row = ConfigMgr::GetDuplicateDuplicateCfg(instance);
    return row ? row->groupID : 0;
  };
  for (const auto& target : ConfigMgr::Inst().TeamTeam.configs()) {
    if (target->duplicateId != 0) EXPECT_TRUE(listed.contains(groupOf(target->duplicateId))) << target->SObjectName;
  }
  EXPECT_TRUE(listed.contains(TeamInstanceUI::kTeamGroup)) << "the activity window's team instance";
  for (const auto& event : ConfigMgr::Inst().ActivityDaily.configs()) {
    if (ConfigMgr::GetDuplicateGroupCfg(event->typeArgs))
      EXPECT_TRUE(listed.contains(event->typeArgs)) << event->activeName;
  }
  for (const Dungeon& dungeon : dungeons) {
    if (dungeon.group->uiEnterType != kWalkedInto) continue;
    for (const auto& instance : dungeon.instances) {
      bool door = false;
      for (const auto& area : Split(instance->trigEntry, ',')) {
        const auto row = ConfigMgr::GetAreaAreaCfg(ParseInt(Trim(area)).value_or(0));
        door = door || (row && ConfigMgr::GetMapMapCfg(row->belongToSceneID) &&
                        ConfigMgr::GetMapMapCfg(row->belongToSceneID)->mapInitScript != "DuplicateScene");
      }
      EXPECT_TRUE(door) << instance->duplicateName << " is walked into, but has no door to walk to";
    }
  }
}

TEST_F(DungeonContent, EachDungeonHasBossesAndMonstersOfItsOwn) {
  std::map<int, std::string> bossOwners;
  for (const Dungeon& dungeon : dungeons) {
    const std::string& name = dungeon.group->name;
    for (const auto& instance : dungeon.instances) {
      List<int> bosses = InstanceGoal::BossesToDefeat(*instance);
      for (const int shown : InstanceGoal::ShownBosses(*instance)) {
        if (!bosses.Contains(shown)) bosses.Add(shown);
      }
      // The Spire's floors hold rats alone.
      if (dungeon.group->groupType != 61) EXPECT_FALSE(bosses.IsEmpty()) << instance->duplicateName;
      for (const int boss : bosses) {
        const auto monster = ConfigMgr::GetMonsterMonsterCfg(boss);
        ASSERT_TRUE(monster) << boss << " in " << instance->duplicateName;
        EXPECT_EQ(monster->belongToSceneID, instance->sceneResource) << monster->monsterName << " of " << name;
        const auto [owner, _] = bossOwners.emplace(boss, name);
        EXPECT_EQ(owner->second, name) << monster->monsterName << " is the boss of both";
      }
      // The waves before the bosses: a common monster that lives on the dungeon's map alone.
      bool hasMonsters = false;
      for (const auto& monster : ConfigMgr::Inst().MonsterMonster.configs()) {
        hasMonsters = hasMonsters || (monster->belongToSceneID == instance->sceneResource && monster->parentType == 1 &&
                                      monster->monsterType == 1 && !bosses.Contains(monster->monsterID));
      }
      EXPECT_TRUE(hasMonsters) << instance->duplicateName << " has no monsters of its own";
    }
  }
}

// Every instance shows its goal in the panel beside the time left, and a goal of bosses names those that its boss
// window shows, which are those that the run is cleared by. The cloud train's waves and the guild war's battle have
// panels of their own.
TEST_F(DungeonContent, EveryInstanceShowsItsGoalAndNamesItsBosses) {
  constexpr int kCloudTrain = 81;
  constexpr int kGuildWar = 84;
  const std::set<char> shownGoals{'1', '2', '3', '4', '6'};
  for (const auto& instance : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (instance->duplicateType == kCloudTrain || instance->duplicateType == kGuildWar) continue;
    const std::string& goal = instance->duplicateConditionType;
    if (goal.empty() || !shownGoals.contains(goal[0])) {
      ADD_FAILURE() << instance->duplicateName << " shows no goal";
      continue;
    }
    if (goal[0] != '1') continue;
    const List<int> named = InstanceGoal::NamedBosses(*instance);
    EXPECT_FALSE(named.IsEmpty()) << instance->duplicateName;
    for (const int boss : InstanceGoal::ShownBosses(*instance)) {
      EXPECT_TRUE(named.Contains(boss)) << boss << " of " << instance->duplicateName << " is not in its goal";
    }
  }
}

// The dungeon's page sets the fight power it is meant for beside its level, green once the player has it: every run
// of a listed dungeon names one, or the page reads "Power 0".
TEST_F(DungeonContent, EveryDungeonRunNamesThePowerItIsMeantFor) {
  for (const Dungeon& dungeon : dungeons) {
    for (const auto& instance : dungeon.instances) EXPECT_GT(instance->recommendPower, 0) << instance->duplicateName;
  }
}

// What a dungeon leaves is said once: every run of a listed dungeon names its spoils, the ones its Rewards row shows
// and a win gives, and the list's line under the dungeon names each of them.
TEST_F(DungeonContent, EveryDungeonNamesWhatItsRunsLeaveAndItsLineSaysSo) {
  for (const Dungeon& dungeon : dungeons) {
    const std::string line = ToLower(dungeon.group->dropDesc);
    for (const auto& instance : dungeon.instances) {
      const auto spoils = Split(instance->itemsShow, ',', EmptyPieces::Drop);
      EXPECT_FALSE(spoils.empty()) << instance->duplicateName << " names no spoils";
      for (const std::string& piece : spoils) {
        const auto item = ConfigMgr::GetItemItemCfg(ParseInt(piece).value_or(0));
        ASSERT_TRUE(item) << piece << " of " << instance->duplicateName;
        for (const std::string& word : Split(ToLower(item->name), ' ', EmptyPieces::Drop)) {
          EXPECT_NE(line.find(word), std::string::npos)
              << dungeon.group->name << "'s line \"" << dungeon.group->dropDesc << "\" does not name " << item->name;
        }
      }
    }
  }
}

// A dungeon for going down together, in rooms or as a team, is a target of the team under its own name, and its row
// names that target; it asks for two or more, so that the question put to a player without a team says how many go
// in.
TEST_F(DungeonContent, EachDungeonForATeamIsATargetUnderItsNameForTwoOrMore) {
  for (const Dungeon& dungeon : dungeons) {
    const auto& first = dungeon.instances.First();
    if (dungeon.group->uiEnterType != 3) continue;
    for (const auto& instance : dungeon.instances) {
      EXPECT_GE(instance->playerAmountLowerLimit, 2) << instance->duplicateName;
      EXPECT_GE(instance->playerAmountTopLimit, instance->playerAmountLowerLimit) << instance->duplicateName;
    }
    const auto target = ConfigMgr::GetTeamTeamCfg(first->TeamObjectID);
    ASSERT_TRUE(target) << dungeon.group->name << " names no target";
    EXPECT_EQ(target->FObjectNameID, kDungeonTargets) << dungeon.group->name;
    EXPECT_EQ(target->duplicateId, first->duplicateID) << dungeon.group->name;
    EXPECT_EQ(target->SObjectName, dungeon.group->name);
  }
  // And no target names a dungeon that is not there.
  for (const auto& target : ConfigMgr::Inst().TeamTeam.configs()) {
    if (target->duplicateId != 0)
      EXPECT_TRUE(ConfigMgr::GetDuplicateDuplicateCfg(target->duplicateId)) << target->SObjectName;
  }
}

// Each field boss stands once on the vale's map, marked there, where the server keeps it and its window sends the
// player, and the team's field-boss targets are these bosses by the same names.
TEST_F(DungeonContent, EachFieldBossStandsOnceUnderOneName) {
  const PackedContent::Map field = PackedContent::ReadMap(kField);
  std::set<std::string> bosses;
  for (const auto& listed : ConfigMgr::Inst().MapbossBosslist.configs()) {
    const auto monster = ConfigMgr::GetMonsterMonsterCfg(listed->monsterid);
    ASSERT_TRUE(monster) << listed->monsterid;
    bosses.insert(monster->monsterName);
    EXPECT_EQ(monster->belongToSceneID, kField) << monster->monsterName;
    EXPECT_EQ(monster->isMinimapHide, 0) << monster->monsterName << " is left off the map";
    const int placed = static_cast<int>(
        field.monsters.Where([&](const auto& placement) { return placement.id == listed->monsterid; }).Count());
    EXPECT_EQ(placed, 1) << monster->monsterName << " stands in " << placed << " places";
    bool shown = false;
    for (const auto& row : ConfigMgr::Inst().MapbossMapbossshow.configs())
      shown = shown || row->monsterid == listed->monsterid;
    EXPECT_TRUE(shown) << monster->monsterName << " has no boss window";
  }
  std::set<std::string> targets;
  for (const auto& target : ConfigMgr::Inst().TeamTeam.configs()) {
    if (target->FObjectNameID == kFieldBossTargets && target->SObjectNameID != 0) targets.insert(target->SObjectName);
  }
  EXPECT_EQ(targets, bosses);
}

}  // namespace
}  // namespace kelm
