// What a model file holds, as plain data in the game's axes. Every index in it is valid.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/render/Mesh.h"

namespace kelm {

struct ModelData {
  struct Surface {
    std::string name;
    Color color;
    std::vector<uint8_t> picture;  // the bytes of an image file, or none
  };

  struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> parts;
    std::vector<std::optional<size_t>> surfaces;  // one for each part
    std::vector<VertexSkin> skin;                 // one for each vertex, or none
    std::vector<uint8_t> searchTree;              // the prepared form of a collider's tree over it, or none
  };

  struct Skin {
    std::vector<size_t> bones;  // nodes
    std::vector<Mat4> bindPoses;
  };

  struct Item {
    std::string name;
    std::optional<size_t> parent;  // comes earlier in the list
    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;
    std::optional<size_t> geometry;
    std::optional<size_t> skin;
  };

  struct Clip {
    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
  };

  std::vector<Item> nodes;
  std::vector<Geometry> geometries;
  std::vector<Skin> skins;
  std::vector<Surface> surfaces;
  std::vector<Clip> clips;
  std::string templateXml;  // adds components to the nodes
};

}  // namespace kelm
