// The sandbox reads the same tables and placement files as the client, from the packer's output.
#pragma once

#include <filesystem>

#include "base/List.h"
#include "base/Math.h"

namespace kelm::PackedContent {

struct Placement {
  int id = 0;
  List<Vec3> points;  // One for a creature, several for a herb or a path.
  float radius = 0;   // Of an area; its first point is the centre.
};

struct Map {
  // Where that row stands first. Throws if it stands nowhere.
  static Vec3 PointOf(const List<Placement>& placements, int id);

  List<Placement> npcs;
  List<Placement> monsters;
  List<Placement> collectables;
  List<Placement> paths;
  List<Placement> births;
  List<Placement> teleporters;  // Where those who arrive by them stand.
  List<Placement> areas;
};

// The packer's `assets` folder.
inline std::filesystem::path folder;

// Fills ConfigMgr. In a test the client does that, and the sandbox shares its rows.
void LoadTables();
// Empty for a map without a placement file.
Map ReadMap(int mapId);

}  // namespace kelm::PackedContent
