// One guild of the guild list: its number, name, badge, level, members, join level, leader, camp and applied mark.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class GuildBadge;
class sp2dUILabel;

class GuildListItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<sp2dUILabel> LNO;
  Ref<sp2dUILabel> LGuildName;
  Ref<GuildBadge> Badge;
  Ref<sp2dUILabel> LLevel;
  Ref<sp2dUILabel> LPersonNum;
  Ref<sp2dUILabel> LLevelLow;
  Ref<sp2dUILabel> LGuildMasterName;
  Ref<Node> LFlag;
  Ref<Node> IMGCampL;
  Ref<Node> IMGCampD;
  Ref<Node> IMGCampLight;
  Ref<Node> IMGCampLightHL;
  Ref<Node> IMGCampDark;
  Ref<Node> IMGCampDarkHL;
  bool IsLight = true;

 private:
  void ShowBackground(bool highlighted);
};

}  // namespace kelm
