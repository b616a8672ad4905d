/*
 * Recursively sums exact name matches over a tree.
 */
#include "tests/features/equipment/ShownEffects.h"

namespace kelm {

// An inactive node returns 0 for its whole subtree; the root itself can count.
int ShownEffects(const Ref<Node>& tree, std::string_view effect) {
  if (!tree->IsActiveInHierarchy()) return 0;
  int count = tree->Name() == effect ? 1 : 0;
  for (const Ref<Node>& child : tree->Children()) count += ShownEffects(child, effect);
  return count;
}

}  // namespace kelm
