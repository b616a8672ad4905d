// ResMgr's request for one path: who waits for it, what came, and the copies of it that were given back.
#pragma once

#include "base/Math.h"
#include "engine/scene/Node.h"
#include "resources/ABType.h"
#include "resources/ResError.h"
#include "resources/bundles/BundleRecord.h"

namespace kelm {

class LoadParams;

// A listener that waits for its turn in ResMgr's wait list before it joins a request.
struct LoadParamsBack {
  std::string path;
  ResListenerCallBack callback;
  Ref<LoadParams> res;
};

class LoadParams : public Object {
 public:
  enum State { WAIT = 0, LOAD = 1, EXECEND = 2, Rem = 5 };

  // Models are copied from a private instance instead of the shared template.
  static bool isInstantiate(std::string_view path);

  // On a finished request the listener is called at once.
  State AddResCallBack(const ResListenerCallBack& listener);
  bool RemCallBack(const ResListenerCallBack& listener);
  void link(const Ptr<LoadParamsBack>& waiter);
  void unlink(const Ptr<LoadParamsBack>& waiter);
  void unlink(const ResListenerCallBack& listener);
  int count() const;
  // Nobody waits, and every copy has come back.
  bool canRem() const;

  // Finishes the request and calls its listeners. A placeholder stands in for a missing object.
  void SetLoadData(const kelm::hres& result, const Ref<Node>& placeholder = nullptr);
  // What a listener gets: an active copy of a template, else the shared asset.
  Any ro();
  // Parks a copy under `parent`.
  void UnLoad(const Any& obj, const Ref<Node>& parent);
  void Reset();

  // Keeps the request's bundle open, from now or from when it is loaded.
  void res_lock();
  void res_unlock();

  ABType type = ABType::UnKnown;
  int reLoadStatus = 0;  // 1 once the player has declined its download.
  std::string path;
  bool ismem = false;  // Resident: never dropped.
  State state = WAIT;
  Any data;  // The node that is copied, or the shared asset.
  List<Ref<Node>> pools;
  Vec3 pos{0};
  Vec3 scale{1};
  Vec3 rotate{0};
  int prioty = 0;
  uint32_t loadId = 0;
  float loadTime = 0;  // When the load began, in real time.
  kelm::hres hres;
  bool isUnKnown = false;         // The placeholder came instead.
  errcode error = errcode::none;  // Why nothing came, once finished.
  int c_count = 0;                // Copies made.

 private:
  void Deliver(const ResListenerCallBack& listener);
  void KeepTemplate(const Ref<Node>& original);
  void res_unlockold();

  List<ResListenerCallBack> callback;
  List<Ptr<LoadParamsBack>> cbQue;
  Ref<Node> m_privateInstance;
  bool _lock = false;  // A pin is wanted.
  bool _iscb = false;  // It is held.
};

}  // namespace kelm
