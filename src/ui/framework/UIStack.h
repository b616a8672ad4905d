// The history of the open screens. It decides which is shown, which are held beneath it and which leave, and reports
// each decision at once; a listener may use the stack meanwhile. A state is a WinID below 100, or a StateExtent.
#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Signal.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "ui/framework/WinID.h"

namespace kelm {

enum class enumStackPhase { Enter, Exit, Restore, Hold };

using UIStackCallBack = Delegate<void(enumStackPhase phase, int state)>;

class UIStack : public ISingleton<UIStack>, public IModule {
 public:
  static constexpr int kNone = -1;

  // A scene screen replaces everything. One placed by an event waits beneath the others until they have left.
  void SetUISate(int state, bool isScene, bool isEvent);
  void PopUIState();
  // Wherever it is; but not a scene screen.
  void ExitUIState(int state);
  void ExitUIState(WinID screen);
  void ExitAllUIState(int eptState = kNone);
  void ExitAllUIAndSceneState();

  int TopUIState() const;
  bool IsOnTop(WinID screen) const;
  bool ContainUIState(int state) const;
  bool ContainUIState(WinID screen) const;

  void AddStateListener(const UIStackCallBack& callback);
  void RemoveStateListener(const UIStackCallBack& callback);

  bool Reset() override;
  bool UnInit() override;

  // When an event opens a window on an empty stack, before it enters: the guides stop.
  static Signal<>& OpenedAloneByEvent();

 private:
  void SetUIState(int state);
  void SetUIStateByEvent(int state);
  void SetSceneUIState(int state);
  void HoldAllUIState();
  void ExitAllSceneStates();
  void EnterLastState();
  void Uncover(int state);
  void StateChangeCallBack(int state, enumStackPhase phase);

  // Bottom first. The scene screens lie beneath all others.
  List<int> uiList;
  List<int> uiSceneList;
  List<int> eventList;  // Placed by an event, and never shown yet.
  List<UIStackCallBack> m_listUIStackListener;
};

}  // namespace kelm
