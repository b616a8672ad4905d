/*
 * Holds the server's latest list of world bosses with the id of the watched one, and sends the
 * requests that concern them. A request changes nothing here: BossInfoNotify replaces list and id
 * together and only then raises UI_BOSSInfo, so a listener reads a matching pair. Between Init and
 * UnInit each level-up is looked up in a table of watch levels and may ask for another boss.
 */
#include "features/instances/bosses/WorldBossMgr.h"

#include "config/tables/Mapboss.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Activities.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

bool WorldBossMgr::Init() {
  GameData::playerProperty()->OnLevelUp += {this, &WorldBossMgr::UpDataEvent};
  return true;
}

bool WorldBossMgr::UnInit() {
  GameData::playerProperty()->OnLevelUp -= {this, &WorldBossMgr::UpDataEvent};
  return true;
}

void WorldBossMgr::RequestBossInfo() { GameNetWork::Inst().SendDataToCenterServer(GetMBInfoReq()); }

void WorldBossMgr::RequestSetWatch(uint32_t bossId) {
  SetWatchMBReq request;
  request.set_bossId(bossId);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void WorldBossMgr::BossInfoNotify(const GetMBInfoNotify& notice) {
  if (RefusedWithMessage(notice.retCode())) return;
  bossInfo.Clear();
  for (const MBInfo& info : notice.bossInfos()) bossInfo.Add(New<MBInfo>(info));
  bossWatchID = notice.myWatchMBId();
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_BOSSInfo);
}

void WorldBossMgr::UpDataEvent() {
  // With rows for levels 50 and 60, reaching 50 or 60 sends a request and reaching 55 sends none.
  const int reached = static_cast<int>(GameData::playerProperty()->level());
  if (const int* boss = Level().Find(reached)) RequestSetWatch(static_cast<uint32_t>(*boss));
}

const Dict<int, int>& WorldBossMgr::Level() {
  if (levelBuilt) return level;
  // The flag, not an empty table, says the work is done, so a table without rows is read once.
  levelBuilt = true;
  for (const auto& row : ConfigMgr::Inst().MapbossBosslist.configs()) {
    // Each level names one boss; a second row for a level would silently change which one is watched.
    if (level.Contains(row->watchLv)) {
      Log::Warning("bosses {0} and {1} are both watched from level {2}; the first is kept", level[row->watchLv],
                   row->bosid, row->watchLv);
      continue;
    }
    level.Set(row->watchLv, row->bosid);
  }
  return level;
}

Ptr<MBInfo> WorldBossMgr::GetBInfoByBossid(uint32_t bossId) const {
  return bossInfo.Find([&](const Ptr<MBInfo>& info) { return info->bossId() == bossId; });
}

Ptr<MBInfo> WorldBossMgr::GetBInfoByMonsterid(int monsterId) const {
  return bossInfo.Find([&](const Ptr<MBInfo>& info) {
    const auto row = ConfigMgr::GetMapbossBosslistCfg(static_cast<int>(info->bossId()));
    return row && row->monsterid == monsterId;
  });
}

bool WorldBossMgr::ReturnsSoon(uint64_t reliveTime) {
  // The subtraction wraps when the time is past: 1000 against a clock of 1010 gives 4294967286,
  // far above 600, while 1600 gives 590 and is soon.
  const uint32_t left = static_cast<uint32_t>(reliveTime) - GameData::Inst().CurTime();
  return left <= kSoonSeconds;
}

}  // namespace kelm
