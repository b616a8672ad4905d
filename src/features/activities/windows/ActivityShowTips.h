// The main screen's watcher of the events of the day: five minutes before an announced event it floats a tip that
// leads to the activity window, and when the event begins it opens the window on the timed tab by itself. Each
// opening is announced once of each kind while the main screen lives.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/List.h"
#include "config/Row.h"
#include "engine/scene/Component.h"

namespace kelm {

struct ActivityDailyConfig;

class ActivityShowTips : public Component {
 public:
  void CheckTime();
  void AddOpenList(const Row<ActivityDailyConfig>& activity);
  void AddWillOpenList(const Row<ActivityDailyConfig>& activity);
  // The tip was pressed; its object is the activity's id.
  void ClickActivity(const Any& obj);
  void CloseActivity(const Any& obj);

  // The row of the activity list that follows that activity: the last one, or 0.
  static int RowOfActivity(int activityId);

 protected:
  void OnShown() override;

 private:
  List<std::string> willList;
  List<std::string> openList;
};

}  // namespace kelm
