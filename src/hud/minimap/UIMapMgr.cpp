/*
 * Keeps one record for each marked boss in a library that reuses its records, and announces
 * additions and removals through UI_Map. Reset empties the library without sending that event.
 */
#include "hud/minimap/UIMapMgr.h"

#include "core/events/GameEvent.h"

namespace kelm {

void BossPos::Set(int bsid, int mid, Vec3 ps) {
  bossid = bsid;
  mapid = mid;
  pos = ps;
}

Ptr<BossPos> BossLibrary::GetItemById(int id) const {
  return mList.Find([id](const Ptr<BossPos>& boss) { return boss->bossid == id; });
}

void UIMapMgr::AddBoss(int bossid, int mapid, Vec3 pos) {
  // A boss that is already listed is moved instead of added again, so an id never has two records.
  Ptr<BossPos> boss = bossLib.GetItemById(bossid);
  if (!boss) boss = bossLib.NewItemToEnd();
  boss->Set(bossid, mapid, pos);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Map);
}

void UIMapMgr::RemoveBoss(int bossid) {
  if (const Ptr<BossPos> boss = bossLib.GetItemById(bossid)) bossLib.RemoveToCache(boss);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Map);
}

bool UIMapMgr::Reset() {
  bossLib.ClearAllToCache();
  return true;
}

}  // namespace kelm
