// One member's answer to an instance invitation, or a free slot.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class InstanceInviteItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;

 private:
  Ref<Node> acceptObj;
  Ref<Node> delObj;
  Ref<Node> noReplyObj;
  Ref<Node> leaderObj;
  Ref<sp2dUILabel> nameObj;
  Ref<Sprite> iconObj;
  Ref<Node> normalObj;
  Ref<Node> noOpenObj;
};

}  // namespace kelm
