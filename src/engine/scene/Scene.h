// A set of root nodes that is loaded and unloaded as one. Several can be loaded; new roots go to the active one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Node.h"

namespace kelm {

class Template;

enum class SceneLoadMode { Replace, Additive };

class Scene final : public Object {
 public:
  using HeldByRef = void;

  // The children of the template's root become the scene's roots. A scene that replaces the others becomes active.
  static Ref<Scene> Load(std::string name, const Template& contents, SceneLoadMode mode);
  static Ref<Scene> CreateEmpty(std::string name, SceneLoadMode mode);
  static Signal<Ref<Scene>>& Loaded();

  // In the order of loading.
  static List<Ref<Scene>> All();
  static Ref<Scene> Named(std::string_view name);
  // There always is one.
  static Ref<Scene> Active();

  // Where the nodes live that are kept across scene loads.
  static Scene& Kept();
  // Where templates and half-built trees live. Nothing in it is ever active, so no hook runs.
  static Scene& Inert();

  // The first active node with that name, or at that path ("Stage/Lamp") below a node, in any scene.
  static Ref<Node> FindNode(std::string_view path);
  // The components of that type on the active nodes of all scenes.
  template <class T>
  static List<Ref<T>> FindComponents() {
    List<Ref<T>> found;
    for (const Ref<Node>& root : AllRoots()) {
      if (root->IsActiveSelf()) found.AddAll(root->GetComponentsInChildren<T>());
    }
    return found;
  }
  // Of all loaded scenes and the kept one, active or not.
  static List<Ref<Node>> AllRoots();

  const std::string& Name() const { return m_name; }
  bool IsLive() const { return m_live; }
  List<Ref<Node>> Roots() const;
  Ref<Node> CreateRoot(std::string name);
  void MakeActive();
  void Unload();

 private:
  friend class Node;

  Scene(std::string name, bool live) : m_name(std::move(name)), m_live(live) {}

  std::string m_name;
  bool m_live;
  std::vector<std::unique_ptr<Node>> m_roots;
};

}  // namespace kelm
