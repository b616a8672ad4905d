// The sandbox's dungeons and field bosses, read over the whole content: each dungeon is one place with a look, bosses
// and monsters of its own, named alike wherever a window lists it; each field boss is one creature under one name,
// standing where its window, the map and the main screen send the player.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "config/ConfigMgr.h"
#include "config/lookups/InstanceGoal.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "config/tables/Mapboss.h"
#include "config/tables/Monster.h"
#include "config/tables/Team.h"
#include "sandbox/server/PackedContent.h"
#include "tests/support/Folders.h"
#include "tests/support/Tables.h"

namespace kelm {
namespace {

// The lists that show dungeons: the Guide (walked into), the Dungeons window (alone, and together) and the activity
// window's team instance.
constexpr int kListedEnterTypes[] = {1, 2, 3, 4};
constexpr int kField = 100002;
constexpr int kDungeonTargets = 1;  // the category of the team's targets
constexpr int kFieldBossTargets = 2;

struct Dungeon {
  Row<DuplicateGroupConfig> group;
  List<Row<DuplicateDuplicateConfig>> instances;
};

class DungeonContent : public testing::Test {
 protected:
  DungeonContent() {
    LoadSandboxTables();
    for (const auto& group : ConfigMgr::Inst().DuplicateGroup.configs()) {
      if (std::ranges::find(kListedEnterTypes, group->uiEnterType) == std::end(kListedEnterTypes)) continue;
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

// A dungeon for going down together, in rooms or as a team, is a target of the team under its own name, and its row
// names that target.
TEST_F(DungeonContent, EachDungeonForATeamIsATargetUnderItsName) {
  for (const Dungeon& dungeon : dungeons) {
    const auto& first = dungeon.instances.First();
    if (dungeon.group->uiEnterType != 3 && dungeon.group->uiEnterType != 4) continue;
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
