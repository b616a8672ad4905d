// One member on the member page: profession, name, level, power, the three contributions, post and how long ago the
// member was last seen.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class GuildMemberListItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  // Draws the highlight only; the click is what tells the page.
  void SetSelected() override;
  void SetUnSelected() override;
  void ClickSelItem() override;

  Ref<Sprite> IMGProf;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LLevel;
  Ref<sp2dUILabel> LPower;
  Ref<sp2dUILabel> LContribution;
  Ref<sp2dUILabel> LTotalContribution;
  Ref<sp2dUILabel> LUsableContribution;
  Ref<sp2dUILabel> LPost;
  Ref<sp2dUILabel> LLeaveTime;
  Ref<Node> IMGN;
  Ref<Node> IMGHL;
};

}  // namespace kelm
