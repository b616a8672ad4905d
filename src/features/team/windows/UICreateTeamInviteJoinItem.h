// One candidate of the invitation panel, whose invite button greys once the invitation is sent.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class Sprite;
class sp2dUILabel;
struct InstanceCharInfoItem;

class UICreateTeamInviteJoinItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void OnclickInvite();

 private:
  Ref<Sprite> headIcon;
  Ref<Sprite> profIcon;
  Ref<sp2dUILabel> sName;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> fight;
  Ref<Button> inviteBtn;
  Ptr<InstanceCharInfoItem> info;
};

}  // namespace kelm
