#include "hud/gaintips/GainItemShowUI.h"

#include "core/motion/PolylinePathway.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "hud/GainTipsMgr.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr float kLife = 1.5f;
constexpr float kStill = 0.5f;  // At the start, before it flies.

// The keys of its swelling, fading and flight; the flight's own keys only set its end.
DamageTween::Keys FlightKeys(Vec2 to) {
  const Vec3 end(to, 0);
  return {{{0, 1}, {14, 1}, {15, 0.2f}, {20, 1.5f}, {25, 1.5f}, {34, 1}, {38, 0.5f}},
          {{0, Vec3(0)}, {15, Vec3(0)}, {20, end * (5.0f / 23)}, {30, end * (15.0f / 23)}, {38, end}},
          {{0, 1}, {15, 1}, {18, 1}, {34, 1}, {38, 0}}};
}

// The curve runs from the origin to (1, 0). Turned first to the side of `to`, then up to it, and stretched to its
// length.
Vec2 AlongTheLine(Vec3 point, Vec2 to) {
  Vec2 p(point.x, point.y);
  if (to.x < 0) p.x = -p.x;
  const Vec2 side(to.x < 0 ? -1.0f : 1.0f, 0);
  const float length = Length(to);
  if (length == 0) return Vec2(0);
  const Vec2 direction = to / length;
  // The turn from `side` to `direction`.
  const float cosine = Dot(side, direction);
  const float sine = side.x * direction.y - side.y * direction.x;
  return Vec2(p.x * cosine - p.y * sine, p.x * sine + p.y * cosine) * length;
}

}  // namespace

COMPONENT(GainItemShowUI, Component, FIELDS(icon));

void GainItemShowUI::BindData(const std::string& iconName, float x, float y) {
  mDamageTween.emplace();
  destPos = {x, y};
  depth = GetNode()->Position().z;
  GetNode()->SetPosition({0, 0, depth});
  UIUtility::SetItemIcon(icon, iconName, false);
  mDamageTween->SetData(FlightKeys(destPos));
  CallAfter(kLife, {this, &GainItemShowUI::DisableObj});
}

void GainItemShowUI::Update() {
  if (!mDamageTween) return;
  deltaTime += Clock::DeltaTime();
  const float t = deltaTime - kStill;
  if (t > 0) {
    const auto curve = GainTipsMgr::Inst().MPolyLine();
    const float distance = t * curve->GetTotalPathLength() / (mDamageTween->MaxTime() - kStill);
    if (distance > 0) {
      const Vec2 place = AlongTheLine(curve->MapPathDistanceToPoint(distance), destPos);
      GetNode()->SetPosition({place, depth});
    }
  }
  GetNode()->SetLocalScale(Vec3(mDamageTween->curScale()));
  c.a = mDamageTween->curAlpha();
  icon->SetColor(c);
}

void GainItemShowUI::OnHidden() { CancelCall({this, &GainItemShowUI::DisableObj}); }

void GainItemShowUI::DisableObj() { GetNode()->Destroy(); }

}  // namespace kelm
