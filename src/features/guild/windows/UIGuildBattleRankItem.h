// One player of a side on the lost city's score board: medals for the first three, and the player's own row lit.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class UIGuildBattleRankItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<Sprite> IMGNO;
  Ref<sp2dUILabel> LNO;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LKill;
  Ref<sp2dUILabel> LFlag;
  Ref<sp2dUILabel> LScore;
  Ref<Node> HL;
};

}  // namespace kelm
