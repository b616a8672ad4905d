// Who and what stands where on a map: its placement file and its roads.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "world/scene/navigation/Waypoints.h"

namespace kelm {

class Landscape;
class WalkableArea;
class XmlElement;

class Places {
 public:
  Places(const Landscape& landscape, const WalkableArea& walkable) : m_landscape(landscape), m_walkable(walkable) {}

  // From the children of <places>.
  std::string PlacementFile(int mapId, const XmlElement& places) const;
  // Along every <path> below `model`. Paths join where they share a point, and end where nobody can walk.
  List<Waypoints::point> Roads(const XmlElement& model) const;

 private:
  using Json = nlohmann::json;

  Json Figure(const XmlElement& element, Vec2 place) const;
  Json Route(const XmlElement& element) const;
  Json Area(const XmlElement& element) const;
  Json Block(const XmlElement& element) const;
  void AddRoads(const XmlElement& element, List<Waypoints::point>& network) const;

  Vec3 OnGround(const XmlElement& element, Vec2 place) const;
  std::optional<Vec3> FindFooting(const XmlElement& element, Vec2 place) const;
  Vec3 Footing(const XmlElement& element, Vec2 place) const;

  const Landscape& m_landscape;
  const WalkableArea& m_walkable;
};

}  // namespace kelm
