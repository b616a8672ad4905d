// One row of the activity list: picture, name, completions and points, and what the row stands at: not open by level,
// running, next start today, done; or for a deed, open or finished.
#pragma once

#include "base/List.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class GeneralActivityActivityInfoItem;
struct HuoyueduActiveConfig;
class PicLoadUI;
class Sprite;
class sp2dUILabel;

class DailyActivityItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void OnClickRow();

 private:
  void ShowState();
  void ShowTitle(const HuoyueduActiveConfig& row);
  void ShowRewards(const HuoyueduActiveConfig& row);

  Ref<PicLoadUI> picIcon;
  Ref<sp2dUILabel> activityName;
  Ref<sp2dUILabel> times;
  Ref<sp2dUILabel> activityValue;
  Ref<Node> newObj;
  Ref<Node> normalObj;
  Ref<Node> overObj;
  Ref<Node> timingObj;
  Ref<Node> dailyObj;
  Ref<Node> finishedObj;
  Ref<Node> doingObj;
  Ref<sp2dUILabel> openLevelObj;
  Ref<sp2dUILabel> openTimeObj;
  Ref<Sprite> spriteObj;
  Ref<Node> title1Obj;  // the title marks are optional
  Ref<Node> title2Obj;
  Ref<sp2dUILabel> titleObj;
  List<Ref<Sprite>> rewardObjs;  // each with the reward's name in a label under it
  Ptr<GeneralActivityActivityInfoItem> mActivityData;
};

}  // namespace kelm
