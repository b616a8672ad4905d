/*
 * Loads the packer's output: LoadTables fills the shared config tables, and ReadMap turns one
 * map's placement file into lists of ids and points. Both look below `folder`, which has to be set
 * before either is called. PointOf then finds a row in one of the lists that ReadMap gave.
 */
#include "sandbox/server/PackedContent.h"

#include "base/Files.h"
#include "base/Json.h"
#include "config/CombinedAsset.h"
#include "config/quests/TaskConfigTable.h"
#include "core/GlobalSettings.h"

namespace kelm::PackedContent {
namespace {

Vec3 ToPoint(const Json& numbers) {
  const List<Json> parts = numbers.Items();
  return Vec3(parts[0].AsNumber(), parts[1].AsNumber(), parts[2].AsNumber());
}

// A record has either one point under `field`, or a list of them.
List<Placement> Read(const Json& file, const char* kind, const char* field) {
  List<Placement> placements;
  for (const Json& record : file.Find(kind).Items()) {
    Placement& placement = placements.Add({.id = static_cast<int>(record["id"].AsInteger())});
    const List<Json> items = record[field].Items();
    // A number has no items of its own, so the first element tells the two shapes apart: [1, 2, 3]
    // is one point and gets wrapped in a list, while [[1, 2, 3], [4, 5, 6]] is a list of two
    // already.
    const bool isOnePoint = items.First().Items().IsEmpty();
    for (const Json& point : isOnePoint ? List<Json>{record[field]} : items) placement.points.Add(ToPoint(point));
  }
  return placements;
}

List<Placement> ReadAreas(const Json& file) {
  List<Placement> areas = Read(file, "area", "point");
  const List<Json> records = file.Find("area").Items();
  // Read adds one placement for each record, in file order, so index i is the same area in both
  // lists. If Read ever skipped a record, the areas after it would get the wrong radius.
  for (int i = 0; i < areas.Count(); ++i) {
    const Json radius = records[i].Find("radius");
    areas[i].radius = radius.IsNull() ? 5.0f : static_cast<float>(radius.AsNumber());
  }
  return areas;
}

}  // namespace

void LoadTables() {
  ConfigMgr& tables = ConfigMgr::Inst();
  ReadCombinedAsset(Files::ReadText(folder / (std::string(kCombinedAssetPath) + ".bytes")), tables);
  for (TableBase* table : tables.Task.QuestTables()) table->ReadFile(Files::ReadText(folder / table->Info().file));
  tables.Task.LoadAllComplete();
}

Vec3 Map::PointOf(const List<Placement>& placements, int id) {
  // Where an id occurs twice, the first row with it wins.
  return placements[placements.FindIndex([id](const Placement& each) { return each.id == id; })].points.First();
}

Map ReadMap(int mapId) {
  const std::filesystem::path path = folder / fmt::format("{}{}.json", GlobalSettings::SceneJsonPath, mapId);
  if (!std::filesystem::exists(path)) return {};
  const Json file = Json::Parse(Files::ReadText(path));
  return {.npcs = Read(file, "npc", "pos"),
          .monsters = Read(file, "monster", "pos"),
          .collectables = Read(file, "collect", "point"),
          .paths = Read(file, "path", "point"),
          .births = Read(file, "born", "pos"),
          .teleporters = Read(file, "teleporter", "stand"),
          .areas = ReadAreas(file)};
}

}  // namespace kelm::PackedContent
