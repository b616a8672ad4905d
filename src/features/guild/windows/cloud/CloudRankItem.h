// A row of the cloud train's ranks, of a guild or of a member: the camp's mark, a medal for the first three, and the
// name, level, guild and score.
#pragma once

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

class CloudGuildRankItem : public CloudRankRow {
 public:
  void BindData(const Any& data, int index) override;
};

class CloudPersonRankItem : public CloudRankRow {
 public:
  void BindData(const Any& data, int index) override;

  Ref<sp2dUILabel> LGuildName;
};

}  // namespace kelm
