// The guild tab of the cloud train's ranks: every guild, or those of the player's camp, with the own guild's line.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class ListItemContainer;
class sp2dUILabel;

class CloudGuildRank : public SBasePanel {
 public:
  void ShowAll();
  void ShowCamp();
  void AllEvent();
  void CampEvent();

  Ref<ListItemContainer> LI;
  Ref<Button> BAll;
  Ref<Button> BCamp;
  Ref<sp2dUILabel> LMyNO;
  Ref<sp2dUILabel> LMyName;
  Ref<sp2dUILabel> LMyLevel;
  Ref<sp2dUILabel> LMyScore;

 protected:
  void InitComponent() override;
};

}  // namespace kelm
