/*
 * Takes one path's request from waiting to finished and serves its listeners. They gather in
 * `callback` until SetLoadData stores the result and calls them; whoever comes later is served at
 * once. A node goes out as a copy from `ro` and comes back through UnLoad into `pools`, and
 * comparing `c_count` with the size of the pool shows whether a copy is still out. A pin on the
 * bundle can be asked for before the load ends and is then taken when the result arrives.
 */
#include "resources/LoadParams.h"

#include "core/Log.h"
#include "engine/scene/Template.h"
#include "resources/ABResMgr.h"
#include "resources/ResMgr.h"

namespace kelm {
namespace {

constexpr int kResidentListeners = 999;
constexpr std::string_view kInstancedFolders[] = {"Model/monster", "Model/player", "Model/npc", "Model/ride"};

std::string NameOf(const Any& object) {
  if (const Ref<Node> node = As<Node>(object)) return node->Name();
  const Ptr<Asset> asset = As<Asset>(object);
  return asset ? asset->Name() : "";
}

}  // namespace

bool LoadParams::isInstantiate(std::string_view path) {
  return std::ranges::any_of(kInstancedFolders, [&](std::string_view folder) { return path.starts_with(folder); });
}

// Returns the state from before the call, by which ResMgr::Load tells that the listener has been
// served already. A dropped request takes no listeners, and one that is added twice is called
// once.
LoadParams::State LoadParams::AddResCallBack(const ResListenerCallBack& listener) {
  const State found = state;
  if (!listener || found == Rem) return found;
  if (found == EXECEND) {
    Deliver(listener);
  } else if (!callback.Contains(listener)) {
    callback.Add(listener);
  }
  return found;
}

bool LoadParams::RemCallBack(const ResListenerCallBack& listener) { return callback.Remove(listener); }

void LoadParams::link(const Ptr<LoadParamsBack>& waiter) {
  if (!cbQue.Contains(waiter)) cbQue.Add(waiter);
  waiter->res = this;
}

void LoadParams::unlink(const Ptr<LoadParamsBack>& waiter) {
  if (cbQue.Remove(waiter)) waiter->res = nullptr;
}

void LoadParams::unlink(const ResListenerCallBack& listener) {
  if (const auto waiter = cbQue.Find([&](const auto& linked) { return linked->callback == listener; })) unlink(waiter);
}

// The large count for a resident request keeps canRem false and makes ResMgr's queue treat it as
// wanted.
int LoadParams::count() const {
  if (ismem) return kResidentListeners;
  return static_cast<int>(
      std::ranges::count_if(callback.View(), [](const auto& listener) { return listener != nullptr; }));
}

// With three copies made and two parked, one is still in use, so the request must stay.
bool LoadParams::canRem() const { return cbQue.IsEmpty() && count() == 0 && c_count == pools.Count(); }

void LoadParams::SetLoadData(const kelm::hres& result, const Ref<Node>& placeholder) {
  if (state == EXECEND) return Log::Error("{0} is loaded, yet {1} is still called", path, NameOf(data));
  // The old pin is released while `hres` still names its bundle; after the next line the wrong one
  // would be unlocked.
  res_unlockold();
  hres = result;
  if (_lock) res_lock();

  // State and data are set before the listeners run, since `ro` copies from `data`, and a listener
  // added during a callback is then served directly.
  state = EXECEND;
  isUnKnown = !result.obj && placeholder;
  data = result.obj;
  if (const Ptr<Template> contents = As<Template>(result.obj)) KeepTemplate(contents->Root());
  if (isUnKnown) KeepTemplate(placeholder);
  // One at a time, since a listener may withdraw another or drop the request.
  while (!callback.IsEmpty()) Deliver(callback.RemoveAt(0));
}

void LoadParams::KeepTemplate(const Ref<Node>& original) {
  // The placeholder is shared by all failed requests, so only a copy of it may take this one's name.
  if (isInstantiate(path) || isUnKnown) {
    m_privateInstance = original->Instantiate(ResMgr::Inst().rootcache());
    m_privateInstance->SetActive(false);
    if (isUnKnown) m_privateInstance->SetName(path);
  }
  const Ref<Node> kept = m_privateInstance ? m_privateInstance : original;
  data = kept;
  pos = kept->LocalPosition();
  rotate = kept->LocalEuler();
  scale = kept->LocalScale();
}

// No copy is made for a listener whose owner has gone: nobody would give it back.
void LoadParams::Deliver(const ResListenerCallBack& listener) {
  if (listener) Guarded(path, [&] { listener(path, ro()); });
}

Any LoadParams::ro() {
  const Ref<Node> original = As<Node>(data);
  if (!original) return data;
  const Ref<Node> root = ResMgr::Inst().root();
  // Parked copies that were destroyed elsewhere leave the pool and the count together; otherwise
  // the two would never match again and canRem would stay false.
  c_count -= pools.RemoveIf([](const Ref<Node>& parked) { return !parked; });
  Ref<Node> copy;
  if (pools.IsEmpty()) {
    ++c_count;
    copy = original->Instantiate(root);
  } else {
    copy = pools.RemoveAt(0);
    copy->SetParent(root);
  }
  if (copy) copy->SetActive(true);
  return copy;
}

void LoadParams::UnLoad(const Any& obj, const Ref<Node>& parent) {
  const Ref<Node> copy = As<Node>(obj);
  // A copy given back twice is ignored, or the pool would hand the same node to two takers.
  if (!copy || pools.Contains(copy)) return;
  if (As<Node>(data)) {
    copy->SetActive(false);
    if (!copy) return;
    pools.Add(copy);
    copy->SetParent(parent);
    // The template's own placement is restored, so that the next taker finds the copy as if newly
    // made.
    copy->SetLocal(pos, FromEuler(rotate), scale);
  } else if (state != EXECEND) {
    copy->Destroy();
  } else {
    Log::Error("Unloading {1}, which is not {0} ({2})", NameOf(data), copy->Name(), static_cast<int>(state));
  }
}

void LoadParams::Reset() {
  for (const Ref<Node>& parked : std::exchange(pools, {})) {
    if (parked) parked->Destroy();
  }
  for (const Ptr<LoadParamsBack>& waiter : cbQue) unlink(waiter);
  callback.Clear();
  if (m_privateInstance) m_privateInstance->Destroy();
  // This must precede the clearing of `hres`, which is passed on to unlock the bundle.
  res_unlock();
  data = nullptr;
  hres = ABResMgr::hresnull;
  state = WAIT;
}

// `_lock` keeps the wish and `_iscb` the fact, so repeated calls pin once. Without a bundle only
// the wish is noted, and SetLoadData calls this again.
void LoadParams::res_lock() {
  _lock = true;
  if (_iscb || !hres.ab) return;
  ABResMgr::inst->lock_res(hres);
  _iscb = true;
}

void LoadParams::res_unlock() {
  _lock = false;
  res_unlockold();
}

void LoadParams::res_unlockold() {
  if (!std::exchange(_iscb, false)) return;
  if (ABResMgr::inst) ABResMgr::inst->unlock_res(hres, false);
  hres.ab = nullptr;
}

}  // namespace kelm
