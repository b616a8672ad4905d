// Utility's functions for scene nodes. Unlike Node's own methods, they take a missing node in their stride.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace kelm {
namespace Utility {

// Depth first, starting with `root` itself.
Ref<Node> FindNode(const Ref<Node>& root, std::string_view name);
Ref<Node> FindSub(const Ref<Node>& root, std::string_view name);
// Also true when they are the same node.
bool isChild(const Ref<Node>& parent, const Ref<Node>& child);

// The child of that name, or with no parent that node of the scenes. Made if there is none.
Ref<Node> GetGameObject(const std::string& name, const Ref<Node>& parent = nullptr);
// The same, and kept across scene loads.
Ref<Node> GetGameObject2(const std::string& name);

// The node's component of that class, added if it has none. The node must exist.
template <class T>
Ref<T> AddComponent(const Ref<Node>& node) {
  return node->GetOrAddComponent<T>();
}

// Hides every child at once, the last first, and destroys it at the frame's end.
void DeleteAndHideChild(const Ref<Node>& parent);

// Chooses the layer of one node when its tree is put on `layer`. The presentation installs it, for glowing parts.
inline Delegate<int(const Ref<Node>& node, int layer)> layerModifier;
// Put a whole tree on a layer: through the modifier; the same but for some subtrees; or plainly.
void SetLayer(const Ref<Node>& root, int layer);
void SetLayer2(const Ref<Node>& root, int layer, const List<Ref<Node>>& skipped);
void SetChildLayer(const Ref<Node>& root, int layer);

}  // namespace Utility

namespace _tools {

void SetActive(const Ref<Node>& node, bool active);
void SetActive(const Ref<Component>& component, bool active);

}  // namespace _tools
}  // namespace kelm
