// One sender of the rich rank, on a background that alternates by row.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class GuildSuppliesPresentRankItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<sp2dUILabel> LNO;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LPresentNum;
  Ref<sp2dUILabel> LPresentValue;
  Ref<Sprite> IMGProf;
  Ref<Node> IMGN0;
  Ref<Node> IMGN1;
  Ref<Node> IMGHL;
};

}  // namespace kelm
