/*
 * Turns link ids into rows and follows a row's link when it is tapped. SetSourceData just stores
 * the rows; they are drawn by BindData, which runs when the panel is shown and must be called
 * again if the sources change while it is open. A tapped row gives OpenLink its CloseRetn, which
 * clears the tip windows away once the link reports that it has closed.
 */
#include "features/equipment/tips/BindItemTipData.h"

#include "config/tables/Link.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/BaseTipsUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace {

// From this many places on, the panel lists them in its larger container.
constexpr int kManySources = 4;
// A link of this kind leaves the main screen as it is.
constexpr int kLinkKeepsScreen = 1;

}  // namespace

COMPONENT(BindItemTipData, Component, FIELDS(m_Container1, m_Container2), OPTIONAL(m_TipUI), HANDLERS(BtnCloseEvent));

bool BindItemTipData::SetSourceData(const List<int>& linkIds) {
  m_Sources.Clear();
  // The item id is the same for each row and is 0 when no tip is attached.
  const int itemId = m_TipUI ? m_TipUI->configID : 0;
  for (const int link : linkIds) {
    if (link == 0) continue;
    const auto source = m_Sources.Add(New<SourceItemData>());
    source->linkID = link;
    source->itemID = itemId;
  }
  return !m_Sources.IsEmpty();
}

void BindItemTipData::OnShown() { BindData(); }

void BindItemTipData::BindData() {
  // Three sources go to m_Container1, four to m_Container2. The count may change between bindings,
  // so the container not in use is switched off, or both lists could be on at once.
  const bool many = m_Sources.Count() >= kManySources;
  const Ref<ItemContainer> shown = many ? m_Container2 : m_Container1;
  (many ? m_Container1 : m_Container2)->SetActive(false);
  shown->SetActive(true);
  shown->ShowNewItems(m_Sources);
}

void BindItemTipData::BtnCloseEvent() { SetActive(false); }

void BindItemTipData::InitView() {}

COMPONENT(SourceItemView, BaseItem, FIELDS(m_Desc, m_Icon), HANDLERS(BtnClickEvent));

void SourceItemView::BindData(const Any& data) {
  BaseItem::BindData(data);
  m_CurParam = As<SourceItemData>(data);
  if (!m_CurParam) return SetBlankItem();
  // A link without a table row still gets its cell, with an empty text and icon name.
  const auto link = ConfigMgr::GetLinkLinkCfg(m_CurParam->linkID);
  m_Desc->SetText(link ? link->desc : "");
  UIUtility::SetItemIcon(m_Icon, link ? link->icon : "");
}

void SourceItemView::BtnClickEvent() {
  if (!m_CurParam) return;
  PlayerAction::Reset(true);
  NpcMultiFunction::OpenLink(m_CurParam->linkID, {this, &SourceItemView::CloseRetn}, m_CurParam->itemID);
}

void SourceItemView::CloseRetn(bool closed) {
  if (!closed) return;
  const int linkId = m_CurParam ? m_CurParam->linkID : 0;
  auto& windows = UIMgr::Inst();
  // Closes one tip window at most: the first in this order that is showing.
  for (const WinID tip : {WinID::ItemTips, WinID::EquiptTips, WinID::StarSoul}) {
    if (windows.GetWinShow(tip)) {
      windows.Close(tip);
      break;
    }
  }
  windows.ExitAllAlertExptMsg(WinID::AlertBegin);
  const auto link = ConfigMgr::GetLinkLinkCfg(linkId);
  // Main is opened again just when it is already showing and the link's row allows it. A link
  // without a row leaves it alone.
  if (link && link->functionType != kLinkKeepsScreen && windows.GetWinShow(WinID::Main)) windows.Open(WinID::Main);
}

}  // namespace kelm
