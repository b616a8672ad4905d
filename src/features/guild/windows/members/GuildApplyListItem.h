// One applicant on the applicant tab, with the tick that says whether the officer passes them.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class GuildApplyListItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  // Highlights the row and turns its tick over.
  void ClickSelItem() override;
  void CheckFlag();

  Ref<Node> IMGN;
  Ref<Node> IMGHL;
  Ref<Sprite> IMGProf;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LLevel;
  Ref<sp2dUILabel> LPower;
  Ref<sp2dUILabel> LVIP;
  Ref<sp2dUILabel> LTotalContribution;
  Ref<Node> IMGHook;
};

}  // namespace kelm
