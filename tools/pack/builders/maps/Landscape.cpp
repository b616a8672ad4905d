/*
 * Sorts sculpted nodes into a map's ground, walls, props and plants, answers height queries on the
 * ground, and merges everything into one model for export. The constructor moves the geometries
 * into the members and refuses a map without ground. Merged passes copies of them on: the ground
 * and the water go straight to AddMesh, the rest first through AddSquares, which sorts triangles
 * into squares. AddMesh then appends a node, its geometry and its template edit together, so the
 * three stay in step.
 */
#include "tools/pack/builders/maps/Landscape.h"

#include <recastnavigation/DetourCommon.h>

#include <map>
#include <unordered_map>

#include "engine/scene/Layer.h"
#include "engine/scene/XmlElement.h"
#include "tools/pack/builders/models/GltfWriter.h"

namespace kelm {
namespace {

using Geometry = ModelData::Geometry;

// Few enough squares to draw in few calls, and small enough that those behind the camera can be left out.
constexpr float kSquareSide = 32;
constexpr float kWaterUnderShore = 3;
constexpr int kWaterLayer = 26;

// One square's share of a geometry.
struct Square {
  Geometry geometry;
  std::unordered_map<const Vertex*, uint32_t> indexOf;

  // Corners are told apart by address, so those that share an index in the whole geometry share
  // one here too. The whole geometry must therefore stay in place while the squares fill.
  void Add(const Vertex& corner) {
    const auto [entry, isNew] = indexOf.try_emplace(&corner, geometry.vertices.size());
    if (isNew) geometry.vertices.push_back(corner);
    geometry.indices.push_back(entry->second);
  }
};

// AddMesh looks for this exact text to decide on a search tree, so a collider that is spelled
// differently would get none.
constexpr std::string_view kCollider = "<MeshCollider/>";

void AddMesh(ModelData& model, const std::string& name, Geometry geometry, int layer, std::string_view components) {
  // An empty kind leaves no node and no edit, so a map without water or plants needs no special
  // case in Merged.
  if (geometry.indices.empty()) return;
  if (components.find(kCollider) != std::string_view::npos) {
    PrepareSearchTree(geometry);
  } else {
    geometry.searchTree.clear();
  }
  // The index is the number of geometries before the push below, so these two lines must keep
  // their order.
  model.nodes.emplace_back(name).geometry = model.geometries.size();
  model.geometries.push_back(std::move(geometry));
  model.templateXml += fmt::format(R"(<edit path="{}" layer="{}">{}</edit>)", name, layer, components);
}

void AddSquares(ModelData& model, std::string_view name, const Geometry& whole, int layer,
                std::string_view components) {
  std::map<std::pair<int, int>, Square> squares;
  ForEachTriangle(whole, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
    // The first corner alone picks the square, so a triangle may hang over its edge. Floor keeps
    // negative cells apart: x = -5 and z = 40 give (-1, 1), where a bare cast would give (0, 1).
    const Vec3 cell = glm::floor(a.position / kSquareSide);
    Square& square = squares[{static_cast<int>(cell.x), static_cast<int>(cell.z)}];
    for (const Vertex* corner : {&a, &b, &c}) square.Add(*corner);
  });
  for (auto& [cell, square] : squares) {
    const std::string meshName = fmt::format("{} {} {}", name, cell.first, cell.second);
    AddMesh(model, meshName, std::move(square.geometry), layer, components);
  }
}

}  // namespace

Landscape::Landscape(const XmlElement& description, ModelData sculpted, std::optional<float> waterLevel)
    : waterLevel(waterLevel) {
  const std::map<std::string, Geometry*> kinds = {
      {"ground", &ground}, {"walls", &walls}, {"props", &props}, {"plants", &plants}};
  for (const ModelData::Item& node : sculpted.nodes) {
    if (!kinds.contains(node.name) || node.parent || node.position != kZero) {
      description.Fail("\"{}\": a map has only the nodes ground, walls, props and plants, at its origin", node.name);
    }
    if (node.geometry) *kinds.at(node.name) = std::move(sculpted.geometries[*node.geometry]);
  }
  if (ground.indices.empty()) description.Fail("the map has no ground");
}

std::optional<Vec3> Landscape::GroundAt(Vec2 place) const {
  std::optional<Vec3> highest;
  ForEachTriangle(ground, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
    Vec3 point(place.x, 0, place.y);
    // Detour writes the height into point.y, and returns false if the place lies outside the
    // triangle as seen from above.
    if (!dtClosestHeightPointTriangle(&point.x, &a.position.x, &b.position.x, &c.position.x, point.y)) return;
    if (!highest || point.y > highest->y) highest = point;
  });
  return highest;
}

// One sheet over all the ground that lies below the water's level.
Geometry Landscape::Water() const {
  if (!waterLevel) return {};
  // The box starts inside out, so if no vertex lies under water, low.x stays above high.x and
  // there is no sheet.
  Vec3 low(INFINITY);
  Vec3 high(-INFINITY);
  for (const Vertex& vertex : ground.vertices) {
    if (vertex.position.y >= *waterLevel) continue;
    // Vertices under water at x = 10 and x = 30 give a sheet from 7 to 33, which runs on beneath
    // the rising shore.
    low = glm::min(low, vertex.position - kWaterUnderShore);
    high = glm::max(high, vertex.position + kWaterUnderShore);
  }
  if (low.x > high.x) return {};

  // Both triangles wind so that they face up, given the order of the corners below.
  Geometry sheet{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2& corner : {Vec2(low.x, low.z), Vec2(low.x, high.z), Vec2(high.x, high.z), Vec2(high.x, low.z)}) {
    sheet.vertices.push_back({.position = {corner.x, *waterLevel, corner.y}, .normal = kUp});
  }
  return sheet;
}

ModelData Landscape::Merged() const {
  ModelData model;
  // The ground stays whole, since every walker casts a ray at it in every frame.
  AddMesh(model, "ground", ground, Layer::kGround, fmt::format(R"(<MeshRenderer castShadows="false"/>{})", kCollider));
  AddSquares(model, "walls", walls, Layer::kObstacle, kCollider);
  // Props stop the camera as walls do, so that it comes in front of a tent or a tree's crown rather than behind it.
  AddSquares(model, "props", props, Layer::kScenery, kCollider);
  AddSquares(model, "plants", plants, Layer::kDefault, R"(<MeshRenderer castShadows="false"/>)");
  AddMesh(model, "water", Water(), kWaterLayer, R"(<MeshRenderer materials="Materials/Water" castShadows="false"/>)");
  // Until here the edits are siblings, and XML needs a single root.
  model.templateXml = "<node>" + model.templateXml + "</node>";
  return model;
}

}  // namespace kelm
