/*
 * Fits the node when it is created, and again once the screen's size differs from the one last
 * fitted. Show fits the mask, runs UpdateData for sprites, scale, collider and scroll area, and
 * books a second UpdateData, which leaves the mask alone. UpdateData records the fitted size that
 * Update compares. Sprites go before the collider, which is laid out by the sprite's anchor.
 */
#include "ui/framework/screen/FullScreen.h"

#include "base/Checked.h"
#include "core/GlobalSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/DepthMask.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "engine/toolkit/sprites/TiledSprite.h"

namespace kelm {

COMPONENT(FullScreen, Component,
          FIELDS(DontFullX, DontFullY, nomalScale, FullXAddLen, FullYAddLen, FullXAddRadio, FullYAddRadio));

namespace {

const Vec2 kDesignSize(GlobalSettings::GameWidth, GlobalSettings::GameHeight);
constexpr float kSecondFitDelay = 1;

// How many times longer than the design the screen is. One of the two is always 1.
Vec2 Elongation() {
  // Both ratios are width over height. With a design ratio of 2, a screen of 1.6 gives (1, 1.25)
  // and a screen of 2.5 gives (1.25, 1).
  const float design = kDesignSize.x / kDesignSize.y;
  const float screen = static_cast<float>(Screen::Width()) / Screen::Height();
  return design > screen ? Vec2(1, design / screen) : Vec2(screen / design, 1);
}

Ref<DepthMask> MaskNamed(Node& root, std::string_view name) {
  const Ref<Node> node = root.FindInTree(name);
  return node ? node->GetComponent<DepthMask>() : nullptr;
}

}  // namespace

glm::ivec2 FullScreen::VirtualSize() {
  const Vec2 size = Elongation() * kDesignSize;
  return {TruncateToInt(size.x), TruncateToInt(size.y)};
}

void FullScreen::OnCreated() { Show(); }

void FullScreen::OnShown() { Update(); }

void FullScreen::Update() {
  if (m_fittedScreen != Screen::Size()) Show();
}

void FullScreen::Show() {
  FitMask();
  UpdateData();
  // Drops the second fit of an earlier Show, so that several size changes within a second leave
  // one pending.
  CancelAllCalls();
  CallAfter(kSecondFitDelay, {this, &FullScreen::UpdateData});
}

void FullScreen::UpdateData() {
  m_fittedScreen = Screen::Size();
  // Stays the middle without a sprite. If the node has both kinds, the tiled one's anchor wins,
  // being read last.
  Anchor anchor = Anchor::MiddleCenter;
  for (const Ref<Sprite>& sprite :
       {Ref<Sprite>(GetComponent<SlicedSprite>()), Ref<Sprite>(GetComponent<TiledSprite>())}) {
    if (!sprite) continue;
    anchor = sprite->GetAnchor();
    Stretch(*sprite);
  }
  FitScale();
  FitCollider(anchor);
  if (const Ref<ScrollArea> area = GetComponent<ScrollArea>()) FitScrollArea(*area);
}

Vec2 FullScreen::Choose(Vec2 fitted, Vec2 kept) const {
  return {DontFullX ? kept.x : fitted.x, DontFullY ? kept.y : fitted.y};
}

Vec2 FullScreen::AddedLength() const { return Vec2(FullXAddLen, FullYAddLen); }

void FullScreen::FitMask() {
  const Ref<DepthMask> mask = GetComponent<DepthMask>();
  if (!mask) return;
  const Ref<BoxCollider> box = GetComponent<BoxCollider>();
  // A fitted axis does not go below the design size. An axis left alone takes the collider's size
  // if there is one, otherwise the mask's own.
  mask->SetSize(Choose(glm::max(Vec2(Screen::Size()), kDesignSize), box ? Vec2(box->size) : mask->Size()));
}

void FullScreen::Stretch(Sprite& sprite) {
  const Vec2 extra = Vec2(VirtualSize()) - kDesignSize;
  // With a design width of 1000, a virtual width of 1200 and a share of 0.5, this gives 1100.
  const Vec2 fitted = kDesignSize + Vec2(FullXAddRadio, FullYAddRadio) * extra;
  sprite.SetDimensions(Choose(fitted, sprite.Dimensions()) + AddedLength());
}

void FullScreen::FitScale() {
  const Vec2 elongation = Elongation();
  if (nomalScale) {
    GetNode()->SetLocalScale({Choose(elongation, Vec2(1)), 1});
  } else if (GetComponent<PlainSprite>() || GetComponent<TextureSprite>()) {
    // A picture grows evenly until it covers the screen, and what reaches past an edge is cut off.
    const float factor = std::ceil(std::max(elongation.x, elongation.y) * 100) / 100;
    // The factor is rounded up to a hundredth, 1.333 to 1.34, since rounding down could leave a
    // strip bare.
    GetNode()->SetLocalScale({factor, factor, 1});
  }
}

void FullScreen::FitCollider(Anchor anchor) {
  const Ref<BoxCollider> box = GetComponent<BoxCollider>();
  if (!box) return;
  const Vec2 size = Choose(VirtualSize(), box->size);
  Vec2 center = box->center;
  const Vec2 anchored = AnchoredRect(size, anchor).Center();
  if (anchored.x != 0 && !DontFullX) center.x = anchored.x;
  if (anchored.y != 0 && !DontFullY) center.y = anchored.y;
  box->size = {size, box->size.z};
  box->center = {center + AddedLength(), box->center.z};
}

void FullScreen::FitScrollArea(ScrollArea& area) {
  const Vec2 visible = Vec2(VirtualSize()) + AddedLength();
  if (area.scrollAxes == ScrollAxis::XAxis) {
    area.SetVisibleAreaLength(visible.x);
    return;
  }
  // The lower mask keeps its distance from the end of the view.
  const Ref<DepthMask> mask2 = MaskNamed(*GetNode(), "mask2");
  if (mask2 && MaskNamed(*GetNode(), "mask1")) {
    const Ref<Node> lower = mask2->GetNode();
    // Needs the old length, so it comes before the new one is set: if the view grows from 800 to
    // 900, a mask at -400 goes to -500. A later pass with the same length moves it by 0.
    lower->SetLocalY(lower->LocalPosition().y + area.VisibleAreaLength() - visible.y);
  }
  area.SetVisibleAreaLength(visible.y);
}

}  // namespace kelm
