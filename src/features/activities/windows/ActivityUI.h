// The activity window (17): the day's deeds and the timed events of today, each with its progress, the points bar with
// its boxes, and the week's calendar. It keeps the red point of the timed tab while an event opened unseen.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class DailyActivityUI;
class ToggleGroup;

class ActivityUI : public IWin {
 public:
  enum class ModuleType { None, Daily, Time, InstanceGroup, TeamInstance, WorldBoss };

  void Open(const Ptr<IWinParam>& winParam) override;
  void ReShow() override;
  void Register() override;
  void UnRegister() override;

  void SetModuleType(ModuleType type);
  ModuleType CurrentModuleType() const { return m_CurModuleType; }
  void ClosedUI();
  void OnclickDaily();
  void OnclickTime();

 private:
  void HandlerByModuleType();
  void ActivityCallback(const Any& obj);
  void ShowRedPoints();

  Ref<DailyActivityUI> dailyUI;
  Ref<ToggleGroup> m_ButtonGroup;
  Ref<Node> redPointObj;
  int mId = 0;
  ModuleType m_CurModuleType = ModuleType::Daily;
};

}  // namespace kelm
