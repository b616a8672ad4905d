// One line of the camp war's ranking: the camp, the name, the score, kills, best streak and deaths.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class CampFightInfoItem : public BaseItem {
 public:
  static constexpr char brightIconName[] = "icon_pk_head_06";
  static constexpr char darkIconName[] = "icon_pk_head_05";

  // Anything but a camp war member leaves the line as it was.
  void BindData(const Any& data) override;
  void BindData(const Any& data, int index) override;

 private:
  Ref<Sprite> campIcon;
  Ref<sp2dUILabel> playerName;
  Ref<sp2dUILabel> score;
  Ref<sp2dUILabel> killNum;
  Ref<sp2dUILabel> combo;
  Ref<sp2dUILabel> deadNum;
  Ref<Sprite> brightBg;
  Ref<Sprite> darkBg;
};

}  // namespace kelm
