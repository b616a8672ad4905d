// The activity window (17): the day's deeds and the timed events of today, each with its progress, the points bar with
// its boxes and the week's calendar; the activity instances, the team instance and the world bosses. Red points mark
// the timed tab while an event opened unseen, and the instance tab while a new instance has opened.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class DailyActivityUI;
class InstanceGuideUI;
class TeamInstanceUI;
class ToggleGroup;
class WorldBossShowUI;

class ActivityUI : public IWin {
 public:
  enum class ModuleType { None, Daily, Time, InstanceGroup, TeamInstance, WorldBoss };

  void Open(const Ptr<IWinParam>& winParam) override;
  void ReShow() override;
  void Register() override;

  void SetModuleType(ModuleType type);
  ModuleType CurrentModuleType() const { return m_CurModuleType; }
  void ClosedUI();
  void OnclickDaily();
  void OnclickTime();
  void OnclickInstance();
  void OnclickTeamInstance();
  void OnclickWolrdBoss();
  // While a forcible guide runs, the daily rows stay at the top and take no swipes.
  void Lock();
  // Locks again a frame after the window is made, once its lists have laid themselves out.
  void LockCo();

 private:
  void OnCreated() override;
  void HandlerByModuleType();
  void ActivityCallback(const Any& obj);
  void ShowRedPoints();

  Ref<DailyActivityUI> dailyUI;
  Ref<InstanceGuideUI> instanceGuideUI;
  Ref<WorldBossShowUI> bossUI;
  Ref<TeamInstanceUI> teamInst;
  Ref<ToggleGroup> m_ButtonGroup;
  Ref<Node> redPointObj;
  Ref<Node> instance_redPointObj;
  int mId = 0;
  ModuleType m_CurModuleType = ModuleType::Daily;
};

}  // namespace kelm
