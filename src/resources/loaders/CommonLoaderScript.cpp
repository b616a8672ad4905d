/*
 * Connects a scene node to a CommonLoader. The public calls pass through SetLoaderPath, which
 * copies the component's settings into the loader; the result comes back to OnLoaded, is placed in
 * the scene and is then passed to loadCallBack.
 */
#include "resources/loaders/CommonLoaderScript.h"

#include "engine/scene/Registration.h"
#include "resources/ResMgr.h"

namespace kelm {

COMPONENT(CommonLoaderScript, Component, FIELDS(loadPath, priority, autoload, loadFast, unloadDestroy, layer),
          OPTIONAL(grid));

bool CommonLoaderScript::Load(const std::string& path, bool reload) {
  // Stored even if the load is refused. ClearLoad leaves it alone, so a later Load() can fetch the
  // same path again.
  loadPath = path;
  return SetLoaderPath(path, reload);
}

bool CommonLoaderScript::Load() { return SetLoaderPath(loadPath, false); }

void CommonLoaderScript::ReLoad() { SetLoaderPath(loadPath, true); }

void CommonLoaderScript::ClearLoad() { SetLoaderPath("", false); }

void CommonLoaderScript::OnAwake() {
  if (autoload) Load();
}

void CommonLoaderScript::OnCreated() { OnAwake(); }

// Without `unloadDestroy` a copy that has come shares the fate of its parent.
void CommonLoaderScript::OnDestroyed() {
  // A pending request is withdrawn in either case, because its answer would lead back into this
  // component.
  if (unloadDestroy || m_loader.isLoading()) ClearLoad();
}

bool CommonLoaderScript::SetLoaderPath(const std::string& path, bool reload) {
  // Set before SetPath, which may release the old copy by this rule and, with loadFast, deliver
  // the new one at once.
  m_loader.unloadDestroyRes = unloadDestroy;
  m_loader.loadComplete = {this, &CommonLoaderScript::OnLoaded};
  return m_loader.SetPath(path, reload, loadFast, priority);
}

void CommonLoaderScript::OnLoaded(const std::string& path, const Any& resource) {
  // Placed first, so that loadCallBack finds the copy already in the scene. A failed load skips
  // this but is still reported.
  if (const Ref<Node> copy = As<Node>(resource)) Place(copy, path);
  loadCallBack(path, resource);
}

void CommonLoaderScript::Place(const Ref<Node>& copy, const std::string& path) {
  const Ref<Node> parent = grid ? grid : GetNode();
  // Layer 0 counts as a real choice; a negative value such as kParentsLayer takes the parent's
  // layer.
  copy->SetLayerOfTree(layer >= 0 ? layer : parent->GetLayer());
  copy->SetParent(parent);
  if (const Ptr<LoadParams> request = ResMgr::Inst().getLoadData(path)) {
    copy->SetLocal(request->pos, FromEuler(request->rotate), request->scale);
  }
}

}  // namespace kelm
