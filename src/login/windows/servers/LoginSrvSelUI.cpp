/*
 * Links two lists, so that choosing a group fills the list of its servers, and hands the tapped
 * server to LoginMgr as the current one. Whenever the panel is shown, SetData fills the first list
 * and selects its first group, which leads through m_selIndexRes to SetContentData. Each cell
 * draws the one entry bound to it. The cell of a server that is not open yet runs its own
 * countdown, which has to stop when the cell is hidden or bound anew.
 */
#include "login/windows/servers/LoginSrvSelUI.h"

#include "base/Format.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "login/LoginMgr.h"
#include "ui/framework/parts/SelIndex.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/RoleVocation.h"

namespace kelm {
namespace {

constexpr int kMale = 1;

}  // namespace

COMPONENT(LoginSrvSelUI, Component, FIELDS(listItemContainer, contentItemContainer, backBtn));

void LoginSrvSelUI::OnCreated() {
  backBtn->clicked += {this, &LoginSrvSelUI::backBtn_OnClick};
  listItemContainer->m_selIndexRes += {this, &LoginSrvSelUI::SetContentData};
  contentItemContainer->m_selIndexRes += {this, &LoginSrvSelUI::OnSelectServer};
}

void LoginSrvSelUI::OnShown() { SetData(); }

// Selecting the first group fills the other list.
void LoginSrvSelUI::SetData() { listItemContainer->ShowNewItems(LoginMgr::Inst().LoginAreaLibaray()->mList, 0); }

void LoginSrvSelUI::SetContentData(int, const Any& group) {
  // No server is selected at first, since a selection here already counts as the player's choice
  // and closes the panel.
  contentItemContainer->ShowNewItems(Cast<LoginAreaData>(group)->m_lib->mList, ItemContainer::kNone);
}

void LoginSrvSelUI::OnSelectServer(int, const Any& entry) {
  const Ptr<LoginSrvData> server = As<LoginSrvData>(entry);
  if (!server) return;
  LoginMgr::Inst().SetCurServer(server);
  SetActive(false);
}

void LoginSrvSelUI::backBtn_OnClick() {
  SetActive(false);
  CloseRetn();
}

COMPONENT(LoginSrvListItem, BaseItem, FIELDS(areaNameObj, areaSelNameObj, selObj, unselObj),
          OPTIONAL(areaIndexNameObj));

void LoginSrvListItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const Ptr<LoginAreaData> group = As<LoginAreaData>(data);
  if (!group) return;
  if (areaIndexNameObj) areaIndexNameObj->SetText(group->areaIndexName());
  areaNameObj->SetText(group->areaName);
  areaSelNameObj->SetText(group->areaName);
}

void LoginSrvListItem::SetSelected() {
  ShowLook(true);
  BaseItem::SetSelected();
}

void LoginSrvListItem::SetUnSelected() {
  ShowLook(false);
  BaseItem::SetUnSelected();
}

void LoginSrvListItem::ShowLook(bool selected) {
  selObj->SetActive(selected);
  unselObj->SetActive(!selected);
}

COMPONENT(LoginSrvItem, BaseItem,
          FIELDS(srvNameObj, stateObj, newObj, headObj, lvObj, noramlObj, willopenObj, willAreaNameObj,
                 willOpenTimeObj));

void LoginSrvItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  // The old countdown must end before m_srvData changes: without a server the method returns
  // early, and a later tick would read through null.
  StopCountdown();
  m_srvData = As<LoginSrvData>(data);
  if (!m_srvData) return;

  const bool isOpen = m_srvData->openTime == 0;
  noramlObj->SetActive(isOpen);
  willopenObj->SetActive(!isOpen);
  if (isOpen) {
    ShowOpenServer();
  } else {
    ShowComingServer();
  }
}

// A hidden cell stops counting, and only the next BindData can start it again.
void LoginSrvItem::OnHidden() { StopCountdown(); }

void LoginSrvItem::ShowOpenServer() {
  srvNameObj->SetText(m_srvData->m_srvName);
  // States count from 1 and SelIndex from 0. State 0 would give -1, so it shares entry 0 with
  // state 1.
  stateObj->SetSelIndex(std::max(m_srvData->m_state - 1, 0));
  newObj->SetActive(m_srvData->m_isNew);

  const bool hasCharacter = m_srvData->vocation() > 0;
  headObj->SetActive(hasCharacter);
  if (!hasCharacter) return;
  const auto vocation = static_cast<RoleVocation>(m_srvData->vocation());
  headObj->SetSprite(UIUtility::GetHeadStringByVocation(vocation, m_srvData->sex() == kMale, true));
  lvObj->SetText(ToText(m_srvData->lv()));
}

void LoginSrvItem::ShowComingServer() {
  willAreaNameObj->SetText(m_srvData->m_srvName);
  willOpenTimeObj->SetText("");  // The cell may have counted for another server.
  // The timer is set before the direct call, because TimeShow cancels it if the opening time has
  // already come.
  CallRepeating(1, 1, {this, &LoginSrvItem::TimeShow});
  TimeShow();
}

void LoginSrvItem::TimeShow() {
  const int64_t seconds = int64_t{m_srvData->openTime} - ServerClock::CurTime();
  if (seconds < 1) {
    StopCountdown();
    return;
  }
  // Hours are not cut at a day: 93784 seconds give 26:03:04.
  willOpenTimeObj->SetText(Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void LoginSrvItem::StopCountdown() { CancelCall({this, &LoginSrvItem::TimeShow}); }

}  // namespace kelm
