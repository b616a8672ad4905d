#include "engine/render/pipeline/DrawList.h"

#include <algorithm>
#include <tuple>

#include "base/Fault.h"
#include "engine/render/ClipArea.h"
#include "engine/render/pipeline/QuadCut.h"
#include "engine/scene/Node.h"

namespace kelm {
namespace {

// Above this, moving a mesh's vertices into the world costs more than a draw call of its own.
constexpr size_t kMaxMergedVertices = 2048;
// A solid this small (a mask, a quad) costs less to move into the world than a draw call of its own. Larger ones,
// which most of the world's are, stay instanced or alone, so that a frame does not move their vertices.
constexpr size_t kMaxMergedSolidVertices = 64;
// How many batches a blended draw may overtake on its way to one that it can join.
constexpr size_t kMaxOvertaken = 24;
// Neighbours that only touch must not count as overlapping because of rounding.
constexpr float kTouchPixels = 0.01f;

// The rectangles of the clip areas that are on, as one viewpoint sees them.
class Clips {
 public:
  explicit Clips(const Viewpoint& viewpoint) {
    for (const ClipArea* area : Roster<ClipArea>::All()) {
      m_areas.emplace_back(area->ClippedRoot().Get(), viewpoint.Cover(area->WorldBounds()));
    }
  }

  std::optional<Rect> Around(const Node& leaf) const {
    std::optional<Rect> clip;
    if (m_areas.empty()) return clip;
    for (const Node* node = &leaf; node; node = node->RawParent()) {
      for (const auto& [root, pixels] : m_areas) {
        if (root == node) clip = clip ? clip->Intersection(pixels) : pixels;
      }
    }
    return clip;
  }

 private:
  std::vector<std::pair<const Node*, Rect>> m_areas;
};

bool IsMirroring(const Mat4& matrix) { return Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0; }

bool HasSolidMaterial(const Renderer& renderer) {
  for (const Ptr<Material>& material : renderer.SharedMaterials()) {
    if (material && material->Queue() < RenderQueue::kFirstBlended) return true;
  }
  return false;
}

// Whether a draw needs nothing of its own but its place.
bool IsPlain(const DrawItem& item) {
  return item.sighting->geometry.bones.empty() && item.sighting->renderer->lightmapIndex < 0;
}

std::optional<Rect> Scissor(const DrawItem& item, bool merged) {
  const Sighting& sighting = *item.sighting;
  return merged && sighting.cuttable ? std::nullopt : sighting.clip;
}

// Whether two draws can go in one batch, which is merged or not.
bool LookAlike(const DrawItem& a, const DrawItem& b, bool merged) {
  const Sighting& first = *a.sighting;
  const Sighting& second = *b.sighting;
  return a.material == b.material && first.layer == second.layer && Scissor(a, merged) == Scissor(b, merged) &&
         first.renderer->receiveShadows == second.renderer->receiveShadows;
}

bool AreInstances(const DrawItem& a, const DrawItem& b) {
  return a.sighting->geometry.mesh == b.sighting->geometry.mesh && a.part == b.part &&
         a.sighting->mirrored == b.sighting->mirrored && LookAlike(a, b, false) && IsPlain(a) && IsPlain(b);
}

// With several passes, merging would draw all first passes before any second one.
bool CanMerge(const DrawItem& item) {
  return IsPlain(item) && item.sighting->geometry.mesh->Vertices().size() <= kMaxMergedVertices &&
         item.material->GetShader()->PassCount() == 1;
}

// The pixels that the draws of a batch cover.
class Footprint {
 public:
  struct Box {
    float left, bottom, right, top;

    bool Overlaps(const Box& other) const {
      return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
  };

  static Box Of(const Sighting& sighting, const Viewpoint& viewpoint) {
    Rect rect = viewpoint.Cover(sighting.bounds);
    if (sighting.clip) rect = rect.Intersection(*sighting.clip);
    return {rect.x + kTouchPixels, rect.y + kTouchPixels, rect.x + rect.width - kTouchPixels,
            rect.y + rect.height - kTouchPixels};
  }

  void Add(const Box& box) {
    m_boxes.push_back(box);
    m_hull = {std::min(m_hull.left, box.left), std::min(m_hull.bottom, box.bottom), std::max(m_hull.right, box.right),
              std::max(m_hull.top, box.top)};
  }

  bool Overlaps(const Box& box) const {
    return m_hull.Overlaps(box) && std::ranges::any_of(m_boxes, [&](const Box& own) { return own.Overlaps(box); });
  }

 private:
  std::vector<Box> m_boxes;
  Box m_hull{kInfinity, kInfinity, -kInfinity, -kInfinity};
};

// A draw may move to an earlier batch as long as it overlaps nothing that it overtakes. Gives the number of batches
// when there is none to join.
size_t FindBatch(const DrawItem& item, const Footprint::Box& box, std::span<const Batch> batches,
                 std::span<const Footprint> footprints) {
  const size_t earliest = batches.size() - std::min(batches.size(), kMaxOvertaken);
  size_t candidate = batches.size();
  for (size_t i = batches.size(); i > earliest && candidate == batches.size(); --i) {
    if (batches[i - 1].merged && LookAlike(*batches[i - 1].items.front(), item, true)) candidate = i - 1;
  }
  for (size_t i = candidate + 1; i < batches.size(); ++i) {
    if (footprints[i].Overlaps(box)) return batches.size();
  }
  return candidate;
}

}  // namespace

std::optional<Rect> Batch::Scissor() const { return kelm::Scissor(*items.front(), merged); }

DrawList::DrawList(const Viewpoint& viewpoint, const Camera& camera, Content content) {
  Cull(viewpoint, camera, content);
  for (const Sighting& sighting : m_sightings) AddItems(sighting, viewpoint, content);
  BatchSolids();
  BatchBlended(viewpoint);
}

void DrawList::Cull(const Viewpoint& viewpoint, const Camera& camera, Content content) {
  const Clips clips(viewpoint);
  const auto look = [&](Renderer& renderer) {
    const Node& node = renderer.OwnNode();
    if (!viewpoint.HasLayer(node.GetLayer())) return;
    if (content == Content::ShadowCasters && !renderer.castShadows) return;
    if (content != Content::Everything && !HasSolidMaterial(renderer)) return;
    const Bounds bounds = renderer.WorldBounds();
    if (!viewpoint.Sees(bounds, node.GetLayer())) return;
    const std::optional<Rect> clip = clips.Around(node);
    if (clip && !clip->Overlaps(viewpoint.Cover(bounds))) return;
    const Renderer::Geometry geometry = renderer.GeometryFor(camera);
    if (!geometry.mesh || geometry.mesh->IsEmpty()) return;
    const Mesh& mesh = *geometry.mesh;
    const bool cuttable =
        clip && geometry.bones.empty() && mesh.Vertices().size() <= kMaxMergedVertices &&
        QuadCut(viewpoint, geometry.toWorld).Fits(mesh, {0, static_cast<uint32_t>(mesh.Indices().size())});
    m_sightings.push_back(
        {&renderer, geometry, bounds, clip, cuttable, node.GetLayer(), IsMirroring(geometry.toWorld)});
  };
  // By index, since a subclass may switch renderers on or off while it gives its geometry.
  for (size_t i = 0; i < Roster<Renderer>::All().size(); ++i) {
    Guarded("Preparing to draw", [&] { look(*Roster<Renderer>::All()[i]); });
  }
}

void DrawList::AddItems(const Sighting& sighting, const Viewpoint& viewpoint, Content content) {
  const Renderer& renderer = *sighting.renderer;
  const auto parts = sighting.geometry.mesh->Parts();
  const int lastPart = static_cast<int>(parts.size()) - 1;
  const float distance = viewpoint.DistanceTo(sighting.bounds.center);
  for (int i = 0; i < renderer.SharedMaterials().Count(); ++i) {
    const Material* material = renderer.SharedMaterials()[i].Get();
    if (!material) continue;
    const DrawItem item{.sighting = &sighting,
                        .material = material,
                        .part = parts[std::min(i, lastPart)],
                        .queue = material->Queue(),
                        .sortingOrder = renderer.sortingOrder,
                        .redraw = std::max(0, i - lastPart),
                        .distance = distance,
                        .serial = renderer.InstanceId()};
    if (content != Content::Everything && (item.IsBlended() || item.redraw > 0)) continue;
    (item.IsBlended() ? m_blendedItems : m_solidItems).push_back(item);
  }
}

bool CanMergeSolid(const DrawItem& item) {
  return CanMerge(item) && item.sighting->geometry.mesh->Vertices().size() <= kMaxMergedSolidVertices;
}

// Whether a lone solid can join a batch, which is a merge of lone solids or a lone solid itself.
bool JoinsMerge(const Batch& host, const DrawItem& item) {
  const DrawItem& first = *host.items.front();
  if (!host.merged && host.items.size() > 1) return false;
  return first.queue == item.queue && first.sortingOrder == item.sortingOrder && first.redraw == item.redraw &&
         LookAlike(first, item, true) && CanMergeSolid(first) && CanMergeSolid(item);
}

// Solids of one queue, sorting order and pass are drawn in no particular order among themselves.
bool SameRun(const DrawItem& a, const DrawItem& b) {
  return std::tie(a.queue, a.sortingOrder, a.redraw, a.material) ==
         std::tie(b.queue, b.sortingOrder, b.redraw, b.material);
}

// The depth buffer makes the order free, so like things go together.
void DrawList::BatchSolids() {
  std::ranges::sort(m_solidItems, {}, [](const DrawItem& item) {
    return std::tuple(item.queue, item.sortingOrder, item.redraw, item.material, item.sighting->geometry.mesh,
                      item.part.firstIndex, item.sighting->layer, item.sighting->mirrored, item.distance);
  });
  for (const DrawItem& item : m_solidItems) {
    const bool joins = !m_solid.empty() && m_solid.back().items.size() < Mesh::kMaxBones &&
                       AreInstances(*m_solid.back().items.front(), item);
    if (!joins) m_solid.emplace_back();
    m_solid.back().items.push_back(&item);
  }
  // Then lone small solids of one look go into one merged draw. Within a run they may sit anywhere, as the sorting
  // puts meshes in the order of their addresses, so each joins whichever earlier batch of the run it can.
  std::vector<Batch> batches;
  std::vector<size_t> hosts;  // the batches of the current run that lone solids may join
  for (Batch& batch : m_solid) {
    const DrawItem& item = *batch.items.front();
    if (!batches.empty() && !SameRun(*batches.back().items.front(), item)) hosts.clear();
    const auto host = batch.items.size() == 1
                          ? std::ranges::find_if(hosts, [&](size_t index) { return JoinsMerge(batches[index], item); })
                          : hosts.end();
    if (host != hosts.end()) {
      batches[*host].merged = true;
      batches[*host].items.push_back(&item);
      continue;
    }
    if (batch.items.size() == 1 && CanMergeSolid(item)) hosts.push_back(batches.size());
    batches.push_back(std::move(batch));
  }
  m_solid = std::move(batches);
}

void DrawList::BatchBlended(const Viewpoint& viewpoint) {
  std::ranges::sort(m_blendedItems, [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.distance != b.distance) return a.distance > b.distance;
    return std::tie(a.serial, a.part.firstIndex, a.redraw) < std::tie(b.serial, b.part.firstIndex, b.redraw);
  });
  std::vector<Footprint> footprints;
  for (const DrawItem& item : m_blendedItems) {
    const Footprint::Box box = Footprint::Of(*item.sighting, viewpoint);
    const bool merged = CanMerge(item);
    const size_t index = merged ? FindBatch(item, box, m_blended, footprints) : m_blended.size();
    if (index == m_blended.size()) {
      m_blended.push_back({.merged = merged});
      footprints.emplace_back();
    }
    m_blended[index].items.push_back(&item);
    footprints[index].Add(box);
  }
}

}  // namespace kelm
