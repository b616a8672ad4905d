// Writes a generated model as binary glTF, which any viewer can open.
#pragma once

#include <string>

#include "engine/model/ModelData.h"

namespace kelm {

// Each geometry is written as one part, and pictures are left out: generated models have vertex colours. The file
// carries the prepared form of what a model reads from it, so that the client need not parse it.
std::string WriteGltf(const ModelData& model);

// Stores in the geometry the search tree that a collider on it would otherwise build when the model loads.
void PrepareSearchTree(ModelData::Geometry& geometry);

}  // namespace kelm
