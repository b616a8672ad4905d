// Another player's plate. Its "heat" bar stands in for the health bar of one whom the main player may strike back at.
#pragma once

#include "world/presentation/plates/sp2dTopInfoHuman.h"

namespace kelm {

class sp2dTopInfoRemoterPlayer : public sp2dTopInfoHuman {
 public:
  void OnInit() override;
  bool UpdateHp() override;
  bool UpdateName() override;
  void ShowBeatBack(bool show) override;
  void SetDefaultView() override;
  void SetHeatState(bool heated);

 protected:
  void onInitShow() override;
  void OnSetVisible(bool visible) override;
};

}  // namespace kelm
