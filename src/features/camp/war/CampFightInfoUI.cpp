/*
 * Shows the ranking that ActivityMgr holds, on opening and again at each CampWar news. The window
 * sends no request of its own: the score panel's ShowScore opens it and then asks for the ranking.
 * The rules are filled in at each opening and sit on a node that two handlers switch on and off.
 */
#include "features/camp/war/CampFightInfoUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "features/activities/ActivityMgr.h"
#include "features/camp/war/CampFightInfoItem.h"
#include "features/camp/war/CampFightRules.h"
#include "protocol/Camp.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(CampFightInfoUI, IWin, FIELDS(container, DescInfo, descInfoTxt, scroll, myInfo),
          HANDLERS(CloseBtn, ShowDescInfo, CloseDescInfo));

void CampFightInfoUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  CampFightRules::Show(descInfoTxt, scroll, CampFightRules::kRankingRules);
  BindMembers();
}

void CampFightInfoUI::Register() {
  IWin::Register();
  Listen(enumGameEvent::UI_Activity, {this, &CampFightInfoUI::RefreshData});
}

void CampFightInfoUI::RefreshData(const Any& obj) {
  const auto news = As<ActivityMgr::ActivityRetnObj>(obj);
  if (news && news->type == ActivityMgr::ActivityRetnType::CampWar) BindMembers();
}

void CampFightInfoUI::BindMembers() {
  ActivityMgr& war = ActivityMgr::Inst();
  // The node is set both ways, so the player's line vanishes while there is no entry and returns
  // with a later reply that brings one. Binding is skipped for a null entry.
  myInfo->GetNode()->SetActive(war.myInfo != nullptr);
  if (war.myInfo) myInfo->BindData(war.myInfo);
  container->ShowNewItems(war.CampWarMemberInfo());
}

void CampFightInfoUI::CloseBtn() { UIMgr::Inst().Close(WinID::CampFightRanking); }

void CampFightInfoUI::ShowDescInfo() { DescInfo->SetActive(true); }

void CampFightInfoUI::CloseDescInfo() { DescInfo->SetActive(false); }

}  // namespace kelm
