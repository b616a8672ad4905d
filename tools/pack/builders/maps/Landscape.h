// What a map is made of, sorted by how it treats those who walk there.
#pragma once

#include <optional>

#include "engine/model/ModelData.h"

namespace kelm {

class XmlElement;

class Landscape {
 public:
  // Takes the nodes "ground", "walls", "props" and "plants" of the sculpted `description`.
  Landscape(const XmlElement& description, ModelData sculpted, std::optional<float> waterLevel);

  // The highest point of the ground at (x, z), if there is ground.
  std::optional<Vec3> GroundAt(Vec2 place) const;
  // The model that the client loads: the ground, the water, and the rest merged into a mesh for each square.
  ModelData Merged() const;

  ModelData::Geometry ground;  // Walked on.
  ModelData::Geometry walls;   // In the way of walkers and of the camera.
  ModelData::Geometry props;   // In the way of walkers and of the camera, but walkers keep clear of a crown too.
  ModelData::Geometry plants;  // In nobody's way.
  std::optional<float> waterLevel;

 private:
  ModelData::Geometry Water() const;
};

// Calls `visit` with the three corners of each triangle.
void ForEachTriangle(const ModelData::Geometry& geometry, auto&& visit) {
  for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
    visit(geometry.vertices[geometry.indices[i]], geometry.vertices[geometry.indices[i + 1]],
          geometry.vertices[geometry.indices[i + 2]]);
  }
}

}  // namespace kelm
