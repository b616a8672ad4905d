/*
 * Parks freed nodes under a shared root that outlives scene changes, and hands them out again
 * before creating new ones.
 */
#include "ui/framework/pools/GOpool.h"

#include "base/List.h"
#include "engine/scene/Node.h"

namespace kelm {

namespace {

List<Ref<Node>> parked;
Ref<Node> root;

}  // namespace

Ref<Node> GOpool::malloc(const std::string& name, const Ref<Node>& p) {
  while (!parked.IsEmpty()) {
    const Ref<Node> node = parked.RemoveLast();
    // A parked node may have been destroyed meanwhile; its empty reference is dropped and the next
    // one tried.
    if (!node) continue;
    node->SetName(name);
    node->SetParent(p);
    return node;
  }
  return Node::Create(name, p);
}

void GOpool::free(const Ref<Node>& t) {
  // A node freed twice must not be listed twice, or two callers would get it.
  if (!t || parked.Contains(t)) return;
  if (!root) {
    root = Node::Create("_go_pool_");
    root->KeepAcrossScenes();
  }
  parked.Add(t);
  t->SetParent(root);
  t->ResetLocal();
}

void GOpool::clear(bool all) {
  parked.RemoveIf([](const Ref<Node>& node) { return !node; });
  if (!all) return;
  for (const Ref<Node>& node : std::exchange(parked, {})) {
    // A node moved elsewhere since it was parked is forgotten but not destroyed.
    if (node && node->Parent() == root) node->Destroy();
  }
}

}  // namespace kelm
