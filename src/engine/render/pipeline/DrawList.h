// What one viewpoint sees, culled, sorted and grouped into as few draw calls as give the same picture. Calls no OpenGL.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Viewpoint.h"

namespace kelm {

// A renderer in view.
struct Sighting {
  const Renderer* renderer;
  Renderer::Geometry geometry;
  Bounds bounds;
  std::optional<Rect> clip;  // pixels
  bool cuttable;             // whether a merged draw may cut it to its clip instead of a scissor doing so
  int layer;
  bool mirrored;
};

// One part of a mesh with one material.
struct DrawItem {
  const Sighting* sighting;
  const Material* material;
  SubMesh part;
  int queue;
  int sortingOrder;
  int redraw;  // 0, or how many materials have drawn the same part before
  float distance;
  int64_t serial;

  bool IsBlended() const { return queue >= RenderQueue::kFirstBlended; }
};

// One draw call: either instances of one mesh, or small meshes that are merged into one.
struct Batch {
  std::vector<const DrawItem*> items;
  bool merged = false;

  // What the draw is cut to by a scissor; a merged draw cuts the rest itself.
  std::optional<Rect> Scissor() const;
};

class DrawList {
 public:
  enum class Content { Everything, Solids, ShadowCasters };

  // Good until a renderer, mesh or material changes. `camera` is what billboards turn to.
  DrawList(const Viewpoint& viewpoint, const Camera& camera, Content content = Content::Everything);
  DrawList(const DrawList&) = delete;

  std::span<const Batch> Solid() const { return m_solid; }
  std::span<const Batch> Blended() const { return m_blended; }

 private:
  void Cull(const Viewpoint& viewpoint, const Camera& camera, Content content);
  void AddItems(const Sighting& sighting, const Viewpoint& viewpoint, Content content);
  void BatchSolids();
  void BatchBlended(const Viewpoint& viewpoint);

  std::vector<Sighting> m_sightings;
  std::vector<DrawItem> m_solidItems;
  std::vector<DrawItem> m_blendedItems;
  std::vector<Batch> m_solid;
  std::vector<Batch> m_blended;
};

}  // namespace kelm
