// A piece of behaviour on a node. Make one with Node::AddComponent, or name it in a template (see Registration.h).
#pragma once

#include <array>
#include <cstdint>

#include "base/Delegate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace kelm {

enum class FrameHook { FixedStep, Update, LateUpdate };
inline constexpr int kFrameHookCount = 3;

class Component : public Object {
 public:
  using HeldByRef = void;

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The node is not known yet in a constructor: set up in OnCreated.
  Ref<Node> GetNode() const { return m_node; }
  // The node for the engine's inner loops: no handle and no check.
  Node& OwnNode() const { return *m_node; }

  // Short forms of the node's methods.
  Ref<Node> Parent() const { return GetNode()->Parent(); }
  Ref<Node> FindChild(std::string_view path) const { return GetNode()->FindChild(path); }
  void SetActive(bool active) { GetNode()->SetActive(active); }
  bool IsActiveSelf() const { return GetNode()->IsActiveSelf(); }
  template <class T>
  Ref<T> GetComponent() const {
    return GetNode()->GetComponent<T>();
  }

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy.
  bool IsShown() const { return m_shown; }
  int InstanceId() const { return m_id; }

  // Takes the component off its node, at once. Its memory lasts to the end of the frame.
  void DestroyComponent();
  void DestroyComponentAtFrameEnd();

  // Routines end when the component is destroyed or its node is deactivated, but not when it is merely disabled.
  Ref<RunningRoutine> StartRoutine(Routine routine);
  void StopRoutine(const Ref<RunningRoutine>& routine);
  void StopAllRoutines();

  // Timed calls go by game time, and keep running while the component is hidden.
  void CallAfter(float delay, Delegate<void()> call);
  void CallRepeating(float delay, float interval, Delegate<void()> call);
  void CancelCall(const Delegate<void()>& call);
  void CancelAllCalls();
  bool IsCallPending(const Delegate<void()>& call) const;

  // The hooks, each run inside the guard. Overrides may be private.

  // Once, when the node is first active. A tree is created parents first, and wholly before any of it is shown.
  virtual void OnCreated() {}
  virtual void OnShown() {}
  // Once, after the creator's own set-up calls and before the first update.
  virtual void OnStarted() {}
  virtual void FixedStep() {}
  virtual void Update() {}
  // After animation.
  virtual void LateUpdate() {}
  virtual void OnHidden() {}
  // Only if OnCreated has run. Handles to the component and its node still work here.
  virtual void OnDestroyed() {}
  // On a deep copy, after the registered fields are copied and before OnCreated: the place to copy other state.
  virtual void OnCopied(const Component& /*original*/) {}
  // The node or one of its ancestors got another parent.
  virtual void OnReparented() {}

 private:
  friend class Node;
  friend class Scheduler;

  void RunHook(void (Component::*hook)());
  void CreateIfDue();
  void ShowOrHide();
  void TearDown();

  Node* m_node = nullptr;
  int m_id = 0;
  std::array<int, kFrameHookCount> m_places{};
  unsigned m_lastPass = 0;
  uint8_t m_frameHooks = 0;
  bool m_enabled = true;
  bool m_created = false;
  bool m_creating = false;
  bool m_shown = false;
  bool m_started = false;
  bool m_dying = false;
  bool m_hasRoutines = false;
};

// A bit for each FrameHook that T overrides. A private override is not reachable here, which also tells.
template <class T>
constexpr uint8_t FrameHooksOf() {
  using Inherited = void (Component::*)();
  const bool fixedStep = !requires { requires std::same_as<decltype(&T::FixedStep), Inherited>; };
  const bool update = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
  const bool lateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
  return fixedStep | update << 1 | lateUpdate << 2;
}

template <class T>
Ref<T> Node::AddComponent() {
  return static_cast<T*>(Attach(std::unique_ptr<Component>(new T), FrameHooksOf<T>()));
}

}  // namespace kelm
