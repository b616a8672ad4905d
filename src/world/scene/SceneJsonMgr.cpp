/*
 * Loads the placement files of the maps, ties their records to table rows, and answers lookups by
 * id, map or record. execScenes starts the loading; loadJsonComplete takes one file at a time,
 * AddFile parses it, execSceneJsonDataItem enters its records in the indexes, and RetnLsn reports
 * progress. Binding drops records that do not fit the tables, and for some kinds a checkConf step
 * then makes up records for rows left without one. The indexes span all maps, while each scene
 * lists the records of its own map.
 */
#include "world/scene/SceneJsonMgr.h"

#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Audio.h"
#include "config/tables/Block.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Teleport.h"
#include "config/tables/Thing.h"
#include "core/Log.h"
#include "core/utility/Nodes.h"
#include "engine/scene/Asset.h"
#include "resources/ABResMgr.h"
#include "resources/ResMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/scene/AreaUtils.h"
#include "world/scene/HelpJsonLoader.h"

namespace kelm {
namespace {

constexpr int kSkinningCollect = 4;  // Found on a slain beast, so it has no place of its own.
constexpr int kTeleportNpcSign = 1;
constexpr int kAnyCamp = 0;
// Serves for paths, and also for made-up circles and blocks.
constexpr int kLinePoints = 2;
// The centre and four corners, as AreaUtils reads them.
constexpr int kCorneredPoints = 5;
// Also a limit: an NPC this far away or farther is not found.
constexpr float kFarthestNpc = 9999;
constexpr float kIgnoredHeight = 2;

// Each kind of row names its map, and itself, in a column of its own.
int MapOf(const auto& row) { return row.belongToSceneID; }
// An exact overload like this one wins over the `auto` form. A table with other column names needs
// its own, placed above Bind and Complete, whose calls would not find it further down.
int MapOf(const TeleportBornConfig& row) { return row.scene; }
int MapOf(const ThingCollectConfig& row) { return row.mapId; }
int MapOf(const BlockBlockConfig& row) { return row.belongto; }
int IdOf(const auto& row) { return row.id; }
int IdOf(const TeleportTeleportConfig& row) { return row.teleportID; }

template <class Config, class Record>
void AddTo(Dict<int, List<Ptr<SJO<Config, Record>>>>& index, const Row<Config>& row, const Ptr<Record>& record) {
  // Chosen when the index maps an id to a list, as for monsters, NPCs, things and sounds: one row
  // may stand in several places, and the bindings keep the order of the records.
  index.GetOrAdd(record->id).Add(New<SJO<Config, Record>>(row, record));
}

// Of two records with one id, the first stays.
template <class Config, class Record>
void AddTo(Dict<int, Ptr<SJO<Config, Record>>>& index, const Row<Config>& row, const Ptr<Record>& record) {
  index.TryAdd(record->id, New<SJO<Config, Record>>(row, record));
}

void ReportStray(int mapId, std::string_view kind, int id) {
  Log::Error("Map {0} names {1} {2} of another scene", mapId, kind, id);
}

// Indexes the records whose rows name this map, and drops the others.
template <class Config, class Record, class Index>
void Bind(int mapId, std::string_view kind, const Table<Config>& table, List<Ptr<Record>>& records, Index& index) {
  // The scene's own list is replaced too, so later positions in it count the kept records, not
  // those in the file.
  records = records.Where([&](const Ptr<Record>& record) {
    const Row<Config> row = table.GetData(record->id);
    // A record whose id has no row at all is reported and dropped in the same way.
    if (!row || MapOf(*row) != mapId) {
      ReportStray(mapId, kind, record->id);
      return false;
    }
    AddTo(index, row, record);
    return true;
  });
}

// Adds the record that `makeUp` gives, if any, for each row of this map that is not placed.
template <class Config, class Record, class Index, class MakeUp>
void Complete(int mapId, const Table<Config>& table, List<Ptr<Record>>& records, Index& index, MakeUp makeUp) {
  for (const Row<Config>& row : table.configs()) {
    // Relies on Bind having run for this map. Before that, no placed id would be in the index, and
    // the rows with a place would get a made-up record as well.
    if (MapOf(*row) != mapId || index.Contains(IdOf(*row))) continue;
    const Ptr<Record> record = makeUp(*row);
    if (!record) continue;
    // Set before AddTo, which takes the index key from the record.
    record->id = IdOf(*row);
    AddTo(index, row, record);
    records.Add(record);
  }
}

template <class Record, class... Size>
Ptr<Record> DefaultRecord(Size... size) {
  const Ptr<Record> record = New<Record>();
  sjo::initJ(*record, size...);
  return record;
}

template <class Placed>
Ptr<Placed> Nth(const Dict<int, List<Ptr<Placed>>>& index, int id, int position) {
  const List<Ptr<Placed>>* all = index.Find(id);
  // A position beyond the list falls back to the first binding: with two bindings, position 5
  // gives the one at 0. An unknown id gives null.
  return all ? all->GetOr(position, all->GetOr(0)) : nullptr;
}

template <class Placed, class Record>
Ptr<Placed> BindingOf(const Dict<int, List<Ptr<Placed>>>& index, int id, const Ptr<Record>& record) {
  const List<Ptr<Placed>>* all = index.Find(id);
  // Compares the record itself, which tells apart the records that share an id.
  return all ? all->Find([&](const Ptr<Placed>& placed) { return placed->data == record; }) : nullptr;
}

template <class Record>
Ptr<Record> RecordAt(const List<Ptr<Record>>& records, std::string_view kind, int id, int index) {
  const Ptr<Record> record = records.GetOr(index);
  // Null if the list has nothing at this index. A record with another id is refused below, since
  // the caller's index then belongs to something else.
  if (!record || record->id == id) return record;
  Log::Info("The {0} {1} added at {2} differs from the one the map places: was it spawned?", kind, id, index);
  return nullptr;
}

void PadWithFirst(List<Jvector>& points, int count) {
  // An empty list stays empty, as there is no point to copy, and surplus points are kept.
  if (points.IsEmpty() || points.Count() >= count) return;
  const Vec3 first = sjo::asVector3(points.First());
  Jvector copy;
  // The copy has three numbers, rounded to hundredths, even if the first point has fewer. With one
  // point and a count of 3, two such copies are added.
  sjo::setVector3(copy, first.x, first.y, first.z);
  points.Resize(count, copy);
}

}  // namespace

void SceneJsonMgr::execScenes(Progress retn) {
  mRetn = std::move(retn);
  scenes.Clear();
  monster.Clear();
  npc.Clear();
  tele.Clear();
  born.Clear();
  collect.Clear();
  thing.Clear();
  path.Clear();
  area.Clear();
  block.Clear();
  audios.Clear();

  const List<std::string> files = HelpJsonLoader::Files();
  // Set before any load starts, because each completion lowers it; a load that finished at once
  // would otherwise count down from an old number.
  count = files.Count();
  if (files.IsEmpty()) {
    // With no files no completion will come, so the end is reported here.
    RetnLsn();
  } else if (ABResMgr::use_ab) {
    // The loader calls loadJsonComplete for each path of the same list, so the count reaches 0 on
    // this way as well.
    Utility::GetGameObject2("helpjson")->GetOrAddComponent<HelpJsonLoader>()->startEnum();
  } else {
    for (const std::string& file : files) {
      ResMgr::Inst().Load(ABType::JSON, file, {this, &SceneJsonMgr::loadJsonComplete});
    }
  }
}

void SceneJsonMgr::loadJsonComplete(const std::string& file, const Any& resource) {
  // Lowered before the file is looked at, so that a missing or damaged one counts as done and
  // cannot hold up the final report.
  --count;
  Guarded("SceneJsonMgr::AddFile", [&] { AddFile(file, resource); });
  RetnLsn();
}

void SceneJsonMgr::AddFile(const std::string& file, const Any& resource) {
  const Ptr<TextAsset> asset = As<TextAsset>(resource);
  if (!asset) {
    Log::Error("No placements at {0}: the map was not edited or saved", file);
    return;
  }
  Ptr<SceneJsonItem> scene;
  try {
    scene = SceneJsonItem::Parse(asset->text);
  } catch (const std::exception&) {
    // The scene stays null and the next check leaves; the other maps still load.
    Log::Error("The placements at {0} cannot be read", file);
  }
  if (!scene) return;
  // The key is the map id written in the file, not the one in its path. A second file for a map is
  // turned away before its records reach the indexes.
  if (!scenes.TryAdd(scene->mapID, scene)) {
    Log::Error("The placements of map {0} are already loaded", scene->mapID);
    return;
  }
  execSceneJsonDataItem(*scene);
}

void SceneJsonMgr::RetnLsn() {
  if (count < 1) {
    // Emptied before the call, so that a callback which starts a new loading, and with it sets a
    // new mRetn, does not have that one wiped afterwards.
    std::exchange(mRetn, nullptr)(true, 1);
    return;
  }
  const int files = ConfigMgr::Inst().MapMap.configs().Count();
  // With 10 maps and 7 files to go this reports 1 - 0.7 = 0.3.
  if (files > 0) mRetn(false, 1 - static_cast<float>(count) / files);
}

// Each checkConf step must follow the binding of its kind, since it fills the gaps that the
// binding leaves. Monsters, NPCs, things and sounds are bound but not made up here, and `carry` is
// left as the file has it.
void SceneJsonMgr::execSceneJsonDataItem(SceneJsonItem& scene) {
  const auto& tables = ConfigMgr::Inst();
  Bind(scene.mapID, "monster", tables.MonsterMonster, scene.monster, monster);
  Bind(scene.mapID, "npc", tables.NpcNpc, scene.npc, npc);
  Bind(scene.mapID, "teleporter", tables.TeleportTeleport, scene.teleporter, tele);
  checkConfTele(scene);
  Bind(scene.mapID, "born", tables.TeleportBorn, scene.born, born);
  checkConfBorn(scene);
  BindCollects(scene);
  checkConfCollect(scene);
  BindThings(scene);
  Bind(scene.mapID, "path", tables.AreaPath, scene.path, path);
  for (const Ptr<Jpath>& record : scene.path) {
    // A path is given at least two points; the missing ones lie at the origin.
    if (record->point.Count() < kLinePoints) record->point.Resize(kLinePoints, {0, 0, 0});
  }
  checkConfPath(scene);
  Bind(scene.mapID, "area", tables.AreaArea, scene.area, area);
  for (const Ptr<Jarea>& record : scene.area) {
    // Every step of the player asks for each area's centre.
    if (record->point.IsEmpty()) sjo::initJ(*record, 1);
  }
  checkConfArea(scene);
  Bind(scene.mapID, "block", tables.BlockBlock, scene.block, block);
  checkConfBlock(scene);
  BindAudios(scene);
}

void SceneJsonMgr::BindCollects(SceneJsonItem& scene) {
  scene.collect = scene.collect.Where([&](const Ptr<Jcollect>& record) {
    const Row<ThingCollectConfig> row = ConfigMgr::GetThingCollectCfg(record->id);
    if (!row || row->mapId != scene.mapID) {
      ReportStray(scene.mapID, "collect", record->id);
      return false;
    }
    // Dropped although its row names this map. checkConfCollect makes up nothing for this type, so
    // the point does not come back.
    if (row->type == kSkinningCollect) {
      Log::Warning("Map {0} names a skinning gathering point {1}", scene.mapID, record->id);
      return false;
    }
    // Gives each of the makeCount items a point if the file has at least one.
    PadWithFirst(record->point, row->makeCount);
    AddTo(collect, row, record);
    return true;
  });
}

void SceneJsonMgr::BindThings(SceneJsonItem& scene) {
  scene.thing = scene.thing.Where([&](const Ptr<Jthing>& record) {
    // Does the work of Bind by hand, to put the row's name into the message.
    const Row<ThingThingConfig> row = ConfigMgr::GetThingThingCfg(record->id);
    if (!row || row->belongToSceneID != scene.mapID) {
      Log::Error("Map {0} names thing {1} of another scene, {2}", scene.mapID, record->id, row ? row->name : "");
      return false;
    }
    AddTo(thing, row, record);
    return true;
  });
}

void SceneJsonMgr::BindAudios(SceneJsonItem& scene) {
  scene.audio = scene.audio.Where([&](const Ptr<Jaudio>& record) {
    const Row<AudioUiConfig> row = ConfigMgr::GetAudioUiCfg(record->id);
    // Sounds are not checked against the map, so one id may gather bindings from several maps;
    // GetAudio tells them apart by record.
    if (!row) {
      Log::Error("Map {0} names a sound {1} that does not exist", scene.mapID, record->id);
      return false;
    }
    AddTo(audios, row, record);
    return true;
  });
}

void SceneJsonMgr::checkConfTele(SceneJsonItem& scene) {
  Complete(scene.mapID, ConfigMgr::Inst().TeleportTeleport, scene.teleporter, tele,
           [](const auto&) { return DefaultRecord<Jteleporter>(); });
}

void SceneJsonMgr::checkConfBorn(SceneJsonItem& scene) {
  Complete(scene.mapID, ConfigMgr::Inst().TeleportBorn, scene.born, born,
           [](const auto&) { return DefaultRecord<Jborn>(); });
}

void SceneJsonMgr::checkConfCollect(SceneJsonItem& scene) {
  Complete(scene.mapID, ConfigMgr::Inst().ThingCollect, scene.collect, collect, [](const ThingCollectConfig& row) {
    // Null makes Complete pass over the row.
    return row.type == kSkinningCollect ? nullptr : DefaultRecord<Jcollect>(row.makeCount);
  });
}

void SceneJsonMgr::checkConfPath(SceneJsonItem& scene) {
  Complete(scene.mapID, ConfigMgr::Inst().AreaPath, scene.path, path,
           [](const auto&) { return DefaultRecord<Jpath>(); });
}

void SceneJsonMgr::checkConfArea(SceneJsonItem& scene) {
  Complete(scene.mapID, ConfigMgr::Inst().AreaArea, scene.area, area, [](const AreaAreaConfig& row) {
    // Keeps the default radius of 5 from Jarea. The first of the two points is the centre.
    if (enumAreaType{row.shapeType} == enumAreaType::Circle) return DefaultRecord<Jarea>(kLinePoints);
    const Ptr<Jarea> record = DefaultRecord<Jarea>(kCorneredPoints);
    record->radius = 0;
    return record;
  });
}

void SceneJsonMgr::checkConfBlock(SceneJsonItem& scene) {
  Complete(scene.mapID, ConfigMgr::Inst().BlockBlock, scene.block, block, [](const auto&) {
    const Ptr<Jblock> record = DefaultRecord<Jblock>(kLinePoints);
    record->num = 1;
    return record;
  });
}

void SceneJsonMgr::checkConfNPC(int mapId, SceneJsonItem& scene) {
  for (const Row<NpcNpcConfig>& row : ConfigMgr::Inst().NpcNpc.configs()) {
    if (row->belongToSceneID != mapId || npc.Contains(row->npcID)) continue;
    // Goes into the scene's list but not into the npc index, so FindNpc does not find it by this
    // step.
    scene.npc.Add(DefaultRecord<Jnpc>())->id = row->npcID;
  }
}

// Gives a scene even for a map without a file: an empty one, filled with made-up records and kept
// for later calls. Ask after loading has ended, because a scene made up here takes the map id, and
// AddFile would then turn the file's scene away.
Ptr<SceneJsonItem> SceneJsonMgr::getScene(int mapId) {
  if (Ptr<SceneJsonItem> known = scenes.GetOr(mapId)) return known;
  const Ptr<SceneJsonItem> scene = scenes.Set(mapId, New<SceneJsonItem>());
  scene->mapID = mapId;
  execSceneJsonDataItem(*scene);
  return scene;
}

Ptr<PlacedTeleporter> SceneJsonMgr::GetTele(int id) const { return tele.GetOr(id); }
Ptr<PlacedBorn> SceneJsonMgr::GetBorn(int id) const { return born.GetOr(id); }
Ptr<PlacedCollect> SceneJsonMgr::GetCollect(int id) const { return collect.GetOr(id); }
Ptr<PlacedPath> SceneJsonMgr::GetPath(int id) const { return path.GetOr(id); }
Ptr<PlacedArea> SceneJsonMgr::GetArea(int id) const { return area.GetOr(id); }
Ptr<PlacedBlock> SceneJsonMgr::GetBlock(int id) const { return block.GetOr(id); }
Ptr<PlacedMonster> SceneJsonMgr::GetMonster(int id, int index) const { return Nth(monster, id, index); }
Ptr<PlacedNpc> SceneJsonMgr::GetNpc(int id, int index) const { return Nth(npc, id, index); }
Ptr<PlacedNpc> SceneJsonMgr::GetNpc(int id, const Ptr<Jnpc>& record) const { return BindingOf(npc, id, record); }

Ptr<PlacedMonster> SceneJsonMgr::FindMonster(const Ptr<Jmonster>& record) const {
  return record ? BindingOf(monster, record->id, record) : nullptr;
}

Ptr<PlacedNpc> SceneJsonMgr::FindNpc(const Ptr<Jnpc>& record) const {
  return record ? BindingOf(npc, record->id, record) : nullptr;
}

Ptr<PlacedThing> SceneJsonMgr::FindThing(const Ptr<Jthing>& record) const {
  return record ? BindingOf(thing, record->id, record) : nullptr;
}

Ptr<PlacedAudio> SceneJsonMgr::GetAudio(const Ptr<Jaudio>& record) const {
  return record ? BindingOf(audios, record->id, record) : nullptr;
}

List<Ptr<PlacedNpc>> SceneJsonMgr::GetListNpc(int id) const { return npc.GetOr(id); }
List<Ptr<PlacedMonster>> SceneJsonMgr::GetListMonster(int id) const { return monster.GetOr(id); }
List<Ptr<PlacedThing>> SceneJsonMgr::GetListThing(int id) const { return thing.GetOr(id); }
List<Ptr<PlacedAudio>> SceneJsonMgr::GetListAudio(int id) const { return audios.GetOr(id); }

Ptr<Jmonster> SceneJsonMgr::GetMonsterByNowSceneIndex(int id, const Ptr<SceneJsonItem>& scene, int index) const {
  return scene ? RecordAt(scene->monster, "monster", id, index) : nullptr;
}

Ptr<Jnpc> SceneJsonMgr::GetNpcByNowSceneIndex(int id, const Ptr<SceneJsonItem>& scene, int index) const {
  return scene ? RecordAt(scene->npc, "npc", id, index) : nullptr;
}

Ptr<PlacedBorn> SceneJsonMgr::GetBorn(int mapId, int camp) {
  for (const Ptr<Jborn>& record : getScene(mapId)->born) {
    // Goes through the index by id, so if two records share one, both lead to the binding of the
    // first.
    const Ptr<PlacedBorn> placed = GetBorn(record->id);
    // The first match in list order wins, and a row for any camp is a match: with camps 2, 0, 1 in
    // the list, a request for 1 gives the one with 0. Made-up records come after those of the
    // file.
    if (placed && (placed->conf->camp == kAnyCamp || placed->conf->camp == camp)) return placed;
  }
  return nullptr;
}

List<Ptr<PlacedNpc>> SceneJsonMgr::TeleportNpcs(int mapId) {
  List<Ptr<PlacedNpc>> found;
  for (const Ptr<Jnpc>& record : getScene(mapId)->npc) {
    const Ptr<PlacedNpc> placed = FindNpc(record);
    // An NPC that was added without a binding gives null here and is passed over.
    if (placed && placed->conf->sign == kTeleportNpcSign) found.Add(placed);
  }
  return found;
}

// Takes the first teleport NPC that _campOK accepts, in list order, or null.
Ptr<PlacedNpc> SceneJsonMgr::GetTeleNPC(int mapId, int camp) {
  return TeleportNpcs(mapId).Find(
      [&](const Ptr<PlacedNpc>& placed) { return ActorMgr::_campOK(placed->conf->npcCamp, camp); });
}

Ptr<PlacedNpc> SceneJsonMgr::GetTeleNPC(int mapId, Vec3 point) {
  Ptr<PlacedNpc> nearest;
  float least = kFarthestNpc;
  for (const Ptr<PlacedNpc>& placed : TeleportNpcs(mapId)) {
    const float distance = ActorMgr::distance(sjo::asVector3(placed->data->pos) - point, kIgnoredHeight);
    // On a tie the earlier one stays: of the distances 30, 12, 12 the second NPC is returned. Null
    // if none is nearer than the limit.
    if (distance >= least) continue;
    least = distance;
    nearest = placed;
  }
  return nearest;
}

// Gives a distance on the ground, not an area: (0, 5, 0) and (3, 9, 4) are 5 apart, whatever their
// heights.
float SceneJsonMgr::getArea(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

}  // namespace kelm
