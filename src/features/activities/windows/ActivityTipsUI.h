// The tips of one activity in the activity window: its name, levels, times, description, points, rewards, and a
// button that follows its link.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

enum class AlertReturnType;
class Button;
class GeneralActivityActivityInfoItem;
class ItemContainer;
class sp2dUILabel;

class ActivityTipsUI : public Component {
 public:
  void ShowData(const Ptr<GeneralActivityActivityInfoItem>& activity);
  void linkBtn_OnClick();
  void closeBtn_OnClick();
  // The link's window or walk has begun.
  void CloseRetn(bool done);

 private:
  void FollowLink();
  void OnGoAnswer(AlertReturnType answer);

  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> lvObj;
  Ref<sp2dUILabel> numObj;
  Ref<sp2dUILabel> timeObj;
  Ref<sp2dUILabel> descObj;
  Ref<sp2dUILabel> scoreObj;
  Ref<sp2dUILabel> btn_Text;
  Ref<Button> linkBtn;
  Ref<ItemContainer> itemContaier;
  Ptr<GeneralActivityActivityInfoItem> mActivityData;
};

}  // namespace kelm
