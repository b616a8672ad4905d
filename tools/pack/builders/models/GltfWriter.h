// Writes a generated model as binary glTF, which any viewer can open.
#pragma once

#include <string>

#include "engine/model/ModelData.h"

namespace kelm {

// Each geometry is written as one part, and pictures are left out: generated models have vertex colours.
std::string WriteGltf(const ModelData& model);

}  // namespace kelm
