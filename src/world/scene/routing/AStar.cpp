/*
 * Keeps a graph of nodes under integer pairs and finds routes through it. The cost model in `calc`
 * decides which nodes may be entered, estimates the rest of the way and can link a node as
 * setAnode places it. A search moves nodes into `openList`, sorted by f, and on to `closeList`,
 * then reads `path` back along the parents. Its marks live in the nodes themselves, so a graph
 * serves one search at a time, and the next search overwrites the path that was returned.
 */
#include "world/scene/routing/AStar.h"

namespace kelm {

void Anode::set(int newX, int newY, int newTerrian) { std::tie(x, y, terrian) = std::tuple(newX, newY, newTerrian); }

bool Anode::addNext(const Ref<Anode>& n, int ng) {
  if (n == this || links.Exists([&](const Link& link) { return link.next == n; })) return false;
  links.Add({n, ng});
  // Ends after one round: the link above already exists when `n` calls back, so that call returns
  // false.
  n->addNext(this, ng);
  return true;
}

void Anode::update(const Ref<Anode>& newParent, int newG) {
  parent = newParent;
  g = newG;
  f = g + h;
}

void Anode::refind() {
  state = State::Untouched;
  h = 0;
  update(nullptr, 0);
}

void Anode::reset(bool onlyself) {
  for (const Link& link : std::exchange(links, {})) {
    if (onlyself) link.next->links.RemoveIf([this](const Link& back) { return back.next == this; });
  }
  refind();
  set(0, 0, 0);
  maker = nullptr;
}

// Counts cells, not cost: from (0, 0) to (3, 4) it gives 7, while a single straight step costs 10
// by default.
int Acalc::_h(const Anode& now, const Anode& end) { return std::abs(end.x - now.x) + std::abs(end.y - now.y); }

bool Acalc::canMoveTo(const Anode& now) { return now.terrian != bar; }

void Acalc::addNear(AStar& a, const Ref<Anode>& now) {
  if (now) _addBymap(a, now->x, now->y, now, use8);
}

void Acalc::_addBymap(AStar& a, int x, int y, const Ref<Anode>& now, bool diagonals) {
  static constexpr std::pair<int, int> kSides[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  static constexpr std::pair<int, int> kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const auto [dx, dy] : kSides) _addmap(a, x + dx, y + dy, now, cost_hv);
  if (!diagonals) return;
  for (const auto [dx, dy] : kCorners) _addmap(a, x + dx, y + dy, now, cost_skew);
}

Ref<Anode> Acalc::_addmap(AStar& a, int x, int y, const Ref<Anode>& now, int g) {
  const Ref<Anode> neighbour = a.getAnode(x, y);
  // Cells not made yet are skipped; they link back when setAnode places them, so the order of
  // placing does not matter. Walls are linked as well, since canMoveTo is asked during the search.
  if (neighbour) now->addNext(neighbour, g);
  return neighbour;
}

AStar& AStar::inst() {
  static AStar shared;
  return shared;
}

Ref<Anode> AStar::setAnodeOnly(int x, int y, int terrian) {
  Ptr<Anode>& node = map.GetOrAdd(x).GetOrAdd(y);
  if (!node) map_s.Add(node = New<Anode>());
  node->set(x, y, terrian);
  return node;
}

Ref<Anode> AStar::setAnode(int x, int y, int terrian) {
  const Ref<Anode> node = setAnodeOnly(x, y, terrian);
  calc->addNear(*this, node);
  return node;
}

Ref<Anode> AStar::getAnode(int x, int y) const {
  const auto* column = map.Find(x);
  return column ? column->GetOr(y) : nullptr;
}

bool AStar::remAnode(int x, int y) {
  const Ref<Anode> node = getAnode(x, y);
  if (!node) return false;
  // Neighbours must drop their links before the node leaves the lists, or a later search could
  // still step onto it.
  node->reset(true);
  for (Nodes* list : {&map_s, &openList, &closeList, &path}) list->Remove(node);
  return map[x].Remove(y);
}

void AStar::reset() {
  for (Nodes* list : {&map_s, &openList, &closeList, &path}) list->Clear();
  map.Clear();
}

int AStar::x(int i) const { return map.Contains(i) ? map[i].Count() : 0; }

const AStar::Nodes& AStar::find(int x, int y, int ex, int ey) { return findByNode(getAnode(x, y), getAnode(ex, ey)); }

const AStar::Nodes& AStar::findByNode(const Ref<Anode>& start, const Ref<Anode>& end) {
  // Whatever the last search touched sits in the open or the closed list, so this clears its marks
  // without a walk over the whole graph.
  for (Nodes* list : {&openList, &path, &closeList}) _resetList(*list);
  if (!start || !end || start == end || !calc->canMoveTo(*start) || !calc->canMoveTo(*end)) return path;

  openList.Add(start);
  while (!openList.IsEmpty() && end->state == Anode::State::Untouched) {
    const Ref<Anode> current = openList.RemoveAt(0);
    current->state = Anode::State::Closed;
    closeList.Add(current);
    for (const auto& [next, cost] : current->links) addToOpen(current, next, *end, cost);
  }
  if (end->state != Anode::State::Untouched) readPath(end);
  return path;
}

void AStar::addToOpen(const Ref<Anode>& current, const Ref<Anode>& child, const Anode& end, int value) {
  if (child->state == Anode::State::Closed || !calc->canMoveTo(*child)) return;
  const int offered = current->g + value;
  if (child->state == Anode::State::Open) {
    if (offered >= child->g) return;
    // Its f is about to change, so it is taken out and sorted in anew; h stays, as the end is the
    // same. A node open at g 24 that is offered 10 + 10 = 20 gets the new parent, while an offer
    // of 24 is dropped.
    openList.Remove(child);
  } else {
    child->state = Anode::State::Open;
    child->h = calc->_h(*child, end);
  }
  child->update(current, offered);
  sortAdd_f(child, openList);
}

// After its equals, so that they leave in the order in which they came.
void AStar::sortAdd_f(const Ref<Anode>& child, Nodes& list) {
  const int dearer = list.FindIndex([&](const Ref<Anode>& other) { return other->f > child->f; });
  list.Insert(dearer < 0 ? list.Count() : dearer, child);
}

void AStar::readPath(const Ref<Anode>& end) {
  // The start has no parent, which ends the walk.
  for (Ref<Anode> node = end; node; node = node->parent) path.Insert(0, node);
}

void AStar::_resetList(Nodes& list) {
  for (const Ref<Anode>& node : list) node->refind();
  list.Clear();
}

void AStar::pathRemove(const Ref<Anode>& a) { pathRemoveIndex(path.IndexOf(a)); }

bool AStar::pathRemoveIndex(int i) {
  if (!path.HasIndex(i)) return false;
  path.RemoveAt(i)->refind();
  return true;
}

}  // namespace kelm
