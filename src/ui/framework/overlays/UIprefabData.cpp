/*
 * Loads an overlay's template and joins it to data that may have come earlier. Until LoadComplete
 * sets m_script, calls only change the stored state; then updateDataAndStatus applies it.
 */
#include "ui/framework/overlays/UIprefabData.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "resources/ResMgr.h"
#include "ui/framework/overlays/UIprefabInst.h"

namespace kelm {

COMPONENT(UIPrefabScript, Component);

void UIprefabMgr::_load(const std::string& path) {
  if (!m_path.empty()) {
    Log::Error("{0} has load resource {1}={2}", TypeName(typeid(*this)), m_path, path);
    return;
  }
  m_path = path;
  if (!path.empty()) ResMgr::Inst().Load(ABType::Prefab, path, {this, &UIprefabMgr::OnLoaded});
}

void UIprefabMgr::OnLoaded(const std::string&, const Any& resource) {
  if (const Ref<Node> loaded = As<Node>(resource)) LoadComplete(loaded);
}

void UIprefabMgr::LoadComplete(const Ref<Node>& loaded) {
  if (!parent) {
    parent = UIprefab::get(TypeName(typeid(*this)));
    UIprefabInst::Inst().AddPrefabList(this);
  }
  loaded->SetParent(parent);
  m_script = loaded->GetComponent<UIPrefabScript>();
  // Without a script the template stays hidden, and m_script stays empty, so later data has no
  // effect on it.
  if (!m_script) {
    loaded->SetActive(false);
    return;
  }
  m_script->mgr = this;
  // Delivers what was set while the template was loading.
  updateDataAndStatus();
}

void UIprefabMgr::updateDataAndStatus() {
  if (!m_script) return;
  m_script->SetActive(visible);
  if (visible) onUpdateData();
}

void UIprefabMgr::onUpdateData() {}

void UIprefabMgr::SetActive(bool v) {
  // Acts only on a change and hands over no data; new content needs updateDataAndStatus.
  if (std::exchange(visible, v) != v && m_script) m_script->SetActive(v);
}

void UIprefabMgr::SetParent(const Ref<Node>& t) {
  parent = t;
  if (m_script && t) m_script->GetNode()->SetParent(t);
}

}  // namespace kelm
