// The end of a camp duel with the leader, or of the camp war: the victory or defeat page, and a button that counts
// down to leaving the place. The button, the background and the end of the count all leave at once.
#pragma once

#include "base/Ptr.h"
#include "ui/framework/IWin.h"

namespace kelm {

class CampDupResultWinParam;
class sp2dUILabel;

class CampDupResultWinUI : public IWin {
 public:
  static constexpr int kBack = 15;  // seconds, when the opener names none

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void ShowTime();
  void ShowLeftTime();
  void bgBtn_OnClick();

  int leftTime = 0;

 private:
  void ShowButtonTexts();
  void Leave();

  Ref<Node> win;
  Ref<Node> fail;
  Ref<sp2dUILabel> winbtnTxt;
  Ref<sp2dUILabel> failbtnTxt;
  Ref<sp2dUILabel> winTxt;
  Ref<sp2dUILabel> winChildTxt;
  Ref<sp2dUILabel> failTxt;
  Ptr<CampDupResultWinParam> param;
};

}  // namespace kelm
