/*
 * Runs a loop through the queue: SetRumor takes the head, puts the strip back to its start and
 * arms StartScroll, whose tween calls AnimationEnd, which calls SetRumor again. RumorMgr supplies
 * the rumours and the scroll time. Close has to break the loop at both waiting points, the armed
 * start and the running tween.
 */
#include "features/chat/broadcast/RumorUI.h"

#include "base/Text.h"
#include "core/utility/Texts.h"
#include "engine/animation/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/PressTween.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChatItem.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {

COMPONENT(RumorUI, IWin, FIELDS(text, moveObj, bg, uiItem, collider, tween), HANDLERS(OnClicked));

namespace {

constexpr float kRest = 0.5f;
constexpr float kTimeOutMargin = 2;

}  // namespace

void RumorUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  SetRumor();
  // SetRumor has armed the start already; arming it again is harmless, as the first start cancels the other.
  Show();
}

// A scroll cut off by the closing is not taken up again: its rumour has left the queue already.
void RumorUI::Close() {
  CancelCall({this, &RumorUI::StartScroll});
  // A scroll left running could reach AnimationEnd and take the next rumour off the queue while
  // the strip is closed.
  Tween::Stop(moveObj);
  IWin::Close();
}

void RumorUI::SetRumor() {
  item = RumorMgr::Inst().GetCurrentRumorInfo();
  if (!item) return UIMgr::Inst().Close(WinID::Rumor);
  // Taken off before the scroll starts, so that RumorMgr may queue a repeat of this rumour while
  // it is still on its way.
  RumorMgr::Inst().RemoveCurrentRumor();
  text->SetText(ReplaceAll(Utility::changeEnterString(item->GetRichText()), "\n", ""));
  // Set both ways for each rumour, as the strip is reused and the last one may have had links.
  const bool clickable = !item->linkInfos.IsEmpty();
  uiItem->SetEnabled(clickable);
  collider->SetEnabled(clickable);
  tween->SetEnabled(clickable);
  moveObj->SetLocalPosition(kZero);
  // Distance measures the text, so this has to follow SetText.
  rumorTime = RumorMgr::Inst().ScrollSeconds(Distance()) + kTimeOutMargin;
  Show();
}

void RumorUI::Show() { CallAfter(kRest, {this, &RumorUI::StartScroll}); }

void RumorUI::StartScroll() {
  CancelCall({this, &RumorUI::StartScroll});
  // Open arms a start even after SetRumor has closed the strip on an empty queue; such a start
  // ends here.
  if (!IsShown()) return;
  animalEnd = true;
  const float distance = Distance();
  const Vec3 from = moveObj->LocalPosition();
  Tween::MoveTo(moveObj, {from.x - distance, from.y, from.z},
                {.time = RumorMgr::Inst().ScrollSeconds(distance),
                 .ease = Ease::Linear,
                 .local = true,
                 .onComplete = {this, &RumorUI::AnimationEnd}});
}

// The text has to cross the strip and then its own length to be gone: a strip of 600 and a text of
// 300 make 900.
float RumorUI::Distance() const {
  return bg->Dimensions().x + UIUtility::GetRendererBoundsInChildren(text->GetNode()).size.x;
}

void RumorUI::AnimationEnd() {
  animalEnd = true;
  SetRumor();
}

void RumorUI::Update() {
  if (rumorTime > 0) {
    rumorTime -= Clock::DeltaTime();
    return;
  }
  if (animalEnd) return;
  Tween::Stop(moveObj);
  animalEnd = true;
  SetRumor();
}

void RumorUI::OnClicked() {
  if (!item || item->linkInfos.IsEmpty()) return;
  const Ptr<LinkInfo> link = item->linkInfos[0];
  const auto callback = New<RichTextCallBack>();
  callback->param = link->linkData;
  RichTextManager::Inst().DispatchEvent(link->linkType, callback);
}

}  // namespace kelm
