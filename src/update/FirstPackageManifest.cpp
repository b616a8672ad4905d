// AbRecord: what the maps, bosses and quests of a size class need.
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Map.h"
#include "config/tables/Mapboss.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "resources/AbRecord.h"
#include "world/scene/SceneJsonMgr.h"

namespace kelm {
namespace {

constexpr char kPlaceholderModel[] = "model/unknown";

// The kinds of quest condition that name a creature, by the field that names it.
const List<int> kMonsterInId = {101, 102};
const List<int> kNpcInId = {201};
const List<int> kMonsterInParameter = {301, 302, 305};
const List<int> kNpcInParameter = {306, 701, 10501, 10503};

// The models of the creatures that quests name, as far as they live on the given maps.
class QuestCast {
 public:
  explicit QuestCast(List<int> scenes) : m_scenes(std::move(scenes)) {}

  // The four lists share no type, so a condition adds one model at most. Type 101 reads a monster
  // from id_1, 305 a monster from param1_3, and 306 an NPC from that same field.
  void Add(const TaskDataConfig& quest) {
    AddNpc(quest.recenpc, quest);
    AddNpc(quest.subnpc, quest);
    for (const Ptr<TaskComplex>& condition : quest.m_cond) {
      if (kMonsterInId.Contains(condition->type_0)) AddMonster(condition->id_1, quest);
      if (kNpcInId.Contains(condition->type_0)) AddNpc(condition->id_1, quest);
      if (kMonsterInParameter.Contains(condition->type_0)) AddMonster(condition->param1_3, quest);
      if (kNpcInParameter.Contains(condition->type_0)) AddNpc(condition->param1_3, quest);
    }
  }

  List<std::string> models;

 private:
  void AddNpc(int id, const TaskDataConfig& quest) {
    // An id without a configuration entry is passed over silently, unlike a creature on the wrong
    // map.
    if (const auto npc = ConfigMgr::GetNpcNpcCfg(id)) AddModel(npc->npcRes, npc->belongToSceneID, quest);
  }

  void AddMonster(int id, const TaskDataConfig& quest) {
    if (const auto monster = ConfigMgr::GetMonsterMonsterCfg(id)) {
      AddModel(monster->monsterResource, monster->belongToSceneID, quest);
    }
  }

  void AddModel(const std::string& model, int scene, const TaskDataConfig& quest) {
    // A creature outside the given maps is left out, and the log names its scene and the quest, so
    // the table entry can be found.
    if (!m_scenes.Contains(scene)) return Log::Error("{0} {1}", scene, quest.id);
    // Quests often share creatures; each model is kept once, in the order first met.
    if (!models.Contains(model)) models.Add(model);
  }

  List<int> m_scenes;
};

// Serves placed monsters and bosses alike. It does not look at the monster's scene, as QuestCast
// does.
void AddMonsterModel(int id, int priority) {
  if (const auto monster = ConfigMgr::GetMonsterMonsterCfg(id)) {
    AbRecord::SetAsset2FirtPkg(monster->monsterResource, priority);
  }
}

void AddMap(int id, int priority) {
  const auto map = ConfigMgr::GetMapMapCfg(id);
  if (!map) return;
  // One name leads to three assets: for "x" they are "x", "Waypoints/x" and
  // "Config/scene_navgrid/x_c". A new kind of asset named after the map belongs in this method
  // too.
  AbRecord::SetAsset2FirtPkg(map->mapResources, priority);
  const Ptr<SceneJsonItem> placements = SceneJsonMgr::Inst().getScene(id);
  for (const Ptr<Jnpc>& placed : placements->npc) {
    if (const auto npc = ConfigMgr::GetNpcNpcCfg(placed->id)) AbRecord::SetAsset2FirtPkg(npc->npcRes, priority);
  }
  for (const Ptr<Jmonster>& placed : placements->monster) AddMonsterModel(placed->id, priority);
  AbRecord::SetAsset2FirtPkg("Waypoints/" + map->mapResources, priority);
  AbRecord::SetAsset2FirtPkg("Config/scene_navgrid/" + map->mapResources + "_c", priority);
}

}  // namespace

void AbRecord::FirstPKGResWrite(int priority) {
  const int level = FirstPKGLevel(priority);
  for (const int map : config_scenes(priority)) AddMap(map, priority);
  // The bosses come from the whole boss list, whether or not their maps are among those of this
  // priority.
  if (GetResDir(priority)->loadBoss) {
    for (const auto& boss : ConfigMgr::Inst().MapbossBosslist.configs()) AddMonsterModel(boss->monsterid, priority);
  }
  for (const std::string& scene : spec_scenes) SetAsset2FirtPkg(scene, priority);
  // Models listed by hand may repeat those found through maps or quests; nothing here filters
  // them, so SetAsset2FirtPkg can get the same name more than once.
  for (const std::string& model : ReadManifestFiles(FirstPKGResModel(priority))) SetAsset2FirtPkg(model, priority);
  SetAsset2FirtPkg(kPlaceholderModel, priority);
  task_asset(priority, level);
}

void AbRecord::task_asset(int priority, int level) {
  const TaskConfigTable& quests = ConfigMgr::Inst().Task;
  QuestCast cast(config_scenes(priority));
  for (const auto& quest : quests.configs()) {
    const auto chapter = quests.taskChapter.GetData(quest->chapter);
    // The chapter's level decides, not the quest's: at level 30 a chapter of 30 counts and one of
    // 31 does not. Quests whose chapter is unknown are skipped.
    if (chapter && chapter->lv <= level) cast.Add(*quest);
  }
  // Written only after all quests are gathered, so a model shared by several quests goes out once
  // from here.
  for (const std::string& model : cast.models) SetAsset2FirtPkg(model, priority);
}

}  // namespace kelm
