// The records tab of the supplies window: what the player received and sent this week and in all, with this week's
// envelopes each way.
#pragma once

#include <string>

#include "ui/framework/SBasePanel.h"

namespace kelm {

class ListItemContainer;
class sp2dUILabel;

class GuildSuppliesMime : public SBasePanel {
 public:
  Ref<sp2dUILabel> LName1;
  Ref<sp2dUILabel> LName2;
  Ref<sp2dUILabel> LWeekRecvGold;
  Ref<sp2dUILabel> LWeekRecvDiamonds;
  Ref<sp2dUILabel> LHistoryRecvGold;
  Ref<sp2dUILabel> LHistoryRecvDiamonds;
  Ref<sp2dUILabel> LWeekPresentGold;
  Ref<sp2dUILabel> LWeekPresentDiamonds;
  Ref<sp2dUILabel> LHistoryPresentGold;
  Ref<sp2dUILabel> LHistoryPresentDiamonds;
  Ref<sp2dUILabel> LReceiveNum;
  Ref<sp2dUILabel> LPresentNum;
  Ref<ListItemContainer> LIReceive;
  Ref<ListItemContainer> LIPresent;

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  // The two count labels' own texts, which are their formats.
  std::string LReceiveNumStr;
  std::string LPresentNumStr;
};

}  // namespace kelm
