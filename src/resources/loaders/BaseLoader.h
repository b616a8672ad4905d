// Owns one resource path and what was loaded from it. Setting another path gives the old resource back.
#pragma once

#include "core/pools/IPoolObject.h"
#include "engine/scene/Node.h"
#include "resources/ABType.h"

namespace kelm {

class BaseLoader : public IPoolObject {
 public:
  // False, and nothing happens, for the current path without `reload`. An empty path only releases. With `fast`, a
  // path that has been loaded already arrives before this returns. A loader's request always goes to the front of the
  // wait list, and the bundle manager ranks it by `loadPriority`, whatever the argument.
  bool SetPath(std::string path, bool reload = false, bool fast = false, int priority = 0);
  void ReloadPath(const std::string& path);
  void ClearLoadData();
  virtual void Destroy();

  const std::string& loadPath() const { return m_path; }
  bool isLoading() const { return _isLoading; }
  const Any& source() const { return m_obj_load; }

  void ReSet() override;
  void UnInit() override;

  ABType loadType = ABType::Prefab;
  bool isLoadNow = false;
  bool isLoadQueue = false;
  int loadPriority = 0;  // The bundle manager loads higher ones first: a window's figure asks as its window does.
  bool unloadDestroyRes = false;  // A released copy is destroyed instead of being kept for reuse.

 protected:
  // Releases `obj` and empties it. False if there was nothing. `iscall` is set for one that came too late to be used.
  virtual bool _unload(const std::string& path, Any& obj, bool iscall);
  // The load has ended, without an object if it failed.
  virtual void _OnLoadGetData(const Any& obj);
  virtual void _onsetSource(const Any& obj);
  // A model is about to be kept for reuse: an actor puts it back into its idle pose here.
  virtual void ResetAnimator(const Ref<Node>& model);

 private:
  ResListenerCallBack Listener();
  void LoadCallBack(const std::string& path, const Any& obj);
  void ReleaseSource();

  std::string m_path;
  bool _isLoading = false;
  Any m_obj_load;
};

}  // namespace kelm
