/*
 * Fills a list of buttons with the escort rows open to the player and hands a choice on as a row
 * id. A click travels from the item through its container's m_selIndexRes to itemSelRes, which
 * calls selCallback. The back button hides the list, then runs the callbacks registered by the
 * views that use it.
 */
#include "features/guild/escort/windows/EscortBtnCtrlUI.h"

#include "config/ConfigMgr.h"
#include "config/tables/Guildescort.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/camp/CampMgr.h"
#include "features/guild/GuildData.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"

namespace kelm {

COMPONENT(EscortBtnItemUI, BaseItem, FIELDS(btn, txtObj), HANDLERS(btn_OnClick));
COMPONENT(EscortBtnCtrlUI, Component, FIELDS(bgBtn, ctrlItemContainer), OPTIONAL(tableObj), HANDLERS(bgBtn_OnClick));

void EscortBtnItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto row = As<GuildescortEscortConfig>(data);
  txtObj->SetText(row ? row->convoyName : std::string());
}

void EscortBtnItemUI::btn_OnClick() {
  if (const Ref<ItemContainer> container = m_Container) container->m_selIndexRes(m_Index, m_Data);
}

void EscortBtnCtrlUI::OnCreated() { ctrlItemContainer->m_selIndexRes += {this, &EscortBtnCtrlUI::itemSelRes}; }

void EscortBtnCtrlUI::SetData(int escortType) {
  const auto membership = GuildData::Instance().UnionSyncData();
  const int duty = membership ? membership->union_duty() : 0;
  // Players of other duties are sent straight to the own list by EscortDlgUI, so they have no view
  // to go back to.
  bgBtn->SetActive(duty == 1 || duty == 2);

  const auto hall = GuildData::Instance().UnionHallData();
  const int yard = hall && hall->has_mgr() ? hall->mgr().escort_lev() : 0;
  const int camp = CampMgr::Inst().CampConfigID();
  const int64_t level = GameData::playerProperty()->GetAttr(PlayerAttr::P_LEVEL);
  list.Clear();
  for (const auto& row : ConfigMgr::Inst().GuildescortEscort.configs()) {
    if (row->teamConvoy != escortType) continue;
    // A campId of 0 suits every camp.
    if (row->campId != 0 && row->campId != camp) continue;
    // With a yard of level 2, a row whose limit is 2 stays and one with 3 is left out; without
    // hall data the yard counts as 0.
    if (level < row->playerLevelLimit || yard < row->escortLevelLimit) continue;
    list.Add(row);
  }
  List<Any> cells;
  for (const auto& row : list) cells.Add(Any(row));
  ctrlItemContainer->GetNode()->SetActive(true);
  ctrlItemContainer->ShowNewItems(cells);
  if (tableObj) tableObj->repositionNow();
}

void EscortBtnCtrlUI::bgBtn_OnClick() {
  GetNode()->SetActive(false);
  // Runs over a copy, because EscortListUI::closeRetn removes itself from retnCallback while it is
  // being called.
  for (const auto& action : List<Delegate<void()>>(retnCallback)) action();
}

void EscortBtnCtrlUI::itemSelRes(int, const Any& data) {
  const auto row = As<GuildescortEscortConfig>(data);
  if (row && selCallback) selCallback(row->convoyId);
}

void EscortBtnCtrlUI::AddBackAction(const Delegate<void()>& action) {
  // A list view registers whenever it is shown but deregisters in closeRetn alone, so choosing a
  // row and coming back would otherwise leave two copies.
  RemoveBackAction(action);
  retnCallback.Add(action);
}

void EscortBtnCtrlUI::RemoveBackAction(const Delegate<void()>& action) { retnCallback.Remove(action); }

}  // namespace kelm
