// The members' tab of the cloud train's ranks: everyone, or the player's guild mates, with the player's own line.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class ListItemContainer;
class sp2dUILabel;

class CloudPersonRank : public SBasePanel {
 public:
  void ShowAll();
  void ShowGuild();
  void AllEvent();
  void GuildEvent();

  Ref<ListItemContainer> LI;
  Ref<Button> BAll;
  Ref<Button> BGuild;
  Ref<sp2dUILabel> LMyNO;
  Ref<sp2dUILabel> LMyName;
  Ref<sp2dUILabel> LMyLevel;
  Ref<sp2dUILabel> LMyGuild;
  Ref<sp2dUILabel> LMyScore;

 protected:
  void InitComponent() override;
};

}  // namespace kelm
