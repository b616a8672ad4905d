/*
 * Drives a load through ResMgr and holds its result. SetPath withdraws a pending request or
 * releases what has come, then asks for the new path; the answer returns through LoadCallBack,
 * which stores it and calls the hooks for subclasses. Clearing, resetting and destroying all end
 * in SetPath with an empty path.
 */
#include "resources/loaders/BaseLoader.h"

#include "core/Log.h"
#include "resources/ResMgr.h"

namespace kelm {

bool BaseLoader::SetPath(std::string path, bool reload, bool fast, int /*priority*/) {
  if (path == m_path && !reload) return false;
  ResMgr& resources = ResMgr::Inst();
  // Both branches need the old m_path, so it is replaced only afterwards.
  if (_isLoading) {
    resources.UnLoad(loadType, m_path, Listener());
  } else {
    ReleaseSource();
  }
  m_path = path;
  // Set before the request, since a fast answer can run LoadCallBack before SetPath returns, and
  // that call must find the new path and clear the flag.
  _isLoading = !path.empty();
  if (!_isLoading) return true;

  const Ptr<LoadParams> known = resources.getLoadData(path);
  if (fast && known && known->state == LoadParams::EXECEND) {
    known->AddResCallBack(Listener());
  } else {
    resources.Load(loadType, path, Listener(), isLoadQueue, isLoadNow, loadPriority);
    resources.SetPriority(path);
  }
  return true;
}

void BaseLoader::ReloadPath(const std::string& path) { SetPath(path, true); }

void BaseLoader::ClearLoadData() { SetPath(""); }

void BaseLoader::Destroy() { ClearLoadData(); }

// Does not go through the virtual Destroy, so what a subclass drops there, such as CommonLoader's
// listener, outlasts a reset.
void BaseLoader::ReSet() { ClearLoadData(); }

void BaseLoader::UnInit() { Destroy(); }

ResListenerCallBack BaseLoader::Listener() { return {this, &BaseLoader::LoadCallBack}; }

void BaseLoader::LoadCallBack(const std::string& path, const Any& obj) {
  if (path != m_path) {
    // _unload empties its argument, so it gets a copy; m_obj_load belongs to the current path and
    // stays untouched.
    Any late = obj;
    if (late) _unload(path, late, true);
    return;
  }
  _isLoading = false;
  if (m_obj_load) {
    Log::Error("{0} was loaded and should have been cleared", path);
    ReleaseSource();
  }
  if (m_obj_load) Log::Error("BaseLoader source must be null{0}", path);
  // After a failed load both sides are null: _onsetSource is skipped, but _OnLoadGetData still
  // reports the end.
  if (std::exchange(m_obj_load, obj) != obj) _onsetSource(obj);
  _OnLoadGetData(obj);
}

// A copy that was destroyed behind the loader's back is released as well, so that subclasses let go of it.
void BaseLoader::ReleaseSource() {
  if (m_path.empty()) return;
  _unload(m_path, m_obj_load, false);
  _onsetSource(nullptr);
}

bool BaseLoader::_unload(const std::string& path, Any& obj, bool /*iscall*/) {
  Any released = std::exchange(obj, nullptr);
  if (!released) return false;
  const Ref<Node> copy = As<Node>(released);
  if (copy && unloadDestroyRes) {
    copy->Destroy();
  } else if (copy) {
    // Must come before UnLoad, which hands the copy back for reuse.
    ResetAnimator(copy);
    ResMgr::Inst().UnLoad(path, released);
  }
  return true;
}

void BaseLoader::_OnLoadGetData(const Any&) {}

void BaseLoader::_onsetSource(const Any&) {}

void BaseLoader::ResetAnimator(const Ref<Node>&) {}

}  // namespace kelm
