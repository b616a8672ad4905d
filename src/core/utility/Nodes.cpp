/*
 * Finds, makes, hides and layers scene nodes, largely by forwarding to the engine. Several
 * functions share one body: FindSub uses FindNode, GetGameObject2 uses GetGameObject, and SetLayer
 * is SetLayer2 with nothing skipped, so a change to the latter reaches both. SetChildLayer goes
 * its own way and does not ask layerModifier.
 */
#include "core/utility/Nodes.h"

#include "engine/scene/Scene.h"

namespace kelm {
namespace {

// A root that is switched off counts too; otherwise hiding a holder node would breed a second one.
Ref<Node> FindInScenes(const std::string& name) {
  if (const Ref<Node> active = Scene::FindNode(name)) return active;
  return Scene::AllRoots().Find([&](const Ref<Node>& root) { return root->Name() == name; });
}

}  // namespace

Ref<Node> Utility::FindNode(const Ref<Node>& root, std::string_view name) {
  return root ? root->FindInTree(name) : nullptr;
}

Ref<Node> Utility::FindSub(const Ref<Node>& root, std::string_view name) { return FindNode(root, name); }

bool Utility::isChild(const Ref<Node>& parent, const Ref<Node>& child) {
  return parent && child && child->IsWithin(parent);
}

Ref<Node> Utility::GetGameObject(const std::string& name, const Ref<Node>& parent) {
  // With a parent given, a node of that name elsewhere in the scenes is not considered.
  const Ref<Node> found = parent ? parent->FindChild(name) : FindInScenes(name);
  return found ? found : Node::Create(name, parent);
}

Ref<Node> Utility::GetGameObject2(const std::string& name) {
  const Ref<Node> node = GetGameObject(name);
  node->KeepAcrossScenes();
  return node;
}

void Utility::DeleteAndHideChild(const Ref<Node>& parent) {
  if (!parent) return;
  for (const Ref<Node>& child : parent->Children().Reversed()) {
    if (!child) continue;  // A sibling took it along when it was hidden.
    child->DestroyAtFrameEnd();
    // Destruction waits for the frame's end, so this is what takes the child out of sight now.
    child->SetActive(false);
  }
}

void Utility::SetLayer(const Ref<Node>& root, int layer) { SetLayer2(root, layer, {}); }

void Utility::SetLayer2(const Ref<Node>& root, int layer, const List<Ref<Node>>& skipped) {
  // The recursion stops at a skipped node, which leaves everything below it untouched too.
  if (!root || skipped.Contains(root)) return;
  root->SetLayer(layerModifier ? layerModifier(root, layer) : layer);
  // Children get the layer that was asked for, not the one that the modifier chose for their
  // parent.
  for (const Ref<Node>& child : root->Children()) SetLayer2(child, layer, skipped);
}

void Utility::SetChildLayer(const Ref<Node>& root, int layer) {
  if (root) root->SetLayerOfTree(layer);
}

void _tools::SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

void _tools::SetActive(const Ref<Component>& component, bool active) {
  if (component) component->SetActive(active);
}

}  // namespace kelm
