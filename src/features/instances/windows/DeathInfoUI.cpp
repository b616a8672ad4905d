/*
 * Fills the list from WildReliveMgr whenever the window opens, then fits the scroll length to the
 * rows just laid out.
 */
#include "features/instances/windows/DeathInfoUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "features/instances/WildReliveMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {
namespace {

// A little room below the last entry.
constexpr float kScrollSlack = 1.02f;

}  // namespace

COMPONENT(DeathInfoUI, IWin, FIELDS(container, scroll), HANDLERS(CloseBtn));

void DeathInfoUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  container->ShowNewItems(WildReliveMgr::Inst().DeathInfoList());
  RefreshScorll();
}

void DeathInfoUI::RefreshScorll() {
  if (!scroll->contentContainer) return;
  Bounds box = UIUtility::GetRendererBoundsInChildren(scroll->contentContainer);
  // Taking in the origin counts the length from there, so a gap before the first row is included.
  box.Encapsulate(kZero);
  // Only the vertical length gets the slack: 500 becomes 510.
  scroll->SetContentLength(scroll->scrollAxes == ScrollAxis::XAxis ? box.size.x : kScrollSlack * box.size.y);
}

void DeathInfoUI::CloseBtn() { UIMgr::Inst().Close(WinID::DeathInfo); }

}  // namespace kelm
