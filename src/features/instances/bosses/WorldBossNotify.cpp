/*
 * Shows the watched boss on the main screen as one of three states: alive, counting down to its
 * return, or hidden. BindData picks the state from WorldBossMgr and the boss tables, and runs on
 * showing, on each UI_BOSSInfo and as the count-down's callback. OpenInfo looks the boss up again
 * at the click, so it acts on the current watch.
 */
#include "features/instances/bosses/WorldBossNotify.h"

#include "config/tables/Mapboss.h"
#include "config/tables/Monster.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/instances/bosses/WorldBossMgr.h"
#include "features/instances/windows/BossParam.h"
#include "protocol/Activities.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/parts/ShopTimerCount.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(WorldBossNotify, Component, FIELDS(bossname, showtime, hasshow, bossInfo), HANDLERS(OpenInfo));

void WorldBossNotify::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_BOSSInfo, {this, &WorldBossNotify::Refresh});
  BindData();
}

void WorldBossNotify::Refresh(const Any&) { BindData(); }

void WorldBossNotify::Hide() {
  bossInfo->SetActive(false);
  hasshow->SetActive(false);
  showtime->GetNode()->SetActive(false);
}

void WorldBossNotify::BindData() {
  WorldBossMgr& bosses = WorldBossMgr::Inst();
  const Ptr<MBInfo> state = bosses.GetBInfoByBossid(bosses.bossWatchID);
  const auto row = state ? ConfigMgr::GetMapbossBosslistCfg(static_cast<int>(state->bossId())) : nullptr;
  // Hidden when the watched id is not in the server's list, when the boss has no table row, and
  // inside a duplicate scene.
  if (!row || SceneMgr::Inst().IsDuplicate()) return Hide();
  const auto monster = ConfigMgr::GetMonsterMonsterCfg(row->monsterid);
  bossname->SetText(monster ? monster->monsterName : std::string());
  // Each path below sets all three nodes, because the same component passes from one state to
  // another and would keep leftovers.
  if (state->status() != 0) {
    hasshow->SetActive(true);
    bossInfo->SetActive(true);
    showtime->GetNode()->SetActive(false);
    return;
  }
  if (!WorldBossMgr::ReturnsSoon(state->reliveTime())) return Hide();
  hasshow->SetActive(false);
  bossInfo->SetActive(true);
  showtime->GetNode()->SetActive(true);
  showtime->Init(static_cast<uint32_t>(state->reliveTime()), {this, &WorldBossNotify::BindData});
}

void WorldBossNotify::OpenInfo() {
  WorldBossMgr& bosses = WorldBossMgr::Inst();
  const Ptr<MBInfo> state = bosses.GetBInfoByBossid(bosses.bossWatchID);
  if (!state) return;
  const auto row = ConfigMgr::GetMapbossBosslistCfg(static_cast<int>(state->bossId()));
  const auto show = ConfigMgr::GetMapbossMapbossshowCfg(static_cast<int>(state->bossId()));
  const auto param = New<BossParam>();
  // A missing row or show entry still opens the window, with monster 0 or a scale of 1.
  param->bossid = row ? row->monsterid : 0;
  param->scale = show ? show->bossScale : 1;
  UIMgr::Inst().Open(WinID::BossUI, param);
}

}  // namespace kelm
