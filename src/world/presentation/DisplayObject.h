// A member of the display tree. It remembers its place, size, layer and visibility, and gives them to its node
// whenever it has one. The node of a plain display object is the model that it has loaded.
#pragma once

#include "core/motion/TweenQuaternion.h"
#include "world/presentation/GOloader.h"
#include "world/presentation/LayerStatic.h"

namespace kelm {

class SpriteL;

class DisplayObject : public GOloader {
 public:
  // Every creature in sight is a tree of display objects, walked every frame.
  using InCrowdHeap = void;

  // The class's name, unless another was given. The node has a name of its own.
  virtual std::string name() const;
  void set_name(std::string name);

  const Ref<Node>& transform() const { return m_transform; }
  void set_transform(const Ref<Node>& node);
  Ref<SpriteL> parent() const;
  void set_parent(const Ref<SpriteL>& parent);

  Vec3 pos() const { return m_pos; }
  void set_pos(Vec3 position);
  Vec3 scale() const { return m_scale; }
  void set_scale(Vec3 scale);

  // The setters ease the node round if `ratioRotate` is above 0. The getters answer the goal at once.
  Vec3 rotate() const { return m_rotate; }
  void set_rotate(Vec3 degrees);
  Quat rotation() const { return m_rotation; }
  void set_rotation(Quat rotation);
  // Always level.
  Vec3 forward() const;
  void set_forward(Vec3 direction);
  virtual void LookPoint(Vec3 point);
  void SetRotationNow(Vec3 degrees, bool tween = false);
  void SetRotationNow(Quat rotation, bool tween = false);

  // Layer 0 leaves the nodes on the layers that they have.
  virtual int layer() const;
  virtual void set_layer(int layer);
  // The layer in force, which may be an ancestor's.
  int rootLayer() const;

  bool visible() const { return m_visible && !m_disable; }
  void set_visible(bool visible);
  // A second switch that hides, for those who must not disturb `visible`.
  bool disable() const { return m_disable; }
  void set_disable(bool disable);

  // Advances the turn. The object's pool or owner calls it every frame.
  virtual bool Update();
  void ReSet() override;
  void Destroy() override;

  int ratioRotate = 0;  // A turn takes 1 / ratioRotate seconds.
  bool isGlobalScale = false;
  bool isGlobalRotate = false;
  bool useParentLayer = false;

 protected:
  friend class SpriteL;

  void _onsetSource(const Any& obj) override;
  bool OnLoadComplete(const Ref<Node>& model) override;
  virtual void OnSetVisible(bool visible);
  virtual void _onAdd();
  virtual void _onRemove();

  // Gives the node all that is remembered.
  virtual void _Render();
  virtual bool _RenderParent(bool layerAndScale);
  virtual void _doScale();
  virtual void _doLayer();
  virtual void _doRotate();
  void _setParent(SpriteL* parent, const Ref<Node>& anchor);
  void _setParentNode(const Ref<Node>& anchor);

  Vec3 m_pos = kZero;
  Vec3 m_rotate = kZero;
  Quat m_rotation = kNoRotation;
  Vec3 m_scale = kOne;
  bool m_visible = true;
  bool m_disable = false;
  int m_layer = LayerStatic::layerActor;
  std::string m_name;
  Ref<Node> m_transform;
  // Not a Ref, which would not last through the parent's stay in a pool. A sprite that goes empties its children's.
  SpriteL* m_parent = nullptr;
  Ref<Node> m_parentNode;  // An anchor to hang from, in place of the parent's node.
  TweenQuaternion m_TweenQ;
};

}  // namespace kelm
