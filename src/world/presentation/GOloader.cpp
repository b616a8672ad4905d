/*
 * Takes one model from load to report. _onsetSource stores it, _OnLoadGetData waits for its
 * animator if `fsmcheck` is set, and _cbLoad passes the animator to `fsm`, notes the box size and
 * tells first the subclass, then the listener.
 */
#include "world/presentation/GOloader.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "world/actors/states/FSMdisplay.h"
#include "world/presentation/AnimatorScript.h"

namespace kelm {

GOloader::GOloader() : fsm(New<FSMdisplay>()) {}

void GOloader::Destroy() {
  // Cleared first, so that nothing the base does while ending can reach the listener.
  loadComplete = nullptr;
  BaseLoader::Destroy();
}

bool GOloader::_unload(const std::string& path, Any& obj, bool iscall) {
  if (!BaseLoader::_unload(path, obj, iscall)) return false;
  // A model that came too late says nothing about the one in use.
  if (iscall) return true;
  fsm->ClearAnimator();
  SetSize(kZero);
  return true;
}

void GOloader::_onsetSource(const Any& obj) { m_model = As<Node>(obj); }

void GOloader::_OnLoadGetData(const Any&) {
  if (!m_model) fsm->ClearAnimator();
  // A failed load has no animator to wait for and is reported at once, with an empty model.
  if (!m_model || !fsmcheck) return _cbLoad();
  AnimatorScript::initCheck(m_model, {this, [this, awaited = m_model] {
                                        // The model may have been replaced during the wait, and
                                        // then this answer is ignored.
                                        if (awaited == m_model) _cbLoad();
                                      }});
}

bool GOloader::OnLoadComplete(const Ref<Node>&) { return true; }

void GOloader::_cbLoad() {
  // A copy, so that both calls below get the same model even if the first one changes `m_model`.
  const Ref<Node> model = m_model;
  if (model) {
    fsm->SetAnimatorData(model->GetComponent<Animator>());
    if (const Ref<BoxCollider> box = model->GetComponent<BoxCollider>()) SetSize(box->size);
  }
  OnLoadComplete(model);
  loadComplete(this, model);
}

void GOloader::SetSize(Vec3 size) {
  sizex = size.x;
  sizey = size.y;
  sizez = size.z;
}

}  // namespace kelm
