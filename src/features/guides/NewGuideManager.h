// Leads a new player through the interface, step by step: it waits until no plot plays, finds the step's target,
// puts the highlight, the word tip and, for a forced step, the blocking box and the closing mask around it, and
// waits for the player's touch or the step's time before the guide's data moves on.
#pragma once

#include <optional>

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "ui/framework/WinID.h"

namespace kelm {

class Button;
class Effect;
class UIEffect;
class GuideData;
struct Bounds;

class NewGuideManager : public Component {
 public:
  // Keeps the blocking box over a target that moves.
  class BlockTrace : public Component {
   public:
    Ref<Node> BlockTF;
    Ref<Node> TraceTF;
    Vec3 Offset{0, 0, 0};

   protected:
    void LateUpdate() override;
  };

  // Ends a step once, whichever way it ends.
  struct DisposeStep : Object {
    void DoDispose();
    bool disposed = false;
    Delegate<void()> disposeAction;
  };

  // The name that other features look for while a forced step blocks the screen.
  static constexpr char kBlockBoxName[] = "quillonbraskBoxBlock";

  static NewGuideManager& Instance();

  void CheckLevelTrigger();
  void CheckReceiveTaskTrigger(int taskId);
  void CheckCompleteTaskTrigger(int taskId);
  void CheckSkillOpenTrigger(int skillId);
  // Starts the guide that waits for this window, if there is one.
  void CheckUIOpenTrigger(WinID winid);
  void CheckMapZoneTrigger();

  // Starts the guide at that step.
  void Execute(const Ptr<GuideData>& step);
  // Ends the running guide as if the player had skipped it.
  void SkipGuide();
  // Guide steps that start after an interruption wait until the guide continues.
  void InterruptGuide();
  void ContinueGuide();
  // Removes whatever blocks clicks.
  void StopAll();
  void StopCoroutines();
  void StopAllEffect();
  void PlayRectHole();
  void ShowMainUI();

  // The box around a target, in its own space; nothing when it has no collider and no sprite.
  static std::optional<Bounds> GetGuideBounds(const Ref<Node>& target);
  Ref<Node> BuildBoxBlock(const GuideData& step, const Ref<Node>& target);
  Ref<Node> ShowGuideRect(const Ptr<GuideData>& step, const Ref<Node>& target);
  Ref<Node> ShowGuideWord(const Ptr<GuideData>& step, const Ref<Node>& target, bool isBlank,
                          Delegate<void()> loaded = {});
  // The row's own effect on the target, kept for StopAllEffect: one in the interface or one in the scene.
  std::pair<Ref<UIEffect>, Ref<Effect>> ShowGuideEffect(const GuideData& step, const Ref<Node>& target);

  // A step is running, and the player has to follow it.
  bool IsRun = false;
  bool IsForcible = false;

 private:
  // What one running step holds.
  struct Running : Object {
    Ptr<GuideData> step;
    Ref<Node> target;
    Ref<Node> blockBox;
    Ref<Node> rect;
    Ref<Node> word;
    Ptr<DisposeStep> dispose;
    Ref<RunningRoutine> polling;
    Ref<RunningRoutine> bagClosing;
    Ref<RunningRoutine> windowWatch;
  };

  Routine CoExecute(Ptr<GuideData> step);
  void Exe(const Ptr<GuideData>& step);
  Routine GuideProcess(Ptr<GuideData> step);
  Routine ClickProcess(Ptr<Running> running);
  Routine BlankGuide(Ptr<GuideData> step);
  Routine PackageCheck();
  // Skips the guide once the window that holds an unforced step's target is closed.
  Routine WatchWindow(Ptr<Running> running, std::string window);
  // Keeps the node in front of the mask for as long as it lasts.
  Routine ConstraintZ(Ref<Node> node);
  Routine FindTarget(Ptr<Running> running, bool logMissing, bool iconOfCell);
  void FinishStep(const Ptr<Running>& running);
  void FinishBlankStep();
  void AfterStep(const Ptr<GuideData>& step);
  void OnTargetTouched();
  void OnButtonTouched(const Ref<Button>& button);
  void CloseUiAfterChain();
  void ForgetButton();
  void Track(Ref<RunningRoutine> routine);

  List<Ref<Effect>> mEffectLi;
  List<Ref<UIEffect>> mUIEffectLi;
  List<Ref<Node>> mGuideL;
  Ref<Button> CurBtn;
  bool m_listensOnPress = false;
  bool interruptguide = false;
  Ptr<Running> m_running;
  Ptr<GuideData> m_blankStep;
  Ref<Node> m_blankTip;
  List<Ref<RunningRoutine>> m_routines;
};

}  // namespace kelm
