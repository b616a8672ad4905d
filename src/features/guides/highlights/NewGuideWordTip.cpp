/*
 * Fills a bubble with a step's words, fits its height to them and hangs its parent node, the
 * holder, beside the target. Init depends on its order: the text gives the height, the height
 * gives the line count for PlaceArrow, and tipWidth and Forcible must be set before AttachToObj
 * reads them. LateUpdate then keeps the holder upright on an interface layer, or turns it with the
 * scene camera on the actor layer. Taps on Block reach the action given to Init through
 * BlockEvent.
 */
#include "features/guides/highlights/NewGuideWordTip.h"

#include <cmath>

#include "config/tables/Guide.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/guides/GuideData.h"
#include "features/guides/highlights/GuidePlacement.h"
#include "features/guides/highlights/WordTipScaleAni.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {

COMPONENT(NewGuideWordTip, Component, FIELDS(IMGBG, LTxt, IMGArrow, IMGSprite, WordAni, Block));

namespace {

constexpr float kLineHeight = 22;
constexpr float kAway = 80;
constexpr float kOverObjectWithoutCollider = 3.3f;
constexpr float kOverCollider = 1.6f;
constexpr int kOverSceneObject = 9;
const Vec3 kMirrored{-1, 1, 1};
const Quat kQuarterTurn = FromEuler({0, 0, 90});

}  // namespace

Vec3 NewGuideWordTip::PlaceBeside(int direction, int width, Vec3 offset) {
  // Half the width plus the gap: a tip 270 wide steps 135 + 80 = 215 sideways, so direction 2 with
  // no offset gives (215, 80, -40).
  const float side = width / 2.0f + kAway;
  Vec3 place;
  switch (direction) {
    case 1:
      place = {0, kAway, GuidePlacement::kInFront};
      break;
    case 2:
      place = {side, kAway, GuidePlacement::kInFront};
      break;
    case 3:
      place = {side, 0, GuidePlacement::kInFront};
      break;
    case 4:
      place = {side, -kAway, GuidePlacement::kInFront};
      break;
    case 5:
      place = {0, -kAway, GuidePlacement::kInFront};
      break;
    case 6:
      place = {-side, -kAway, GuidePlacement::kInFront};
      break;
    case 7:
      place = {-side, 0, GuidePlacement::kInFront};
      break;
    case 8:
      place = {-side, kAway, GuidePlacement::kInFront};
      break;
    default:
      return offset;
  }
  return place + offset;
}

void NewGuideWordTip::Init(int /*width*/, int /*height*/, const std::string& text, int direction,
                           const Ref<Node>& target, const GuideData& step, Delegate<void()> blockAction) {
  const GuideBitemConfig& row = *step.config;
  LTxt->SetText(text);
  // Measured after the text is set. A printed height of 60 makes the tip 60 + 50 = 110 high and
  // counts as three lines, 60 / 22 being rounded up.
  const int h = static_cast<int>(std::ceil(LTxt->PrintedSize().y));
  tipWidth = mInitW;
  tipHeight = h + mInitH;
  IMGBG->SetDimensions(Vec2(static_cast<float>(tipWidth), static_cast<float>(tipHeight)));
  const int lines = static_cast<int>(std::ceil(h / kLineHeight));
  PlaceArrow(step, lines);

  Forcible = row.isForcible;
  Vec3 offset{0, 0, 0};
  if (const auto at = GuidePlacement::Pair(row.standcoordinate)) offset = {at->x, at->y, 0};
  // The two columns add up, and one that is empty or unreadable adds nothing.
  if (const auto more = GuidePlacement::Pair(row.deviation)) offset += Vec3(more->x, more->y, 0);
  const Ref<Node> holder = Parent();
  if (!target) {
    holder->SetPosition({offset.x, offset.y, -600});
  } else {
    AttachToObj(target, direction, offset);
  }
  // Must follow AttachToObj, which may have changed the layer of the whole tree; the layer decides
  // both the camera and the way LateUpdate turns the tip.
  mUI = GetNode()->GetLayer() != Layer::kActor;
  CurCamera = mUI ? Camera::ForLayer(GetNode()->GetLayer()) : SceneCameraMgr::Inst().camera();

  mBlockAction = std::move(blockAction);
  if (!mBlockAction) {
    Block->GetNode()->SetActive(false);
    return;
  }
  // Init can run again on the same tip: the handler is bound once and finds the latest action
  // through mBlockAction.
  if (!m_blockBound) {
    Block->clicked += {this, &NewGuideWordTip::OnBlockClicked};
    m_blockBound = true;
  }
  Block->GetNode()->SetActive(true);
}

void NewGuideWordTip::PlaceArrow(const GuideData& step, int lines) {
  const GuideBitemConfig& row = *step.config;
  const Ref<Node> arrow = IMGArrow->GetNode();
  // SetLocal replaces the whole position, so the depths of the arrow and the picture are read
  // first and handed back unchanged.
  const float z = arrow->LocalPosition().z;
  const float pictureZ = IMGSprite->LocalPosition().z;
  const bool picture = row.position == 1 || row.position == 2;
  IMGSprite->SetActive(picture);
  WordAni->SetEnabled(!picture);
  // Switching WordAni off leaves its node at whatever scale the swell had reached, so the scale is
  // put back to one.
  if (picture) WordAni->GetNode()->SetLocalScale(kOne);
  if (row.position == 2) {
    IMGSprite->SetLocal({380, IMGSprite->LocalPosition().y, pictureZ}, kNoRotation, kOne);
    arrow->SetLocal({255, 0, z}, kNoRotation, kOne);
    return;
  }
  if (row.position == 1) {
    IMGSprite->SetLocal({-160, IMGSprite->LocalPosition().y, pictureZ}, kNoRotation, kMirrored);
    arrow->SetLocal({-35, 0, z}, kNoRotation, kMirrored);
    return;
  }
  // Lines beyond the first move the arrow down, by half a line height at the sides and a full one
  // at the bottom. Three lines give n = 2, so y is -25 at a side and -89 at the bottom.
  const float n = static_cast<float>(lines - 1);
  switch (row.arrowdir) {
    case 2:
      arrow->SetLocal({255, -11 * n - 3, z}, kNoRotation, kOne);
      break;
    case 3:
      arrow->SetLocal({110, 45, z}, kQuarterTurn, kOne);
      break;
    case 4:
      arrow->SetLocal({110, -22 * n - 45, z}, kQuarterTurn, kMirrored);
      break;
    default:
      arrow->SetLocal({-35, -11 * n - 3, z}, kNoRotation, kMirrored);
      break;
  }
}

void NewGuideWordTip::AttachToObj(const Ref<Node>& target, int direction, Vec3 offset) {
  const Ref<Node> holder = Parent();
  // Measured before the tip hangs under the target, whose bounds would otherwise take in the tip's own bubble.
  const Vec2 middle = GuidePlacement::MiddleOf(target);
  holder->SetParent(target);
  holder->SetLocalScale(kOne);
  const int layer = target->GetLayer();
  // A tip on the actor layer stays there even while a model shows in the interface; otherwise Init
  // would take it for an interface tip and give it the wrong camera.
  holder->SetLayerOfTree(layer == Layer::kActor ? layer : GuidePlacement::LayerFor(layer));
  if (direction == kOverSceneObject) {
    const Ref<Collider> collider = target->GetComponentInChildren<Collider>();
    // Stands above the object by its collider's height: a collider 2 high puts the tip at 3.6. The
    // row's offset and the forced depth play no part in this case.
    const float over = collider ? collider->WorldBounds().size.y + kOverCollider : kOverObjectWithoutCollider;
    holder->SetLocalPosition({0, over, 0});
    return;
  }
  if (direction < 1 || direction > 8) return;
  holder->SetLocalPosition(PlaceBeside(direction, tipWidth, offset) + Vec3(middle.x, middle.y, 0));
  // The world depth comes last, because setting the local position would undo it.
  if (Forcible == 1) GuidePlacement::SetWorldZ(holder, GuidePlacement::kOverBlockBox);
}

void NewGuideWordTip::BlockEvent() {
  if (mBlockAction) mBlockAction();
}

void NewGuideWordTip::OnBlockClicked(const Ref<Button>&) { BlockEvent(); }

void NewGuideWordTip::LateUpdate() {
  const Ref<Node> holder = Parent();
  if (!holder) return;
  if (mUI) {
    holder->SetRotation(kNoRotation);
  } else if (CurCamera) {
    const Vec3 at = holder->Position();
    Vec3 from = CurCamera->GetNode()->Position();
    // Giving the camera's position the tip's own height keeps the tip from tilting up or down.
    from.y = at.y;
    // Looks at the point opposite the camera: a tip at (0, 2, 0) with the camera at (0, 5, -10)
    // looks at (0, 2, 10). A camera straight above or below leaves no direction, so the turn is
    // skipped.
    if (glm::length(at - from) > 0) holder->LookAt(at + (at - from));
  }
  GuidePlacement::KeepInFrontOfMask(holder);
}

void NewGuideWordTip::OnDestroyed() { CurCamera = nullptr; }

}  // namespace kelm
