// A cell of the tracker's team tab: one other member, with portrait, level, health and marks. Its button picks the
// member as the target.
#pragma once

#include "base/Ptr.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
struct InstanceCharInfoItem;
class ProgressBar;
class Sprite;
class sp2dUILabel;

class MainTeamItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;

 private:
  void OnStarted() override;
  void OnSelectButton();

  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> lvObj;
  Ref<Node> leaderObj;
  Ref<Sprite> vocationSelObj;
  Ref<ProgressBar> hpObj;
  Ref<Node> noOnlineObj;
  Ref<Node> dieObj;
  Ref<Node> gensuiObj;
  Ref<Button> selectBtn;
  Ptr<InstanceCharInfoItem> mItem;
};

}  // namespace kelm
