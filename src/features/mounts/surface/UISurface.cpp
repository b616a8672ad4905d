/*
 * Switches one window between four pages through a tab group. A chosen tab arrives in OnTab, and
 * OnToggleEvent hides all the pages and titles before it shows the new one. curIndex is the page
 * on show, while m_selected is the tab last chosen; they differ when a locked page is refused.
 */
#include "features/mounts/surface/UISurface.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guides/Unlocks.h"
#include "features/mounts/fashion/windows/UIFashion.h"
#include "features/mounts/surface/GodEquipPanel.h"
#include "features/mounts/surface/SurfacePanel.h"
#include "features/mounts/windows/RideUIMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/SToggleButtonGroup.h"

namespace kelm {
namespace {

// These numbers serve as tab values, as indexes into Titles and as values for DefaultIndex, so
// they must change together.
constexpr int kLookPage = 0, kFashionPage = 1, kMountPage = 2, kGodEquipPage = 3;

}  // namespace

COMPONENT(UISurface, IWin, FIELDS(Titles, BClose, ButtonGroup, PSurface, FashionView, RideView, GodEquipView),
          HANDLERS(CloseUI));

void UISurface::Open(const Ptr<IWinParam>& winParam) {
  InitView();
  IWin::Open(winParam);
  // Cleared after InitView, which reads it both to choose the tab and to force a build in
  // OnToggleEvent.
  DefaultIndex = 0;
}

void UISurface::Close() { IWin::Close(); }

void UISurface::CloseUI() { UIMgr::Inst().Close(WinID::Surface); }

int UISurface::Selected() const { return m_selected; }

// The tab group's values are the page numbers.
void UISurface::InitView() {
  // The handler is set before Init, so that choosing the first tab also builds its page.
  ButtonGroup->action = {this, &UISurface::OnTab};
  ButtonGroup->Init(DefaultIndex);
}

void UISurface::OnTab(int index) {
  m_selected = index;
  OnToggleEvent();
}

void UISurface::OnToggleEvent() {
  const int selected = Selected();
  // Tapping the tab of the page on show changes nothing. A DefaultIndex other than 0 overrides
  // this: a window opened for page 3 builds it even if curIndex is still 3.
  if (curIndex != -1 && selected == curIndex && DefaultIndex == 0) return;
  if (selected == kMountPage &&
      !Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_OPEN_HORSE_LEVEL, true)) {
    // Back to the page shown; its tab handler finds nothing to do.
    if (curIndex >= 0) ButtonGroup->SetIndex(curIndex);
    // Leaving before curIndex changes and before HideAll keeps the old page on screen.
    return;
  }
  curIndex = selected;
  HideAll();
  if (Titles.HasIndex(curIndex)) Titles[curIndex]->SetActive(true);
  switch (curIndex) {
    case kLookPage:
      PSurface->InitView();
      break;
    case kFashionPage:
      FashionView->InitView();
      break;
    case kMountPage:
      RideView->InitView();
      break;
    case kGodEquipPage:
      GodEquipView->InitView();
      break;
    default:
      break;
  }
}

void UISurface::HideAll() {
  for (const auto& title : Titles) title->SetActive(false);
  PSurface->Hide();
  FashionView->Hide();
  RideView->Hide();
  GodEquipView->Hide();
}

}  // namespace kelm
