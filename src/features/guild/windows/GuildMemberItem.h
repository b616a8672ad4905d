// One online member in the hall: name, level, power and post.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class GuildMemberItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LLevel;
  Ref<sp2dUILabel> LPower;
  Ref<sp2dUILabel> LPost;
  Ref<Node> IMGN;
  Ref<Node> IMGHL;
};

}  // namespace kelm
