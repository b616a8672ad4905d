/*
 * Keeps the nodes of rich texts for reuse, in one pool for each kind of piece, so that a label's
 * node does not come back as a picture. Take() hands out an active node under the text's parent;
 * ReSet() hides it and parks it under a node of the manager's own.
 */
#include "ui/widgets/richtext/RichTextMgr.h"

#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/framework/DataCache.h"

namespace kelm {

void RichTextObj::UnInit() {
  if (obj) obj->Destroy();
  obj = nullptr;
}

void RichTextObj::ReSet() {
  if (!obj) return;
  obj->SetActive(false);
  obj->SetParent(RichTextMgr::Inst().getRichTextParent());
  // RichText turns these on for links only. Left on, a plain text that gets this node next could
  // be tapped.
  if (const auto collider = obj->GetComponent<BoxCollider>()) collider->SetEnabled(false);
  if (const auto button = obj->GetComponent<Button>()) button->SetEnabled(false);
  if (obj->ChildCount() > 0) obj->Child(0)->SetActive(false);

  // The last text may have been faded or greyed, and the next must not inherit that.
  if (const auto colorsBeforeGreying = obj->GetComponent<DataCache>()) colorsBeforeGreying->DestroyComponent();
  for (const auto& graphic : obj->GetComponentsInChildren<Graphic>(Inactive::Include)) {
    graphic->SetGroupAlpha(1);
    if (const auto sprite = As<Sprite>(graphic)) sprite->SetGrey(false);
  }
}

bool RichTextMgr::Init() {
  m_richTextParent = Node::Create("richTextParent");
  // The parked nodes are its children and have to outlast a change of scene with it.
  m_richTextParent->KeepAcrossScenes();
  return true;
}

bool RichTextMgr::UnInit() {
  // The pools go before the parent that their parked nodes hang on.
  m_TextObjPool.Clear();
  m_SpriteObjPool.Clear();
  m_AniObjPool.Clear();
  if (m_richTextParent) m_richTextParent->Destroy();
  return true;
}

Ptr<RichTextObj> RichTextMgr::Take(RIWidget::Type type, const Ref<Node>& parent) {
  const Ptr<RichTextObj> object = PoolOf(type).Malloc();
  // Noted so that GiveBack() finds the pool it came from.
  object->type = type;
  // A new object has no node yet, nor has one after UnInit().
  if (!object->obj) object->obj = Node::Create("", parent);
  object->obj->SetParent(parent);
  // Clears the placement left from the node's last use.
  object->obj->ResetLocal();
  object->obj->SetLayerOfTree(parent->GetLayer());
  object->obj->SetActive(true);
  return object;
}

void RichTextMgr::GiveBack(const Ptr<RichTextObj>& object) { PoolOf(object->type).Free(object); }

ObjectPool<RichTextObj>& RichTextMgr::PoolOf(RIWidget::Type type) {
  if (type == RIWidget::Type::Text) return m_TextObjPool;
  return type == RIWidget::Type::Img ? m_SpriteObjPool : m_AniObjPool;
}

}  // namespace kelm
