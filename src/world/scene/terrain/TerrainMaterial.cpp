/*
 * Finds a terrain's source material and copies the values that a combined material takes over
 * unchanged.
 */
#include "world/scene/terrain/TerrainMaterial.h"

#include "core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace kelm {

std::string TerrainMaterial::Ground(int number) { return Format("_t{0}", number); }

// A terrain without a mesh and a mesh without a material both give null, so callers must test the
// result before copying from it.
Ptr<Material> TerrainMaterial::SourceOf(const Ref<Node>& terrain) {
  const Ref<MeshRenderer> renderer = terrain->GetComponentInChildren<MeshRenderer>();
  const Ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
  if (!material) Log::Error("Get map material failure");
  return material;
}

void TerrainMaterial::CopySharedValues(const Material& from, Material& to) {
  for (const char* name : {kSplatA, kSplatB, kLightMap}) to.SetTexture(name, from.GetTexture(name));
  to.SetFloat(kExposure, from.GetFloat(kExposure));
}

}  // namespace kelm
