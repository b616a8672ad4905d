/*
 * Keeps position, scale, rotation, layer and visibility in fields and copies them to a scene node
 * when there is one. The setters can therefore be used before the model has loaded: OnLoadComplete
 * hands the node to set_transform, and _Render applies what has been stored. Parent links are made
 * through SpriteL, and _RenderParent hangs the node accordingly. Update moves a gradual turn along
 * while `ratioRotate` is above 0.
 */
#include "world/presentation/DisplayObject.h"

#include "core/utility/Nodes.h"
#include "engine/scene/Clock.h"
#include "world/presentation/SpriteL.h"

namespace kelm {
namespace {

// An axis that the parent squashes to nothing cannot be made up for.
Vec3 Undo(Vec3 scale, Vec3 parentScale) {
  for (int axis = 0; axis < 3; ++axis) {
    // A wanted scale of 1 under a parent of 2 becomes 0.5, which shows as 1 again.
    if (parentScale[axis] != 0) scale[axis] /= parentScale[axis];
  }
  return scale;
}

}  // namespace

// Without a name of its own it goes by its dynamic type, so a derived class shows as itself.
std::string DisplayObject::name() const { return m_name.empty() ? TypeName(typeid(*this)) : m_name; }

void DisplayObject::set_name(std::string name) { m_name = std::move(name); }

void DisplayObject::set_transform(const Ref<Node>& node) {
  if (node == m_transform) return;
  m_transform = node;
  _Render();
}

Ref<SpriteL> DisplayObject::parent() const { return m_parent; }

void DisplayObject::set_parent(const Ref<SpriteL>& parent) {
  if (parent == m_parent) return;
  if (parent) {
    parent->AddChild(this, m_parentNode);
  } else {
    // `m_parent` cannot be null here: the new parent is null and differs from it.
    m_parent->RemoveChild(this);
  }
}

void DisplayObject::set_pos(Vec3 position) {
  m_pos = position;
  if (m_transform) m_transform->SetLocalPosition(position);
}

void DisplayObject::set_scale(Vec3 scale) {
  m_scale = scale;
  _doScale();
}

void DisplayObject::set_rotate(Vec3 degrees) { SetRotationNow(degrees, ratioRotate > 0); }

void DisplayObject::set_rotation(Quat rotation) { SetRotationNow(rotation, ratioRotate > 0); }

Vec3 DisplayObject::forward() const { return HeadingDirection(m_rotate.y); }

void DisplayObject::set_forward(Vec3 direction) { set_rotation(LookRotation(direction)); }

void DisplayObject::LookPoint(Vec3 point) {
  // Height is left out, so the object turns without tilting. A point straight above or below gives
  // no direction, and the heading stays.
  const Vec3 direction = Flat(point - m_pos);
  if (!Approximately(direction, kZero)) set_forward(direction);
}

void DisplayObject::SetRotationNow(Vec3 degrees, bool tween) {
  // The fields take the target at once, so forward() already gives the final heading while the
  // node is still turning.
  m_rotate = degrees;
  m_rotation = FromEuler(degrees);
  if (!m_transform) return;
  // The tween starts from the node's local rotation, so a globally rotated object turns at once
  // instead.
  if (tween && !isGlobalRotate) {
    m_TweenQ.start(m_rotation, m_transform->LocalRotation());
  } else {
    _doRotate();
    // Otherwise a turn in progress would go on in Update and pull the node back to the old target.
    m_TweenQ.reset();
  }
}

void DisplayObject::SetRotationNow(Quat rotation, bool tween) { SetRotationNow(ToEuler(rotation), tween); }

int DisplayObject::layer() const { return m_layer; }

void DisplayObject::set_layer(int layer) {
  m_layer = layer;
  _doLayer();
}

// Climbs for as long as each object follows its parent, and ends with the layer of the first that
// does not or has no parent.
int DisplayObject::rootLayer() const { return useParentLayer && m_parent ? m_parent->rootLayer() : m_layer; }

void DisplayObject::set_visible(bool shown) {
  if (std::exchange(m_visible, shown) == shown) return;
  OnSetVisible(shown);
  // The node follows visible() and not `shown`, as in set_disable, so that both switches give one
  // answer.
  if (m_transform) m_transform->SetActive(visible());
}

void DisplayObject::set_disable(bool disable) {
  if (std::exchange(m_disable, disable) == disable) return;
  if (m_transform) m_transform->SetActive(visible());
}

bool DisplayObject::Update() {
  // With a ratio of 5 and a frame of 0.02 seconds, the tween gets a step of 0.1.
  if (ratioRotate > 0) m_TweenQ.tween(Clock::DeltaTime() * ratioRotate, m_transform);
  return true;
}

void DisplayObject::ReSet() {
  // Through the setters, so that a node that is still attached goes back to the defaults together
  // with the fields.
  set_pos(kZero);
  set_scale(kOne);
  SetRotationNow(kZero);
  m_TweenQ.reset();
  m_parentNode = nullptr;
  GOloader::ReSet();
}

void DisplayObject::Destroy() {
  // The parent may be the last owner.
  const auto keepAlive = weak_from_this().lock();
  // The link is cut before the parent is told, so nothing that runs from there finds it still in
  // place.
  if (SpriteL* parent = std::exchange(m_parent, nullptr)) parent->_dodestroy(*this);
  GOloader::Destroy();
}

void DisplayObject::_onsetSource(const Any& obj) {
  // Only the loaded node is let go. One that was set from elsewhere stays when the source is
  // emptied.
  if (!obj && m_transform == loadTransform()) m_transform = nullptr;
  GOloader::_onsetSource(obj);
}

bool DisplayObject::OnLoadComplete(const Ref<Node>& model) {
  if (!model) return false;
  set_transform(model);
  return true;
}

void DisplayObject::OnSetVisible(bool) {}

void DisplayObject::_onAdd() {}

void DisplayObject::_onRemove() {}

void DisplayObject::_Render() {
  // Without a node a turn has nothing to act on, so it is dropped.
  if (!m_transform) return m_TweenQ.reset();
  // Placed before it is hung, since that may show it, and effects start from where they are first shown.
  m_transform->SetLocalPosition(m_pos);
  m_transform->SetLocalRotation(m_rotation);
  if (_RenderParent(true)) m_transform->SetActive(visible());
}

bool DisplayObject::_RenderParent(bool layerAndScale) {
  if (!m_transform) {
    m_TweenQ.reset();
    return false;
  }
  // An anchor goes before the parent's own node. With neither, the node stays where it hangs.
  const Ref<Node> above = m_parentNode || !m_parent ? m_parentNode : m_parent->m_transform;
  if (above && above != m_transform->Parent()) m_transform->SetParent(above);
  if (layerAndScale) {
    // After the hanging, because a global scale is worked out from the node above.
    _doScale();
    _doLayer();
  }
  return true;
}

void DisplayObject::_doScale() {
  if (!m_transform) return;
  const Ref<Node> above = m_transform->Parent();
  m_transform->SetLocalScale(isGlobalScale && above ? Undo(m_scale, above->WorldScale()) : m_scale);
}

void DisplayObject::_doLayer() {
  // A layer of 0 or less leaves the model's own layers alone.
  if (rootLayer() > 0) Utility::SetLayer(m_transform, rootLayer());
}

void DisplayObject::_doRotate() {
  if (!m_transform) return;
  if (isGlobalRotate) {
    m_transform->SetRotation(m_rotation);
  } else {
    m_transform->SetLocalRotation(m_rotation);
  }
}

void DisplayObject::_setParent(SpriteL* parent, const Ref<Node>& anchor) {
  // Only stores the link; the node moves when _RenderParent or _Render next runs.
  m_parent = parent;
  m_parentNode = anchor;
}

void DisplayObject::_setParentNode(const Ref<Node>& anchor) {
  if (anchor != m_parentNode) {
    m_parentNode = anchor;
    _RenderParent(true);
  } else if (m_transform && m_transform->Parent() != anchor) {
    // The anchor is unchanged but the node hangs elsewhere, so everything is applied anew,
    // position and rotation included.
    _Render();
  }
}

}  // namespace kelm
