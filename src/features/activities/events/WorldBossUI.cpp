/*
 * Asks for the ranking when the window registers and fills it in when the ActivityTopInfo notice
 * arrives. The notice carries only its type; the list, the player's own entry and the killer's
 * name are read from ActivityMgr. The go button hands CloseRetn to the link, so the window closes
 * when the link reports success and stays open otherwise.
 */
#include "features/activities/events/WorldBossUI.h"

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Activity.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/events/WorldBossRankItemUI.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "protocol/Activities.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(WorldBossUI, IWin, FIELDS(rankItemContainer, myItem, killObj, noKillObj, activityNameObj),
          HANDLERS(goBtn_OnClick, closeBtn_OnClick));

void WorldBossUI::Register() {
  IWin::Register();
  // Listening starts before the request is sent, so that its answer can't be missed.
  Listen(enumGameEvent::UI_Activity, {this, &WorldBossUI::ActivityCallback});
  ActivityMgr::Inst().RequestWorldBoss();
}

void WorldBossUI::ActivityCallback(const Any& obj) {
  const auto news = As<ActivityMgr::ActivityRetnObj>(obj);
  if (news && news->type == ActivityMgr::ActivityRetnType::ActivityTopInfo) ShowData();
}

void WorldBossUI::ShowData() {
  ActivityMgr& activities = ActivityMgr::Inst();
  myItem->BindData(activities.MyWorldBossData());
  rankItemContainer->ShowNewItems(activities.WorldBossList());
  rankItemContainer->SetActive(true);
  // An empty name means that there is no killer to show; exactly one of the two objects is on.
  const bool nobody = activities.KillBossPlayer.empty();
  noKillObj->SetActive(nobody);
  killObj->SetActive(!nobody);
  if (!nobody) killObj->SetText(activities.KillBossPlayer);
  const auto row = ConfigMgr::GetActivityDailyCfg(activities.WorldBossActivityId());
  // A missing row clears the label rather than leaving an older name.
  activityNameObj->SetText(row ? row->activeName : std::string());
}

void WorldBossUI::goBtn_OnClick() {
  NpcMultiFunction::OpenLink(ConfigMgrEx::GetConstant(kGoLinkConstant), {this, &WorldBossUI::CloseRetn});
}

void WorldBossUI::CloseRetn(bool done) {
  if (done) closeBtn_OnClick();
}

void WorldBossUI::closeBtn_OnClick() { UIMgr::Inst().Close(WinID::WorldBoss); }

}  // namespace kelm
