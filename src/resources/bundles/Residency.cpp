// ABResMgr: which bundles stay open, and which assets stay loaded.
#include "engine/scene/AssetRelease.h"
#include "resources/ABResMgr.h"
#include "resources/bundles/Bundle.h"
#include "resources/bundles/ResidentBundles.h"

namespace kelm {
namespace {

// A frame's share of letting go: what many closed windows held is given back over a few frames. The nodes let go are
// freed at the frame's end, which costs about as much again, so the share is half of what the frame may spend.
constexpr std::chrono::microseconds kReleaseBudget(1500);

// From the next frame, when whoever asked has let go of what it held.
Routine ReleaseSoon() {
  do {
    co_await WaitFrame();
  } while (!Assets::ReleaseUnusedWithin(kReleaseBudget));
}

}  // namespace

void ABResMgr::lock_res(const hres& res) {
  if (res.ab) lock_ab(res.ab);
}

void ABResMgr::unlock_res(const hres& res, bool tocache) {
  if (!res.ab) return;
  if (tocache) return unlock_ab(res.ab);
  if (res.ab->node_incached) LeaveCacheList(res.ab);
  unlock_ab_not_cache(res.ab);
}

void ABResMgr::lock_ab(const Ptr<ab_rt>& record) {
  ++record->lockedcount;
  for (const Ptr<ab_rt>& dependency : record->deps) lock_ab(dependency);
}

void ABResMgr::unlock_ab(const Ptr<ab_rt>& record) {
  if (record->lockedcount > 1 || record->restype == ab_restype::scene || record->keep_inmemory_forevery) {
    return unlock_ab_not_cache(record);
  }
  if (std::exchange(record->node_incached, true)) cached.Remove(record);
  cached.Add(record);
}

void ABResMgr::unlock_ab_not_cache(const Ptr<ab_rt>& record) {
  if (--record->lockedcount <= 0 && !record->keep_inmemory_forevery) record->Close();
  for (const Ptr<ab_rt>& dependency : record->deps) unlock_ab_not_cache(dependency);
}

void ABResMgr::LeaveCacheList(const Ptr<ab_rt>& record) {
  record->node_incached = false;
  cached.Remove(record);
  unlock_ab_not_cache(record);
}

bool ABResMgr::need_unload() const { return !cached.IsEmpty() && cached.Count() > cache_keep_count; }

void ABResMgr::release_cached_List() {
  while (need_unload()) LeaveCacheList(Ptr<ab_rt>(cached.First()));
}

void ABResMgr::EmptyCacheList() {
  for (const Ptr<ab_rt>& record : cached) LeaveCacheList(record);
}

void ABResMgr::clearCache() {
  EmptyCacheList();
  std::unordered_set<const ab_rt*> seen;
  for (BundleRecords due = assets2ab.Values(); !due.IsEmpty();) {
    const Ptr<ab_rt> record = due.RemoveLast();
    if (!seen.insert(record.Get()).second) continue;
    due.AddAll(record->deps);
    if (!record->ab) continue;
    for (const std::string& key : record->ab->Keys()) Assets::Forget(key);
    record->Close();
  }
  // Also those of bundles that were closed earlier, or they would hide their newer versions.
  for (const auto& [asset, _] : assets2ab) Assets::Forget(AssetKeyOf(asset));
}

void ABResMgr::clean() {
  clearCache();
  m_resident->Clear();
  assets2ab.Clear();
  kelm_respath2asset_name.Clear();
  if (useGC) TrimHeap();
}

void ABResMgr::do_gc() {
  if (!gc_ao) gc_ao = StartRoutine(ReleaseSoon());
}

void ABResMgr::unload_unused_assets() { do_gc(); }

Routine ABResMgr::ReleaseUnusedAssets() {
  do_gc();
  co_await WaitFor(gc_ao);
  if (useGC) TrimHeap();
}

Routine ABResMgr::unload_unused_assets_and_gc(t_gc_cb cb) {
  if (gc_ao) co_return;
  EmptyCacheList();
  co_await ReleaseUnusedAssets();
  cb();
}

}  // namespace kelm
