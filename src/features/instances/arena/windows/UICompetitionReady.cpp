/*
 * Presents the two duelists and counts down before the fight. Open binds both cards and sends the
 * two sides sliding in from above and below; when they have arrived, OnAnimationDone reveals the
 * digits and starts the timer for Counting. Reaching zero only stops the timer: no request is sent
 * and the window is not closed from here.
 */
#include "features/instances/arena/windows/UICompetitionReady.h"

#include <algorithm>

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "core/GlobalSettings.h"
#include "core/time/GameTimer.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/arena/CompetitionParam.h"
#include "features/instances/arena/windows/ArenaItemUI.h"

namespace kelm {
namespace {

constexpr int kReadySeconds = 130100195;  // constant

}  // namespace

COMPONENT(UICompetitionReady, IWin, FIELDS(left, right, vs, countdown, myInfo, otherInfo));

void UICompetitionReady::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const Ptr<CompetitionParam> param = As<CompetitionParam>(winParam);
  // Without an opponent, neither animation nor timer starts.
  if (!param || !param->otherInfo) return;
  countSecond = ConfigMgrEx::GetConstant(kReadySeconds);
  const Ptr<ArenaItem> own = ArenaMgr::Inst().MyArenaInfo();
  // The scale has to be set before BindData, which builds the model from it. It is written to
  // ArenaMgr's own card, not to a copy.
  own->modelScale = ArenaMgr::kDuelModelScale;
  myInfo->BindData(own);
  otherInfo->BindData(param->otherInfo);
  SetCountDown(countSecond);
  StartAnimation();
}

// Stops the ticks from reaching a window that is no longer registered.
void UICompetitionReady::UnRegister() { GameTimer::Inst().FreeTimer(timer); }

void UICompetitionReady::SetCountDown(int second) {
  // The sprite name ends in a single digit, so 12 shows as 9 and -1 as 0.
  countdown->SetSprite(Format("{0}{1}", countdownSprite, std::clamp(second, 0, 9)));
}

void UICompetitionReady::StartAnimation() {
  const float height = static_cast<float>(GlobalSettings::GameHeight);
  // The sides start one game height apart from their places in opposite directions, and both
  // tweens end at local zero.
  left->SetLocalPosition(left->LocalPosition() + Vec3(0, height, 0));
  right->SetLocalPosition(right->LocalPosition() - Vec3(0, height, 0));
  ShowCountDown(false);
  Tween::MoveTo(left, Vec3(0), {.time = animationTime, .ease = easetype, .local = true});
  // Both tweens take the same time, so one completion callback is enough; a second would only
  // restart the timer.
  Tween::MoveTo(right, Vec3(0),
                {.time = animationTime,
                 .ease = easetype,
                 .local = true,
                 .onComplete = {this, &UICompetitionReady::OnAnimationDone}});
}

void UICompetitionReady::ShowCountDown(bool shown) {
  vs->SetActive(shown);
  countdown->GetNode()->Parent()->SetActive(shown);
}

void UICompetitionReady::OnAnimationDone() {
  ShowCountDown(true);
  GameTimer::Inst().FreeTimer(timer);
  timer = GameTimer::Inst().CreateTimer({this, &UICompetitionReady::Counting}, 0.5f, 1);
}

void UICompetitionReady::Counting() {
  // The digit is drawn before the count drops. From 5, the ticks show 5, 4, 3, 2 and 1; the fifth
  // brings the count to 0 and frees the timer, so 1 stays on display.
  SetCountDown(countSecond);
  --countSecond;
  if (countSecond <= 0) GameTimer::Inst().FreeTimer(timer);
}

}  // namespace kelm
