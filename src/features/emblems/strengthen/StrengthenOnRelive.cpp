/*
 * Puts the title, the text and the areas from StrengthenTipMgr into the window's controls each
 * time Open runs, once the base class has done its part; closing goes through UIMgr by the
 * window's id.
 */
#include "features/emblems/strengthen/StrengthenOnRelive.h"

#include "engine/scene/Registration.h"
#include "features/emblems/StrengthenTipMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(StrengthenOnRelive, IWin, FIELDS(title, desc, list), HANDLERS(OnClickClose));

void StrengthenOnRelive::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const auto& advice = StrengthenTipMgr::Inst();
  title->SetText(advice.Title());
  desc->SetText(advice.Content());
  list->ShowNewItems(advice.ShowData());
}

void StrengthenOnRelive::OnClickClose() { UIMgr::Inst().Close(WinID::StrengthenOnRelive); }

}  // namespace kelm
