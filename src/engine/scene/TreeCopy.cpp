/*
 * Copies a node tree in passes: CopyStructure builds the new nodes and components and maps old
 * objects to new ones, Make then copies the registered fields with that map at hand, and the
 * OnCopied hooks run last.
 */
#include "engine/scene/TreeCopy.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace kelm {

Node& TreeCopy::Make(const Node& original) {
  TreeCopy copy;
  Node& root = copy.CopyStructure(original, nullptr);
  // Starts only once the whole structure exists, so CounterpartOf can answer for a copied object
  // wherever it stands in the tree.
  for (const auto [from, to] : copy.m_components) {
    for (const ComponentType* type = ComponentType::Of(*from); type; type = type->Base()) {
      for (const FieldInfo& field : type->fields) field.copy(to, from, copy);
    }
  }
  // A separate loop, so that a hook finds the fields of all new components copied, not only its
  // own.
  for (const auto& pair : copy.m_components) Guarded("copy", [&] { pair.second->OnCopied(*pair.first); });
  return root;
}

Object* TreeCopy::CounterpartOf(Object* original) const {
  const auto found = m_counterparts.find(original);
  return found == m_counterparts.end() ? original : found->second;
}

Node& TreeCopy::CopyStructure(const Node& original, Node* parent) {
  Node& node = Node::Make(original.m_name, parent, Scene::Inert());
  node.SetLocal(original.m_localPosition, original.m_localRotation, original.m_localScale);
  node.m_activeSelf = original.m_activeSelf;
  node.m_layer = original.m_layer;
  m_counterparts[&original] = &node;

  for (const auto& owned : original.m_components) {
    const Component& component = *owned;
    const ComponentType* type = ComponentType::Of(component);
    if (!type) {
      LogError("{} cannot be copied: it is not registered with COMPONENT", TypeName(typeid(component)));
      // A skipped component gets no map entry, so CounterpartOf returns the original for it.
      continue;
    }
    Component& added = *type->addTo(node);
    added.SetEnabled(component.IsEnabled());
    m_counterparts[&component] = &added;
    m_components.emplace_back(&component, &added);
  }
  for (const auto& child : original.m_children) CopyStructure(*child, &node);
  return node;
}

}  // namespace kelm
