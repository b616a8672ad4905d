/*
 * Shows one line of text on a background sized to it, until a click, the close button, a timer or
 * a scene load ends it. The first three close the window and then call a callback, the timer
 * through the close button's handler. A scene load closes it without calling either callback.
 */
#include "ui/framework/tips/CommonTipsUI.h"

#include "core/time/GameTimer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {

namespace {

constexpr float kDepth = -400;
constexpr float kMargins = 100;
constexpr float kCloseButtonInset = 26;

}  // namespace

COMPONENT(CommonTipsUI, IWin, FIELDS(contentObj, bgObj, closeBtn), HANDLERS(clickBtn_OnClick, closeBtn_OnClick));

void CommonTipsUI::Register() { Listen(enumGameEvent::SceneLoad, {this, &CommonTipsUI::sceneLoadCallback}); }

void CommonTipsUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  param = Cast<CommonTipsParam>(winParam);
  GetNode()->SetPosition({param->tipsPos.x, param->tipsPos.y, kDepth});
  contentObj->SetText(param->content);

  // Measured after the text is set, or the width would be that of the last notice. A text of 300
  // gives a background of 400 and a close button at 174.
  const float textWidth = UIUtility::GetRendererBoundsInChildren(contentObj->GetNode()).size.x;
  const Vec2 size{textWidth + kMargins, bgObj->Dimensions().y};
  bgObj->SetDimensions(size);
  if (const auto collider = bgObj->GetComponent<BoxCollider>()) collider->size = {size, 0};
  closeBtn->SetLocalX(size.x / 2 - kCloseButtonInset);

  // The time of a notice that this one replaces is not this one's.
  const GameTimerCallBack timeOut{this, &CommonTipsUI::closeBtn_OnClick};
  GameTimer::Inst().DelCallBack(timeOut);
  if (param->outTimeClose >= 1) GameTimer::Inst().AddCallBack(timeOut, static_cast<float>(param->outTimeClose));
}

void CommonTipsUI::Close() {
  // Otherwise the timer could still fire after a click and call closeRetn as well.
  GameTimer::Inst().DelCallBack({this, &CommonTipsUI::closeBtn_OnClick});
  IWin::Close();
}

void CommonTipsUI::clickBtn_OnClick() {
  const Ptr<CommonTipsParam> notice = param;
  // Closed before the callback runs, so that a notice opened by the callback is not closed with
  // this one.
  UIMgr::Inst().Close(WinID::CommonTips);
  notice->clickRetn(notice->obj);
}

void CommonTipsUI::closeBtn_OnClick() {
  const Ptr<CommonTipsParam> notice = param;
  UIMgr::Inst().Close(WinID::CommonTips);
  notice->closeRetn(notice->obj);
}

void CommonTipsUI::sceneLoadCallback() { UIMgr::Inst().Close(WinID::CommonTips); }

}  // namespace kelm
