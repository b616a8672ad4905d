// Issues the draw calls of one viewpoint into one target.
#pragma once

#include <optional>

#include "engine/render/Graphics.h"
#include "engine/render/Viewpoint.h"
#include "engine/render/pipeline/DrawList.h"

namespace kelm {

class GpuMesh;

// What a draw takes from its circumstances rather than from its renderer.
struct Brush {
  const Material* material = nullptr;
  Shader* shader = nullptr;                 // in place of the material's
  const ShaderValues* scene = nullptr;      // light and fog; behind the material's values
  const ShaderValues* overrides = nullptr;  // before the material's values
  uint32_t features = 0;
  int pass = Graphics::kAllPasses;
  bool flat = false;  // ignores depth and facing
  std::optional<Rect> clip;
  Mat4 toShadowMap{1};
  Mat4 toProjector{1};
};

class Painter {
 public:
  // Makes the target current; so does Resume, after something else has been drawn into.
  Painter(RenderTarget& target, const Viewpoint& viewpoint);
  void Resume() const;

  static Graphics::Statistics& Counters();
  // Stretches the part `area` of `source`, in uv, over `pixels` of `target`.
  static void Blit(const Ptr<Texture>& source, const Rect& area, RenderTarget& target, const Rect& pixels,
                   const Material& material, int pass = Graphics::kAllPasses);
  static const Ptr<Material>& CopyMaterial();
  // Fills a depth target with the solids of `list`.
  static void DrawDepth(const DrawList& list, RenderTarget& target, const Viewpoint& viewpoint);

  void Clear(std::optional<Color> color, bool depth) const;
  void Draw(const Batch& batch, Brush brush) const;
  void Draw(const DrawItem& item, Brush brush) const;
  void Draw(Mesh& mesh, const Mat4& toWorld, const Brush& brush) const;

 private:
  void DrawMerged(const Batch& batch, const Brush& brush) const;
  void DrawInstances(const Batch& batch, const Brush& brush) const;
  void Submit(const GpuMesh& mesh, SubMesh part, std::span<const Mat4> transforms, bool mirrored,
              const Brush& brush) const;

  RenderTarget& m_target;
  Viewpoint m_viewpoint;
  ShaderValues m_values;
};

}  // namespace kelm
