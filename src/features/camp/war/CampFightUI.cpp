/*
 * Fills the rules text and sizes its scroll area on each opening; showing or hiding the
 * description afterwards only toggles its node and loads nothing. Entering the war just sends a
 * request through ActivityMgr: of the handlers here, CloseBtn alone closes the window.
 */
#include "features/camp/war/CampFightUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "features/activities/ActivityMgr.h"
#include "features/camp/war/CampFightRules.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(CampFightUI, IWin, FIELDS(DescInfo, descInfoTxt, scroll),
          HANDLERS(CloseBtn, EnterFightScene, ShowDescInfo, CloseDescInfo));

void CampFightUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  CampFightRules::Show(descInfoTxt, scroll, CampFightRules::kEntranceRules);
}

void CampFightUI::CloseBtn() { UIMgr::Inst().Close(WinID::CampFightInfo); }

void CampFightUI::EnterFightScene() { ActivityMgr::Inst().RequestToCampWarScene(); }

void CampFightUI::ShowDescInfo() { DescInfo->SetActive(true); }

void CampFightUI::CloseDescInfo() { DescInfo->SetActive(false); }

}  // namespace kelm
