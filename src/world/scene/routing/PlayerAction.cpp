/*
 * Keeps the main player's automatic activities as bits in one shared word and decides, tick by
 * tick, what may advance. Update runs down a ladder of checks: throttle, scene, prompts, guide,
 * player, windows. Past these it steps the route through MapFindCross or, with no route running,
 * hands the quest to AdvanceTask. The methods that stop an activity share _stopmove, which clears
 * bits and can also halt the actor, while the quest's details sit in the single TaskAutoLogic
 * behind state_task.
 */
#include "world/scene/routing/PlayerAction.h"

#include "combat/buffs/BuffMgr.h"
#include "engine/scene/Clock.h"
#include "features/guides/GuideMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/shared/quickuse/UseItemTipsUI.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/encounters/TaskEncounter.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/GameNetWork.h"
#include "net/NetX.h"
#include "protocol/Welfare.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

// Nothing automatic runs while one of these is shown.
constexpr WinID _unvalidUI[] = {WinID::TaskUI_103, WinID::TaskUI_102, WinID::CampSelect, WinID::Camp,
                                WinID::TeleportCircle};
constexpr float kUpdateInterval = 0.1f;
constexpr int kPromptShown = 1;
constexpr int kPromptInProgress = 2;

// The running activities, combined from enum_mapfind and enum_task; 3 means that both are set.
uint64_t state = 0;
double _nextupdate = 0;

Ref<Player> MainPlayer() { return ActorMgr::Inst().GetPlayerMain(); }

bool IsInWorld() {
  return SceneMgr::Inst().IsLoadComplete() && SceneMgr::Inst().m_sceneID != 0 && !PlotTimeLine::IsRun;
}

// False when there is no prompt at all, so callers treat that case like the talk button.
bool IsPromptOtherThanTalk() {
  const auto& prompt = MainTipsMgr::Inst().mainBtnTipsParam();
  return prompt && prompt->btnType != ActorMgr::talkButtonId;
}

bool IsHeldBack(const Ref<Player>& player, bool showmsg) {
  constexpr int kDisablingStates[] = {BuffMgr::dizzy, BuffMgr::frozen, BuffMgr::paralysis};
  return player->IsNoMove(showmsg) || player->InRoll() || !player->CanSkill() ||
         std::ranges::any_of(kDisablingStates, [&](int buff) { return player->HasBuffEffect(buff); });
}

}  // namespace

TaskAutoLogic& PlayerAction::state_task() {
  // Allocated on first use and never deleted, so the reference stays valid even while other
  // statics are being destroyed.
  static auto& logic = *new TaskAutoLogic;
  return logic;
}

// Asks for all the given bits, not for one of them: with state 1, Has(3) is false.
bool PlayerAction::Has(uint64_t bits) { return (state & bits) == bits; }

uint64_t PlayerAction::getState() { return state; }

void PlayerAction::Start_mapfind() { state |= enum_mapfind; }

void PlayerAction::Stop_mapfind(bool stopMove, bool clearTask) {
  // _stopmove stands first because it has to run whatever the flags say. With both flags set,
  // state 3 goes to 2 and then to 0, while state 2 stays 2 because no route was running.
  if (_stopmove(enum_mapfind, stopMove) && stopMove && clearTask) state &= ~enum_task;
}

void PlayerAction::Start_task() {
  state |= enum_task;
  // AdvanceTask returns early while AutoFight is on, so the quest could not move on without this.
  MainPlayer()->set_AutoFight(false);
}

void PlayerAction::Stop_task(bool stopMove, bool clear) {
  _stopmove(enum_task, stopMove);
  if (clear) state_task().reset();
}

void PlayerAction::Reset(bool stopMove) {
  state = 0;
  state_task().reset();
  MapFindCross::Inst().reset();
  _stopmove(0, stopMove);
}

bool PlayerAction::_stopmove(uint64_t bits, bool stopMove) {
  const bool wasRunning = Has(bits);
  state &= ~bits;
  // The halt does not depend on wasRunning: with `stopMove` the actor stops even if the activity
  // was not set.
  if (stopMove && ActorMoveMgr::Inst().GetMove(MainPlayer()))
    ActorMoveMgr::Inst().StopMove(MainPlayer(), true, true, false);
  return wasRunning;
}

void PlayerAction::SetAutoTask(const Ptr<TaskItemData>& task, bool autoDo) {
  MainTrackerMgr::selectId(task->dynamicId);
  state_task()._setTask(task, autoDo);
}

void PlayerAction::tryStoptask(int taskid) {
  if (state_task().nowId() != taskid) return;
  Stop_task(false, true);
  // Neither call halts the actor. As `stopMove` is false, `clearTask` has no effect here;
  // Stop_task has already cleared the quest bit.
  Stop_mapfind(false, true);
}

Ptr<TaskItemData> PlayerAction::getTrackTask() { return TaskMgr::Inst().GetTask(MainTrackerMgr::selectId(), true); }

void PlayerAction::setAutoActiveCall(Delegate<void()> tc, float time) {
  if (!getTrackTask()) return;
  state_task().setAutoActiveCall(std::move(tc), false);
  state_task().updateActiveTime(time);
}

void PlayerAction::setAutoActiveNull(const Delegate<void()>& tc) {
  // Only the caller's own callback goes; with none given, only when none is stored. Either way the wait starts over.
  if (state_task()._autoActiveCall == tc) state_task().setAutoActiveCall({}, false);
}

void PlayerAction::setAutoAciveStatus(bool pause, float time) {
  if (pause && getTrackTask()) {
    state_task().pause = true;
  } else {
    state_task().updateActiveTime(time);
  }
}

void PlayerAction::chuansongResult() {
  const auto task = getTrackTask();
  // Goes by the tracked task, not by the enum_task bit; the route is moved on only when no task is
  // tracked.
  task ? task->DoTracker(-1) : MapFindCross::Inst().NextStep(true);
}

bool PlayerAction::CanSceneLogic(bool chkGuide) {
  return IsInWorld() && !SceneMgr::Inst().hasSendCMD() && !MainTipsMgr::Inst().mainBtnProgressParam() &&
         !(chkGuide && isNewGuideForcible());
}

bool PlayerAction::isNewGuideForcible() {
  const NewGuideManager& guide = NewGuideManager::Instance();
  // NewGuideManager counts only while its running guide is forcible, GuideMgr whenever it is
  // executing.
  return (guide.IsRun && guide.IsForcible) || GuideMgr::Inst().isInExec();
}

bool PlayerAction::CanCollect() { return CanSceneLogic(true) && MainPlayer()->CanRockerMove(false); }

void PlayerAction::exitUI() {
  for (const WinID window : _unvalidUI) UIStack::Inst().ExitUIState(window);
  // Closed as well, though not in _unvalidUI: Update looks at this window only while the player is
  // held back.
  UIStack::Inst().ExitUIState(WinID::NPC);
}

void PlayerAction::action(enumPlayerAction actType, int param1, int param2, int param3) {
  // `param2` and `param3` serve only the match; the report carries the type and `param1`.
  if (TaskEncounter::Inst().execType(static_cast<int>(actType), param1, param2, param3)) actionsend(actType, param1);
}

void PlayerAction::actionsend(enumPlayerAction actType, int param1) {
  if (actType == enumPlayerAction::npctalk) {
    if (!NetX::canSend(NetX::c_npcaction)) return;
    NetX::send(NetX::c_npcaction);
  }
  CGOperateLimitActionReq report;
  report.set_action_type(static_cast<int>(actType));
  report.set_action_val(param1);
  GameNetWork::Inst().SendDataToLogicServer(NetX::c_npcaction, report);
}

bool PlayerAction::Update(bool showmsg, bool donow) {
  // `donow` skips the wait but still renews it: a forced call at 5.0 s makes ordinary calls wait
  // until 5.1 s.
  if (!donow && Clock::RealTime() < _nextupdate) return false;
  _nextupdate = Clock::RealTime() + kUpdateInterval;
  if (!IsInWorld() || (MainTipsMgr::Inst().showStatus() == kPromptInProgress && IsPromptOtherThanTalk())) return false;
  if (isNewGuideForcible()) return taskAutoAll;

  const Ref<Player> player = MainPlayer();
  if (IsHeldBack(player, showmsg)) return UIMgr::Inst().GetWinShow(WinID::NPC);
  if (std::ranges::any_of(_unvalidUI, [](WinID window) { return UIMgr::Inst().GetWinShow(window); })) return true;
  // While the actor moves, the route only gets its update; its next step and the quest wait until
  // the player stands still.
  if (player->IsMove()) {
    MapFindCross::Inst().update();
    return false;
  }
  if (Has(enum_mapfind)) {
    MapFindCross::Inst().NextStep(true);
    return false;
  }
  // With state 0 the player is idle and the answer is true; with state 2 the quest decides.
  return !Has(enum_task) || AdvanceTask();
}

bool PlayerAction::AdvanceTask() {
  TaskAutoLogic& logic = state_task();
  if (TaskNet::id2Server() != 0) {
    // A non-zero id2Server holds the quest back for this tick in either case; only the logic's
    // current task, once Complete, leads to the call below.
    const auto task = TaskNet::id2Server() == logic.nowId() ? logic.nowTaskCheck() : nullptr;
    if (task && task->status() == enumTaskStatus::Complete) TaskNet::id2Server0(-1);
    return false;
  }
  if (MainPlayer()->AutoFight()) return false;
  if (logic.autoActive) {
    if (UseItemTipsUI::IsVisible()) return true;
    // A talk prompt counts only when NpcLogic holds an actor; another kind of prompt is enough by
    // itself.
    if (MainTipsMgr::Inst().showStatus() == kPromptShown && (NpcLogic::Inst()._actor || IsPromptOtherThanTalk()))
      return true;
  }
  logic.execByAction(true);
  return false;
}

}  // namespace kelm
