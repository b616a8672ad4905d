/*
 * Open takes the place and the operations from the tip's parameter, lays the window out and then
 * binds the buttons. UpdateTable runs the layout in order: labels, tables, measured height,
 * background, position. mContentSize carries the height from the measuring to the background,
 * whose final size then decides where the window fits. Update closes the tip through TipsMgr once
 * m_outsidePress reports a press.
 */
#include "ui/framework/tips/BaseTipsUi.h"

#include "core/GlobalSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/framework/tips/TipsButton.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {

namespace {

constexpr float kContentMargin = 20;
constexpr float kBarMargin = 25;
constexpr float kButtonPitch = 68;
constexpr float kFixedBarY = -507;
// What the tallest tip leaves free above and below it.
constexpr float kScreenMargin = 40;

}  // namespace

COMPONENT(BaseTipsUi, IWin, FIELDS(fixedBg, isFitScreen, backObj), OPTIONAL(buttonCtrl, otherObj, tableObj));

bool BaseTipsUi::Init() {
  BaseInit();
  return true;
}

bool BaseTipsUi::UnInit() { return false; }

void BaseTipsUi::BaseInit() {}

void BaseTipsUi::AdjustSourcePosition() {}

void BaseTipsUi::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  mItemTipsParam = As<ItemTipsParam>(winParam);
  const ItemTipsParam& tip = *mItemTipsParam;
  selfOpParam = tip.mParam;
  ShowData(tip.mCenterPos, tip.mOffset, tip.mShowAlign, tip.mObj, tip.mParam);
  ShowButton();
  m_outsidePress.StartGrace();
}

void BaseTipsUi::Update() {
  if (m_outsidePress.Check(GetNode())) TipsMgr::Inst().Close();
}

void BaseTipsUi::ShowData(Vec3 vShowPos, Vec3 vOffset, ETipsShowAlign showAlign, const Any&, const Any& param) {
  mShowPos = vShowPos;
  mOffset = vOffset;
  mShowAlign = showAlign;
  const auto operations = As<ItemOpParam>(param);
  // An ItemOpParam decides by its own flag. Without one, the usual operations are allowed if
  // nothing was passed at all, and not if something of another kind was.
  isShowBaseButton = operations ? operations->isUseDefualt : !param;
  // The bar is hidden in one case: an ItemOpParam that wants no defaults and has an empty list.
  misItemOp = !operations || operations->isUseDefualt || !operations->opList.IsEmpty();
  ShowData();
}

void BaseTipsUi::ShowData() {
  if (buttonCtrl) buttonCtrl->SetActive(misItemOp);
  UpdateTable();
}

void BaseTipsUi::ShowButton() {
  if (!buttonCtrl) return;
  buttonCtrl->Close = {this, &BaseTipsUi::Close};
  // With nothing to offer it is bound as well, or it would keep the buttons of the last tip.
  buttonCtrl->BindData(opParam());
}

Ptr<ItemOpParam> BaseTipsUi::opParam() {
  // A parameter that is missing or of another kind is replaced and kept, so AddButtons, DelButtons
  // and ShowButton work on the same list.
  if (!As<ItemOpParam>(selfOpParam)) selfOpParam = New<ItemOpParam>();
  return As<ItemOpParam>(selfOpParam);
}

void BaseTipsUi::AddButtons(ItemOpType opType) {
  if (isShowBaseButton && !VerifyButton(opType)) opParam()->opList.Add(opType);
}

void BaseTipsUi::DelButtons(ItemOpType opType) {
  if (VerifyButton(opType)) opParam()->opList.Remove(opType);
}

bool BaseTipsUi::VerifyButton(ItemOpType opType) { return opParam()->opList.Contains(opType); }

Ref<Node> BaseTipsUi::showTableObj() const { return otherObj && otherObj->IsActiveSelf() ? otherObj : tableObj; }

void BaseTipsUi::RefreshAllVisableLabel() {
  for (const auto& label : showTableObj()->GetComponentsInChildren<sp2dUILabel>()) label->RefreshToUI();
}

float BaseTipsUi::GetContentSize() {
  mContentSize = UIUtility::GetRendererBoundsInChildren(showTableObj()).size.y + kContentMargin;
  return mContentSize;
}

float BaseTipsUi::GetContentSize(const Ref<Node>& trans) const {
  return UIUtility::GetRendererBoundsInChildren(trans).Min().y;
}

void BaseTipsUi::SetContentsizeByButtonHight() {
  // Three buttons need 3 * 68 + 20 = 224, so a content height of 150 is raised to 224, while 300
  // stays.
  mContentSize = std::max(mContentSize, opParam()->opList.Count() * kButtonPitch + kContentMargin);
}

void BaseTipsUi::UpdateTable() {
  if (const Ref<Node> content = showTableObj()) {
    RefreshAllVisableLabel();
    // The inner tables first, since the outer ones measure them.
    for (const auto& table : content->GetComponentsInChildren<UITable>().Reversed()) table->Reposition();
    GetContentSize();
  }
  if (!fixedBg) {
    FitBackground();
  } else if (buttonCtrl) {
    buttonCtrl->GetNode()->SetLocalY(kFixedBarY);
  }
  if (isFitScreen) FitScreen();
}

void BaseTipsUi::FitBackground() {
  if (buttonCtrl) mContentSize += kBarMargin + (buttonCtrl->IsActiveSelf() ? buttonCtrl->extraHeight : 0);
  const Vec2 size{backObj->Dimensions().x, std::min(mContentSize, GlobalSettings::GameHeight - 2 * kScreenMargin)};
  backObj->SetDimensions(size);
  // However long the content, the buttons have to stay within reach.
  if (buttonCtrl) buttonCtrl->GetNode()->SetLocalY(-size.y);
  if (const auto collider = backObj->GetComponent<BoxCollider>()) {
    collider->size = {size, 0};
    // The origin is the top left corner, so a box of 300 by 200 has its center at (150, -100).
    collider->center = {size.x / 2, -size.y / 2, 0};
  }
}

void BaseTipsUi::FitScreen() {
  constexpr float kEdge = GlobalSettings::GameHeight / 2;
  const Vec2 size = backObj->Dimensions();
  // The window goes towards the middle: at x 200, with an offset of 50 and a width of 300, it
  // spans -150 to 150; at x -200 it starts at -150.
  const float left = mShowPos.x >= 0 ? mShowPos.x - mOffset.x - size.x : mShowPos.x + mOffset.x;
  const float topIfBelow = mShowPos.y - mOffset.y;
  const float topIfAbove = mShowPos.y + mOffset.y + size.y;
  // Kept if neither side has room: the window then ends 40 above the lower edge.
  float top = -kEdge + kScreenMargin + size.y;
  // Below is tried first, then above. With an edge of 500, a height of 400 and an offset of 50, a
  // tip for y -300 would reach down to -750, so its top goes to 150 instead.
  if (topIfBelow - size.y >= -kEdge) {
    top = topIfBelow;
  } else if (topIfAbove <= kEdge) {
    top = topIfAbove;
  }
  GetNode()->SetPosition({left, top, GetNode()->Position().z});
}

}  // namespace kelm
