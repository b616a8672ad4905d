/*
 * Keeps the list of awaited paths and their weighted progress, fed by two listeners on ResMgr. The
 * listeners are added with the first path of a scene load and removed when it ends.
 */
#include "update/preload/ResLoadLsnMgr.h"

#include "resources/ResMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

void ResLoadLsnMgr::AddResPath(const std::string& path, int ratio) {
  if (path.empty() || SceneMgr::Inst().IsLoadComplete()) return;
  if (!std::exchange(isAddRes, true)) {
    ResMgr::Inst().AddResLsn({this, &ResLoadLsnMgr::ResLsn}, {this, &ResLoadLsnMgr::ResPrgLsn});
  }
  if (mList.Contains(path) || addedList.contains(path)) return;
  mList.Add(path);
  CurProgress.TryAdd(path, {.ratio = ratio});
}

void ResLoadLsnMgr::RemovePath(const std::string& path) {
  mList.Remove(path);
  addedList.erase(path);
}

void ResLoadLsnMgr::ClearAll() {
  // addedList is kept, so a path that finished in an earlier scene is not awaited again.
  CurProgress.Clear();
  mList.Clear();
}

void ResLoadLsnMgr::LoadSceneFinished() {
  isAddRes = false;
  ResMgr::Inst().RemoveResLsn({this, &ResLoadLsnMgr::ResLsn}, {this, &ResLoadLsnMgr::ResPrgLsn});
}

float ResLoadLsnMgr::progress() const {
  if (isLoaded()) return 1;
  float weighted = 0;
  for (const auto& [_, entry] : CurProgress) weighted += entry.progress * entry.ratio;
  // Weights 5, 1 and 1, with the first done and the others at half, give 6 / 40 = 0.15. Weights
  // above 40 in total are capped at 1.
  return std::min(weighted / resMaxCount, 1.0f);
}

bool ResLoadLsnMgr::Init() {
  addedList.clear();
  return true;
}

void ResLoadLsnMgr::ResLsn(const std::string& path, const Any&) {
  if (SceneMgr::Inst().IsLoadComplete()) return;
  addedList.insert(path);
  mList.Remove(path);
}

void ResLoadLsnMgr::ResPrgLsn(const std::string& path, float progress) {
  if (SceneMgr::Inst().IsLoadComplete()) return;
  if (progressType* entry = CurProgress.Find(path)) entry->progress = progress;
}

}  // namespace kelm
