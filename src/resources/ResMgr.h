// The door through which game code asks for a resource by path. Paths are compared as they are written.
//
//   ResMgr::Inst().Load(ABType::Prefab, "Model/npc/guard", {this, &Guard::OnLoaded});
//   void Guard::OnLoaded(const std::string& path, const Any& resource) { m_model = As<Node>(resource); }
//   ResMgr::Inst().UnLoad(path, m_model);
//
// A listener is called once, from inside Load if the path has been loaded already. Of a template each listener gets
// a copy of its own, to be given back; any other asset is shared. A failure is remembered until ClearCaches.
#pragma once

#include <variant>

#include "base/Signal.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "resources/LoadParams.h"
#include "resources/MemRes.h"
#include "resources/ResError.h"

namespace kelm {

class download_listener;

class ResMgr : public ISingleton<ResMgr>, public IModule {
 public:
  using Waiting = std::variant<Ptr<LoadParams>, Ptr<LoadParamsBack>>;
  using ProgressListener = Delegate<void(const std::string& path, float progress)>;

  // With `isqueue`, the answer for a known path waits for its turn, which spreads the making of copies over frames.
  // With `isloadNow`, the load begins without waiting for its turn. A higher priority overtakes in the bundle manager;
  // a path that still waits takes the highest that it has been asked with.
  Ptr<LoadParams> Load(ABType restype, const std::string& path, const ResListenerCallBack& listener,
                       bool isqueue = false, bool isloadNow = false, int priority = 0);
  // Withdraws a listener.
  void UnLoad(ABType restype, const std::string& path, const ResListenerCallBack& listener);
  // Gives a copy back, and empties the handle.
  void UnLoad(const std::string& path, Any& obj);
  void UnLoad(const std::string& path, Ref<Node>& obj);
  // No longer supported: only logs that.
  void UnLoad(ABType restype, Any& obj);

  // Moves a request that still waits to the front.
  void SetPriority(const std::string& path);
  void SetPriority(const Ptr<LoadParams>& request);

  Ptr<LoadParams> getLoadData(const std::string& path) const;
  void remLoadData(const Ptr<LoadParams>& request);
  // Removes up to that many models that nobody uses.
  void remUnused(int count);
  // Drops every finished request that is not resident.
  void ClearCaches();

  // How much of what waited at StartProgress has been served.
  void StartProgress();
  float progress();

  // These hear of every path.
  void AddResLsn(const ResListenerCallBack& completed, const ProgressListener& progressed);
  void RemoveResLsn(const ResListenerCallBack& completed, const ProgressListener& progressed);
  void execResEnd(const std::string& path);
  void execResProgress(const std::string& path, float progress);

  // Copies are handed out under the first, and parked under the second.
  Ref<Node> root();
  Ref<Node> rootcache();
  const List<Waiting>& getWaits() const { return m_wait; }

  bool Init() override;
  bool UnInit() override;
  void Update() override;

  MemRes cacheMgr;

  // These three are set by the game.
  Ref<Node> m_unknown;                     // Stands in for a template that cannot be loaded.
  Ptr<download_listener> onePackageDLLsn;  // Follows the downloads that loads need.
  Delegate<bool()> isTestFlight;           // While it holds in debug mode, nothing waits for its turn.

 private:
  Ptr<LoadParams> AddRequest(ABType restype, const std::string& path, const ResListenerCallBack& listener,
                             int priority);
  // True if a waiter was handed over.
  bool _tryload(int step);
  void HandOver(const Ptr<LoadParamsBack>& waiter);
  void _load(const Ptr<LoadParams>& request);
  void OnLoaded(LoadParams& request, const hres& result, errcode error);

  Ref<Node> m_transform;
  Ref<Node> m_transformCache;
  int p_rest = 0;
  int p_max = 0;
  Dict<std::string, Ptr<LoadParams>> m_data;
  List<Waiting> m_wait;  // A request stays here until it is finished and has reached the front.
  uint32_t count = 0;
  List<Ptr<LoadParams>> anaList;  // The models, oldest first.
  Signal<const std::string&, const Any&> m_ResLsn;
  Signal<const std::string&, float> m_ResProgressLsn;
};

}  // namespace kelm
