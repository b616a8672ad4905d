/*
 * Keeps the scene tree: ownership, activity, transforms and the components on each node. A node
 * sits in one list of unique pointers, its parent's or its scene's, and moving it means unlinking
 * it there and linking it elsewhere. World matrices are computed when read, and a write only marks
 * them stale, downwards. Changes of activity are first spread as flags and then run as component
 * hooks. Hooks may change the tree, so loops around them work on collected lists, and what is
 * destroyed goes to the Scheduler, which holds its memory until the frame ends.
 */
#include "engine/scene/Node.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TreeCopy.h"

namespace kelm {
namespace {

unsigned layerChanges = 0;

// Nodes and components draw from the same counter, so a node and a component do not share an id.
// The first one given is 1.
int lastInstanceId = 0;

// Zero stays zero where a division would give infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
Vec3 Reciprocal(Vec3 v) { return {v.x == 0 ? 0 : 1 / v.x, v.y == 0 ? 0 : 1 / v.y, v.z == 0 ? 0 : 1 / v.z}; }

}  // namespace

Node::Node(std::string name, Node* parent, Scene& scene)
    : m_parent(parent),
      m_scene(&scene),
      m_activeInHierarchy(parent ? parent->m_activeInHierarchy : scene.IsLive()),
      m_layer(parent ? parent->m_layer : Layer::kDefault),
      m_id(++lastInstanceId),
      m_name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Make(std::string name, Node* parent, Scene& scene) {
  std::unique_ptr<Node> node(new Node(std::move(name), parent, scene));
  // The list is looked up through the node's own parent or scene, so this must come before the
  // pointer is moved from.
  Nodes& siblings = node->Siblings();
  return *siblings.emplace_back(std::move(node));
}

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
  return &Make(std::move(name), parent.Get(), *Scene::Active());
}

Ref<Node> Node::Instantiate(const Ref<Node>& parent) const {
  Node& copy = TreeCopy::Make(*this);
  // Relink begins by unlinking, so the copy must already stand in a sibling list. It also brings
  // the copy's activity in line with its new place.
  copy.Relink(parent.Get(), *Scene::Active(), Keep::Local);
  return &copy;
}

template <class Visit>
void Node::ForTree(Visit&& visit) {
  visit(*this);
  for (const auto& child : m_children) child->ForTree(visit);
}

void Node::Destroy() {
  // Set before any hook runs, so a hook that destroys this node again returns here at once.
  if (std::exchange(m_dying, true)) return;
  // Hooks may add to the tree, take from it or destroy an ancestor, so go round until nothing is left to tear down.
  const auto isAlive = [](const Component* component) { return !component->m_dying; };
  while (FindComponentBelow(isAlive, Inactive::Include)) {
    for (Component* component : CollectComponents(isAlive, true, Inactive::Include)) {
      // An earlier hook may have moved this component's node out of the tree, and then it must
      // survive.
      if (component->m_node->IsWithin(this)) component->TearDown();
    }
  }
  // Only now, with no hook left to run, is the whole tree marked as dying and switched off.
  ForTree([](Node& node) {
    node.m_dying = true;
    node.m_activeInHierarchy = false;
    node.Retire();
    for (const auto& component : node.m_components) component->Retire();
  });
  // If a hook destroyed an ancestor, that one is buried but not yet freed, so the sibling list can
  // still be reached through m_parent.
  Scheduler::Get().Bury(Unlink());
  // Must follow Unlink, which finds the sibling list through the parent.
  m_parent = nullptr;
}

void Node::DestroyAtFrameEnd() { Scheduler::Get().DestroyAtFrameEnd({this, &Node::Destroy}); }

void Node::DestroyAfter(float seconds) { Scheduler::Get().AddTimedCall(*this, seconds, -1, {this, &Node::Destroy}); }

std::string Node::Path() const { return m_parent ? m_parent->Path() + '/' + m_name : m_name; }

void Node::SetLayer(int layer) {
  if (layer < 0 || layer >= Layer::kCount) Fail("{} cannot be on layer {}", Path(), layer);
  if (std::exchange(m_layer, layer) != layer) ++layerChanges;
}

unsigned Node::LayerChanges() { return layerChanges; }

void Node::SetLayerOfTree(int layer) {
  ForTree([&](Node& node) { node.SetLayer(layer); });
}

void Node::SetActive(bool active) {
  if (std::exchange(m_activeSelf, active) != active) RefreshActivity();
}

// All flags are set before any hook runs, so every hook sees the tree as it will be.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  RunActivityHooks(affected);
}

// Goes over the list once for each stage, so every affected component has had its chance to be
// created before the first is shown or hidden. The raw pointers outlast a hook that destroys a
// component, since its memory is kept to the end of the frame.
void Node::RunActivityHooks(const std::vector<Component*>& affected) {
  for (Component* component : affected) {
    if (!component->m_node->m_activeInHierarchy) component->StopAllRoutines();
  }
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) component->ShowOrHide();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = m_activeSelf && !m_dying && (m_parent ? m_parent->m_activeInHierarchy : m_scene->IsLive());
  // Activity below depends on this flag, so if it stays the same nothing below changes. Switching
  // on a child of an inactive parent therefore affects no component.
  if (std::exchange(m_activeInHierarchy, active) == active) return;
  for (const auto& component : m_components) affected.push_back(component.get());
  for (const auto& child : m_children) child->SpreadActivity(affected);
}

Ref<Node> Node::Root() { return m_parent ? m_parent->Root() : this; }

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
  if (m_dying || parent == m_parent) return;
  // IsWithin is also true for the node itself, so this refuses both the node and its descendants
  // as parent.
  if (parent && parent->IsWithin(this)) Fail("{} cannot be put under itself", Path());
  // The scene matters only if there is no parent. It is asked of the root, because m_scene in a
  // lower node may be out of date.
  Relink(parent.Get(), *GetScene(), keep);
}

bool Node::IsWithin(const Ref<Node>& ancestor) const {
  for (const Node* node = this; node; node = node->m_parent) {
    if (ancestor == node) return true;
  }
  return false;
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", Path(), index);
  return m_children[index].get();
}

List<Ref<Node>> Node::Children() const {
  List<Ref<Node>> children;
  for (const auto& child : m_children) children.Add(child.get());
  return children;
}

Node::Nodes& Node::Siblings() const { return m_parent ? m_parent->m_children : m_scene->m_roots; }

// From the back, where the nodes that come and go most often are. -1 for a destroyed node.
int Node::SiblingIndex() const {
  const Nodes& siblings = Siblings();
  int index = static_cast<int>(siblings.size()) - 1;
  while (index >= 0 && siblings[index].get() != this) --index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (m_dying) return;
  Nodes& siblings = Siblings();
  std::unique_ptr<Node> self = Unlink();
  // The index counts without the node itself. In A, B, C, moving A to 1 leaves B, C and gives B,
  // A, C; an index of 5 is clamped to 2, the end.
  siblings.insert(siblings.begin() + Clamp<int>(index, 0, siblings.size()), std::move(self));
}

// The node must be in its sibling list, or the index is -1. The parent pointer is left as it was,
// for the caller to set.
std::unique_ptr<Node> Node::Unlink() {
  Nodes& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  // Taking the pointer out first keeps the erase from deleting the node.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::Relink(Node* parent, Scene& scene, Keep keep) {
  // World values are read through the old parent, so this has to happen before the node is
  // unlinked. A world scale of 2 under a new parent of scale 4 becomes a local scale of 0.5.
  if (keep == Keep::World) {
    const Vec3 position = parent ? parent->ToLocal(Position()) : Position();
    const Quat rotation = parent ? Inverse(parent->Rotation()) * Rotation() : Rotation();
    SetLocal(position, rotation, parent ? WorldScale() * Reciprocal(parent->WorldScale()) : WorldScale());
  }
  std::unique_ptr<Node> self = Unlink();
  m_parent = parent;
  m_scene = &scene;
  Siblings().push_back(std::move(self));
  // Needed even if the local values are unchanged, because the world matrix now depends on another
  // parent.
  MarkWorldStale();

  const auto isCreated = [](const Component* component) { return component->m_created; };
  // Collected before activity is refreshed, so a component that is first created by this move does
  // not also hear that it was reparented.
  const std::vector<Component*> moved = CollectComponents(isCreated, true, Inactive::Include);
  RefreshActivity();
  for (Component* component : moved) {
    if (!component->m_dying) component->RunHook(&Component::OnReparented);
  }
}

Ref<Node> Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : m_children) {
    if (child->m_name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // Siblings may share a name. If the first "mask" has no "mask2" below it, the search for
    // "mask/mask2" goes on to the next "mask".
    if (Ref<Node> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Node> Node::RequireChild(std::string_view path) const {
  Ref<Node> child = FindChild(path);
  if (!child) Fail("{} has no child \"{}\"", Path(), path);
  return child;
}

Ref<Node> Node::FindInTree(std::string_view name) {
  if (m_name == name) return this;
  for (const auto& child : m_children) {
    if (Ref<Node> found = child->FindInTree(name)) return found;
  }
  return nullptr;
}

Ref<Scene> Node::GetScene() const { return m_parent ? m_parent->GetScene() : m_scene; }

void Node::MoveToScene(Scene& scene) {
  // For a root, local and world values are the same, so the conversion can be skipped.
  if (!m_dying) Relink(nullptr, scene, m_parent ? Keep::World : Keep::Local);
}

void Node::KeepAcrossScenes() { Root()->MoveToScene(Scene::Kept()); }

void Node::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
  // An unchanged write leaves the matrices current and the world version as it is, so what is
  // cached by version stays valid.
  if (position == m_localPosition && rotation == m_localRotation && scale == m_localScale) return;
  m_localPosition = position;
  m_localRotation = rotation;
  m_localScale = scale;
  MarkWorldStale();
}

// Most of a moving tree is not read between one move and the next. Marking skips those parts without touching them,
// which in a large scene saves a cache miss for each node.
void Node::MarkWorldStale() {
  // If a parent is moved, read and moved again while nothing below it is read, the second move
  // touches the parent alone. Once a grandchild has been read, the flags on the way up are clear
  // and the next move goes down to it.
  if (std::exchange(m_worldStale, true)) return;
  if (!std::exchange(m_belowStale, true)) {
    for (const auto& child : m_children) child->MarkWorldStale();
  }
}

void Node::RefreshWorld() const {
  const Mat4 local = Compose(m_localPosition, m_localRotation, m_localScale);
  // Asking the parent refreshes any stale ancestors first, so a current node has only current
  // nodes above it.
  m_world = m_parent ? m_parent->WorldMatrix() * local : local;
  m_worldStale = false;
  ++m_worldVersion;
  // All below were stale with this node, and still are. Above, the first ancestor found clear has had a current node
  // below it already, and so have all its own ancestors.
  m_belowStale = true;
  for (const Node* above = m_parent; above && std::exchange(above->m_belowStale, false); above = above->m_parent) {
  }
}

// Multiplied up the tree, not taken from the world matrix, where scale is mixed in.
Quat Node::Rotation() const { return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation; }

Vec3 Node::WorldScale() const { return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(Normalized(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation));
}

void Node::LookAt(Vec3 target, Vec3 up) {
  // A target at the node's own position gives no direction, so the rotation is left alone.
  if (!Approximately(target, Position())) SetRotation(LookRotation(target - Position(), up));
}

Mat4 Node::WorldToLocalMatrix() const {
  const Quat turnBack = Inverse(m_localRotation);
  // Undoes the transform in reverse: the offset, then the rotation, then the scale. Built from its
  // parts, because a matrix with a zero scale has no inverse.
  const Mat4 local =
      Compose(kZero, kNoRotation, Reciprocal(m_localScale)) * Compose(turnBack * -m_localPosition, turnBack, kOne);
  return m_parent ? local * m_parent->WorldToLocalMatrix() : local;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  // The outermost ancestor is undone first. With a parent at x = 10 of scale 2 and this node at
  // local x = 1, unrotated and unscaled, world x = 16 becomes 3 in the parent and 2 here.
  const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
  return Inverse(m_localRotation) * (inParent - m_localPosition) * Reciprocal(m_localScale);
}

Ref<Component> Node::AddComponent(std::string_view className) {
  const ComponentType* type = ComponentType::Named(className);
  // A class that cannot be default constructed is registered without addTo, so it fails here like
  // an unknown name.
  if (!type || !type->addTo) Fail("there is no component \"{}\"", className);
  return type->addTo(*this);
}

Ref<Component> Node::GetComponent(std::string_view className) const {
  const ComponentType* type = ComponentType::Named(className);
  return type ? FindComponent(type->describes) : nullptr;
}

Component* Node::Attach(std::unique_ptr<Component> owned, uint8_t frameHooks) {
  if (!Ref<Node>(this)) Fail("{} is destroyed and takes no component", m_name);
  Component* component = m_components.emplace_back(std::move(owned)).get();
  // The node, id and hooks are set before creation, since the component's own code may use them
  // from then on.
  component->m_node = this;
  component->m_id = ++lastInstanceId;
  component->m_frameHooks = frameHooks;
  component->CreateIfDue();
  component->ShowOrHide();
  return component;
}

// The component must belong to this node. It is buried, not deleted, as one of its methods may
// still be running and collected lists may still point to it.
void Node::Detach(Component& component) {
  const auto place = std::ranges::find(m_components, &component, &std::unique_ptr<Component>::get);
  Scheduler::Get().Bury(std::move(*place));
  m_components.erase(place);
}

Component* Node::FindComponent(ComponentTest test) const {
  for (const auto& component : m_components) {
    if (test(component.get())) return component.get();
  }
  return nullptr;
}

Component* Node::FindComponentBelow(ComponentTest test, Inactive inactive) const {
  if (Component* own = FindComponent(test)) return own;
  for (const auto& child : m_children) {
    // Tests the child's own switch, not its activity in the hierarchy, so a search that starts
    // inside an inactive tree still finds components. The starting node's switch is not tested.
    if (inactive == Inactive::Skip && !child->m_activeSelf) continue;
    if (Component* found = child->FindComponentBelow(test, inactive)) return found;
  }
  return nullptr;
}

Component* Node::FindComponentAbove(ComponentTest test) const {
  if (Component* own = FindComponent(test)) return own;
  return m_parent ? m_parent->FindComponentAbove(test) : nullptr;
}

std::vector<Component*> Node::CollectComponents(ComponentTest test, bool below, Inactive inactive) const {
  std::vector<Component*> found;
  // Visits a node's own components before its children's, the order in which FindComponentBelow
  // searches.
  const auto collect = [&](const auto& self, const Node& node) -> void {
    for (const auto& component : node.m_components) {
      if (test(component.get())) found.push_back(component.get());
    }
    if (!below) return;
    for (const auto& child : node.m_children) {
      if (inactive == Inactive::Include || child->m_activeSelf) self(self, *child);
    }
  };
  collect(collect, *this);
  return found;
}

bool Node::CallHandler(std::string_view name, const Any& argument) {
  bool called = false;
  // The list is complete before the first call, so components that a handler adds are not called.
  // One whose Ref has become empty gets an empty handler and is skipped.
  for (const Ref<Component>& component : GetComponents<Component>()) {
    const Handler handler = Handler::Find(component, name);
    if (!handler) continue;
    handler(argument);
    called = true;
  }
  return called;
}

}  // namespace kelm
