/*
 * Bakes a lighter material for one terrain. OnStarted reads the source material, has
 * append_alpha_channel redraw each texture pixel by pixel on the processor, and gives the finished
 * copy to the renderers at and below the node. The cost grows with the pixel count of the new
 * textures, which resolution_limit sets.
 */
#include "world/scene/terrain/TerrainTexCombine.h"

#include "base/Format.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Registration.h"
#include "world/scene/terrain/TerrainMaterial.h"

namespace kelm {
namespace {

using namespace TerrainMaterial;

// The masks are themselves ground textures, _t6 and _t7.
constexpr int kFirstMask = 6;
constexpr int kSecondMask = 7;

// A pointer to the colour's member, looked up once per texture and not per pixel. Another name
// gives null, and the source's own alpha then stays.
float Color::* ChannelNamed(std::string_view name) {
  if (name == "R") return &Color::r;
  if (name == "G") return &Color::g;
  if (name == "B") return &Color::b;
  return nullptr;
}

}  // namespace

COMPONENT(TerrainTexCombine, Component, FIELDS(_combinedMapMaterial, resolution_limit, fixed_resolusion));

void TerrainTexCombine::OnStarted() {
  const Ptr<Material> source = SourceOf(GetNode());
  if (!source) return;
  const Ptr<Material> combined = _combinedMapMaterial->Copy();
  const auto merge = [&](const std::string& to, const std::string& from, int mask, std::string_view channel) {
    combined->SetTexture(to, append_alpha_channel(source->GetTexture(from), source->GetTexture(Ground(mask)), channel));
  };

  // This has to come before the merges: it sets the plain second splat map, which the last merge
  // replaces with the one that carries a mask.
  CopySharedValues(*source, *combined);
  merge("_Texture01", Ground(1), kFirstMask, "R");
  merge("_Texture02", Ground(2), kFirstMask, "G");
  merge("_Texture03", Ground(3), kFirstMask, "B");
  merge("_Texture04", Ground(4), kSecondMask, "R");
  merge("_Texture05", Ground(5), kSecondMask, "G");
  merge(kSplatB, kSplatB, kSecondMask, "B");
  for (int number = 1; number <= kSecondMask; ++number) {
    combined->SetFloat(Format("_t{0}_tile", number), source->TextureScale(Ground(number)).x);
  }

  for (const Ref<Renderer>& renderer : GetNode()->GetComponentsInChildren<Renderer>()) renderer->SetMaterial(combined);
}

Ptr<Texture> TerrainTexCombine::append_alpha_channel(const Ptr<Texture>& source, const Ptr<Texture>& mask,
                                                     std::string_view channel) const {
  if (!source) return Texture::Solid(kBlack);
  // For a source of 1024 by 256, a limit of 512 gives 512 by 512, and no limit keeps 1024 by 256.
  // Listed as fixed, it becomes 1024 by 1024, as its width serves for both sides.
  const int side = fixed_resolusion.Contains(source) ? source->Width() : resolution_limit;
  const int width = side > 0 ? side : source->Width();
  const int height = side > 0 ? side : source->Height();

  const Ptr<Texture> merged = New<Texture>(width, height);
  merged->SetMipmaps(true);
  merged->SetWrap(source->Wrap());
  const auto alpha = mask ? ChannelNamed(channel) : nullptr;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The middle of the pixel, so that a texture which keeps its size is copied and not blurred.
      const float u = (x + 0.5f) / width;
      // In a texture 4 pixels high, row 0 is read at 0.125. Source and mask are both read by share
      // of their size, so they may differ in resolution.
      const float v = (y + 0.5f) / height;
      Color color = source->GetPixelBilinear(u, v);
      if (alpha) color.a = mask->GetPixelBilinear(u, v).*alpha;
      merged->SetPixel(x, y, color);
    }
  }
  return merged;
}

}  // namespace kelm
