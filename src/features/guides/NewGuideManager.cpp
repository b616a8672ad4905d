/*
 * Runs guide steps as a chain of routines. A trigger asks GuideMgr for a step, Execute starts a
 * routine that waits for plots, interruptions and fights to pass, and Exe then picks the form with
 * a target or the blank one. The current step's nodes and routines hang on m_running, and its end
 * goes through DisposeStep to OnTargetTouched, which cleans up before AfterStep asks for the next
 * step. SkipGuide tears all of this down from outside. IsRun stays true between the steps of a
 * chain, while IsForcible falls after each step.
 */
#include "features/guides/NewGuideManager.h"

#include "base/Text.h"
#include "config/tables/Guide.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/guides/GuideData.h"
#include "features/guides/GuideMgr.h"
#include "features/guides/highlights/RectHoleAnimation.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/EffectMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(NewGuideManager, Component);
using BlockTrace = NewGuideManager::BlockTrace;
COMPONENT(BlockTrace, Component);

namespace {

constexpr int kMsgNotInInstance = 100883;

// The guides hear the windows: an opening may start a guide, a window that an event opens alone stops them, and a
// forced step or a plot holds the short keys.
[[maybe_unused]] const bool kHearsTheWindows = [] {
  // These hooks are set once, during static initialization. Instance() is named only inside the
  // handlers, so the manager's node is not created here but when the first of them is called.
  UIMgr::Opened() += [](WinID id) { NewGuideManager::Instance().CheckUIOpenTrigger(id); };
  UIStack::OpenedAloneByEvent() += [] { NewGuideManager::Instance().StopAll(); };
  UIMgr::KeysHeld() = [] {
    const NewGuideManager& guide = NewGuideManager::Instance();
    return (guide.IsRun && guide.IsForcible) || PlotTimeLine::IsRun;
  };
  return true;
}();
constexpr int kRetriesBeforeLog = 301;
// Far enough below kRetriesBeforeLog that a counter set to it will not come back to the limit in
// practice, so one long wait logs a single error instead of one every 301 frames.
constexpr int kLoggedOnce = std::numeric_limits<int>::min();
constexpr float kMainScreenDelay = 0.001f;
constexpr int kFirstPopUp = 100;

enum FrontKind { kFrontProfessionItem = 3, kFrontItems = 4 };
// Values of forceOpenUi, read only for forced steps. Any value above 0 first brings up the main
// screen; 1 then keeps the bag shut while the step waits, 2 pops up the tracker and 3 sends the
// main menu's event.
enum OpenOnForce { kKeepBagClosed = 1, kTrackerTasks = 2, kTopMenu = 3 };

bool IsBagStep(const GuideBitemConfig& row) {
  return row.fronttapy == kFrontProfessionItem || row.fronttapy == kFrontItems;
}

bool Usable(const Ref<Node>& node) { return node && node->IsActiveInHierarchy(); }

// The item that a bag step points at: the column itself, or the profession's piece of a "|" list. Nothing when the
// row has no piece for the profession, or a piece that is no item id.
std::optional<int> BagItemOf(const GuideBitemConfig& row) {
  const std::string& args = row.fronargs;
  if (args.find('|') == std::string::npos) return ParseInt(args);
  const std::vector<std::string> pieces = Split(args, '|');
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  // Professions count from 1 and pieces from 0: profession 2 with "11|12|13" gives index 1 and
  // item 12. Without a player property the index is -1, which yields nothing.
  const int index = me ? static_cast<int>(me->GetAttr(PlayerAttr::P_PROF)) - 1 : -1;
  if (index < 0 || index >= static_cast<int>(pieces.size())) return std::nullopt;
  return ParseInt(pieces[index]);
}

// The cell of the grid that shows the item, or nothing (the grid then stands for it).
Ref<BaseItemUi> CellOf(const Ref<Node>& grid, std::optional<int> itemId) {
  if (!itemId) return nullptr;
  for (const Ref<Node>& child : grid->Children()) {
    const Ref<BaseItemUi> cell = child->GetComponent<BaseItemUi>();
    if (cell && cell->mItem && cell->mItem->id() == *itemId) return cell;
  }
  return nullptr;
}

// A touch that counts for the step this frame, in screen pixels. The left mouse button is the touch on a desktop.
std::optional<Vec2> CountingTouch(bool onPress) {
  const auto touches = Input::Touches();
  // While there is any touch the mouse is not asked, and only the last touch in the list is looked
  // at. A lift counts for both kinds of step, a press only with onPress, and a finger that merely
  // rests or moves gives nothing.
  if (!touches.empty()) {
    const TouchPoint& last = touches.back();
    const bool counts = last.phase == TouchPhase::Ended || (onPress && last.phase == TouchPhase::Began);
    if (counts) return Vec2(last.position.x, last.position.y);
    return std::nullopt;
  }
  if (Input::MouseUp() || (onPress && Input::MouseDown())) {
    const glm::vec2 at = Input::MousePosition();
    return Vec2(at.x, at.y);
  }
  return std::nullopt;
}

}  // namespace

// A button, the polling routine and the timer can all end the same step. The flag is raised before
// the action runs, so whichever comes second returns at once.
void NewGuideManager::DisposeStep::DoDispose() {
  if (disposed) return;
  disposed = true;
  const Delegate<void()> action = std::move(disposeAction);
  disposeAction = {};
  if (action) action();
}

void NewGuideManager::BlockTrace::LateUpdate() {
  if (!BlockTF || !TraceTF) return;
  BlockTF->SetPosition(TraceTF->Position() + Offset);
}

// The node is kept across scenes, so a step and its routines can outlast a map change. If the node
// is gone, the next call builds a new manager with empty state.
NewGuideManager& NewGuideManager::Instance() {
  static Ref<NewGuideManager> instance;
  if (!instance) {
    const Ref<Node> node = Node::Create("NewGuideManager");
    node->SetLayer(Layer::kUI);
    node->KeepAcrossScenes();
    instance = node->AddComponent<NewGuideManager>();
  }
  return *instance;
}

void NewGuideManager::CheckLevelTrigger() {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  if (!me) return;
  const int level = static_cast<int>(me->GetAttr(PlayerAttr::P_LEVEL));
  // getGuide hands the step over already taken, so a step it returns has to go to Execute. The
  // other triggers below follow the same pattern.
  if (const auto step = GuideMgr::Inst().getGuide(GuideMgr::kLevel, level)) Execute(step);
}

void NewGuideManager::CheckReceiveTaskTrigger(int taskId) {
  if (const auto step = GuideMgr::Inst().getGuide(GuideMgr::kTaskReceived, taskId)) Execute(step);
}

void NewGuideManager::CheckCompleteTaskTrigger(int taskId) {
  if (const auto step = GuideMgr::Inst().getGuide(GuideMgr::kTaskCompleted, taskId)) Execute(step);
}

void NewGuideManager::CheckSkillOpenTrigger(int skillId) {
  if (const auto step = GuideMgr::Inst().getGuide(GuideMgr::kSkillOpened, skillId)) Execute(step);
}

void NewGuideManager::CheckUIOpenTrigger(WinID winid) {
  const int id = static_cast<int>(winid);
  // Window ids below 100 start no guide: 99 returns here, 100 is looked up.
  if (id < kFirstPopUp) return;
  if (const auto step = GuideMgr::Inst().getGuide(GuideMgr::kWindowOpened, id)) Execute(step);
}

void NewGuideManager::CheckMapZoneTrigger() {
  if (const auto step = GuideMgr::Inst().getGuide(GuideMgr::kMapZone, GameData::GetPlayerOnAreaId())) Execute(step);
}

// Finished routines are dropped on each call, so the list stays short over a long session. The
// routines kept in Running are not in this list; StopCoroutines stops those by themselves.
void NewGuideManager::Track(Ref<RunningRoutine> routine) {
  m_routines.RemoveIf([](const Ref<RunningRoutine>& r) { return !r; });
  m_routines.Add(std::move(routine));
}

void NewGuideManager::Execute(const Ptr<GuideData>& step) {
  if (!step) return;
  if (step->config->isCopyOpen == 1 && SceneMgr::Inst().IsDuplicate()) {
    AlertMgr::Inst().ShowMsg(kMsgNotInInstance);
    return;
  }
  Track(StartRoutine(CoExecute(step)));
  if (PlayerAction::taskAutoAll) PlayerAction::setAutoActiveCall({this, &NewGuideManager::SkipGuide}, -1);
}

// A forced step dims the screen but for its target, so it waits until the hero is out of a fight: a step that came
// while monsters bite would leave her defenceless under the mask.
Routine NewGuideManager::CoExecute(Ptr<GuideData> step) {
  // The loop below tests all its holds again after each frame, so Exe runs only in a frame where
  // none applies. interruptguide is read nowhere later, so a step that got past this point is not
  // held by an interruption.
  co_await WaitFrame();
  const bool forced = step->config->isForcible == 1;
  const auto fighting = [] {
    const Ref<Player> hero = GameData::player();
    return hero && hero->IsFightState;
  };
  while (PlotTimeLine::IsRun || interruptguide || (forced && fighting())) co_await WaitFrame();
  Exe(step);
}

void NewGuideManager::Exe(const Ptr<GuideData>& step) {
  const GuideBitemConfig& row = *step->config;
  IsRun = true;
  IsForcible = row.isForcible == 1;
  if (row.isForcible == 1 && row.forceOpenUi > 0) {
    ShowMainUI();
    if (row.forceOpenUi == kTrackerTasks) {
      const auto event = New<UITrackerWindowEvent>();
      event->type = 0;
      GameEvent::Inst().DispatchEvent(enumGameEvent::UI_TrackerWindowPopUp, event);
    } else if (row.forceOpenUi == kTopMenu) {
      GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Main);
    }
  }
  const auto path = step->getStandArgs();
  // A step without a path has nothing to point at: it gets only a word tip, with no search, no
  // mask and no polling for touches.
  if (!path || path->empty()) return Track(StartRoutine(BlankGuide(step)));
  Track(StartRoutine(GuideProcess(step)));
}

// Finds the step's target by its path, each frame until it is there. A bag step then waits for the grid's cells and
// takes the item's cell, or the grid itself when no cell shows the item.
Routine NewGuideManager::FindTarget(Ptr<Running> running, bool logMissing, bool iconOfCell) {
  const GuideBitemConfig& row = *running->step->config;
  const std::string path = running->step->getStandArgs().value_or("");
  int retries = 0;
  for (;;) {
    Ref<Node> found = Scene::FindNode(path);
    // With logMissing the node must also be active in the scene; without it, a node that merely
    // exists will do. The first search of a step is of the strict kind, the one from ClickProcess
    // of the loose kind.
    while (logMissing ? !Usable(found) : !found) {
      if (logMissing && ++retries == kRetriesBeforeLog) {
        Log::Error("No {0} for guide {1}", path, row.id);
        retries = kLoggedOnce;
      }
      co_await WaitFrame();
      found = Scene::FindNode(path);
    }
    if (IsBagStep(row)) {
      while (found && found->ChildCount() == 0) co_await WaitFrame();
      // The grid may vanish while its cells are awaited; the search then starts over from the
      // path.
      if (!found) continue;
      if (const Ref<BaseItemUi> cell = CellOf(found, BagItemOf(row))) {
        // The first search points at the cell's back button, which can carry the click; a search
        // repeated by ClickProcess takes the icon. When the chosen part is missing, found becomes
        // empty and the test below sends the loop round again.
        found = iconOfCell ? Ref<Node>(cell->iconObj ? cell->iconObj->GetNode() : nullptr)
                           : Ref<Node>(cell->backBtn ? cell->backBtn->GetNode() : nullptr);
      }
    }
    if (logMissing ? Usable(found) : static_cast<bool>(found)) {
      running->target = found;
      co_return;
    }
    retries = 0;
  }
}

Routine NewGuideManager::GuideProcess(Ptr<GuideData> step) {
  while (PlotTimeLine::IsRun) co_await WaitFrame();
  const GuideBitemConfig& row = *step->config;
  const auto running = New<Running>();
  running->step = step;
  // Set before the search, so that StopCoroutines can already reach this step. Until the target is
  // found its dispose is empty, which is why the other methods test it before use.
  m_running = running;
  co_await FindTarget(running, true, false);
  if (row.isForcible == 1) {
    // The mask needs a box to cut its hole around, so a forced step goes on only when the target
    // is active and has bounds. A target lost in the meantime is searched for again, and a long
    // wait is logged once.
    int retries = 0;
    for (;;) {
      if (!running->target) co_await FindTarget(running, true, false);
      if (Usable(running->target) && GetGuideBounds(running->target)) break;
      if (++retries == kRetriesBeforeLog) {
        Log::Error("{0} has no mesh, for guide {1}", running->step->getStandArgs().value_or(""), row.id);
        retries = kLoggedOnce;
      }
      co_await WaitFrame();
    }
    running->blockBox = BuildBoxBlock(*step, running->target);
    PlayRectHole();
  }
  running->rect = ShowGuideRect(step, running->target);
  if (running->rect) mGuideL.Add(running->rect);
  running->word = ShowGuideWord(step, running->target, false);
  if (running->word) mGuideL.Add(running->word);
  running->dispose = New<DisposeStep>();
  running->dispose->disposeAction = {this, &NewGuideManager::OnTargetTouched};
  // An unforced step that waits for a tap leaves the player free to close the window it points into, while the hero
  // still waits on the guide; closing it is taken as the guide's Skip, so the hero is not left waiting on a target
  // that is gone.
  if (row.isForcible != 1 && row.standtype == 1 && row.showtime <= 0) {
    const std::string path = step->getStandArgs().value_or("");
    // The window is the first part of the path: "Bag/Grid/Cell" gives "Bag", and a path without a
    // slash is taken whole.
    running->windowWatch = StartRoutine(WatchWindow(running, path.substr(0, path.find('/'))));
  }

  const Ref<Button> button = running->target->GetComponent<Button>();
  // An enabled button reports the touch itself. For any other target ClickProcess compares touches
  // with the target's box each frame.
  if (button && button->IsEnabled()) {
    // CurBtn remembers one button only. The previous one has to be unsubscribed before it is
    // replaced, or it would go on ending steps that are not its own.
    ForgetButton();
    m_listensOnPress = row.clickOrDown != 0;
    CurBtn = button;
    (m_listensOnPress ? button->down : button->clicked) += {this, &NewGuideManager::OnButtonTouched};
    if (row.isForcible == 1 && row.forceOpenUi == kKeepBagClosed) running->bagClosing = StartRoutine(PackageCheck());
  } else {
    running->polling = StartRoutine(ClickProcess(running));
  }
  // showtime is in milliseconds: 2500 ends the step after 2.5 seconds through the same DoDispose
  // as a touch. At 0 or below there is no timer.
  if (row.showtime / 1000.0f > 0) {
    GameTimer::Inst().AddCallBack({running->dispose.Get(), &DisposeStep::DoDispose}, row.showtime / 1000.0f);
  }
}

void NewGuideManager::OnButtonTouched(const Ref<Button>&) {
  if (m_running && m_running->dispose) m_running->dispose->DoDispose();
}

Routine NewGuideManager::ClickProcess(Ptr<Running> running) {
  const GuideBitemConfig& row = *running->step->config;
  for (;;) {
    if (row.isForcible == 1 && row.forceOpenUi == kKeepBagClosed && UIMgr::Inst().GetWinShow(WinID::Package)) {
      UIMgr::Inst().Close(WinID::Package);
    }
    // The target can disappear while the step waits, for instance when a list is rebuilt, so it is
    // found again here without logging.
    if (!running->target) co_await FindTarget(running, false, true);
    const std::optional<Vec2> touch = CountingTouch(row.clickOrDown != 0);
    // The camera is looked up only when there is a touch. Without one, camera and bounds stay
    // empty and the frame passes with no hit test.
    const Ref<Camera> camera =
        touch ? Camera::ForLayer(row.standtype == 1 ? Layer::kUI : running->target->GetLayer()) : nullptr;
    const auto bounds = camera ? GetGuideBounds(running->target) : std::nullopt;
    if (bounds) {
      // The touch is moved into the target's own space, where GetGuideBounds gives its box. Depth
      // is set to zero on both sides, so only x and y decide, and a touch exactly on the edge
      // counts as a hit.
      Vec3 world = camera->ScreenToWorldPoint({touch->x, touch->y, 0});
      world.z = 0;
      Vec3 local = running->target->ToLocal(world);
      local.z = 0;
      const Bounds box{{bounds->center.x, bounds->center.y, 0}, bounds->size};
      const Vec3 low = box.Min();
      const Vec3 high = box.Max();
      if (local.x >= low.x && local.x <= high.x && local.y >= low.y && local.y <= high.y) {
        // This leads to OnTargetTouched, which stops the polling routine, that is, this one.
        // Nothing but the return may follow.
        if (running->dispose) running->dispose->DoDispose();
        co_return;
      }
      // A touch beside the target of a forced step plays the mask's closing again, to draw the eye
      // back to it.
      if (row.isForcible == 1) PlayRectHole();
    }
    co_await WaitFrame();
  }
}

Routine NewGuideManager::WatchWindow(Ptr<Running> running, std::string window) {
  for (;;) {
    co_await WaitFrame();
    // Another step has taken over or the guide was stopped, so this window no longer matters.
    if (m_running != running) co_return;
    if (!Usable(Scene::FindNode(window))) {
      // Let go of first: SkipGuide reaches StopCoroutines, which would otherwise stop this routine
      // while it is still running the skip.
      running->windowWatch = nullptr;
      SkipGuide();
      co_return;
    }
  }
}

// Has no end of its own. OnTargetTouched or StopCoroutines must stop it, or the bag could not stay
// open again. ClickProcess does the same check itself, so this runs only for button targets.
Routine NewGuideManager::PackageCheck() {
  for (;;) {
    if (UIMgr::Inst().GetWinShow(WinID::Package)) UIMgr::Inst().Close(WinID::Package);
    co_await WaitFrame();
  }
}

// Unsubscribes from both events, so it need not know which one GuideProcess chose.
void NewGuideManager::ForgetButton() {
  if (CurBtn) {
    CurBtn->down -= {this, &NewGuideManager::OnButtonTouched};
    CurBtn->clicked -= {this, &NewGuideManager::OnButtonTouched};
  }
  CurBtn = nullptr;
}

void NewGuideManager::OnTargetTouched() {
  const Ptr<Running> running = m_running;
  if (!running) return;
  // Emptied before AfterStep, which may start the next step. A late button event then finds no
  // running step and does nothing.
  m_running = nullptr;
  IsForcible = false;
  if (running->bagClosing) StopRoutine(running->bagClosing);
  if (running->polling) StopRoutine(running->polling);
  if (running->windowWatch) StopRoutine(running->windowWatch);
  ForgetButton();
  for (const Ref<Node>& piece : {running->rect, running->word}) {
    // Taken off the list before it is destroyed, so that StopAllEffect does not meet the same node
    // again.
    mGuideL.Remove(piece);
    if (piece) piece->Destroy();
  }
  if (running->blockBox) running->blockBox->Destroy();
  AfterStep(running->step);
}

void NewGuideManager::AfterStep(const Ptr<GuideData>& step) {
  if (const Ptr<GuideData> next = GuideMgr::Inst().doStep(step)) return Execute(next);
  if (step->config->isCloseUi == 1) {
    // IsRun stays true during the short delay and falls only in CloseUiAfterChain, once the main
    // screen has been asked for.
    GameTimer::Inst().AddCallBack({this, &NewGuideManager::CloseUiAfterChain}, kMainScreenDelay);
    return;
  }
  IsRun = false;
}

void NewGuideManager::CloseUiAfterChain() {
  ShowMainUI();
  IsRun = false;
}

Routine NewGuideManager::BlankGuide(Ptr<GuideData> step) {
  for (int i = 0; i < 3; ++i) co_await WaitFrame();
  while (PlotTimeLine::IsRun) co_await WaitFrame();
  m_blankStep = step;
  const bool opensMain = step->config->isForcible == 1 && step->config->forceOpenUi > 0;
  // For a forced step that opens the interface, ShowMainUI goes along as the tip's loaded callback
  // instead of being called here.
  m_blankTip = ShowGuideWord(step, nullptr, true,
                             opensMain ? Delegate<void()>{this, &NewGuideManager::ShowMainUI} : Delegate<void()>{});
  if (m_blankTip) mGuideL.Add(m_blankTip);
}

void NewGuideManager::FinishBlankStep() {
  // Taking the step out of the member makes a second call harmless, as well as one that comes
  // after StopCoroutines has cleared it.
  const Ptr<GuideData> step = std::exchange(m_blankStep, nullptr);
  if (!step) return;
  IsForcible = false;
  mGuideL.Remove(m_blankTip);
  if (m_blankTip) m_blankTip->Destroy();
  m_blankTip = nullptr;
  AfterStep(step);
}

void NewGuideManager::SkipGuide() {
  StopAllEffect();
  StopCoroutines();
  // StopCoroutines forgets m_running without destroying its blocking box. This call finds the box
  // by name; without it the screen would stay blocked after a skip.
  StopAll();
  TaskStatic::Inst().skipGuide(GuideMgr::runId);
  GameTimer::Inst().AddCallBack({this, &NewGuideManager::ShowMainUI}, kMainScreenDelay);
}

void NewGuideManager::InterruptGuide() { interruptguide = true; }

void NewGuideManager::ContinueGuide() { interruptguide = false; }

void NewGuideManager::StopAll() {
  while (const Ref<Node> box = Scene::FindNode(kBlockBoxName)) box->Destroy();
}

void NewGuideManager::StopCoroutines() {
  for (const Ref<RunningRoutine>& routine : m_routines) {
    if (routine) StopRoutine(routine);
  }
  m_routines.Clear();
  if (m_running) {
    if (m_running->polling) StopRoutine(m_running->polling);
    if (m_running->bagClosing) StopRoutine(m_running->bagClosing);
    if (m_running->windowWatch) StopRoutine(m_running->windowWatch);
    // Marks the step as ended without running its action, so a showtime timer that fires later
    // does not move a stopped guide on.
    if (m_running->dispose) m_running->dispose->disposed = true;
  }
  m_running = nullptr;
  m_blankStep = nullptr;
  IsRun = false;
  IsForcible = false;
}

void NewGuideManager::StopAllEffect() {
  for (Ref<UIEffect>& effect : mUIEffectLi) UIEffectMgr::Inst().RemoveEffect(effect);
  for (const Ref<Effect>& effect : mEffectLi) EffectMgr::Inst().RemoveEffect(effect);
  for (const Ref<Node>& piece : mGuideL) {
    if (piece) piece->Destroy();
  }
  mUIEffectLi.Clear();
  mEffectLi.Clear();
  mGuideL.Clear();
  m_blankTip = nullptr;
  ForgetButton();
}

void NewGuideManager::PlayRectHole() {
  if (PlotTimeLine::IsRun) return;
  // The first part of this path is kBlockBoxName written out, so the two must be changed together.
  // Without a mask on screen the call does nothing.
  if (const Ref<Node> hole = Scene::FindNode("quillonbraskBoxBlock/RectHole")) {
    if (const Ref<RectHoleAnimation> animation = hole->GetComponent<RectHoleAnimation>()) animation->Play();
  }
}

// Opening the main screen closes the pop-ups, so it is opened only when another screen is on top: the newcomer's
// question must stay for the server's answer after its guide was skipped.
void NewGuideManager::ShowMainUI() {
  if (!UIStack::Inst().IsOnTop(WinID::Main)) UIMgr::Inst().Open(WinID::Main);
  PlayerAction::Start_mapfind();
}

}  // namespace kelm
