/*
 * Keeps a tree of display objects in step with a tree of scene nodes: `m_child` owns the children,
 * while each child's `m_parent` points back. A child changes hands through `Adopt`, and can leave
 * through `RemoveChild` or `Park`, which hang it under the stage's cache without listing it there.
 * Scale, layer and rotation steps pass down through `ForChildren`. `Destroy` empties the list and
 * gives up the node.
 */
#include "world/presentation/SpriteL.h"

#include "base/Format.h"
#include "core/utility/Nodes.h"
#include "world/actors/states/FSMdisplay.h"
#include "world/presentation/Stage.h"

namespace kelm {

SpriteL::SpriteL(bool fsmenabled) {
  fsm->enabled = fsmenabled;
  MakeNode();
}

SpriteL::~SpriteL() {
  // Others may still hold a child, which must not point back to a parent that is gone.
  for (const Ptr<DisplayObject>& child : m_child) child->m_parent = nullptr;
  if (m_go) m_go->Destroy();
}

void SpriteL::MakeNode() {
  m_go = Node::Create("Sprite");
  // The id is part of an unnamed sprite's `name`, which therefore changes when `Park` has to make
  // a new node.
  m_instanceId = m_go->InstanceId();
  set_transform(m_go);
}

std::string SpriteL::name() const {
  return m_name.empty() ? Format("{0}_{1}", DisplayObject::name(), m_instanceId) : m_name;
}

Ref<DisplayObject> SpriteL::AddChild(const Ref<DisplayObject>& child, const Ref<Node>& anchor) {
  // Under the same parent only the anchor changes; `_Render` and `_onAdd` are not repeated.
  if (child->m_parent == this) {
    child->_setParentNode(anchor);
    return child;
  }
  Adopt(*child, anchor);
  child->_Render();
  child->_onAdd();
  return child;
}

void SpriteL::Adopt(DisplayObject& child, const Ref<Node>& anchor) {
  // Taken first, because the old parent's list may hold the last owning pointer.
  Ptr<DisplayObject> owned = Share(&child);
  if (child.m_parent) child.m_parent->_dodestroy(child);
  m_child.Add(std::move(owned));
  child._setParent(this, anchor);
}

bool SpriteL::RemoveChild(const Ref<DisplayObject>& child) {
  const Ptr<DisplayObject> leaving = Share(child.Get());
  if (!leaving || !_dodestroy(*leaving)) return false;
  leaving->_setParent(Stage::inst()->cache().Get(), nullptr);
  leaving->_RenderParent(false);
  leaving->_onRemove();
  return true;
}

Ptr<DisplayObject> SpriteL::RemoveChildAt(int index) {
  const Ptr<DisplayObject> child = m_child.GetOr(index);
  RemoveChild(child);
  return child;
}

// Unlike `AddChild`, this calls neither `_Render` nor `_onAdd`.
void SpriteL::ChangeParent(const Ref<DisplayObject>& child, const Ref<SpriteL>& parent, const Ref<Node>& anchor) {
  parent->Adopt(*child, anchor);
  child->_setParentNode(anchor);
}

// The search runs backwards because the children that come and go are the latest.
bool SpriteL::_dodestroy(const DisplayObject& child) {
  const std::vector<Ptr<DisplayObject>>& children = m_child.View();
  for (int index = m_child.Count() - 1; index >= 0; --index) {
    if (children[index].Get() != &child) continue;
    m_child.RemoveAt(index);
    return true;
  }
  return false;
}

void SpriteL::DestroyChilds() {
  while (!m_child.IsEmpty()) {
    const Ptr<DisplayObject> child = m_child.RemoveLast();
    child->_setParent(nullptr, nullptr);
    child->Destroy();
  }
}

Ref<DisplayObject> SpriteL::GetChildAt(int index) const { return m_child.GetOr(index); }

int SpriteL::GetChildIndex(const Ref<DisplayObject>& child) const { return m_child.IndexOf(child.Get()); }

Ref<DisplayObject> SpriteL::GetChildByName(std::string_view name) const {
  return m_child.Reversed().Find([&](const Ptr<DisplayObject>& child) { return child->name() == name; });
}

// The cache does not own what is parked under it: a pool hands out only what nobody else holds.
void SpriteL::Park() {
  if (m_parent) m_parent->_dodestroy(*this);
  _setParent(Stage::inst()->cache().Get(), nullptr);
  // The node may have gone with the model that it was anchored to, or with a destroyed parent.
  if (!m_go) MakeNode();
  _Render();
}

// Only rotation goes on to the children, which get no `Update` from here.
bool SpriteL::Update() {
  if (ratioRotate <= 0) return true;
  DisplayObject::Update();
  ForChildren(&DisplayObject::_doRotate);
  return true;
}

void SpriteL::ReSet() {
  ForChildren(&DisplayObject::ReSet);
  DisplayObject::ReSet();
}

void SpriteL::Destroy() {
  ClearLoadData();
  DestroyChilds();
  // Emptied before the node goes, so the destructor finds nothing to destroy a second time.
  if (const Ref<Node> node = std::exchange(m_go, nullptr)) node->DestroyAtFrameEnd();
  m_transform = nullptr;
  DisplayObject::Destroy();
}

bool SpriteL::OnLoadComplete(const Ref<Node>& model) {
  if (!model) return false;
  // Without a node there is nothing to hang the model on, so the load is dropped.
  if (!m_go) {
    ClearLoadData();
    return false;
  }
  model->SetParent(m_go);
  return true;
}

void SpriteL::_doScale() {
  DisplayObject::_doScale();
  if (m_transform) ForChildren(&DisplayObject::_doScale);
}

void SpriteL::_doLayer() {
  if (!m_transform) return;
  ForChildren(&DisplayObject::_doLayer);
  if (rootLayer() <= 0) return;
  List<Ref<Node>> childNodes;
  for (const Ptr<DisplayObject>& child : m_child) childNodes.Add(child->m_transform);
  Utility::SetLayer2(m_transform, rootLayer(), childNodes);
}

void SpriteL::_doRotate() {
  DisplayObject::_doRotate();
  if (m_transform) ForChildren(&DisplayObject::_doRotate);
}

// Last to first, so that a child may leave.
void SpriteL::ForChildren(void (DisplayObject::*step)()) {
  for (int index = m_child.Count() - 1; index >= 0; --index) {
    // A step may remove several children: of four, if the one at 3 takes two away, index 2 is past
    // the end, and `GetOr` gives nothing. The copy keeps the child alive through its own step.
    if (const Ptr<DisplayObject> child = m_child.GetOr(index)) (*child.*step)();
  }
}

}  // namespace kelm
