// Packs a ".map" description as all the files of a map. README.md in this folder describes it.
#include "tools/pack/builders/maps/Landscape.h"
#include "tools/pack/builders/maps/Places.h"
#include "tools/pack/builders/maps/TopView.h"
#include "tools/pack/builders/maps/WalkableArea.h"
#include "tools/pack/builders/models/GltfWriter.h"
#include "tools/pack/builders/models/Sculptor.h"
#include "tools/pack/core/ContentBuilder.h"

namespace kelm {
namespace {

// With the cells of 0.25 in WalkableArea.cpp, this limits the navigation grid to 4096 by 4096
// columns.
constexpr float kMaxSide = 1024;

// Takes the first child of that name and passes over later ones. If there is none, the failure is
// reported at the parent.
XmlElement ChildNamed(const XmlElement& parent, std::string_view name) {
  for (const XmlElement& child : parent.Children()) {
    if (child.Name() == name) return child;
  }
  parent.Fail("<{}> needs <{}>", parent.Name(), name);
}

// A source that does not exist reaches the sculptor as an empty optional, not as a failure here.
// Without the "water" attribute the map has no water at all, which is not the same as a level of
// 0.
Landscape Sculpt(PackJob& job, const XmlElement& map) {
  const auto readSource = [&](const std::string& path) {
    return job.Exists(path) ? std::optional(job.Read(path)) : std::nullopt;
  };
  const XmlElement model = ChildNamed(map, "model");
  const auto waterLevel = map.Has("water") ? std::optional(map.Get<float>("water")) : std::nullopt;
  return {model, Sculptor::Build(model, readSource), waterLevel};
}

// Puts all roots of the scene under one node, whose source attribute tells where they were
// written.
std::string SceneXml(const XmlElement& scene) {
  std::string xml = fmt::format("<node source=\"{}\">", scene.Location());
  for (const XmlElement& root : scene.Children()) xml += root.ToXml();
  return xml + "</node>";
}

// What a map needs beyond its looks, if players are to walk on it.
void WritePlayable(PackJob& job, const XmlElement& map, const Landscape& landscape) {
  // The file's stem names the grid, the roads and the picture, while the id names the placement
  // file.
  const std::string name = std::filesystem::path(job.Source()).stem();
  const int id = map.Get<int>("id");
  const float side = map.Get<float>("side");
  if (side < 1 || side > kMaxSide) map.Fail("side must be from 1 to {}", kMaxSide);
  const XmlElement placed = ChildNamed(map, "places");
  const XmlElement born = ChildNamed(placed, "born");
  // Comes before the walkable area, which spreads out from this point and keeps just what it
  // reaches.
  const auto start = landscape.GroundAt(born.Get<Vec2>("at"));
  if (!start) born.Fail("there is no ground here");

  const WalkableArea walkable(landscape, side, *start);
  // Keeps references to the landscape and the walkable area, so both must outlive it.
  const Places places(landscape, walkable);
  job.Write(fmt::format("Config/scene_navgrid/{}_c.bytes", name), walkable.Encode());
  job.Write(fmt::format("Config/json/{}.json", id), places.PlacementFile(id, placed));
  // Roads come from the paths inside the model, not from the places.
  job.Write(fmt::format("Waypoints/{}.bytes", name), Waypoints::Encode(places.Roads(ChildNamed(map, "model"))));
  job.Write(fmt::format("UI/Texture/curMap/{}.png", name), ImageCodec::EncodePng(PaintTopView(landscape, side)));
}

// Writes the land and the scene for every map, and the files for play if it has an id. So "side",
// "places" and a born point are needed only along with an id.
void BuildMap(PackJob& job) {
  job.DependOnCode("tools/pack/builders/models");
  job.DependOnCode("src/engine/model/PreparedModel.cpp");  // the land's file carries the forms that these write
  job.DependOnCode("src/engine/physics/TriangleTree.cpp");
  job.DependOnCode("src/world/scene/navigation/NavMeshSerializer.cpp");
  job.DependOnCode("src/world/scene/navigation/Waypoints.cpp");
  const XmlElement map = XmlElement::Parse(job.Read(job.Source()), job.Source());
  map.AllowOnly("id side water");
  const Landscape landscape = Sculpt(job, map);
  job.Write(job.SourceAs("") + "_land.glb", WriteGltf(landscape.Merged()));
  job.Write(job.SourceAs(".scene"), SceneXml(ChildNamed(map, "scene")));
  if (map.Has("id")) WritePlayable(job, map, landscape);
}

const ContentBuilder kMaps({.extension = ".map", .build = &BuildMap});

}  // namespace
}  // namespace kelm
