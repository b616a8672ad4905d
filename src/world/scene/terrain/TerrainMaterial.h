// What both ways of combining a terrain's textures need to know of its source material.
#pragma once

#include <string>

#include "base/Ref.h"

namespace kelm {

class Material;
class Node;

namespace TerrainMaterial {

inline constexpr char kSplatA[] = "_splat_a";
inline constexpr char kSplatB[] = "_splat_b";
inline constexpr char kLightMap[] = "_Light_map";
inline constexpr char kExposure[] = "_exp_copy";

// The property of a ground texture, counted from 1.
std::string Ground(int number);
// The material of the first active mesh at or below the node. Logs that there is none.
Ptr<Material> SourceOf(const Ref<Node>& terrain);
// The splat maps, the light map and the exposure.
void CopySharedValues(const Material& from, Material& to);

}  // namespace TerrainMaterial
}  // namespace kelm
