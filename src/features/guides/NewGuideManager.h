// Leads a new player through the interface, step by step.
#pragma once

#include "config/Row.h"
#include "engine/scene/Component.h"
#include "ui/framework/WinID.h"

namespace kelm {

struct GuideBitemConfig;

class NewGuideManager : public Component {
 public:
  void CheckSkillOpenTrigger(int skillId);
  static NewGuideManager& Instance();
  // Starts the guide at that step.
  void Execute(const Row<GuideBitemConfig>& step);
  void CheckMapZoneTrigger();
  void CheckReceiveTaskTrigger(int taskId);
  void CheckCompleteTaskTrigger(int taskId);
  void CheckLevelTrigger();

  // Starts the guide that waits for this window, if there is one.
  void CheckUIOpenTrigger(WinID winid);
  void StopAllEffect();
  // Removes whatever blocks clicks.
  void StopAll();
  // Ends the running guide as if the player had skipped it.
  void SkipGuide();
  // Guide steps that start after an interruption wait until the guide continues.
  void InterruptGuide();
  void ContinueGuide();

  // A step is running, and the player has to follow it.
  bool IsRun = false;
  bool IsForcible = false;
};

}  // namespace kelm
