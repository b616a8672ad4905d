// One line of the world boss's ranking: the place (a medal for the first three, a mark beyond the hundredth), the
// name, the damage, and a background in the colour of the player's camp. Selecting another player's line offers to
// look at them, befriend them or talk to them.
#pragma once

#include "base/Color.h"
#include "protocol/Forward.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BtnTipsParam;
class QueryWinParam;
class Sprite;
class sp2dUILabel;

class WorldBossRankItemUI : public BaseItem {
 public:
  static constexpr uint32_t kMedals = 3;
  static constexpr uint32_t kNumberedPlaces = 100;

  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void BtnRetn(int index);

  bool IsOwned = false;  // the cell of the player's own line, which keeps its own name label

 private:
  Ref<Sprite> rankIcon;
  Ref<sp2dUILabel> label1;
  Ref<sp2dUILabel> label2;
  Ref<sp2dUILabel> label3;
  Ref<Node> rankOverObj;
  Ref<Sprite> bg;
  Ref<Node> sel;
  Color bColor{1, 15 / 255.0f, 15 / 255.0f, 1};
  Color dColor{0, 139 / 255.0f, 1, 1};
  Ptr<ProtoBuf::JoinPlayerInfo> mData;
  Ptr<BtnTipsParam> m_param;
  Ptr<QueryWinParam> m_queryWinParam;
};

}  // namespace kelm
