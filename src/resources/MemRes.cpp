/*
 * Keeps one node per path in `_mem` as the source of further copies. loadCache asks ResMgr for the
 * path, and the copy that arrives is remembered and at once parked in its request's pool. The ids
 * of copies from getCache are held in `m_use`, which is how DestroyCache tells them from other
 * nodes.
 */
#include "resources/MemRes.h"

#include "resources/ResMgr.h"

namespace kelm {

void MemRes::loadCache(const std::string& path, bool isPrioprity, bool ismem) {
  ResMgr& resources = ResMgr::Inst();
  // A remembered path is loaded again if its request has since been dropped.
  if (!_mem.Contains(path) || !resources.getLoadData(path)) {
    resources.Load(ABType::Prefab, path, {this, &MemRes::onLoadComplete}, /*isqueue=*/true);
  }
  const Ptr<LoadParams> request = resources.getLoadData(path);
  if (!request) return;
  request->ismem = ismem;
  if (isPrioprity) resources.SetPriority(request);
}

void MemRes::removeCache(const std::string& path) {
  const Ptr<LoadParams> request = ResMgr::Inst().getLoadData(path);
  if (request) request->ismem = false;
  // Nothing has arrived yet, so withdrawing the listener is enough.
  if (!_mem.Contains(path)) return ResMgr::Inst().UnLoad(ABType::Prefab, path, {this, &MemRes::onLoadComplete});
  const Ref<Node> kept = _mem[path];
  _mem.Remove(path);
  // A copy that has left the pool belongs to whoever took it.
  if (kept && request && request->pools.Contains(kept)) kept->Destroy();
}

Ref<Node> MemRes::getCache(const std::string& path) {
  const Ref<Node> kept = _mem.GetOr(path);
  if (!kept) return nullptr;
  const Ref<Node> copy = kept->Instantiate(ResMgr::Inst().rootcache());
  m_use.Add(copy->InstanceId());
  return copy;
}

bool MemRes::DestroyCache(const Ref<Node>& obj) {
  if (!obj || !m_use.Remove(obj->InstanceId())) return false;
  obj->Destroy();
  return true;
}

void MemRes::onLoadComplete(const std::string& path, const Any& resource) {
  Ref<Node> copy = As<Node>(resource);
  if (!copy) return;
  if (!_mem.GetOr(path)) _mem.Set(path, copy);
  ResMgr::Inst().UnLoad(path, copy);
}

}  // namespace kelm
