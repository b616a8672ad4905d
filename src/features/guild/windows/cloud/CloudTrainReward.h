// The cloud train's box rewards: the ten boxes with their score ranges, the guild's current box marked, and the
// fetch of its reward, once a cycle.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class ListItemContainer;

class CloudTrainReward : public SBasePanel {
 public:
  static constexpr int kTopBox = 171100010;
  // The dungeonboxId of the guild's current box, for the rows.
  static inline int CurrentKey = 0;

  void ReFresh();
  void disableGet();
  void enableGet();
  void GetRewardEvent();

  Ref<ListItemContainer> LI;
  Ref<Button> BGet;

 protected:
  void InitComponent() override;
};

}  // namespace kelm
