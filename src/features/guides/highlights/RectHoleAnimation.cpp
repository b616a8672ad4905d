/*
 * Draws a mask as a mesh of eight corners and closes its hole by sliding the inner four from the
 * outer rectangle onto the target's. Init must come first: it works out the end corners,
 * directions and distance, creates the mesh and adds the skip button. Play then arms the motion,
 * and Update advances TotalAdd and rebuilds the geometry until TotalDistance is reached. Until
 * then the mesh holds DefaultVertices, which lie on a single point and so cover nothing.
 */
#include "features/guides/highlights/RectHoleAnimation.h"

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/ScreenAnchor.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/PressTween.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "ui/widgets/utility/Icons.h"
#include "world/presentation/audio/AudioScript.h"
#include "world/presentation/materials/MaterialStore.h"

namespace kelm {

COMPONENT(RectHoleAnimation, Component);

namespace {

// The frame between the inner rectangle 0-3 and the outer 4-7, each from the upper left clockwise.
const std::vector<uint32_t> kTriangles{0, 5, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0, 0, 4, 5};
constexpr char kSkipSprite[] = "yindao_tiaogz";
constexpr float kMaskZ = -600;
constexpr float kFromCorner = 40;
constexpr Vec2 kSkipSize{120, 42};

}  // namespace

void RectHoleAnimation::Init(Vec3 center, float w, float h, int layer, Delegate<void()> skipAction) {
  SkipAction = std::move(skipAction);
  const float screenW = static_cast<float>(Screen::Width());
  const float screenH = static_cast<float>(Screen::Height());
  const float a = w / 2;
  const float b = h / 2;
  // Vertices are relative to the node, which sits at the target's centre, so the outer rectangle
  // grows by the centre's shift. With a width of 1920 and center.x at 300, x is 2220 and the mask
  // reaches from -1920 to 2520.
  const float x = screenW + std::abs(center.x);
  const float y = screenH + std::abs(center.y);
  FixVertices = {Vec3(-a, b, 0), Vec3(a, b, 0), Vec3(a, -b, 0), Vec3(-a, -b, 0),
                 Vec3(-x, y, 0), Vec3(x, y, 0), Vec3(x, -y, 0), Vec3(-x, -y, 0)};
  for (int i = 0; i < 4; ++i) FixDirection[i] = glm::normalize(FixVertices[i] - FixVertices[i + 4]);
  // Inner and outer corners start out equal, so the hole opens at full size; entries 4 to 7 keep
  // these values while the hole closes.
  for (int i = 0; i < 4; ++i) RealVertices[i] = RealVertices[i + 4] = FixVertices[i + 4];
  // Both rectangles are centred on the node, so the four corners travel equally far and one length
  // serves for them.
  TotalDistance = glm::length(FixVertices[0] - FixVertices[4]);

  const Ref<Node> node = GetNode();
  node->SetName("RectHole");
  node->SetLayer(layer);
  node->SetPosition({center.x, center.y, kMaskZ});
  m_mesh = New<Mesh>();
  TakeVertices(DefaultVertices);
  const Ref<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
  renderer->SetMaterial(MaterialStore::RectHole());
  renderer->SetMesh(m_mesh);

  const Ref<Node> skip = Node::Create("Skip", node);
  skip->SetLayer(layer);
  // One unit nearer than the mask, so that the button is not covered by it.
  skip->SetLocalPosition({0, 0, -1});
  cameraAnchor = skip->AddComponent<ScreenAnchor>();
  cameraAnchor->anchor = Anchor::UpperRight;
  UpdateAnchorOffset();
  const Ref<PlainSprite> picture = skip->AddComponent<PlainSprite>();
  // The common collections fall back on the question mark when the picture is missing.
  UIUtility::SetCommonIcon(picture, kSkipSprite);
  const Ref<Button> button = skip->AddComponent<Button>();
  skip->AddComponent<AudioScript>();
  skip->AddComponent<BoxCollider>()->size = {kSkipSize.x, kSkipSize.y, 1};
  skip->AddComponent<PressTween>();
  button->clicked -= {this, &RectHoleAnimation::OnSkipClicked};
  button->clicked += {this, &RectHoleAnimation::OnSkipClicked};
}

void RectHoleAnimation::TakeVertices(const std::array<Vec3, 8>& vertices) {
  std::vector<Vertex> mesh(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) mesh[i].position = vertices[i];
  m_mesh->SetGeometry(std::move(mesh), kTriangles);
}

void RectHoleAnimation::Play() {
  // Once stays set after the closing ends, so a later call cannot start it over.
  if (Once || IsPlay) return;
  TotalAdd = 0;
  IsPlay = true;
  Once = true;
}

void RectHoleAnimation::SkipEvent() {
  if (SkipAction) SkipAction();
}

void RectHoleAnimation::OnSkipClicked(const Ref<Button>&) { SkipEvent(); }

// The anchor places its node on the screen itself, wherever the block box has gone, so only the corner's margin
// and the button's own half size are left to give: its edges stay 40 units inside the corner.
void RectHoleAnimation::UpdateAnchorOffset() {
  if (!cameraAnchor) return;
  // Half of 120 by 42 added to the margin gives an offset of (-100, -61) from the upper right
  // corner.
  cameraAnchor->offset = {-kFromCorner - kSkipSize.x / 2, -kFromCorner - kSkipSize.y / 2};
}

void RectHoleAnimation::Update() {
  if (IsPlay) {
    // Speed is in units per second: at 8000, a corner 2000 units away arrives after a quarter of a
    // second.
    TotalAdd += Clock::DeltaTime() * Speed;
    // A step at 60 frames a second is about 133 units and would overshoot the target, so the last
    // one takes the exact end corners instead.
    if (TotalAdd >= TotalDistance) {
      IsPlay = false;
      for (int i = 0; i < 4; ++i) RealVertices[i] = FixVertices[i];
    } else {
      for (int i = 0; i < 4; ++i) RealVertices[i] = FixVertices[i + 4] + FixDirection[i] * TotalAdd;
    }
    TakeVertices(RealVertices);
  }
  UpdateAnchorOffset();
}

void RectHoleAnimation::OnDestroyed() { cameraAnchor = nullptr; }

}  // namespace kelm
