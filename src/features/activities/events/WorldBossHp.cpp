/*
 * Keeps the panel in step with two sources: UI_Activity notices repaint it, and a repeating check
 * hides it outside the activity's time or long after the boss's death. Both read the shared state
 * in ActivityMgr. The check never shows the panel itself, so once hidden it returns with the next
 * WorldBossHp notice or the next OnShown.
 */
#include "features/activities/events/WorldBossHp.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/OpeningTimes.h"
#include "config/tables/Activity.h"
#include "config/tables/Monster.h"
#include "core/Log.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/activities/ActivityMgr.h"
#include "protocol/Activities.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(WorldBossHp, Component, FIELDS(parentObj, nameObj, hpObj, hpBarObj), HANDLERS(bgBtn_OnClick));

void WorldBossHp::OnShown() {
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::UI_Activity, {this, &WorldBossHp::WorldHpCallback});
  SetData(true);
  shown.Repeat(0, 1, {this, &WorldBossHp::GetData});
}

void WorldBossHp::bgBtn_OnClick() {}

void WorldBossHp::WorldHpCallback(const Any& obj) {
  const auto news = As<ActivityMgr::ActivityRetnObj>(obj);
  if (news && news->type == ActivityMgr::ActivityRetnType::WorldBossHp) SetData(true);
}

void WorldBossHp::GetData() {
  ActivityMgr& activities = ActivityMgr::Inst();
  if (!ConfigMgrEx::isInTime(ConfigMgr::GetActivityDailyCfg(kBossActivity))) return SetData(false);
  const auto hp = activities.WorldBossHp();
  const uint32_t now = ServerClock::CurTime();
  // The test that now is later comes first, since the unsigned subtraction would otherwise wrap to
  // a huge age. With a death at 1000, the panel stays at 1600 (age 600) and goes at 1601.
  if (hp && hp->curHp() == 0 && now > activities.bossHpZeroTime && now - activities.bossHpZeroTime > kShownAfterDeath) {
    return SetData(false);
  }
  // The flag lives in the manager, so the request goes out once and not on each repeat while the
  // flag stays set.
  if (!activities.isGetWorldBoss) {
    activities.isGetWorldBoss = true;
    activities.RequestActivityInfo(kBossActivity);
  }
}

void WorldBossHp::SetData(bool normalShow) {
  if (!normalShow) return parentObj->SetActive(false);
  const ActivityMgr& activities = ActivityMgr::Inst();
  const auto hp = activities.WorldBossHp();
  const auto& info = activities.worldBossInfo;
  // Without a broadcast, the last info is enough only if its map is the scene the player is in.
  if (!hp && !(info && static_cast<int>(info->mapId()) == SceneMgr::Inst().m_sceneID)) {
    return parentObj->SetActive(false);
  }
  parentObj->SetActive(true);
  uint32_t boss = 0;
  float ratio = 0;
  if (hp) {
    boss = hp->monsterId();
    // A boss with no HP at all counts as none left.
    if (hp->maxHp() != 0) ratio = static_cast<float>(hp->curHp()) / static_cast<float>(hp->maxHp());
  } else {
    // No HP is known on this path, so ratio keeps its 0.
    boss = info->monsterId();
  }
  if (boss != 0) {
    const auto monster = ConfigMgr::GetMonsterMonsterCfg(static_cast<int>(boss));
    nameObj->SetText(monster ? monster->monsterName : std::string());
  } else {
    Log::Error("ActivityChaosDragonDropHpBocrast monsterid = 0");
  }
  // The percentage is cut, not rounded: 1999 of 2000 HP gives 99%, so 100% means full HP. The bar
  // takes the uncut ratio.
  hpObj->SetText(Format("{0}%", TruncateToInt(ratio * 100)));
  hpBarObj->SetValue(ratio);
}

}  // namespace kelm
