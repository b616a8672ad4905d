/*
 * Keeps one marker node under the stage, made the first time inst is called, and moves or hides it
 * from then on. Its model comes from a loader that OnCreated starts, so show may run before there
 * is anything to see.
 */
#include "world/actors/movement/MoveTargetEffect.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "resources/loaders/CommonLoader.h"
#include "world/presentation/Stage.h"

namespace kelm {

COMPONENT(MoveTargetEffect, Component);

Ref<MoveTargetEffect> MoveTargetEffect::inst() {
  if (!_inst) _inst = Node::Create("movetarget", Stage::inst()->gameObject())->AddComponent<MoveTargetEffect>();
  return _inst;
}

void MoveTargetEffect::show(Vec3 position) {
  setVisible(true);
  inst()->GetNode()->SetLocalPosition(position);
}

void MoveTargetEffect::hide() {
  // setVisible goes through inst, which would create the marker just to hide it.
  if (_inst) setVisible(false);
}

void MoveTargetEffect::setVisible(bool visible) { inst()->GetNode()->SetActive(visible); }

void MoveTargetEffect::OnCreated() {
  loader = New<CommonLoader>();
  loader->loadComplete = {this, &MoveTargetEffect::OnLoaded};
  load("Effect/UI/PC/MouseStyle");
}

void MoveTargetEffect::OnDestroyed() { loader->Destroy(); }

void MoveTargetEffect::load(const std::string& path) { loader->SetPath(path); }

void MoveTargetEffect::OnLoaded(const std::string&, const Any& model) {
  const Ref<Node> marker = As<Node>(model);
  if (!marker) return;
  // As a child of this node, a model that loads late still appears where show put it.
  marker->SetParent(GetNode());
  marker->SetLocalPosition(kZero);
}

}  // namespace kelm
