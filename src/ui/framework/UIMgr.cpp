/*
 * Turns window ids into shown window objects. Open stores the parameter and then takes one of two
 * ways: a screen goes to UIStack, whose phases are EnterState, RestoreState, HoldState and
 * ExitState, while a pop-up or overlay enters directly. A window without an object waits for its
 * template, which TakeTemplate receives; one that has an object goes through ShowAgain. Both ways
 * end in GuardedOpen, which hands over the stored parameter. Occupy and Vacate keep two shared
 * lists in step with this: what hides the main display, and the order of depths.
 */
#include "ui/framework/UIMgr.h"

#include "core/DeveloperFlags.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "features/mounts/fashion/FashionData.h"
#include "resources/ABResMgr.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/models/UIModelModifyLayer.h"
#include "ui/framework/overlays/UIprefabInst.h"
#include "ui/framework/parts/InputTextCursor.h"
#include "ui/framework/pictures/UIDecorator.h"
#include "ui/framework/windows/UIMask.h"
#include "ui/framework/windows/UIPopupWinAnimation.h"
#include "ui/framework/windows/UISideAnimation.h"
#include "ui/framework/windows/WindowTable.h"
#include "update/SubPackageMgr.h"
#include "update/subpackage/SubPackageDownloadLsn.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using namespace WindowTable;

constexpr int kTemplatePriority = 100;
// The windows that open by themselves as a scene begins must not block the player.
constexpr float kSecondsWithoutMask = 5;

// Begin, 10000, is itself no such state; Plot, 10001, is.
bool IsExtentState(WinID id) { return static_cast<int>(id) > static_cast<int>(StateExtent::Begin); }

bool IsPopup(WinID id) { return IsPopupId(id) || IsScenePopupId(id); }

// The scene's own screen and WildRelive are never moved by the order of opening; they keep the
// depth they were given when their object was taken in.
bool IsDepthOrdered(WinID id) { return IsScreen(id) && !IsSceneScreen(id) && id != WinID::WildRelive; }

bool MayBeClosedByOthers(WinID id) { return id != WinID::Alert || AlertMgr::Inst().CanCloseByOther; }

// The windows whose ids `inBand` takes.
List<WinID> Band(bool (*inBand)(WinID)) {
  // The ids are gathered before the caller closes anything, so windows that open or close during
  // its walk do not disturb it.
  List<WinID> ids;
  for (const Entry& entry : All()) {
    if (inBand(entry.id)) ids.Add(entry.id);
  }
  return ids;
}

bool IsPopupOrOverlay(WinID id) { return IsPopup(id) || IsOverlayId(id); }

// The single windows are tested before the bands, because the first match decides and a band would
// give them the depth of their whole group.
float DefaultDepth(WinID id) {
  if (id == WinID::Alert) return InterfaceDepth::kAlert;
  if (id == WinID::FrameLowTip) return InterfaceDepth::kQuestion;
  if (id == WinID::Msg) return InterfaceDepth::kMessage;
  if (id == WinID::WildRelive) return InterfaceDepth::kStep;
  if (id == WinID::Rumor) return InterfaceDepth::kNews;
  if (IsScreen(id)) return InterfaceDepth::kScreens;
  return IsPopup(id) ? InterfaceDepth::kPopups : InterfaceDepth::kOverlays;
}

bool WantsMask(WinID id) {
  const SceneMgr& scene = SceneMgr::Inst();
  // With a scene loaded at second 100, a window requested at 103 loads without the mask and one
  // requested at 106 with it.
  return !IsSceneScreen(id) && scene.IsLoadComplete() &&
         Clock::RealTime() - scene.sceneLoadFinishTime > kSecondsWithoutMask;
}

void EnableAnimations(Node& root, bool enabled) {
  if (const auto popup = root.GetComponent<UIPopupWinAnimation>()) popup->SetEnabled(enabled);
  for (const auto& slide : root.GetComponentsInChildren<UISideAnimation>(Inactive::Include)) slide->SetEnabled(enabled);
}

void PopUp(WinID id, Node& root) {
  if (Has(id, kPopsUp)) root.GetOrAddComponent<UIPopupWinAnimation>()->SetEnabled(true);
}

void KeepAboveModels(WinID id, Node& root) {
  if (Has(id, kAboveModels)) root.GetOrAddComponent<UIModelModifyLayer>();
}

void Decorate(WinID id, Node& root) {
  if (Has(id, kDecorated)) root.GetOrAddComponent<UIDecorator>();
}

}  // namespace

bool UIMgr::Init() {
  InterfaceRoot::Create();
  m_stateMgr.Init();
  return true;
}

bool UIMgr::UnInit() {
  for (const WinID id : m_uiWins.Keys()) Destroy(id);
  // Destroy leaves the entries in place when ModuleList::destroyUI is off, so the maps are cleared
  // here in any case.
  m_uiWins.Clear();
  m_uiWinParams.Clear();
  FashionData::Instance().UnInit();
  return true;
}

// Opening and closing

void UIMgr::Open(WinID winid, const Ptr<IWinParam>& param, bool isEventOpen) {
  if (GetResPath(winid).empty()) {
    Log::Error("there is no window {0}", winid);
    return;
  }
  if (winid == WinID::CloudTrain) Open(WinID::Main);
  Log::Info("Openid == {0}", winid);
  // Stored before anything is shown, because the template may arrive much later and GuardedOpen
  // looks the parameter up then. Opening again without a parameter replaces the earlier one with
  // null.
  m_uiWinParams.Set(winid, param);
  if (IsScreen(winid)) {
    // Opening Main closes the scene pop-ups as well; for any other screen they stay.
    ExitAllAlertExptMsg(WinID::AlertBegin, winid == WinID::Main);
    UIStack::Inst().SetUISate(getUIState(winid), IsSceneScreen(winid), isEventOpen);
    return;
  }
  if (!Has(winid, kSparesPopups)) ExitAllAlertExptMsg(winid);
  EnterState(winid);
  Opened()(winid);
}

Signal<WinID>& UIMgr::Opened() {
  static Signal<WinID> opened;
  return opened;
}

Delegate<bool()>& UIMgr::KeysHeld() {
  static Delegate<bool()> held;
  return held;
}

void UIMgr::Close(WinID winid) {
  if (!IsScreen(winid)) {
    ExitState(winid);
  } else if (UIStack::Inst().IsOnTop(winid)) {
    Log::Info("Exit winid={0}", winid);
    UIStack::Inst().PopUIState();
  }
}

void UIMgr::CloseAll() { UIStack::Inst().ExitAllUIAndSceneState(); }

void UIMgr::ExitAllAlert() {
  for (const WinID id : Band(IsPopupOrOverlay)) {
    if (IsActive(id) && MayBeClosedByOthers(id)) Close(id);
  }
  UIprefabInst::Inst().HideAllUI();
}

void UIMgr::ExitStandingAlerts() {
  for (const WinID id : Band(IsPopupOrOverlay)) {
    if (StandsAlone(id) && MayBeClosedByOthers(id)) Close(id);
  }
  UIprefabInst::Inst().HideAllUI();
}

void UIMgr::ExitAllAlertExptMsg(WinID curWinid, bool delSceneMsg) {
  for (const WinID id : Band(delSceneMsg ? IsPopup : IsPopupId)) {
    // StandsAlone spares a pop-up that sits inside another window, which ExitAllAlert would close.
    if (id != curWinid && StandsAlone(id) && MayBeClosedByOthers(id)) Close(id);
  }
}

void UIMgr::AddExtentState(StateExtent stateExtent) {
  Log::Info(">>>>>>>AddExtentState");
  const int state = static_cast<int>(stateExtent);
  ExitAllAlertExptMsg();
  // Done by hand, since EnterState turns extent states away and would never reach Occupy. The
  // stack then holds the screens beneath, as it does for any new state.
  HideMainFor(getWinID(state));
  UIStack::Inst().SetUISate(state, false, false);
}

void UIMgr::ExitExtentState(StateExtent stateExtent) {
  Log::Info(">>>>>>>ExitExtentState");
  const int state = static_cast<int>(stateExtent);
  // The counterpart of HideMainFor in AddExtentState; ExitState ignores these states, so nobody
  // else would take the entry out.
  StopHidingMainFor(getWinID(state));
  UIStack::Inst().ExitUIState(state);
}

void UIMgr::HideAllUI() { AddExtentState(StateExtent::Plot); }

void UIMgr::ShowLastUI() { ExitExtentState(StateExtent::Plot); }

void UIMgr::ClearAllLastUI() {}

// The phases

void UIMgr::EnterState(WinID winid, bool reshow) {
  if (IsExtentState(winid)) return;
  Log::Info("EnterState>>>{0}", winid);
  const Ref<IWin> window = GetWin(winid);
  // A window that is already visible is left as it is unless it has kReopens: the new parameter is
  // stored, but the window's Open is not called again.
  if (!window) {
    RequestTemplate(winid, reshow);
  } else if (!window->GetNode()->IsActiveInHierarchy() || Has(winid, kReopens)) {
    ShowAgain(winid, reshow);
  }
  // These two give way without leaving the stack.
  if (winid == WinID::Equip && GetWin(WinID::Bag)) GetWin(WinID::Bag)->Close();
  if (winid == WinID::Main && GetWin(WinID::Instance)) GetWin(WinID::Instance)->Close();
}

void UIMgr::RestoreState(WinID winid) {
  if (IsExtentState(winid)) return;
  // HoldState gave up the place and the depth, so they are taken again, which also puts the window
  // in front of the other ordered ones.
  Occupy(winid);
  if (const Ref<IWin> window = GetWin(winid)) {
    EnableAnimations(*window->GetNode(), false);
    window->ReShow();
  } else {
    // The screen was covered before its template arrived. It gets its first opening now, marked as
    // a reshow so that its entrance is not played.
    EnterState(winid, true);
  }
}

void UIMgr::HoldState(WinID winid) {
  if (IsExtentState(winid)) return;
  // Runs even without an object, since RestoreState may have listed a window whose template is
  // still on its way. The object and its parameter are kept for the return.
  Vacate(winid);
  if (const Ref<IWin> window = GetWin(winid)) window->SetActive(false);
}

void UIMgr::ExitState(WinID winid) {
  if (IsExtentState(winid)) return;
  const Ref<IWin> window = GetWin(winid);
  if (!window) {
    Log::Warning("Window {0} is not open, so there is nothing to leave", winid);
    return;
  }
  window->Close();
  Vacate(winid);
  // Raised last, so that listeners find the window closed and its place already free.
  closeCallback();
}

WinID UIMgr::getWinID(int uistate) { return static_cast<WinID>(uistate); }

int UIMgr::getUIState(WinID winid) { return static_cast<int>(winid); }

// Loading and showing

void UIMgr::RequestTemplate(WinID winid, bool reshow) {
  if (WantsMask(winid)) UIMask::Instance->Show();
  const std::string path = GetResPath(winid);
  if (!loadingUIList.Contains(winid)) {
    loadingUIList.Add(winid);
  } else if (const int64_t missing = ABResMgr::inst->get_download_size(path); missing > 0) {
    // The player is asking again: show what takes so long.
    SubPackageMgr::Inst().onePackageDLLsn->OutBegin(missing);
  }
  // The load reports back with the path and the resource alone, so the choice of listener is what
  // carries `reshow` across the wait.
  const auto listener = reshow ? &UIMgr::OnTemplateToReshow : &UIMgr::OnTemplate;
  ResMgr::Inst().Load(ABType::Prefab, path, {this, listener}, false, true, kTemplatePriority);
}

void UIMgr::OnTemplate(const std::string& path, const Any& resource) { TakeTemplate(path, resource, false); }

void UIMgr::OnTemplateToReshow(const std::string& path, const Any& resource) { TakeTemplate(path, resource, true); }

void UIMgr::TakeTemplate(const std::string& path, const Any& resource, bool reshow) {
  if (SceneMgr::Inst().IsLoadComplete()) UIMask::Instance->Hide();
  const WinID winid = IdOf(path);
  loadingUIList.Remove(winid);
  Log::Info(">>>>>LoadUIRes winid={0}", winid);

  UIStack& stack = UIStack::Inst();
  Ref<Node> root = As<Node>(resource);
  const Ref<IWin> delivered = root ? root->GetComponent<IWin>() : nullptr;
  // Whatever is not kept as the window's object has to go back to ResMgr. After a failed load the
  // root is empty and there is nothing to return.
  const auto giveBack = [&] {
    if (root) ResMgr::Inst().UnLoad(path, root);
  };

  // The screen left the stack while its template was loading, so it must not appear any more.
  if (IsScreen(winid) && !stack.ContainUIState(winid)) {
    giveBack();
    Vacate(winid);
    return;
  }
  // Each repeated request starts a load of its own, so a second object can arrive for a window
  // that has one. The object already kept wins, and is opened with the latest parameter.
  if (GetWin(winid) && GetWin(winid) != delivered) {
    giveBack();
    ArrangeDepths();
    GuardedOpen(winid);
  } else if (delivered) {
    ShowFirstTime(winid, delivered, reshow);
  } else {
    Log::Error("the template {0} brought no window", path);
    giveBack();
    // Without a window the id must not stay listed, or the main display would remain hidden and
    // the stack would have an entry that shows nothing. Leaving the stack also uncovers the screen
    // beneath.
    Vacate(winid);
    stack.ExitUIState(winid);
    return;
  }
  // Another screen may have been opened over this one during the wait. If A was requested and B
  // then entered, A's late template has just made A visible, so it is held at once and waits
  // beneath B.
  if (IsScreen(winid) && !IsSceneScreen(winid) && !stack.IsOnTop(winid)) HoldState(winid);
}

void UIMgr::AddWinByOther(WinID win, const Ref<IWin>& obj) {
  m_uiWins.Set(win, obj);
  // An empty handle is stored as it is, and GetWin then answers as if there were no window.
  if (!obj) return;
  obj->m_windowId = win;
  const Ref<Node> root = obj->GetNode();
  // A template with a depth of its own keeps it. As m_stacksByOpening is not set here either, such
  // a pop-up is not ordered with the others.
  if (root->LocalPosition().z != 0) return;
  // The template leaves its depth to us.
  root->SetLocalZ(DefaultDepth(win));
  // Only windows at the common pop-up depth are stacked. Both sides are the same constant, so
  // comparing floats for equality is exact.
  obj->m_stacksByOpening = DefaultDepth(win) == InterfaceDepth::kPopups;
}

void UIMgr::ShowFirstTime(WinID winid, const Ref<IWin>& window, bool reshow) {
  // Has to come before Occupy, which finds the window through GetWin and reads its
  // m_stacksByOpening.
  AddWinByOther(winid, window);
  Node& root = *window->GetNode();
  Occupy(winid);
  KeepAboveModels(winid, root);
  GuardedOpen(winid);
  PopUp(winid, root);
  // Follows PopUp, which switches the pop-up animation on: on a reshow this switches it off again,
  // together with the slides.
  EnableAnimations(root, !reshow);
  Decorate(winid, root);
}

void UIMgr::ShowAgain(WinID winid, bool reshow) {
  Node& root = *GetWin(winid)->GetNode();
  Occupy(winid);
  EnableAnimations(root, !reshow);
  KeepAboveModels(winid, root);
  GuardedOpen(winid);
  Decorate(winid, root);
  // The window's Open may have led to its leaving the stack, and then nothing more is animated.
  // Pop-ups and overlays, which are not on the stack, end here too.
  if (!UIStack::Inst().ContainUIState(winid)) return;
  PopUp(winid, root);
  // One that has opened another screen over itself is rightly hidden.
  if (!IsActive(winid) && UIStack::Inst().IsOnTop(winid)) {
    Log::Error(">>>>>>>>>>>Open winid{0}: the object is inactive", winid);
  }
}

void UIMgr::GuardedOpen(WinID winid) {
  const Ref<IWin> window = GetWin(winid);
  // The local handle keeps the parameter alive even if the window's Open stores another one for
  // the same id.
  const Ptr<IWinParam> param = m_uiWinParams.GetOr(winid);
  window->m_openedWith = param;
  const bool opened = Guarded(Format("opening {0}", winid), [&] { window->Open(param); });
  // An opening that broke off before the window became visible must not go on hiding the main
  // display. If the window is visible all the same, it keeps its place until it is closed.
  if (!opened && !IsActive(winid)) Vacate(winid);
}

void UIMgr::Destroy(WinID winid) {
  const Ref<IWin> window = GetWin(winid);
  if (!ModuleList::destroyUI || !window) return;
  Ref<Node> root = window->GetNode();
  ResMgr::Inst().UnLoad(GetResPath(winid), root);
  m_uiWins.Remove(winid);
  m_uiWinParams.Remove(winid);
}

// The main display, and depths

void UIMgr::Occupy(WinID winid) {
  HideMainFor(winid);
  const Ref<IWin> window = GetWin(winid);
  if (IsDepthOrdered(winid) || (window && window->m_stacksByOpening)) {
    // Taking the id out and adding it again makes it the nearest. With A and B listed, showing A
    // again gives B, A, so B lies at -100 and A at -200.
    listUI_Z_Ctrl.Remove(winid);
    listUI_Z_Ctrl.Add(winid);
    ArrangeDepths();
  }
}

void UIMgr::Vacate(WinID winid) {
  StopHidingMainFor(winid);
  if (listUI_Z_Ctrl.Remove(winid)) ArrangeDepths();
}

// The list serves as a count of reasons. With two such windows open, closing the first changes
// nothing, and closing the second brings the main display back. An id is listed once, so that a
// single removal is enough.
void UIMgr::HideMainFor(WinID winid) {
  if (!IsExtentState(winid) && !Has(winid, kHidesMain)) return;
  if (listUIMain.Contains(winid)) return;
  listUIMain.Add(winid);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Scene, false);
  UIprefabInst::Inst().HideUI();
}

void UIMgr::StopHidingMainFor(WinID winid) {
  if (!listUIMain.Remove(winid) || !listUIMain.IsEmpty()) return;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Scene, true);
  UIprefabInst::Inst().ShowUI();
}

// Screens and pop-ups share one list but count their depths separately. Opened in the order A, P,
// B, the screens A and B get -100 and -200, and the pop-up P gets -1100.
void UIMgr::ArrangeDepths() const {
  float screenDepth = InterfaceDepth::kScreens;
  float popupDepth = InterfaceDepth::kPopups;
  for (const WinID id : listUI_Z_Ctrl) {
    if (IsScreen(id)) {
      screenDepth += InterfaceDepth::kStep;
      // A listed screen without an object still uses up its step, so the gap is there when its
      // template arrives.
      if (const Ref<IWin> screen = GetWin(id)) screen->GetNode()->SetLocalZ(screenDepth);
    } else if (const Ref<IWin> popup = GetWin(id); popup && popup->Parent() == ResMgr::Inst().root()) {
      popupDepth += InterfaceDepth::kStep;
      popup->GetNode()->SetLocalZ(popupDepth);
    }
  }
}

// Questions

Ref<IWin> UIMgr::GetWin(WinID winid) const { return m_uiWins.GetOr(winid); }

std::string UIMgr::GetResPath(WinID win) const { return PathOf(win); }

bool UIMgr::IsLoading() const { return !loadingUIList.IsEmpty(); }

bool UIMgr::IsActive(WinID winid) const {
  const Ref<IWin> window = GetWin(winid);
  return window && window->IsActiveSelf();
}

bool UIMgr::StandsAlone(WinID winid) const {
  return IsActive(winid) && GetWin(winid)->Parent() == ResMgr::Inst().root();
}

bool UIMgr::GetWinShow(WinID winid) const {
  // NPC counts as shown for as long as it is on the stack, even while it is held or still loading.
  if (winid == WinID::NPC && UIStack::Inst().ContainUIState(winid)) return true;
  return IsActive(winid);
}

bool UIMgr::isHaveUIOpened() const {
  for (const auto& [id, window] : m_uiWins) {
    if (window && window->GetNode()->IsActiveInHierarchy() && !IsOverlayId(id) && !Has(id, kUncounted)) return true;
  }
  return false;
}

bool UIMgr::canShortKey(WinID w) const {
  const UIStack& stack = UIStack::Inst();
  // The key's own window may be on top, so that the same key can close it; over any other screen
  // but the login and Main the key is dead.
  if (!stack.IsOnTop(WinID::UILogin) && !stack.IsOnTop(WinID::Main) && !stack.IsOnTop(w)) return false;
  for (const auto& [id, window] : m_uiWins) {
    // Neither the window the key toggles nor InstanceResult blocks the key; other standing pop-ups
    // do, unless they are marked kUncounted.
    if (id == w || id == WinID::InstanceResult) continue;
    if (IsPopup(id) && StandsAlone(id) && !Has(id, kUncounted)) return false;
  }
  return !KeysHeld()() && !InputTextCursor::IsInputKey();
}

bool UIMgr::IsCanMoveByUI() const {
  const WinID top = getWinID(UIStack::Inst().TopUIState());
  if (IsExtentState(top)) return false;
  // A top screen that is not visible, for instance because it is still loading, does not stop the
  // player. With an empty stack the id stands for no window, so moving is allowed too.
  return IsSceneScreen(top) || !IsActive(top);
}

}  // namespace kelm
