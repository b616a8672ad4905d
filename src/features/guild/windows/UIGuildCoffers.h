// The guild's coffers (28): their level, what they hold, the funds with a bar of how full they are, and the line
// below which the funds are in danger. The upgrade leads to the coffers' page of the guild window.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class ProgressBar;
class sp2dUILabel;

class UIGuildCoffers : public IWin {
 public:
  static constexpr int kCoffersBuilding = 2;

  void Open(const Ptr<IWinParam>& winParam) override;

  void InitView();
  void CloseUI();
  void UpgradeEvent();

  Ref<sp2dUILabel> LLevel;
  Ref<sp2dUILabel> LCapacity;
  Ref<sp2dUILabel> LCapital;
  Ref<sp2dUILabel> LWarn;
  Ref<ProgressBar> Progress;
};

}  // namespace kelm
