// The rich rank tab of the supplies window: the guild's senders in the server's order, and the player's own place.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class ListItemContainer;
class Sprite;
class sp2dUILabel;

class GuildSuppliesPresentRank : public SBasePanel {
 public:
  Ref<ListItemContainer> LIPresentRank;
  Ref<sp2dUILabel> LMyNO;
  Ref<sp2dUILabel> LMyName;
  Ref<sp2dUILabel> LMyPresentNum;
  Ref<sp2dUILabel> LMyPresentValue;
  Ref<Sprite> IMGMyProf;

 protected:
  void InitComponent() override;
};

}  // namespace kelm
