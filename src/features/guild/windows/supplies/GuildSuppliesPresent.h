// The send tab of the supplies window: how many envelopes the player sent today against the day's limit, and the
// two ways to send one, of gold or of diamonds.
#pragma once

#include <string>

#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class GuildSuppliesPresentDialog;
class sp2dUILabel;

class GuildSuppliesPresent : public SBasePanel {
 public:
  void ReFresh();
  void checkBtnState();
  void PresentGoldEvent();
  void PresentDiamondsEvent();

  Ref<Button> BGoldPresent;
  Ref<Button> BDiamondsPresent;
  Ref<sp2dUILabel> LPresentCount;
  Ref<GuildSuppliesPresentDialog> VPresentDialog;

  int IDayTotal = 10;  // the day's limit

 protected:
  void Initialize() override;
  void InitComponent() override;
  void LateShow() override;

 private:
  void WriteCount();
  // Whether the day's limit is reached.
  bool AtLimit() const;

  std::string StrPresentCount;  // the count label's own text, which is its format
};

}  // namespace kelm
