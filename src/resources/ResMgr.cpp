/*
 * Holds one request per path in `m_data` and works through `m_wait`, a queue of both requests and
 * listeners that are to join one. Load fills the queue, Update takes entries from its front, and
 * _load passes a request to ABResMgr, whose final report reaches OnLoaded and from there the
 * listeners. A request that remLoadData or ClearCaches drops is reset and then marked Rem, so that
 * code still holding it can tell. The two parent nodes, for copies in use and for parked ones, are
 * made when first asked for.
 */
#include "resources/ResMgr.h"

#include "base/Text.h"
#include "core/DeveloperFlags.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "resources/ABResMgr.h"

namespace kelm {
namespace {

constexpr char kRootName[] = "ResMgr";
constexpr char kCacheName[] = "_cache_";
constexpr std::string_view kResidentMark = "/dabg_";
constexpr std::string_view kTrimmedFolders[] = {"Model/player", "Model/monster", "Model/npc", "Model/scene"};
constexpr int kModelsBeforeTrimming = 20;
constexpr int kMostTrimmedAtOnce = 100;

bool IsTrimmed(std::string_view path) {
  return std::ranges::any_of(kTrimmedFolders, [&](std::string_view folder) { return path.starts_with(folder); });
}

template <class T>
Ptr<T> EntryAs(const ResMgr::Waiting& entry) {
  const auto* held = std::get_if<Ptr<T>>(&entry);
  return held ? *held : nullptr;
}

}  // namespace

Ptr<LoadParams> ResMgr::Load(ABType restype, const std::string& path, const ResListenerCallBack& listener, bool isqueue,
                             bool isloadNow, int priority) {
  if (path.empty()) return nullptr;
  Ptr<LoadParams> request = getLoadData(path);
  if (!request) {
    request = AddRequest(restype, path, listener, priority);
  } else if (isqueue) {
    const auto waiter = New<LoadParamsBack>(LoadParamsBack{path, listener});
    request->link(waiter);
    m_wait.Add(waiter);
  } else if (request->AddResCallBack(listener) == LoadParams::EXECEND) {
    // General listeners hear of the path although nothing was loaded.
    execResEnd(request->path);
    return request;
  }
  // One that has not begun yet is ranked for the most urgent of those who wait for it.
  if (request->state == LoadParams::WAIT) request->prioty = std::max(request->prioty, priority);
  // Starting early leaves the request's entry in the queue; _tryload removes it once it is found
  // finished.
  if (isloadNow || (ModuleList::debug && isTestFlight())) _load(request);
  return request;
}

Ptr<LoadParams> ResMgr::AddRequest(ABType restype, const std::string& path, const ResListenerCallBack& listener,
                                   int priority) {
  const auto request = New<LoadParams>();
  request->path = path;
  request->type = restype;
  request->loadId = ++count;
  request->prioty = priority;
  request->AddResCallBack(listener);
  m_data.Add(path, request);
  if (IsTrimmed(path)) anaList.Add(request);
  // The 21st model request triggers this. Requests that are resident, or that have a listener, a
  // queued waiter or a copy in use, are kept.
  if (anaList.Count() > kModelsBeforeTrimming) remUnused(kMostTrimmedAtOnce);
  m_wait.Add(request);
  return request;
}

void ResMgr::UnLoad(ABType /*restype*/, const std::string& path, const ResListenerCallBack& listener) {
  const Ptr<LoadParams> request = getLoadData(path);
  // The listener is either with the request itself or still in the queue, so the queue is searched
  // only if the request did not have it.
  if (!request || request->RemCallBack(listener)) return;
  const int place = m_wait.FindIndex([&](const Waiting& entry) {
    const auto waiter = EntryAs<LoadParamsBack>(entry);
    return waiter && waiter->callback == listener;
  });
  if (place < 0) return;
  const auto waiter = EntryAs<LoadParamsBack>(m_wait.RemoveAt(place));
  // Without this the request would still list the waiter, and canRem would stay false.
  if (waiter->res) waiter->res->unlink(waiter);
  if (waiter->path != path) Log::Error("callback is same object,but path is {0} to {1}", path, waiter->path);
}

void ResMgr::UnLoad(const std::string& path, Any& obj) {
  // The caller's reference is emptied first, so it cannot go on using a copy that is now parked or
  // destroyed.
  const Any returned = std::exchange(obj, nullptr);
  if (const Ptr<LoadParams> request = getLoadData(path)) {
    request->UnLoad(returned, rootcache());
  } else if (const Ref<Node> copy = As<Node>(returned)) {
    copy->Destroy();
  }
}

void ResMgr::UnLoad(const std::string& path, Ref<Node>& obj) {
  Any returned = std::exchange(obj, nullptr);
  UnLoad(path, returned);
}

void ResMgr::UnLoad(ABType, Any&) { Log::Error("Unloading by type is gone: unload by path"); }

void ResMgr::SetPriority(const std::string& path) { SetPriority(getLoadData(path)); }

void ResMgr::SetPriority(const Ptr<LoadParams>& request) {
  if (!request || request->state != LoadParams::WAIT) return;
  // Place 0 is already the front and a negative one means that the request is not queued; neither
  // needs a move.
  if (const int place = m_wait.IndexOf(Waiting(request)); place > 0) m_wait.Insert(0, m_wait.RemoveAt(place));
}

Ptr<LoadParams> ResMgr::getLoadData(const std::string& path) const { return m_data.GetOr(path); }

void ResMgr::remLoadData(const Ptr<LoadParams>& request) {
  if (!request) return;
  m_wait.Remove(Waiting(request));
  // One that was removed before must not take its successor with it.
  if (getLoadData(request->path) == request) m_data.Remove(request->path);
  request->Reset();
  // This has to follow Reset, which sets the state to WAIT.
  request->state = LoadParams::Rem;
}

void ResMgr::remUnused(int most) {
  for (const Ptr<LoadParams>& request : anaList) {
    if (most <= 0) return;
    if (!request->canRem()) continue;
    remLoadData(request);
    anaList.Remove(request);
    --most;
  }
}

// Drops what is finished and not resident, even if copies are still out: once given back they find
// no request under their path and are destroyed, or join the pool of a newer one. Requests that
// still wait or load are kept.
void ResMgr::ClearCaches() {
  List<Ptr<LoadParams>> dropped;
  for (const auto& [path, request] : std::exchange(m_data, {})) {
    if (request->state == LoadParams::EXECEND && !request->ismem) {
      dropped.Add(request);
    } else {
      m_data.Add(path, request);
    }
  }
  // Resetting waits until `m_data` holds just the survivors, so a lookup made meanwhile does not
  // find a dropped request.
  for (const Ptr<LoadParams>& request : dropped) {
    request->Reset();
    request->state = LoadParams::Rem;
  }
  Log::Info("ResMgr.ClearCaches>>>>>>{0}", dropped.Count());
  anaList.RemoveIf([](const Ptr<LoadParams>& request) { return request->state == LoadParams::Rem; });
}

void ResMgr::StartProgress() {
  p_rest = m_wait.Count();
  // At least 1, so that an empty queue reads as complete: 1 - 0/1 = 1.
  p_max = std::max(p_rest, 1);
}

float ResMgr::progress() {
  // The smallest count seen so far is used, so requests queued later do not move the progress
  // back. With 8 entries at the start and 6 left it is 1 - 6/8 = 0.25.
  p_rest = std::min(p_rest, m_wait.Count());
  return p_max == 0 ? 1 : 1 - static_cast<float>(p_rest) / p_max;
}

void ResMgr::AddResLsn(const ResListenerCallBack& completed, const ProgressListener& progressed) {
  m_ResLsn += completed;
  m_ResProgressLsn += progressed;
}

void ResMgr::RemoveResLsn(const ResListenerCallBack& completed, const ProgressListener& progressed) {
  m_ResLsn -= completed;
  m_ResProgressLsn -= progressed;
}

void ResMgr::execResEnd(const std::string& path) { m_ResLsn(path, nullptr); }

void ResMgr::execResProgress(const std::string& path, float progress) { m_ResProgressLsn(path, progress); }

Ref<Node> ResMgr::root() {
  Init();
  return m_transform;
}

Ref<Node> ResMgr::rootcache() {
  Init();
  return m_transformCache;
}

// Nodes that already exist under these names are taken over before new ones are made. If the root
// is gone, the next call sets up both again.
bool ResMgr::Init() {
  if (m_transform) return true;
  m_transform = Scene::FindNode(kRootName);
  if (!m_transform) m_transform = Node::Create(kRootName);
  m_transform->KeepAcrossScenes();
  m_transformCache = m_transform->FindChild(kCacheName);
  if (!m_transformCache) m_transformCache = Node::Create(kCacheName, m_transform);
  m_transformCache->SetActive(false);
  Log::Info("ResMgr init");
  return true;
}

bool ResMgr::UnInit() {
  m_wait.Clear();
  anaList.Clear();
  for (const auto& [_, request] : std::exchange(m_data, {})) request->Reset();
  return true;
}

void ResMgr::Update() {
  // Joining a listener to its request starts no load, so a second step may follow it in the same
  // update.
  if (_tryload(0)) _tryload(1);
}

// Handles one entry, and returns true only if the very first one looked at was a waiting listener.
// A request stays in front while it loads and is wanted, which holds back those behind it; once
// finished, it is removed on a later step.
bool ResMgr::_tryload(int step) {
  for (const int firstStep = step; !m_wait.IsEmpty(); ++step) {
    if (const auto waiter = EntryAs<LoadParamsBack>(m_wait.First())) {
      m_wait.RemoveAt(0);
      HandOver(waiter);
      return step == firstStep;
    }
    const auto request = EntryAs<LoadParams>(m_wait.First());
    if (request->state == LoadParams::EXECEND) {
      m_wait.RemoveAt(0);
      break;
    }
    // Requests without listeners move to the back, but the last one looked at is loaded anyway.
    // With three such requests and `step` from 0, the first two are moved and the third is loaded
    // as 2 + 1 >= 3.
    if (request->count() > 0 || step + 1 >= m_wait.Count()) {
      _load(request);
      break;
    }
    // Nobody wants it just now, so the others go first.
    m_wait.Add(m_wait.RemoveAt(0));
  }
  return false;
}

void ResMgr::HandOver(const Ptr<LoadParamsBack>& waiter) {
  if (const Ptr<LoadParams> request = Share(waiter->res.Get())) {
    // The listener joins before the waiter is unlinked, so the request counts as wanted
    // throughout. If it is finished, the listener is called right here.
    request->AddResCallBack(waiter->callback);
    request->unlink(waiter);
  } else {
    Log::Error("asset is removed but wait is not clear,path:{0}", waiter->path);
  }
  execResEnd(waiter->path);
}

// Requests that are loading or finished match neither branch, so calling this repeatedly starts a
// single load.
void ResMgr::_load(const Ptr<LoadParams>& request) {
  if (request->state == LoadParams::Rem) {
    if (request->count() > 0) {
      request->state = LoadParams::WAIT;
    } else {
      m_wait.Remove(Waiting(request));
    }
  } else if (request->state == LoadParams::WAIT) {
    ABResMgr& bundles = *ABResMgr::inst;
    // The state changes before the call because OnLoaded accepts a result only in LOAD; a report
    // made during the call would otherwise be ignored.
    request->state = LoadParams::LOAD;
    request->loadTime = static_cast<float>(Clock::RealTime());
    // The report holds the request, which therefore outlives its removal from `m_data` while the
    // load goes on.
    const auto onReport = [this, request](float progress, bool complete, const hres& result, errcode error) {
      if (complete) OnLoaded(*request, result, error);
      execResProgress(request->path, progress);
    };
    bundles.load_async(request->path, request->type == ABType::Scene, {this, onReport}, onePackageDLLsn,
                       request->prioty);
  }
}

void ResMgr::OnLoaded(LoadParams& request, const hres& result, errcode error) {
  // The result for a request that was dropped while loading is not stored, though general
  // listeners are still told that the path has ended.
  if (request.state == LoadParams::LOAD) {
    if (!result.obj && error == errcode::usr_abort_download) request.reLoadStatus = 1;
    // Set before SetLoadData, whose listeners may ask why nothing came.
    request.error = error;
    if (Contains(request.path, kResidentMark)) {
      // A path with the mark stays for good: its bundle is locked, and `ismem` exempts the request
      // from ClearCaches and remUnused.
      ABResMgr::inst->lock_res(result);
      request.ismem = true;
    }
    // Only prefabs get the placeholder; for other types a failed load gives the listeners an empty
    // resource.
    request.SetLoadData(result, request.type == ABType::Prefab ? m_unknown : nullptr);
  }
  execResEnd(request.path);
}

}  // namespace kelm
