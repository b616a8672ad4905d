/*
 * Collects the overlays that enlist themselves, loads their templates on the first init and closes
 * them after each scene load. Their holders hang under one root node that is kept across scenes.
 */
#include "ui/framework/overlays/UIprefab.h"

#include "base/Fault.h"
#include "core/utility/Nodes.h"
#include "engine/scene/Node.h"
#include "features/settings/ShortKeyUI.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

namespace {

struct Overlay {
  std::string path;
  UIprefabMgr& (*instance)();
  void (*close)();
};

List<Overlay>& Overlays() {
  // Built on the first call, so an Entry at namespace scope in another source file can add to it
  // whatever the order of static initialization.
  static List<Overlay> overlays;
  return overlays;
}

bool isInit = false;

}  // namespace

UIprefab::Entry::Entry(std::string_view path, UIprefabMgr& (*instance)(), void (*close)()) {
  Overlays().Add({std::string(path), instance, close});
}

Ref<Node> UIprefab::root() {
  static Ref<Node> node;
  if (!node) {
    node = Node::Create("_uiprefab_");
    node->KeepAcrossScenes();
  }
  return node;
}

Ref<Node> UIprefab::get(const std::string& name) {
  const Ref<Node> holder = root()->FindChild(name);
  return holder ? holder : Node::Create(name, root());
}

void UIprefab::init(bool reload) {
  // LoadSceneFinished calls this every time, and only the first call gets past here unless a
  // reload is asked for.
  if (std::exchange(isInit, true) && !reload) return;
  for (const Overlay& overlay : Overlays()) overlay.instance()._load(overlay.path);
  root()->GetOrAddComponent<ShortKeyUI>();
}

void UIprefab::LoadSceneFinished() {
  init();
  for (const Overlay& overlay : Overlays()) Guarded("overlay", overlay.close);
}

}  // namespace kelm
