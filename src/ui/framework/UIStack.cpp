/*
 * Keeps ordinary screens in one list above the scene screens in another, and turns each change
 * into phases for the listeners. An Enter or Exit is reported after the list has changed, so a
 * listener that asks or changes the stack finds the new state. What is uncovered gets Restore, or
 * Enter if eventList says it was never shown.
 */
#include "ui/framework/UIStack.h"

#include "core/Log.h"

namespace kelm {

void UIStack::SetUISate(int state, bool isScene, bool isEvent) {
  if (isScene) {
    SetSceneUIState(state);
  } else if (isEvent) {
    SetUIStateByEvent(state);
  } else {
    SetUIState(state);
  }
}

void UIStack::SetUIState(int state) {
  // Taken out first, so that a screen opened again moves to the top and is not held on the way.
  // With 1, 2, 3 listed, opening 1 holds 3 and 2 and leaves 2, 3, 1.
  uiList.Remove(state);
  HoldAllUIState();
  uiList.Add(state);
  StateChangeCallBack(state, enumStackPhase::Enter);
}

Signal<>& UIStack::OpenedAloneByEvent() {
  static Signal<> opened;
  return opened;
}

void UIStack::SetUIStateByEvent(int state) {
  if (!eventList.Contains(state)) eventList.Add(state);
  if (uiList.IsEmpty()) {
    uiList.Add(state);
    OpenedAloneByEvent()();
    StateChangeCallBack(state, enumStackPhase::Enter);
  } else if (!uiList.Contains(state)) {
    // Goes to the very bottom without any report. With 5 and 6 open, an event's 7 gives 7, 5, 6,
    // and gets Enter when both have left.
    uiList.Insert(0, state);
  }
}

void UIStack::SetSceneUIState(int state) {
  ExitAllUIState();
  // A scene screen that is opened again gets no Exit, just a new Enter, because it is gone from
  // the list before the others leave.
  uiSceneList.Remove(state);
  ExitAllSceneStates();
  uiSceneList.Add(state);
  StateChangeCallBack(state, enumStackPhase::Enter);
}

// A phase may open and close screens. So every walk goes over a copy, and skips what has left in the meantime.

void UIStack::HoldAllUIState() {
  for (const int state : uiList.Reversed()) {
    if (!uiList.Contains(state)) continue;
    // A screen that still waits for its first showing has to get Enter when its turn comes, or it would never open.
    const bool waiting = eventList.Contains(state);
    StateChangeCallBack(state, enumStackPhase::Hold);
    if (waiting) eventList.Add(state);
  }
}

void UIStack::ExitAllUIState(int eptState) {
  for (const int state : uiList.Reversed()) {
    if (state != eptState) {
      if (uiList.Remove(state)) StateChangeCallBack(state, enumStackPhase::Exit);
    } else if (uiList.Contains(state)) {
      // The state that was spared is uncovered when the walk reaches it, after those above it have
      // left.
      Uncover(state);
    }
  }
}

void UIStack::ExitAllSceneStates() {
  for (const int state : uiSceneList.Reversed()) {
    if (uiSceneList.Remove(state)) StateChangeCallBack(state, enumStackPhase::Exit);
  }
}

void UIStack::ExitAllUIAndSceneState() {
  ExitAllUIState();
  ExitAllSceneStates();
}

void UIStack::PopUIState() {
  // Ordinary screens are used up before a scene screen is popped. With both lists empty nothing is
  // reported.
  List<int>& states = uiList.IsEmpty() ? uiSceneList : uiList;
  if (!states.IsEmpty()) StateChangeCallBack(states.RemoveLast(), enumStackPhase::Exit);
  EnterLastState();
}

void UIStack::ExitUIState(int state) {
  // Asked before the removal, after which another state is on top. A screen that leaves from
  // beneath uncovers nothing.
  const bool wasOnTop = TopUIState() == state;
  if (!uiList.Remove(state)) return;
  StateChangeCallBack(state, enumStackPhase::Exit);
  if (wasOnTop) EnterLastState();
}

void UIStack::ExitUIState(WinID screen) { ExitUIState(static_cast<int>(screen)); }

void UIStack::EnterLastState() {
  if (TopUIState() != kNone) Uncover(TopUIState());
}

void UIStack::Uncover(int state) {
  StateChangeCallBack(state, eventList.Contains(state) ? enumStackPhase::Enter : enumStackPhase::Restore);
}

int UIStack::TopUIState() const {
  if (!uiList.IsEmpty()) return uiList.Last();
  return uiSceneList.IsEmpty() ? kNone : uiSceneList.Last();
}

bool UIStack::IsOnTop(WinID screen) const { return TopUIState() == static_cast<int>(screen); }

bool UIStack::ContainUIState(int state) const { return uiList.Contains(state) || uiSceneList.Contains(state); }

bool UIStack::ContainUIState(WinID screen) const { return ContainUIState(static_cast<int>(screen)); }

void UIStack::AddStateListener(const UIStackCallBack& callback) {
  if (m_listUIStackListener.Contains(callback)) {
    Log::Error("UIState, repeat add listener");
    return;
  }
  m_listUIStackListener.Add(callback);
}

void UIStack::RemoveStateListener(const UIStackCallBack& callback) {
  if (!m_listUIStackListener.Remove(callback)) Log::Error("UIStack, remove {0} listener error");
}

void UIStack::StateChangeCallBack(int state, enumStackPhase phase) {
  // Any phase ends the waiting, which is why HoldAllUIState has to put the mark back.
  eventList.Remove(state);
  for (const UIStackCallBack& listener : m_listUIStackListener) listener(phase, state);
}

// Forgets the screens without reporting an Exit; the listeners stay until UnInit.
bool UIStack::Reset() {
  uiList.Clear();
  uiSceneList.Clear();
  return true;
}

bool UIStack::UnInit() {
  m_listUIStackListener.Clear();
  return true;
}

}  // namespace kelm
