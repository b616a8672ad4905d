/*
 * Shows the sheet of another character or of an arena robot. A player is requested from the server
 * and drawn when UI_Query_Event arrives; a robot is built from its table row and drawn at once.
 * Both ways end in ShowPlayerInfo, which takes the entry from QueryMgr's library by query kind.
 */
#include "features/social/query/QueryMainUI.h"

#include "config/tables/Arena.h"
#include "engine/scene/Registration.h"
#include "features/bag/sheet/PlayerAttrControlUI.h"
#include "features/bag/windows/PlayerDetailsInfoUI.h"
#include "features/social/query/QueryDataLibrary.h"
#include "features/social/query/QueryMgr.h"
#include "features/social/query/QueryWinParam.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(QueryMainUI, IWin, FIELDS(detailsInfoUI, attrisInfoUI),
          HANDLERS(OnclickPlayerEvent, OnclickPetEvent, CloseUI));

bool QueryMainUI::Init() { return false; }

bool QueryMainUI::UnInit() { return false; }

void QueryMainUI::Open(const Ptr<IWinParam>& param) {
  IWin::Open(param);
  const Ptr<QueryWinParam> query = Param<QueryWinParam>();
  if (query->m_Type != QueryWinParam::kRobot) {
    QueryMgr::Inst().RequestCharacterAndPetInfo(query->cid, query->userName);
    return;
  }
  const int robot = static_cast<int>(query->cid);
  // An id without a row leaves the window open and the library untouched.
  if (!ConfigMgr::GetArenaRobotCfg(robot)) return;
  // Emptied first because GetItemByType returns the first match: an earlier character could
  // otherwise be shown in place of the robot.
  QueryMgr::Inst().QueryInfoLib()->ClearAll();
  QueryMgr::Inst().AddRobotInfo(robot);
  ShowPlayerInfo();
}

void QueryMainUI::Register() { Listen(enumGameEvent::UI_Query_Event, {this, &QueryMainUI::QueryCallback}); }

void QueryMainUI::UnRegister() {
  // The window holds a reference of its own, so clearing the library alone would not release the
  // entry.
  m_queryInfo = nullptr;
  if (detailsInfoUI) detailsInfoUI->HideShowOther();
}

void QueryMainUI::QueryCallback(const Any&) { ShowPlayerInfo(); }

void QueryMainUI::ShowPlayerInfo() {
  m_queryInfo = QueryMgr::Inst().QueryInfoLib()->GetItemByType(QueryMgr::kRoleAndPetQuery);
  // A reply that brought no entry of this kind leaves the sheets as they were.
  if (!m_queryInfo || !m_queryInfo->property) return;
  detailsInfoUI->SetEnabled(true);
  attrisInfoUI->SetEnabled(true);
  attrisInfoUI->InitData(m_queryInfo->property, static_cast<int>(PlayerAttrControlUI::ModuleType::Base), false);
  PlayerDetailsInfoUI::CurrentWorkEquipmentType = FashionData::EquipmentType::NEquip;
  detailsInfoUI->InitData(m_queryInfo->property, false, true);
  // Left as the template has them, the boxes of all three tabs would lie on one another.
  detailsInfoUI->InitCheckBox();
}

void QueryMainUI::ShowPetInfo() {
  const Ptr<QueryInfoItem> entry = QueryMgr::Inst().QueryInfoLib()->GetItemByType(QueryMgr::kRoleAndPetQuery);
  if (!entry || !entry->property) return;
  detailsInfoUI->SetEnabled(false);
  attrisInfoUI->SetEnabled(false);
}

void QueryMainUI::OnclickPlayerEvent() { ShowPlayerInfo(); }

// There is no pet sheet yet: the query brings the pet, but nothing shows it.
void QueryMainUI::OnclickPetEvent() {}

void QueryMainUI::ReShow() {
  IWin::ReShow();
  attrisInfoUI->HandlerByModuleType();
}

void QueryMainUI::Close() {
  if (detailsInfoUI) detailsInfoUI->Close();
  IWin::Close();
}

void QueryMainUI::CloseUI() { UIMgr::Inst().Close(WinID::Query); }

}  // namespace kelm
