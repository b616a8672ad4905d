// What a row of the cloud train's ranks shows, of a guild or of a member: the camp's mark, a medal for the first
// three, and the name, level and score.
#pragma once

#include <string>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class CloudRankRow : public BaseItem {
 public:
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<Node> IMGN0;
  Ref<Node> IMGN1;
  Ref<sp2dUILabel> LNO;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LLevel;
  Ref<sp2dUILabel> LScore;
  Ref<Sprite> IMGNO;

 protected:
  void Fill(int camp, int rank, const std::string& name, int level, const std::string& score);
};

}  // namespace kelm
