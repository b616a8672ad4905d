/*
 * Builds the title list by copying the type headers and inserting the open type's titles after its
 * header, and redraws the side panels along with it. Showing the page resets the selection and
 * asks the server for the titles; TitleMgr's UpdateUI and the title event then lead to
 * UpdateTitlesData, which redraws through ShowTitle and Rows. selectTypeId, selectTitleId and
 * lookNewType carry the choice between calls, so a new choice must be stored before ShowTitle
 * runs.
 */
#include "features/emblems/glory/titles/TitleUIMgr.h"

#include "config/tables/Title.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/emblems/TitleMgr.h"
#include "features/emblems/glory/titles/TitleAttributeUI.h"
#include "features/emblems/glory/titles/TitleListUIItem.h"
#include "features/emblems/glory/titles/TitleRightPanelUI.h"
#include "features/emblems/glory/titles/TitleSetPanelUI.h"
#include "protocol/Attributes.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(TitleUIMgr, Component, FIELDS(m_listItemContainer, m_rightPanel, m_setPanel, m_attributePanel));

// Both titles need configData. The headers made in UpdateTitlesData are given none there, so they
// must stay out of the sort. The result is 0 only when the ids are equal too.
int TitleUIMgr::Title_compare::Compare(const Ptr<TitleItemData>& x, const Ptr<TitleItemData>& y) const {
  if (x->hasGot != y->hasGot) return x->hasGot ? -1 : 1;
  const auto& a = *x->configData;
  const auto& b = *y->configData;
  if (a.quality != b.quality) return a.quality > b.quality ? -1 : 1;
  if (a.specialTitle != b.specialTitle) return a.specialTitle > b.specialTitle ? -1 : 1;
  return x->id < y->id ? -1 : (x->id > y->id ? 1 : 0);
}

void TitleUIMgr::OnCreated() {
  Component::OnCreated();
  // Bound from creation to destruction, not just while shown, so UpdateTitlesData can also run for
  // a hidden page. OnDestroyed has to remove the same pair.
  TitleMgr::Inst().UpdateUI += {this, &TitleUIMgr::UpdateTitlesData};
}

void TitleUIMgr::OnDestroyed() {
  TitleMgr::Inst().UpdateUI -= {this, &TitleUIMgr::UpdateTitlesData};
  Component::OnDestroyed();
}

void TitleUIMgr::OnShown() {
  Component::OnShown();
  InitData();
}

void TitleUIMgr::InitData() {
  GetNode()->SetActive(true);
  lookNewType = true;
  selectTypeId = 0;
  TitleMgr::Inst().GetListFromServer();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Title_Event, {this, &TitleUIMgr::UpdateNew});
}

void TitleUIMgr::OnHidden() {
  Component::OnHidden();
  TitleMgr::Inst().hasSendMsg = false;
  if (m_rightPanel) m_rightPanel->CloseTimer();
}

void TitleUIMgr::UpdateNew(const Any& param) {
  const auto change = As<TitleMgr::UIevent_titleParam>(param);
  // A missing parameter, or one of another type, still refreshes; a title event is skipped when
  // its neewRefreshList is false.
  if (change && !change->neewRefreshList) return;
  UpdateTitlesData();
}

void TitleUIMgr::UpdateTitlesData() {
  TitleMgr& titles = TitleMgr::Inst();
  if (titles.hasBackToLogin) {
    titles.hasBackToLogin = false;
    selectTypeId = 0;
    lookNewType = true;
  }
  if (titleTypes.IsEmpty()) {
    for (const auto& row : ConfigMgr::Inst().TitleType.configs()) {
      const auto header = New<TitleItemData>();
      header->mode = 0;
      header->typeId = row->type;
      header->titleTypeName = row->stringa;
      titleTypes.Add(header);
    }
  }
  ShowTitle();
  m_setPanel->ShowUI();
  m_attributePanel->initUIdata();
}

// More than a query: it marks the shared title objects as shown or worn, and may move
// selectTitleId.
List<Ptr<TitleItemData>> TitleUIMgr::Rows() {
  List<Ptr<TitleItemData>> rows = titleTypes;
  if (selectTypeId == -1) return rows;
  DataDict<TitleItemData>* dict = TitleMgr::Inst().GetDic(selectTypeId);
  if (!dict || dict->count() == 0) return rows;
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  const int shown = me ? static_cast<int>(me->GetAttr(PlayerAttr::P_USE_TITLE)) : 0;
  const int worn = me ? static_cast<int>(me->GetAttr(PlayerAttr::P_ADDATTR_TITLE)) : 0;
  List<int> ownedClasses;
  List<Ptr<TitleItemData>> kept;
  const List<Ptr<TitleItemData>>& all = dict->GetData().list();
  for (int i = all.Count() - 1; i >= 0; --i) {
    const Ptr<TitleItemData>& title = all[i];
    const int specialClass = title->configData->specialClass;
    if (specialClass != 0 && !title->hasGot) continue;
    // Class 0 never enters ownedClasses, so titles whose specialTitle is 0 survive the removal
    // below. Owning a title of specialClass 3 removes those whose specialTitle is 3.
    if (specialClass != 0 && title->hasGot && !ownedClasses.Contains(specialClass)) ownedClasses.Add(specialClass);
    title->SetShowState(title->id == shown);
    title->SetUseState(title->id == worn);
    kept.Add(title);
  }
  // An owned title of a special class stands in for the ordinary titles of that class.
  kept.RemoveIf(
      [&](const Ptr<TitleItemData>& title) { return ownedClasses.Contains(title->configData->specialTitle); });
  kept.Sort(t_compare);
  // selectTypeId is both the dictionary key and the header's position: with 2 open, the titles
  // start at row 3.
  const int at = std::min(selectTypeId + 1, rows.Count());
  for (int i = 0; i < kept.Count(); ++i) rows.Insert(at + i, kept[i]);
  if (lookNewType) {
    // After a change of type the chosen title is kept if it is still listed; otherwise the first
    // row is chosen, or -1 when none is left.
    const bool stays = kept.Exists([&](const Ptr<TitleItemData>& title) { return title->id == selectTitleId; });
    if (!stays) selectTitleId = kept.IsEmpty() ? -1 : kept[0]->id;
  }
  return rows;
}

void TitleUIMgr::ShowTitle() {
  // Rows returns early for an empty type, before it reaches the selection, so the selection is
  // cleared here.
  if (lookNewType && selectTypeId != -1) {
    DataDict<TitleItemData>* dict = TitleMgr::Inst().GetDic(selectTypeId);
    if (!dict || dict->count() == 0) selectTitleId = -1;
  }
  const List<Ptr<TitleItemData>> rows = Rows();
  if (selectTypeId != -1) m_listItemContainer->selIndex = 0;
  titleUIItems.Clear();
  m_listItemContainer->BindData(rows);
  m_listItemContainer->Show();
  // Cleared last because Rows reads it; later refreshes then leave the chosen title alone.
  lookNewType = false;
}

void TitleUIMgr::SetRightPanel(const Ptr<TitleItemData>& title) {
  if (title) m_rightPanel->Show(title);
}

void TitleUIMgr::ShowSetTitlePanel(bool setPanel) {
  m_setPanel->GetNode()->SetActive(setPanel);
  if (setPanel) m_setPanel->ShowUI();
  m_rightPanel->GetNode()->SetActive(!setPanel);
}

void TitleUIMgr::SetEnabled(bool enabled) { GetNode()->SetActive(enabled); }

void TitleUIMgr::ResetSendState() { TitleMgr::Inst().hasSendMsg = false; }

void TitleUIMgr::RedObjectCheck() {
  for (const Ref<TitleListUIItem>& cell : titleUIItems) {
    if (cell) cell->RedObjectCheck();
  }
}

}  // namespace kelm
