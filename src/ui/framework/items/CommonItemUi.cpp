/*
 * Turns a touch on a cell into a call of ShowTips with a position, an offset and the permitted
 * operations, which subclasses override to open a real tip.
 */
#include "ui/framework/items/CommonItemUi.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {

constexpr float kTipDistance = 56;

COMPONENT(CommonItemUi, BaseItem, FIELDS(tipsShowAlign, isItemOp, disableClicked), OPTIONAL(iconObj, backBtn));

void CommonItemUi::OnStarted() {
  BaseItem::OnStarted();
  // disableClicked is read only here, so setting it after the start changes nothing.
  if (backBtn && !disableClicked) backBtn->clicked += {this, &CommonItemUi::backBtnClick};
}

void CommonItemUi::backBtnClick() {
  if (IsActiveSelf()) ShowTip();
}

void CommonItemUi::ShowTip() {
  const Ref<Node> icon = iconObj ? iconObj->GetNode() : GetNode();
  // The offset grows with the icon: 56 at scale 1, 28 at scale 0.5.
  ShowTips(icon->Position(), {Vec2(icon->LocalScale()) * kTipDistance, 0}, tipsShowAlign, PlainOpParam());
}

void CommonItemUi::ShowTips(Vec3, Vec3, ETipsShowAlign, const Any&) {}

Any CommonItemUi::PlainOpParam() const { return isItemOp ? Any() : Any(New<ItemOpParam>()); }

}  // namespace kelm
