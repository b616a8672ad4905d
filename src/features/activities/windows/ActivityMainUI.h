// The main screen's activity banner: the running event's name and time, a button that asks after the Reaver's
// hunt and one that opens the plague event. It shows what the activities tell it with an ActivityMainParam.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class ActivityMainParam;
class TopTimeInfo;
class sp2dUILabel;

class ActivityMainUI : public Component {
 public:
  void ShowData(const Any& obj);
  void Clicked();
  void PlagueClicked();

 private:
  void OnShown() override;

  Ref<TopTimeInfo> time;
  Ref<sp2dUILabel> m_Name;
  Ptr<ActivityMainParam> mainParam;
};

}  // namespace kelm
