// A display object with a node of its own, under which its model and its children hang. It owns its children.
#pragma once

#include "world/presentation/DisplayObject.h"

namespace kelm {

class SpriteL : public DisplayObject {
 public:
  explicit SpriteL(bool fsmenabled = false);
  ~SpriteL() override;

  std::string name() const override;
  const Ref<Node>& gameObject() const { return m_go; }
  int instanceID() const { return m_instanceId; }

  // The child must have been made by New or by a pool. It hangs from `anchor`, or else from this sprite's node.
  Ref<DisplayObject> AddChild(const Ref<DisplayObject>& child, const Ref<Node>& anchor = nullptr);
  // Hides the child in the stage's cache and lets go of it.
  bool RemoveChild(const Ref<DisplayObject>& child);
  Ptr<DisplayObject> RemoveChildAt(int index);
  void ChangeParent(const Ref<DisplayObject>& child, const Ref<SpriteL>& parent, const Ref<Node>& anchor = nullptr);
  void DestroyChilds();

  int childCount() const { return m_child.Count(); }
  Ref<DisplayObject> GetChildAt(int index) const;
  int GetChildIndex(const Ref<DisplayObject>& child) const;
  // The last of that name.
  Ref<DisplayObject> GetChildByName(std::string_view name) const;

  bool Update() override;
  void ReSet() override;
  void Destroy() override;

 protected:
  friend class DisplayObject;
  friend class GameSpritePool;

  bool OnLoadComplete(const Ref<Node>& model) override;
  void _doScale() override;
  void _doLayer() override;
  void _doRotate() override;
  bool _dodestroy(const DisplayObject& child);

  Ref<Node> m_go;
  List<Ptr<DisplayObject>> m_child;

 private:
  void MakeNode();
  void Adopt(DisplayObject& child, const Ref<Node>& anchor);
  void Park();
  void ForChildren(void (DisplayObject::*step)());

  int m_instanceId = 0;
};

}  // namespace kelm
