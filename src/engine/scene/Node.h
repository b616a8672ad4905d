// A named place in the scene tree, with a transform, children and components. Its parent or its scene owns it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Any.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Component;
class Scene;

// What stays the same when a node gets another parent.
enum class Keep { Local, World };

// Whether a search looks below nodes that are switched off.
enum class Inactive { Skip, Include };

class Node final : public Object {
 public:
  using HeldByRef = void;

  ~Node() override;

  // A new node on its parent's layer, or with no parent a new root of the active scene.
  static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);

  // A deep copy with the same name and local transform. References into the copied tree lead into the copy.
  Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const;

  // Destroys the node and all below it, at once. Their memory lasts to the end of the frame.
  void Destroy();
  void DestroyAtFrameEnd();
  void DestroyAfter(float seconds);

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // The names from the root down, joined by '/'.
  std::string Path() const;
  int InstanceId() const { return m_id; }
  int GetLayer() const { return m_layer; }
  void SetLayer(int layer);
  void SetLayerOfTree(int layer);
  // Counts the changes of any node's layer, for whoever keeps things sorted by layer.
  static unsigned LayerChanges();

  bool IsActiveSelf() const { return m_activeSelf; }
  bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  // The tree.

  Ref<Node> Parent() const { return m_parent; }
  Ref<Node> Root();
  // No parent makes it a root of the scene that it is in.
  void SetParent(const Ref<Node>& parent, Keep keep = Keep::Local);
  // Also true for the node itself.
  bool IsWithin(const Ref<Node>& ancestor) const;
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Ref<Node> Child(int index) const;
  List<Ref<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // By a path of names such as "mask/mask2", active or not. Find gives nothing where Require throws.
  Ref<Node> FindChild(std::string_view path) const;
  Ref<Node> RequireChild(std::string_view path) const;
  // Depth first, starting with this node.
  Ref<Node> FindInTree(std::string_view name);

  Ref<Scene> GetScene() const;
  // Makes the node a root of that scene.
  void MoveToScene(Scene& scene);
  // The node's tree survives when scenes are replaced.
  void KeepAcrossScenes();

  // The transform. World values are current straight after any write.

  Vec3 LocalPosition() const { return m_localPosition; }
  Quat LocalRotation() const { return m_localRotation; }
  Vec3 LocalEuler() const { return ToEuler(m_localRotation); }
  Vec3 LocalScale() const { return m_localScale; }
  void SetLocalPosition(Vec3 position) { SetLocal(position, m_localRotation, m_localScale); }
  void SetLocalX(float x) { SetLocalPosition({x, m_localPosition.y, m_localPosition.z}); }
  void SetLocalY(float y) { SetLocalPosition({m_localPosition.x, y, m_localPosition.z}); }
  void SetLocalZ(float z) { SetLocalPosition({m_localPosition.x, m_localPosition.y, z}); }
  void SetLocalRotation(Quat rotation) { SetLocal(m_localPosition, rotation, m_localScale); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) { SetLocal(m_localPosition, m_localRotation, scale); }
  void SetLocal(Vec3 position, Quat rotation, Vec3 scale);
  void ResetLocal() { SetLocal(kZero, kNoRotation, kOne); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // The product of the scales up the tree.
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vec3 target, Vec3 up = kUp);

  const Mat4& WorldMatrix() const {
    if (m_worldStale) RefreshWorld();
    return m_world;
  }
  // An axis that is scaled to nothing maps to zero.
  Mat4 WorldToLocalMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  // Changes whenever the world matrix may have, so that what is derived from it can be cached.
  unsigned WorldVersion() const {
    if (m_worldStale) RefreshWorld();
    return m_worldVersion;
  }

  // Components. A search gives nothing if there is none; "in children" and "in parent" start with this node.

  template <class T>
  Ref<T> AddComponent();
  Ref<Component> AddComponent(std::string_view className);
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  template <class T>
  Ref<T> GetComponent() const {
    return static_cast<T*>(FindComponent(&Is<T>));
  }
  Ref<Component> GetComponent(std::string_view className) const;
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(FindComponentBelow(&Is<T>, inactive));
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return static_cast<T*>(FindComponentAbove(&Is<T>));
  }
  template <class T>
  List<Ref<T>> GetComponents() const {
    return Handles<T>(CollectComponents(&Is<T>, false, Inactive::Skip));
  }
  template <class T>
  List<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return Handles<T>(CollectComponents(&Is<T>, true, inactive));
  }

  // Calls the registered handler of that name on each component that has one. False if none has.
  bool CallHandler(std::string_view name, const Any& argument = {});

  // For the engine's inner loops: no handles, and not to be walked while the tree changes.
  Node* RawParent() const { return m_parent; }
  std::span<const std::unique_ptr<Node>> RawChildren() const { return m_children; }
  std::span<const std::unique_ptr<Component>> RawComponents() const { return m_components; }

 private:
  friend class Component;
  friend class Scene;
  friend class TreeCopy;
  using Nodes = std::vector<std::unique_ptr<Node>>;
  using ComponentTest = bool (*)(const Component*);

  Node(std::string name, Node* parent, Scene& scene);
  static Node& Make(std::string name, Node* parent, Scene& scene);

  template <class T>
  static bool Is(const Component* component) {
    return dynamic_cast<const T*>(component) != nullptr;
  }
  template <class T>
  static List<Ref<T>> Handles(const std::vector<Component*>& components) {
    List<Ref<T>> handles;
    for (Component* component : components) handles.Add(static_cast<T*>(component));
    return handles;
  }

  Component* Attach(std::unique_ptr<Component> component, uint8_t frameHooks);
  void Detach(Component& component);
  Component* FindComponent(ComponentTest test) const;
  Component* FindComponentBelow(ComponentTest test, Inactive inactive) const;
  Component* FindComponentAbove(ComponentTest test) const;
  std::vector<Component*> CollectComponents(ComponentTest test, bool below, Inactive inactive) const;
  template <class Visit>
  void ForTree(Visit&& visit);

  Nodes& Siblings() const;
  std::unique_ptr<Node> Unlink();
  void Relink(Node* parent, Scene& scene, Keep keep);
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  static void RunActivityHooks(const std::vector<Component*>& affected);
  void MarkWorldStale();
  void RefreshWorld() const;

  Node* m_parent;
  Scene* m_scene;  // Meaningful in a root only.
  Nodes m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  Vec3 m_localPosition{0};
  Quat m_localRotation{1, 0, 0, 0};
  Vec3 m_localScale{1};
  mutable Mat4 m_world;
  mutable unsigned m_worldVersion = 0;
  mutable bool m_worldStale = true;  // If set, it is set in all below as well.
  // If set in a current node, all below it are stale, so that marking it need not visit them. A refresh clears it in
  // the ancestors.
  mutable bool m_belowStale = true;
  bool m_activeSelf = true;
  bool m_activeInHierarchy;
  bool m_dying = false;
  int m_layer;
  int m_id;
  std::string m_name;
};

}  // namespace kelm
