/*
 * Parser() gives back the old layout, reads the markup, has RichLayout place the pieces and
 * dresses one pooled node for each, before it shifts the whole block by its pivot. The nodes come
 * from RichTextMgr with the components and values of their last use, so the code that dresses them
 * has to set what it relies on. The settings are plain fields, and a change to them shows only
 * after Refresh(). A tap travels from the link's button through OnClickUnderline() to the event.
 */
#include "ui/widgets/richtext/RichText.h"

#include <glm/common.hpp>

#include "base/Format.h"
#include "core/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "engine/toolkit/sprites/SpriteAnimator.h"
#include "ui/widgets/ShareObj.h"
#include "ui/widgets/richtext/RichLayout.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/richtext/RichTextMgr.h"

namespace kelm {

// On the node of a link.
struct RichTextParam : Component {
  // The whole "type,data", kept here until a tap needs it.
  std::string stringParam;
};

COMPONENT(RichTextParam, Component, FIELDS(stringParam));
COMPONENT(RichText, Component,
          FIELDS(m_Text, m_Width, m_pivot, m_ConentPivot, m_LineGrap, m_WordGrap, m_NormalColor, m_SpaceX, m_SpaceY,
                 m_NormalFontType, m_NormalBold, isNotSendMessage),
          HANDLERS(OnClickUnderline));

// In front of a button that the whole text lies on.
constexpr float kLinkDepth = -0.5f;

void RichText::SetText(std::string_view text) {
  // Before the first layout an equal text must still be laid out, because m_Text is also a
  // registered field and may be filled without SetText().
  if (m_parsed && text == m_Text) return;
  m_Text = text;
  Parser();
}

void RichText::Refresh(bool donow) {
  if (donow || !m_parsed) Parser();
}

// Does nothing if SetText() has already laid the text out.
void RichText::OnCreated() { Refresh(false); }

void RichText::OnCopied(const Component& original) {
  const auto& source = static_cast<const RichText&>(original);
  // The copied node already stands shifted by the pivot. Taking its position as the origin would
  // shift it a second time.
  m_origin = source.m_origin;
  // The copy has the nodes but no pool objects for them. They are found by sibling index and noted
  // for Cleanup(); those the original had itself inherited and not yet cleaned up count too.
  List<Ref<Node>> laidOut = source.m_copiedObjects;
  for (const Ptr<RichTextObj>& object : source.m_objects) laidOut.Add(object->obj);
  for (const Ref<Node>& node : laidOut) {
    if (node) m_copiedObjects.Add(GetNode()->Child(node->SiblingIndex()));
  }
}

void RichText::OnDestroyed() { Cleanup(); }

void RichText::OnClickUnderline(const Ref<Node>& link) {
  if (isNotSendMessage) return;
  // A new object for each tap: RichTextManager cuts the type off its param, and the node's own
  // string must stay whole.
  const auto click = New<RichTextCallBack>();
  click->parent = link->Parent();
  click->trans = link;
  click->param = link->GetComponent<RichTextParam>()->stringParam;
  click->self = this;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_RichTextBindEvent_Event, click);
}

void RichText::Parser() {
  // Set before the return for an empty text, so that this counts as laid out too.
  m_parsed = true;
  Cleanup();
  if (m_Text.empty()) return;

  const Ref<ShareObj> shared = ShareObj::Current();
  const RichStyle base{m_NormalColor, m_NormalFontType, m_NormalBold};
  const RichLayout layout(*this, *shared, ReadRichMarkup(m_Text, base, shared->Colors));
  for (const RichItem& item : layout.Items()) {
    if (item.type == RIWidget::Type::Text) {
      AddText(item);
    } else {
      AddPicture(item);
    }
  }
  m_size = layout.Size();
  m_lineCount = layout.LineCount();
  DoContentPivot();
}

Ref<Node> RichText::Take(const RichItem& item) {
  m_objects.Add(RichTextMgr::Inst().Take(item.type, GetNode()));
  const Ref<Node> node = m_objects.Last()->obj;
  node->SetName(Format("RichText{0}", m_objects.Count()));
  return node;
}

void RichText::AddText(const RichItem& item) {
  const Ref<Node> node = Take(item);
  // A label is placed by its own pivot. For a box at (10, -23) of 40 by 20 and a pivot fraction of
  // (0.5, 0.5), that is (30, -13).
  node->SetLocalPosition({glm::round(item.box.Min() + item.box.Size() * FractionOf(m_pivot)), 0});
  const auto label = node->GetOrAddComponent<sp2dUILabel>();
  // Font, size and spacing have to match what RichLayout measured with, or the text will not fit
  // the box it was given.
  label->SetTrueTypeFont(ShareObj::Current()->trueTypeFont);
  label->SetFontSize(RichTextConfig::GetFontSize(item.style.fontType));
  label->SetFontStyle(item.style.fontStyle);
  label->SetColor(item.style.color);
  label->SetEffectColor(kBlack);
  label->SetSpacingX(m_SpaceX);
  label->SetSpacingY(m_SpaceY);
  label->SetPivot(m_pivot);
  label->SetSize(item.box.Size());
  // The markup has been read by now. Brackets that are left, such as a restored |sqbr, are meant
  // to be seen.
  label->SetSupportEncoding(false);
  label->SetIsProcessText(false);
  label->SetText(item.text);
  // Comes last, because the underline and the tap area are taken from the label's finished
  // rectangle.
  if (item.link) AddUnderline(item, label);
}

void RichText::AddPicture(const RichItem& item) {
  const Ref<Node> node = Take(item);
  node->SetLocalPosition({item.box.Center(), 0});
  const auto sprite = node->GetOrAddComponent<PlainSprite>();
  if (item.type == RIWidget::Type::Img) {
    sprite->SetSprite(ShareObj::Current()->faceCollectionData, item.text);
    return;
  }
  const auto animator = node->GetOrAddComponent<SpriteAnimator>();
  animator->library = ShareObj::Current()->spriteAnimation;
  animator->Play(item.text);
}

void RichText::AddUnderline(const RichItem& item, const Ref<sp2dUILabel>& label) {
  const Ref<Node> node = label->GetNode();
  const Rect box = label->LocalRect();
  // Without the underline setting only the line is left out; the link can still be tapped.
  if (const Ref<ShareObj> shared = ShareObj::Current(); shared->linkUnderline) {
    // A pooled node may still have the line of an earlier link as its first child, which ReSet()
    // has hidden.
    const Ref<Node> line = node->ChildCount() > 0 ? node->Child(0) : Node::Create("", node);
    line->SetName(Format("Underline_{0}", item.link->index));
    line->SetLocalPosition({box.Center().x, box.y - 0.5f, 0});
    line->SetActive(true);
    const auto sprite = line->GetOrAddComponent<SlicedSprite>();
    sprite->SetSprite(shared->underlineCollectionData, shared->underlineSpriteName);
    sprite->SetColor(item.style.color);
    sprite->SetDimensions({box.width, 1});
  }

  const auto collider = node->GetOrAddComponent<BoxCollider>();
  collider->center = {box.Center(), kLinkDepth};
  collider->size = {box.Size(), 0};
  // Switched on explicitly, like the button below, since ReSet() turns both off on nodes that go
  // back to the pool.
  collider->SetEnabled(true);
  node->GetOrAddComponent<RichTextParam>()->stringParam = item.link->param;
  const auto button = node->GetOrAddComponent<Button>();
  button->click = Handler::Find(this, "OnClickUnderline");
  button->SetEnabled(true);
}

void RichText::DoContentPivot() {
  // Remembered once, so that repeated layouts start from the same point and their shifts do not
  // add up.
  if (!m_origin) m_origin = GetNode()->LocalPosition();
  const Vec2 pivot = FractionOf(m_ConentPivot);
  // A block of 100 by 40 with a pivot fraction of (0.5, 0.5) moves by (-50, 20), which puts its
  // middle on the origin.
  const Vec2 offset = glm::round(m_size * Vec2(-pivot.x, 1 - pivot.y));
  GetNode()->SetLocalPosition(*m_origin + Vec3(offset, 0));
}

void RichText::Cleanup() {
  // Copied nodes never came from the pool, so they are destroyed and not given back.
  for (const Ref<Node>& node : std::exchange(m_copiedObjects, {})) {
    if (node) node->Destroy();
  }
  for (const Ptr<RichTextObj>& object : std::exchange(m_objects, {})) RichTextMgr::Inst().GiveBack(object);
  m_size = {0, 0};
  m_lineCount = 0;
}

}  // namespace kelm
