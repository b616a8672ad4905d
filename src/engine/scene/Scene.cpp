/*
 * Holds the loaded scenes and the active one in shared state, and moves trees of nodes in and out
 * of them. Load copies a template into the inert scene, hands the copy's children to a new scene
 * as roots, and only then runs their hooks and the Loaded signal. Unload takes the scene off the
 * list first and destroys its roots afterwards.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"
#include "engine/scene/TreeCopy.h"

namespace kelm {
namespace {

// Never destroyed: hooks must not run while the program's statics are being taken down.
struct Scenes {
  std::vector<std::unique_ptr<Scene>> loaded;
  Ref<Scene> active;
};

Scenes& State() {
  static auto& scenes = *new Scenes;
  return scenes;
}

// Searches depth first and skips inactive branches whole. If a node has the name but nothing
// active at the path below it, the search goes on among its children.
Ref<Node> FindActive(Node& node, std::string_view name, std::string_view below) {
  if (!node.IsActiveSelf()) return nullptr;
  if (node.Name() == name) {
    const Ref<Node> found = below.empty() ? &node : node.FindChild(below);
    if (found && found->IsActiveInHierarchy()) return found;
  }
  for (const auto& child : node.RawChildren()) {
    if (Ref<Node> found = FindActive(*child, name, below)) return found;
  }
  return nullptr;
}

}  // namespace

Ref<Scene> Scene::Load(std::string name, const Template& contents, SceneLoadMode mode) {
  Node& copy = TreeCopy::Make(*contents.Root());
  const Ref<Scene> scene = CreateEmpty(std::move(name), mode);
  // All roots are in place before the first of them is created, since they may look for one another.
  const List<Ref<Node>> roots = copy.Children();
  for (const Ref<Node>& root : roots) {
    std::unique_ptr<Node> owned = root->Unlink();
    root->m_parent = nullptr;
    root->m_scene = scene.Get();
    root->MarkWorldStale();
    scene->m_roots.push_back(std::move(owned));
  }
  // Only the children become roots, so the emptied copy of the template's root is dropped.
  copy.Destroy();
  std::vector<Component*> affected;
  for (const Ref<Node>& root : roots) root->SpreadActivity(affected);
  // The hooks wait until activity has spread through all roots, so each hook sees the whole scene
  // in its final state.
  Node::RunActivityHooks(affected);
  Loaded()(scene);
  return scene;
}

Ref<Scene> Scene::CreateEmpty(std::string name, SceneLoadMode mode) {
  // Listed before the new scene joins, so that replacing does not unload the new one.
  const List<Ref<Scene>> others = All();
  Scene& scene = *State().loaded.emplace_back(new Scene(std::move(name), true));
  if (mode == SceneLoadMode::Replace) {
    // Comes before the unloading, so that roots which hooks create meanwhile have the new scene to
    // go to.
    scene.MakeActive();
    for (const Ref<Scene>& other : others) {
      if (other) other->Unload();
    }
  }
  return &scene;
}

Signal<Ref<Scene>>& Scene::Loaded() {
  static auto& loaded = *new Signal<Ref<Scene>>;
  return loaded;
}

List<Ref<Scene>> Scene::All() {
  List<Ref<Scene>> all;
  for (const auto& scene : State().loaded) all.Add(scene.get());
  return all;
}

Ref<Scene> Scene::Named(std::string_view name) {
  return All().Find([&](const Ref<Scene>& scene) { return scene->m_name == name; });
}

Ref<Scene> Scene::Active() {
  Scenes& scenes = State();
  if (scenes.loaded.empty()) CreateEmpty("Start", SceneLoadMode::Additive);
  if (!scenes.active) scenes.active = scenes.loaded.front().get();
  return scenes.active;
}

Scene& Scene::Kept() {
  // Neither this scene nor the inert one is in the loaded list, so All() leaves them out and
  // Replace does not unload them.
  static auto& kept = *new Scene("Kept", true);
  return kept;
}

Scene& Scene::Inert() {
  static auto& inert = *new Scene("Inert", false);
  return inert;
}

Ref<Node> Scene::FindNode(std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  // "Stage/Lamp" gives the name "Stage" and leaves "Lamp". Without a slash, "Stage" has 5
  // characters, so the smaller of 5 and 6 is removed and the rest is empty.
  path.remove_prefix(std::min(path.size(), name.size() + 1));
  for (const Ref<Node>& root : AllRoots()) {
    if (Ref<Node> found = FindActive(*root, name, path)) return found;
  }
  return nullptr;
}

List<Ref<Node>> Scene::AllRoots() {
  List<Ref<Node>> roots;
  for (const auto& scene : State().loaded) roots.AddAll(scene->Roots());
  roots.AddAll(Kept().Roots());
  return roots;
}

List<Ref<Node>> Scene::Roots() const {
  List<Ref<Node>> roots;
  for (const auto& root : m_roots) roots.Add(root.get());
  return roots;
}

Ref<Node> Scene::CreateRoot(std::string name) { return &Node::Make(std::move(name), nullptr, *this); }

void Scene::MakeActive() { State().active = this; }

void Scene::Unload() {
  auto& loaded = State().loaded;
  const auto place = std::ranges::find(loaded, this, &std::unique_ptr<Scene>::get);
  // A second call ends here, since the scene has already left the list.
  if (place == loaded.end()) return;
  // The scheduler now owns the scene, which keeps `this` valid for the rest of the method.
  Scheduler::Get().Bury(std::move(*place));
  loaded.erase(place);
  if (State().active == this) State().active = nullptr;
  // Hooks may leave new roots behind.
  const auto isAlive = [](const Ref<Node>& root) { return !root->m_dying; };
  while (const Ref<Node> root = Roots().Find(isAlive)) root->Destroy();
  Retire();
}

}  // namespace kelm
