// Opens and closes the windows by id, and keeps the one object of each. WindowTable.cpp has their templates and traits.
//
//   UIMgr::Inst().Open(WinID::Mall, param);
//   if (const auto bag = UIMgr::Inst().GetWin<PackageUI>(WinID::Package)) bag->Refresh();
#pragma once

#include <string>
#include <string_view>

#include "base/Dict.h"
#include "base/Signal.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "ui/framework/IWin.h"
#include "ui/framework/windows/UIStateMgr.h"

namespace kelm {

// States of the window stack that have no window. They cover the screens and hide the main display.
enum class StateExtent { Begin = 10000, Plot = 10001 };

class UIMgr : public ISingleton<UIMgr>, public IModule {
 public:
  // The first opening waits for the template. A screen opened by an event waits until the other screens have closed.
  void Open(WinID winid, const Ptr<IWinParam>& param = nullptr, bool isEventOpen = false);
  // Of the screens, only the top one can be closed.
  void Close(WinID winid);
  // Every screen, the scene's own included.
  void CloseAll();
  // Every pop-up and overlay.
  void ExitAllAlert();
  // For the back key: as ExitAllAlert, but a pop-up that a window holds inside itself, such as the bag's list, is
  // left to close with that window.
  void ExitStandingAlerts();
  // The pop-ups but one; with `delSceneMsg` the scene pop-ups too.
  void ExitAllAlertExptMsg(WinID curWinid = WinID::AlertBegin, bool delSceneMsg = false);

  // Nothing until the window's template has arrived.
  Ref<IWin> GetWin(WinID winid) const;
  template <class T>
  Ref<T> GetWin(WinID winid) const {
    return As<T>(GetWin(winid));
  }
  // The stored parameter. If there is none of that class, a new one is stored.
  template <std::derived_from<IWinParam> T>
  Ptr<T> GetWinParam(WinID winid) {
    if (!As<T>(m_uiWinParams.GetOr(winid))) m_uiWinParams.Set(winid, New<T>());
    return As<T>(m_uiWinParams.GetOr(winid));
  }
  bool GetWinShow(WinID winid) const;
  // Whether any window's template is on its way.
  bool IsLoading() const;
  bool isHaveUIOpened() const;
  // `w` is the window that the key toggles, or WinID::MAX.
  bool canShortKey(WinID w) const;
  bool IsCanMoveByUI() const;
  // Empty for an id that has no window.
  std::string GetResPath(WinID win) const;

  // Takes a window that was loaded elsewhere.
  void AddWinByOther(WinID win, const Ref<IWin>& obj);
  // Unloads a window; the next opening loads it anew.
  void Destroy(WinID winid);

  void AddExtentState(StateExtent stateExtent);
  void ExitExtentState(StateExtent stateExtent);
  // Enter and leave the plot state.
  void HideAllUI();
  void ShowLastUI();
  void ClearAllLastUI();

  // The phases of the stack.
  void EnterState(WinID winid, bool reshow = false);
  void RestoreState(WinID winid);
  void HoldState(WinID winid);
  void ExitState(WinID winid);
  static WinID getWinID(int uistate);
  static int getUIState(WinID winid);

  bool Init() override;
  bool UnInit() override;

  // After every close of a window.
  Signal<> closeCallback;

  // What the game above hears of the windows: each opening of a window that is not a screen, with its id, and
  // whether something (a forced guide step, a plot) holds the short keys. They outlive any one UIMgr, so that a
  // feature can install them from its own file.
  static Signal<WinID>& Opened();
  static Delegate<bool()>& KeysHeld();

 private:
  void RequestTemplate(WinID winid, bool reshow);
  void OnTemplate(const std::string& path, const Any& resource);
  void OnTemplateToReshow(const std::string& path, const Any& resource);
  void TakeTemplate(const std::string& path, const Any& resource, bool reshow);
  void ShowFirstTime(WinID winid, const Ref<IWin>& window, bool reshow);
  void ShowAgain(WinID winid, bool reshow);
  void GuardedOpen(WinID winid);

  // What a shown window takes up: the main display's place, and a depth.
  void Occupy(WinID winid);
  void Vacate(WinID winid);
  void HideMainFor(WinID winid);
  void StopHidingMainFor(WinID winid);
  void ArrangeDepths() const;

  bool IsActive(WinID winid) const;
  // Shown, and not placed inside another window.
  bool StandsAlone(WinID winid) const;

  Dict<WinID, Ref<IWin>> m_uiWins;
  Dict<WinID, Ptr<IWinParam>> m_uiWinParams;
  List<WinID> listUI_Z_Ctrl;  // The shown screens and pop-ups, the nearest last.
  List<WinID> listUIMain;     // What hides the main display.
  List<WinID> loadingUIList;
  UIStateMgr m_stateMgr;
};

}  // namespace kelm
