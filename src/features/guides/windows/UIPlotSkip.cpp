/*
 * Turns a click on the skip button into a close of this window through UIMgr, and disposes of the
 * plot in Line when Close runs.
 */
#include "features/guides/windows/UIPlotSkip.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(UIPlotSkip, IWin, FIELDS(BSkip));

bool UIPlotSkip::Init() { return true; }

bool UIPlotSkip::UnInit() { return true; }

void UIPlotSkip::Open(const Ptr<IWinParam>&) {
  InitView();
  IWin::Open(nullptr);
}

void UIPlotSkip::InitView() {
  // Removed before it is added, so that opening again leaves one handler.
  BSkip->clicked -= {this, &UIPlotSkip::CloseUI};
  BSkip->clicked += {this, &UIPlotSkip::CloseUI};
}

void UIPlotSkip::CloseUI() { CloseWin(); }

void UIPlotSkip::CloseWin() { UIMgr::Inst().Close(WinID::PlotSkip); }

void UIPlotSkip::Close() {
  // Line is emptied before Dispose, so a nested Close finds no plot to end.
  if (const Ref<PlotTimeLine> line = std::exchange(Line, nullptr)) line->Dispose();
  IWin::Close();
}

}  // namespace kelm
