/*
 * Binds each row of the title list to one of two looks and passes selection and new-mark checks on
 * to the look in use. A header click changes the open type on the page and has the page show its
 * titles again, while a title click stores the chosen id there and fills the right panel. The
 * looks keep no selection of their own: they compare their row with selectTypeId and selectTitleId
 * on the page.
 */
#include "features/emblems/glory/titles/TitleListUIItem.h"

#include "base/Format.h"
#include "config/tables/Title.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/emblems/TitleMgr.h"
#include "features/emblems/glory/titles/TitleUIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr int kNotOwnedPicture = 2;
constexpr Color kOpenColor = Color::FromBytes(240, 235, 188, 255);
constexpr Color kShutColor = Color::FromBytes(199, 198, 198, 255);

// The sign is put on the absolute scale, so a repeated call does not flip the arrow back: scale 1
// with vertical -1 gives -1, and the same call again still gives -1.
void FlipArrow(const Ref<Sprite>& arrow, float vertical, float alpha) {
  const Ref<Node> node = arrow->GetNode();
  const Vec3 scale = node->LocalScale();
  node->SetLocalScale({scale.x, vertical * std::abs(scale.y), scale.z});
  arrow->SetAlpha(alpha);
}

}  // namespace

COMPONENT(TitleListUIItem, BaseItem, FIELDS(m_mode1, m_mode2));
COMPONENT(TitleListUIItemMode1, Component,
          FIELDS(m_unSelecteBg, m_selecteBg, m_arrow, m_nameRight, m_nameMiddle, m_count, m_statusIcon));
COMPONENT(TitleListUIItemMode2, Component, FIELDS(m_selectBg, m_text, m_status, m_statusIcon));

void TitleListUIItem::OnCreated() {
  BaseItem::OnCreated();
  m_titileUIMgr = GetNode()->GetComponentInParent<TitleUIMgr>();
  m_mode1->m_titleUIItem = this;
  m_mode2->m_titleUIItem = this;
  m_mode1->m_titileUIMgr = m_titileUIMgr;
  m_mode2->m_titileUIMgr = m_titileUIMgr;
}

void TitleListUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<TitleItemData>(data);
  if (!row) return;
  // The page may not have been found when the row was created, so it is looked up again and handed
  // to both looks before either one binds.
  if (!m_titileUIMgr) m_titileUIMgr = GetNode()->GetComponentInParent<TitleUIMgr>();
  m_mode1->m_titileUIMgr = m_titileUIMgr;
  m_mode2->m_titileUIMgr = m_titileUIMgr;
  mode = row->mode;
  typeId = row->typeId;
  m_mode1->GetNode()->SetActive(mode == 0);
  m_mode2->GetNode()->SetActive(mode != 0);
  // A row can be bound more than once, so it joins the page's list only if it is not in it yet.
  if (m_titileUIMgr && !m_titileUIMgr->titleUIItems.Contains(Ref<TitleListUIItem>(this))) {
    m_titileUIMgr->titleUIItems.Add(this);
  }
  if (mode == 0) {
    m_mode1->BindData(row);
  } else {
    m_mode2->BindData(row);
  }
}

void TitleListUIItem::SetSelected() {
  // Only the header of type 0 passes true here; selecting any other row passes false.
  if (m_titileUIMgr) m_titileUIMgr->ShowSetTitlePanel(typeId == 0 && mode == 0);
  if (mode == 0) {
    m_mode1->Selected();
  } else {
    m_mode2->Selected();
  }
}

void TitleListUIItem::SetUnSelected() {
  if (mode == 0) {
    m_mode1->UnSelected();
  } else {
    m_mode2->UnSelected();
  }
}

void TitleListUIItem::RedObjectCheck() {
  if (mode == 0) {
    m_mode1->RedObjectCheck();
  } else {
    m_mode2->RedObjectCheck();
  }
}

void TitleListUIItemMode1::BindData(const Ptr<TitleItemData>& row) {
  m_row = row;
  const int type = row->typeId;
  m_arrow->GetNode()->SetActive(type != 0);
  // Without a page nothing counts as open, so the open branch below can use the page directly.
  const bool expanded = m_titileUIMgr && type == m_titileUIMgr->selectTypeId;
  if (expanded) {
    Open();
    m_nameRight->SetColor(kOpenColor);
    m_count->SetColor(kOpenColor);
    if (type == 0) m_titileUIMgr->ShowSetTitlePanel(true);
  } else {
    Close();
    m_nameRight->SetColor(kShutColor);
    m_count->SetColor(kShutColor);
  }
  RedObjectCheck();
  DataDict<TitleItemData>* titles = TitleMgr::Inst().GetDic(type);
  // A type that has no titles gets no count label at all.
  const bool counted = titles && titles->count() > 0;
  m_count->GetNode()->SetActive(counted);
  if (counted) {
    int owned = 0;
    int total = 0;
    for (const Ptr<TitleItemData>& title : titles->GetData().list()) {
      if (title->hasGot) ++owned;
      if (title->configData && title->configData->specialClass == 0) ++total;
    }
    m_count->SetText("(" + ToText(owned) + "/" + ToText(total) + ")");
  }
  m_nameRight->SetText(row->titleTypeName);
  m_nameMiddle->SetText(row->titleTypeName);
  // Type 0 has no arrow and puts its name in the middle label; the other types use the right one.
  m_nameMiddle->GetNode()->SetActive(type == 0);
  m_nameRight->GetNode()->SetActive(type != 0);
}

void TitleListUIItemMode1::Open() {
  m_selecteBg->SetActive(true);
  m_unSelecteBg->SetActive(false);
  FlipArrow(m_arrow, 1, 0.7f);
}

void TitleListUIItemMode1::Close() {
  m_selecteBg->SetActive(false);
  m_unSelecteBg->SetActive(true);
  FlipArrow(m_arrow, -1, 0.3f);
}

void TitleListUIItemMode1::Selected() {
  if (!m_titileUIMgr || !m_row) return;
  TitleUIMgr& page = *m_titileUIMgr;
  page.ResetSendState();
  const int type = m_row->typeId;
  if (type == page.selectTypeId) {
    // Type 0 stays open on a second click. For another type the second click closes it, with -1
    // stored as the open type.
    if (type == 0) return;
    page.selectTypeId = -1;
  } else {
    page.selectTypeId = type;
    page.lookNewType = true;
  }
  page.ShowTitle();
}

void TitleListUIItemMode1::UnSelected() {
  // The header of the open type keeps its open look when the selection moves on, for example to
  // one of its titles.
  if (m_titileUIMgr && m_row && m_row->typeId == m_titileUIMgr->selectTypeId) return;
  Close();
}

void TitleListUIItemMode1::RedObjectCheck() {
  if (m_row) m_statusIcon->SetActive(TitleMgr::Inst().CheckTitleNew(m_row->typeId));
}

void TitleListUIItemMode2::BindData(const Ptr<TitleItemData>& title) {
  m_titleData = title;
  m_text->SetText(TitleMgr::Inst().GetTitleName(title));
  const bool selected = m_titileUIMgr && title->id == m_titileUIMgr->selectTitleId;
  m_selectBg->SetActive(selected);
  // Binding the chosen title also fills the right panel, so binding the list again brings the
  // panel up to date.
  if (selected) m_titileUIMgr->SetRightPanel(title);
  m_status->GetNode()->SetActive(!title->hasGot);
  if (!title->hasGot) UIUtility::SetSpriteName(m_status, statusPicNames[kNotOwnedPicture]);
  RedObjectCheck();
}

void TitleListUIItemMode2::Selected() {
  if (!m_titileUIMgr || !m_titleData) return;
  TitleUIMgr& page = *m_titileUIMgr;
  page.ResetSendState();
  // A second click on the chosen title skips the refill but still clears its new mark below.
  if (m_titleData->id != page.selectTitleId) {
    m_selectBg->SetActive(true);
    page.selectTitleId = m_titleData->id;
    page.SetRightPanel(m_titleData);
  }
  if (m_titleData->isNew) {
    m_titleData->isNew = false;
    TitleMgr::Inst().LookTitle(m_titleData->id, false);
    // Comes last, after the local flag is cleared and the manager is told, so that the check does
    // not find the old flag.
    page.RedObjectCheck();
  }
}

void TitleListUIItemMode2::UnSelected() {
  // Selecting stores the id on the page, so the title that is still chosen ignores this call.
  if (m_titileUIMgr && m_titleData && m_titleData->id == m_titileUIMgr->selectTitleId) return;
  m_selectBg->SetActive(false);
}

void TitleListUIItemMode2::RedObjectCheck() {
  if (m_titleData) m_statusIcon->SetActive(m_titleData->isNew);
}

}  // namespace kelm
