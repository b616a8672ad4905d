#include "world/scene/terrain/CombineMapTerrainTexture.h"

#include <array>

#include "base/Format.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Registration.h"
#include "world/scene/terrain/TerrainMaterial.h"

namespace kelm {
namespace {

using namespace TerrainMaterial;

constexpr int kGroundCount = 8;
constexpr int kAtlasSize = 1024;
constexpr float kShareOfAtlas = 0.5f;

// The ground textures of each atlas, in the order in which the shader expects them.
using Slots = std::array<int, 4>;
constexpr Slots kFirstAtlas{3, 4, 1, 2};
constexpr Slots kSecondAtlas{7, 8, 5, 6};

Ptr<Texture> Pack(const Material& source, const Slots& slots) {
  List<Ptr<Texture>> grounds;
  for (const int number : slots) {
    const Ptr<Texture> ground = source.GetTexture(Ground(number));
    grounds.Add(ground ? ground : Texture::White());
  }
  const Ptr<Texture> atlas = New<Texture>(kAtlasSize, kAtlasSize);
  atlas->SetMipmaps(true);
  atlas->PackAtlas(grounds.View(), 0);
  return atlas;
}

}  // namespace

COMPONENT(CombineMapTerrainTexture, Component, FIELDS(instance_material, _combinedMapMaterial));

// The source material is left whole, since the map may be entered again while it is cached. It goes, with its
// textures, once no renderer holds it.
void CombineMapTerrainTexture::OnStarted() {
  const Ptr<Material> source = SourceOf(GetNode());
  if (!source) return;
  const Ptr<Material> combined = instance_material ? _combinedMapMaterial->Copy() : _combinedMapMaterial;

  CopySharedValues(*source, *combined);
  combined->SetTextureScale(source->TextureScale(kLightMap), kLightMap);
  combined->SetTextureOffset(source->TextureOffset(kLightMap), kLightMap);
  combined->SetTexture("_texture01", Pack(*source, kFirstAtlas));
  combined->SetTexture("_texture02", Pack(*source, kSecondAtlas));
  for (int number = 1; number <= kGroundCount; ++number) {
    combined->SetFloat(Format("_tile0{0}", number), source->TextureScale(Ground(number)).x * kShareOfAtlas);
  }

  for (const Ref<Node>& child : GetNode()->Children()) {
    if (const Ref<MeshRenderer> renderer = child->GetComponent<MeshRenderer>()) renderer->SetMaterial(combined);
  }
}

}  // namespace kelm
