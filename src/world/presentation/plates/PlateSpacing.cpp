#include "world/presentation/plates/PlateSpacing.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/FrameLoop.h"
#include "engine/toolkit/AlphaGroup.h"
#include "engine/toolkit/DepthMask.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/teleport/SceneTeleMgr.h"
#include "world/scene/teleport/SceneTeleport.h"

namespace kelm::PlateSpacing {
namespace {

bool Apart(const Rect& a, const Rect& b) { return !a.Overlaps(b); }

// Two people's plates, one over the other, with less than the gap between them read as the lines of one plate: the
// upper seems to name the lower's person. Side by side they may touch.
bool Crowds(const Rect& plate, const Rect& other) {
  return !Apart(plate, Rect{other.x, other.y - kGap, other.width, other.height + 2 * kGap});
}

Rect Raised(Rect rect, float lift) {
  rect.y += lift;
  return rect;
}

// The pixels of the screen that the interface draws over now: each of its pictures that can be seen, cut to the
// lists that hold it.
std::vector<Rect> InterfaceCover() {
  std::vector<Rect> cover;
  const Ref<Camera> camera = Camera::ForLayer(Layer::kUI);
  if (!camera || camera->targetTexture) return cover;
  const Viewpoint view(*camera);
  for (Renderer* renderer : Roster<Renderer>::All()) {
    const auto* picture = dynamic_cast<const Graphic*>(renderer);
    if (!picture || dynamic_cast<const DepthMask*>(picture) || !view.HasLayer(picture->OwnNode().GetLayer()) ||
        picture->DrawnAlpha() <= 0) {
      continue;
    }
    const Bounds bounds = picture->WorldBounds();
    if (bounds.size.x <= 0 || bounds.size.y <= 0) continue;
    Rect rect = view.Cover(bounds);
    for (const ClipArea* area : Roster<ClipArea>::All()) {
      if (picture->OwnNode().IsWithin(area->ClippedRoot())) rect = rect.Intersection(view.Cover(area->WorldBounds()));
    }
    if (rect.width > 0 && rect.height > 0) cover.push_back(rect);
  }
  return cover;
}

struct Standing {
  PlayerTopInfo* plate;
  Vec3 rest;      // where the plate's origin stands unraised, in the world
  Vec3 atScreen;  // of the origin at rest: viewport x and y, and the distance in front of the camera
};

// The pixels that a flat subtree facing the camera covers, as if its origin stood at `origin`; nothing when it draws
// nothing or stands behind the camera.
std::optional<Rect> Covered(const Camera& camera, const Node& node, Vec3 origin, Vec2 screen) {
  const Bounds box = SubtreeBounds(node);
  if (box.size.x <= 0 || box.size.y <= 0) return std::nullopt;
  const Vec3 shift = origin - node.Position();
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vec2& corner :
       {Vec2(box.Min()), Vec2(box.Max()), Vec2(box.Min().x, box.Max().y), Vec2(box.Max().x, box.Min().y)}) {
    const Vec3 point = camera.WorldToViewportPoint(node.ToWorld(Vec3(corner, box.center.z)) + shift);
    if (point.z <= 0) return std::nullopt;
    low = glm::min(low, Vec2(point) * screen);
    high = glm::max(high, Vec2(point) * screen);
  }
  return Rect::FromMinMax(low, high);
}

bool UnderAny(const Rect& rect, std::span<const Rect> pictures) {
  return std::any_of(pictures.begin(), pictures.end(), [&](const Rect& picture) { return !Apart(rect, picture); });
}

void Fade(Node& node, bool shown) { node.GetOrAddComponent<AlphaGroup>()->SetAlpha(shown ? 1 : 0); }

// A gate's name stands where it stands, and is not drawn while the interface would cover it.
void ArrangeGateNames(const Camera& camera, Vec2 screen, std::span<const Rect> interface) {
  for (const Ptr<SceneTeleport>& gate : SceneTeleMgr::Inst().m_teles) {
    const Ref<Node> name = gate->m_transform ? gate->m_transform->FindChild("label") : nullptr;
    if (!name || !name->IsActiveInHierarchy()) continue;
    const std::optional<Rect> rect = Covered(camera, *name, name->Position(), screen);
    Fade(*name, !rect || !UnderAny(*rect, interface));
  }
}

void Show(PlayerTopInfo& plate, Vec3 position, bool shown) {
  Node& node = plate.OwnNode();
  if (node.Position() != position) node.SetPosition(position);
  Fade(node, shown);
}

}  // namespace

std::vector<Placed> Place(std::span<const Resting> plates, std::span<const Rect> interface) {
  std::vector<size_t> nearestFirst(plates.size());
  std::iota(nearestFirst.begin(), nearestFirst.end(), 0);
  std::sort(nearestFirst.begin(), nearestFirst.end(), [&](size_t a, size_t b) {
    if (plates[a].own != plates[b].own) return plates[a].own;
    return plates[a].depth != plates[b].depth ? plates[a].depth < plates[b].depth : a < b;
  });
  std::vector<Placed> placed(plates.size());
  std::vector<Rect> taken;
  for (const size_t index : nearestFirst) {
    const Rect& rest = plates[index].onScreen;
    const float mostLift = kMostLift * rest.height;
    Placed& place = placed[index];
    // Each step puts the plate just over one that it covers, so the lift only grows, and each taken plate is passed
    // at most once.
    for (size_t step = 0; step <= taken.size(); ++step) {
      const Rect here = Raised(rest, place.lift);
      const auto covered =
          std::find_if(taken.begin(), taken.end(), [&](const Rect& other) { return Crowds(here, other); });
      if (covered == taken.end()) break;
      place.lift = covered->Max().y + kGap - rest.y;
    }
    const Rect here = Raised(rest, place.lift);
    const bool free = std::none_of(taken.begin(), taken.end(), [&](const Rect& other) { return Crowds(here, other); });
    if (!free || place.lift > mostLift || UnderAny(here, interface)) {
      place = {.lift = 0, .shown = false};
      continue;
    }
    taken.push_back(here);
  }
  return placed;
}

void ArrangeAll() {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  if (!camera) return;
  const Viewpoint view(*camera);
  const Vec2 screen(Screen::Size());
  std::vector<Rect> interface = InterfaceCover();
  // A photograph is of the scene: while one is framed, no name is drawn over it.
  const bool framing = UIMgr::Inst().GetWinShow(WinID::Share);
  constexpr float kFar = 1e6f;
  if (framing) interface.push_back(Rect{-kFar, -kFar, 2 * kFar, 2 * kFar});
  ArrangeGateNames(*camera, screen, interface);
  const Ref<Player> hero = GameData::player();
  const PlayerTopInfo* own = hero && hero->GetTopInfo() ? hero->GetTopInfo()->view().Get() : nullptr;
  std::vector<Standing> standing;
  std::vector<Resting> resting;
  for (PlayerTopInfo* plate : Roster<PlayerTopInfo>::All()) {
    Node& node = plate->OwnNode();
    // At rest a plate stands at the origin of its parent.
    const Vec3 rest = node.Parent() ? node.Parent()->Position() : node.Position();
    const Node& name = plate->nameObj->OwnNode();
    const bool nameSeen = view.Sees(plate->nameObj->WorldBounds(), name.GetLayer());
    const std::optional<Rect> rect = nameSeen ? Covered(*camera, node, rest, screen) : std::nullopt;
    if (!rect) {
      // A name too far to be drawn takes its bars with it: a bar alone over the crowd belongs to nobody. A plate that
      // shows no name, such as a monster's, keeps its bars.
      const bool named = name.IsActiveInHierarchy() && !plate->nameObj->GetText().empty();
      Show(*plate, rest, !framing && !(named && !nameSeen));
      continue;
    }
    const Vec3 origin = camera->WorldToViewportPoint(rest);
    standing.push_back({plate, rest, origin});
    resting.push_back({*rect, origin.z, plate == own});
  }
  const std::vector<Placed> placed = Place(resting, interface);
  for (size_t i = 0; i < standing.size(); ++i) {
    const auto& [plate, rest, atScreen] = standing[i];
    const Vec3 raised = atScreen + Vec3(0, placed[i].lift / screen.y, 0);
    Show(*plate, placed[i].lift > 0 ? camera->ViewportToWorldPoint(raised) : rest, placed[i].shown);
  }
}

namespace {

// After every late update, so that the cameras, the interface and the plates' own turns and sizes are settled.
const FrameTask kArrange(FramePhase::LateUpdate, &ArrangeAll);

}  // namespace
}  // namespace kelm::PlateSpacing
