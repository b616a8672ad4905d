/*
 * A click on the help button packs its table id and its own node into a parameter, and the window
 * opens with that. The window picks one of four layouts by the quarter of the screen that the node
 * lies in. That layout fits itself to the text and gives back its size, whose width the window
 * needs to place itself.
 */
#include "ui/framework/tips/HelpTipsUi.h"

#include "base/Checked.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/TipsClose.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

namespace {

constexpr int kMaxTextWidth = 540;
const Vec2 kBubbleMargins{20, 30};
const Vec2 kSmallestBubble{40, 30};

}  // namespace

COMPONENT(HelpBtn, Component, FIELDS(helpBtn, helpID));

void HelpBtn::OnStarted() { helpBtn->clicked += {this, &HelpBtn::OpenHelp}; }

void HelpBtn::OpenHelp() {
  const auto param = New<HelpTipsParam>();
  param->id = helpID;
  param->helpPosObj = GetNode();
  UIMgr::Inst().Open(WinID::HelpTips, param);
}

COMPONENT(HelpTipsItem, Component, FIELDS(bgObj, labelObj, offsetX, offsetY, isMoveX, isMoveY));

Vec2 HelpTipsItem::SetData(const UiHelpConfig& config) {
  const std::string text = Utility::changeEnterString(config.notesContent);
  // Measured at the largest width first: a long text wraps there, and a short one then shrinks the
  // label to its own width.
  labelObj->SetWidth(kMaxTextWidth);
  // Rounded up, or the widest line would lose its last word.
  labelObj->SetWidth(CeilToInt(labelObj->getTextSize(text).x));
  labelObj->SetText(text);

  // A text of 200 by 50 gives 220 by 80. One of no size would give 20 by 30, which is raised to 40
  // by 30.
  const Vec2 bubble = glm::max(glm::trunc(labelObj->getTextSize(text) + kBubbleMargins), kSmallestBubble);
  bgObj->SetDimensions(bubble);
  labelObj->GetNode()->SetLocalX(offsetX + isMoveX * bubble.x);
  labelObj->GetNode()->SetLocalY(offsetY + isMoveY * bubble.y);
  if (const auto collider = bgObj->GetComponent<BoxCollider>()) {
    collider->size = {bubble, 0};
    // Half a bubble right of and below the sprite's origin, at the sprite's scale. For 220 by 80
    // at scale 1 that is (110, -40).
    collider->center = {bgObj->Scale() * bubble * Vec2(0.5f, -0.5f), 0};
  }
  return bubble;
}

COMPONENT(HelpTipsUi, IWin, FIELDS(helpObjs, tipsClose));

bool HelpTipsUi::Init() {
  tipsClose->CloseRetn = {this, &HelpTipsUi::CloseRetn};
  return true;
}

void HelpTipsUi::CloseRetn() { UIMgr::Inst().Close(WinID::HelpTips); }

void HelpTipsUi::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const auto param = As<HelpTipsParam>(winParam);
  if (!param) return;
  const Vec3 source = param->helpPosObj->Position();
  // The left half counts 2 and the lower half 1, so (-100, 50) gives 2. Zero counts as right and
  // upper.
  const int quarter = (source.x < 0 ? 2 : 0) + (source.y < 0 ? 1 : 0);
  for (int i = 0; i < helpObjs.Count(); ++i) helpObjs[i]->SetActive(i == quarter);
  const float width = helpObjs[quarter]->SetData(*ConfigMgr::GetUiHelpCfg(param->id)).x;
  // Shifted by the bubble's width towards the middle: from x = 200, a width of 300 leads to -100.
  GetNode()->SetPosition({source.x >= 0 ? source.x - width : source.x + width, source.y, GetNode()->Position().z});
}

}  // namespace kelm
