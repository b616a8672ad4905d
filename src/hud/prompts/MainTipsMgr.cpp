/*
 * Decides which prompt is on the context button and runs the timed action that a press starts.
 * Show queues prompts by priority, while AddButtonId refills one record that never joins the
 * queue. Press reports to the poster and may turn the prompt into a progress, which Update ends
 * through OverProgressTips or Break. Callbacks can post new prompts from inside these calls, so
 * the methods hold a local pointer and compare it with the field before clearing. Each change is
 * announced, and the views then read the state back.
 */
#include "hud/prompts/MainTipsMgr.h"

#include "config/tables/Button.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "features/instances/InstanceMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/states/IFSM.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/triggers/EffectTrigger.h"

namespace kelm {
namespace {

constexpr int kTypeWithoutAction = 2;
constexpr int kKeepsMoving = 1;
constexpr float kAnimationAsGoodAsOver = 0.95f;

void Announce(int change) { GameEvent::Inst().DispatchEvent(enumGameEvent::MainUIBtnTips, change); }

// A lower number goes first. An action without a row has 0 and so goes ahead of rows with a
// positive priority.
int PriorityOf(const MainBtnAction& action) { return action.config() ? action.config()->priority : 0; }

bool HasValidRow(int btnType) {
  if (btnType == MainBtnType::NONE || MainBtnAction{.btnType = btnType}.config()) return true;
  Log::Error("MainBtnTipsParam error btnType = {0}", btnType);
  return false;
}

// Matches only what AddButtonId put up. A uid of 0 matches such an offer from whichever source.
bool IsOfferFor(const MainBtnAction& action, uint64_t uid) {
  return action.isShowByAddButton && (uid == 0 || uid == action.uid);
}

// The state that the player plays during the action, if there is one and the model has it.
std::optional<enumActorState> PoseOf(const MainBtnAction& action) {
  const Row<ButtonButtonConfig> row = action.config();
  if (!row || row->behavior == 0) return std::nullopt;
  const auto pose = enumActorState(row->behavior);
  if (!GameData::player()->GetFSM()->AnimatorhasState(pose)) return std::nullopt;
  return pose;
}

// Leaving the pose interrupts the action only if the row's isbreak is 0. Moving or dying
// interrupts it in any case.
bool IsInterrupted(const MainBtnAction& action) {
  const Ref<Player> player = GameData::player();
  const auto pose = PoseOf(action);
  if (pose && !player->GetFSM()->isInState(*pose) && action.config()->isbreak == 0) return true;
  return player->IsMove() || player->IsDead();
}

bool IsDue(const MainBtnProgressParam& progress) { return progress.CurProgressTime() >= progress.ProgressTime(); }

}  // namespace

// Gives 2 for a running progress, even if a prompt is up as well, 1 for a prompt alone and 0 for
// neither.
int MainTipsMgr::showStatus() const {
  if (btnProgressParam) return 2;
  return btnTipsParam ? 1 : 0;
}

int MainTipsMgr::btnId() const { return btnTipsParam ? btnTipsParam->btnType : 0; }

bool MainTipsMgr::IsQueued(int id) const {
  if (btnTipsParam && btnTipsParam->btnType == id) return true;
  return paramList.Exists([id](const Ptr<MainBtnTipsParam>& queued) { return queued->btnType == id; });
}

uint64_t MainTipsMgr::uid() const { return btnTipsParam ? btnTipsParam->uid : 0; }

void MainTipsMgr::Show(const Ptr<MainBtnTipsParam>& prompt) {
  if (!HasValidRow(prompt->btnType)) return;
  // Without an icon there is nothing to press, so the action starts at once and skips the queue.
  if (prompt->Icon().empty()) {
    StartProgress(prompt);
    return;
  }
  // Keeps one waiting prompt per type: a newer one replaces the older. One that does not come
  // first stays in the queue until ShowNext reaches it.
  Remove(prompt->btnType);
  if (CompareMainBtn(prompt, true)) SetShown(prompt);
}

void MainTipsMgr::AddButtonId(int btnId, uint64_t uid, const Any& param, const MainBtnCallback& callback,
                              float progressTime) {
  if (!HasValidRow(btnId)) return;
  buttonParam->btnType = btnId;
  buttonParam->uid = uid;
  buttonParam->paramObj = param;
  buttonParam->callback = callback;
  buttonParam->isShowByAddButton = true;
  buttonParam->progressTime = progressTime;
  // Not added to the queue, so an offer that loses the comparison does not wait for a later turn.
  if (CompareMainBtn(buttonParam, false)) SetShown(buttonParam);
}

// Whether the prompt goes before all that wait, and before the running progress.
bool MainTipsMgr::CompareMainBtn(const Ptr<MainBtnTipsParam>& prompt, bool add) {
  const int priority = PriorityOf(*prompt);
  // The queue is sorted by rising priority, and equals keep their order of arrival. With 1, 3, 3
  // waiting, a new 3 goes to place 3 and a 2 to place 1, so neither is shown; a 0 goes to place 0
  // and is shown, unless a progress of priority 0 or lower is running.
  int place = 0;
  while (place < paramList.Count() && PriorityOf(*paramList[place]) <= priority) ++place;
  if (add) paramList.Insert(place, prompt);
  return place == 0 && (!btnProgressParam || priority < PriorityOf(*btnProgressParam));
}

void MainTipsMgr::SetShown(const Ptr<MainBtnTipsParam>& prompt) {
  btnTipsParam = prompt;
  Announce(kButtonChanged);
}

void MainTipsMgr::ShowNext() {
  if (paramList.IsEmpty()) {
    if (const Ref<Player> player = GameData::player()) InstanceMgr::Inst().UpdatePlayerPos(player->GetPosition());
  } else if (paramList[0] != btnTipsParam) {
    SetShown(paramList[0]);
  }
}

// Touches just the queue. A prompt of this type that is on the button stays there.
void MainTipsMgr::Remove(int btnId) {
  paramList.RemoveIf([btnId](const Ptr<MainBtnTipsParam>& queued) { return queued->btnType == btnId; });
}

void MainTipsMgr::Press(MainBtnState state) {
  // Held locally, because the callback in Report may replace btnTipsParam or clear it.
  const Ptr<MainBtnTipsParam> prompt = btnTipsParam;
  const bool keepsMoving = prompt && prompt->config() && prompt->config()->ifDismount == kKeepsMoving;
  if (!keepsMoving) PlayerAction::Stop_mapfind(true, true);
  if (!prompt) return;
  if (prompt->callback && state != MainBtnState::CDing) ShowEffect(prompt->config());
  prompt->Report(state);
  if (state == MainBtnState::CDing) return;

  const bool takesTime = prompt->ProgressTime() > 0;
  // The poster has heard of the press by now. With a time of 5 seconds the progress runs and
  // Complete follows later; with no time but a cooldown, the prompt stays in place for the next
  // press.
  if (takesTime) {
    StartProgress(prompt);
  } else if (prompt->maxCDTime != 0) {
    return;
  }
  Remove(prompt->btnType);
  // The poster may have put up another in the meantime.
  if (btnTipsParam == prompt) btnTipsParam = nullptr;
  // During a timed action the next prompt has to wait; ShowNext is then called when the progress
  // ends.
  if (!takesTime) ShowNext();
}

void MainTipsMgr::StartProgress(const Ptr<MainBtnTipsParam>& prompt) {
  const auto progress = New<MainBtnProgressParam>();
  // Copied before the old poster is told of the break, since that poster may call AddButtonId and
  // refill this very record.
  progress->CopyFrom(prompt);
  if (const auto replaced = btnProgressParam) replaced->Report(MainBtnState::Break);
  btnProgressParam = progress;
  progress->progressBeginTime = Clock::RealTime();
  // The pose comes first: the views read the time of a progress from the animation that is playing.
  ShowEffect(progress->config());
  Announce(kProgressChanged);
}

void MainTipsMgr::ShowEffect(const Row<ButtonButtonConfig>& row) {
  // Rows of this type leave the player as he is: no dismounting, no pose and no effect.
  if (!row || row->type == kTypeWithoutAction) return;
  const Ref<Player> player = GameData::player();
  player->rideDown();
  if (row->behavior != 0) player->EnforceChangeState(enumActorState(row->behavior), 0, true);
  if (row->actEffect.empty()) return;
  // One effect at a time: the old one goes before the field is overwritten, or nothing could
  // remove it any more.
  ClearEffect();
  effect = EffectMgr::Inst().CreateEffect(row->actEffect, row->actEfftime / 1000.f);
  player->AddAnchor(effect, row->actAnchor);
}

void MainTipsMgr::ClearEffect() {
  // The field is emptied before the manager is called, so a second call does nothing.
  if (effect) EffectMgr::Inst().RemoveEffect(std::exchange(effect, nullptr));
}

void MainTipsMgr::Update() {
  if (!btnProgressParam || !GameData::player()) return;
  if (IsInterrupted(*btnProgressParam)) {
    Break();
    // One that is already due cannot be broken, and must not hang either.
    if (!btnProgressParam) return;
  }
  // An action tied to the animation ends at 95 percent of it, so a 2-second clip is over after 1.9
  // seconds. Other actions have to reach their full time.
  const bool animationOver =
      btnProgressParam->FollowsAnimation() && GameData::player()->GetAnimatorNormalizeTime() >= kAnimationAsGoodAsOver;
  if (animationOver || IsDue(*btnProgressParam)) OverProgressTips();
}

// Called by Update and by the views' timers, so it may find the progress already gone. It then
// just sets the player idle and shows the next prompt.
void MainTipsMgr::OverProgressTips() {
  if (const Ref<Player> player = GameData::player()) player->ToIdle();
  if (const Ptr<MainBtnProgressParam> progress = btnProgressParam) {
    // Removed before the report, so that a prompt of the same type that the poster puts up in its
    // callback is not lost.
    Remove(progress->btnType);
    if (progress->config()) EffectTrigger::execTrigger(progress->config()->readEffect);
    // A poster that throws must not be told again in every frame.
    Guarded("a prompt's completion", [&] { progress->Report(MainBtnState::Complete); });
    // The callback may have started another progress, which must not be cleared here.
    if (btnProgressParam == progress) btnProgressParam = nullptr;
    Announce(kProgressChanged);
  }
  ShowNext();
}

void MainTipsMgr::Break() {
  const Ptr<MainBtnProgressParam> progress = btnProgressParam;
  if (!progress || IsDue(*progress)) return;
  const Ref<Player> player = GameData::player();
  // Only a player still in the action's pose is set idle. One who has started to move or has died
  // keeps that state.
  if (const auto pose = PoseOf(*progress); pose && player->GetFSM()->isInState(*pose)) player->ToIdle();
  Guarded("a prompt's break", [&] { progress->Report(MainBtnState::Break); });
  if (btnProgressParam == progress) btnProgressParam = nullptr;
  ClearEffect();
  Announce(kProgressChanged);
  ShowNext();
}

void MainTipsMgr::Close(int btnId) {
  // Taken from the queue first, or ShowNext below could bring the same prompt back.
  Remove(btnId);
  if (btnTipsParam && btnTipsParam->btnType == btnId) {
    SetShown(nullptr);
    ShowNext();
  }
  if (btnProgressParam && btnProgressParam->btnType == btnId) {
    // The progress is dropped without a report, so its poster hears neither Break nor Complete.
    btnProgressParam = nullptr;
    Announce(kProgressChanged);
  }
}

void MainTipsMgr::TryClose(uint64_t uid) {
  if (!btnTipsParam) return;
  if (IsOfferFor(*btnTipsParam, uid)) Close(btnTipsParam->btnType);
  if (btnProgressParam && IsOfferFor(*btnProgressParam, uid)) Close(btnProgressParam->btnType);
}

void MainTipsMgr::CloseAll() {
  // Emptied first, so that the calls below find no waiting prompt to put up.
  paramList.Clear();
  if (buttonParam->btnType != MainBtnType::NONE) Close(buttonParam->btnType);
  // Closed before OverProgressTips runs, so the action that was cut short is not reported as
  // complete.
  if (btnProgressParam) Close(btnProgressParam->btnType);
  OverProgressTips();
  SetShown(nullptr);
}

}  // namespace kelm
