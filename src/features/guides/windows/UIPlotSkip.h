// The skip button of a plot that may be skipped. Closing the window ends the plot that it was given.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class PlotTimeLine;

class UIPlotSkip : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;

  void InitView();
  void CloseUI();
  static void CloseWin();

  Ref<Button> BSkip;
  // The plot that closing the window ends.
  static inline Ref<PlotTimeLine> Line;
};

}  // namespace kelm
