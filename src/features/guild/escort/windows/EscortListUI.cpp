/*
 * Drives the own and the guild list views, which can share one EscortBtnCtrlUI. Showing a view
 * attaches that list to it and fills the rows; a chosen id comes back through SelRetn, which hides
 * the view and opens the one-row view or the error view. Both of those get oneCloseRetn as their
 * way back to the list. SetData renews the count of runs, not the rows.
 */
#include "features/guild/escort/windows/EscortListUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guildescort.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "features/guild/escort/EscortDlgDefine.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/guild/escort/windows/EscortBtnCtrlUI.h"
#include "features/guild/escort/windows/EscortErrorUI.h"
#include "features/guild/escort/windows/EscortRecvUI.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

// Gives 0 without hall data, so a row that asks for yard level 1 or more then fails its check.
int GuildEscortLevel() {
  const auto hall = GuildData::Instance().UnionHallData();
  return hall && hall->has_mgr() ? hall->mgr().escort_lev() : 0;
}

}  // namespace

COMPONENT(EscortOwnUI, Component, FIELDS(txtObj, ctrlUI, errorUI, escortObj, oneUI));
COMPONENT(EscortGuildUI, Component, FIELDS(txtObj, ctrlUI, errorUI, timesObj, oneUI));

void EscortListUI::OnShown() {
  // The own and the guild view may share one row list.
  if (ctrlUI->GetNode()->Parent() != GetNode()) ctrlUI->GetNode()->SetParent(GetNode());
  // The list's back button hides the list itself, so it has to be switched on again here.
  ctrlUI->GetNode()->SetActive(true);
  // The list holds a single selCallback, so the view shown last receives the choices.
  ctrlUI->selCallback = {this, &EscortListUI::SelRetn};
  ctrlUI->AddBackAction({this, &EscortListUI::closeRetn});
  ctrlUI->SetData(EscortType());
  WhileShown::Of(this).Listen(enumGameEvent::Escort, {this, &EscortListUI::EscortCallback});
}

void EscortListUI::EscortCallback(const Any& change) {
  const auto retn = As<EscortMgr::EscortRetn>(change);
  if (retn && retn->type == EscortMgr::EscortRetnType::Info) SetData();
}

void EscortListUI::closeRetn() {
  // Otherwise a shared list would go on calling this view's closeRetn while the other view is
  // showing.
  ctrlUI->RemoveBackAction({this, &EscortListUI::closeRetn});
  GetNode()->SetActive(false);
}

void EscortListUI::oneCloseRetn() { GetNode()->SetActive(true); }

void EscortListUI::ShowError(const std::string& text) { errorUI->SetData(text, {this, &EscortListUI::oneCloseRetn}); }

void EscortOwnUI::SetData() {
  if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
  const EscortLibrary& escorts = EscortMgr::Inst().EscortLib();
  txtObj->SetText(EscortDlgDefine::Text(EscortDlgDefine::ESCORT_OWN_DESC));
  escortObj->SetText(Format("{0}/{1}", escorts.OwnTimes(), EscortLibrary::MAXDataTimes));
}

// The checks run in order, and the first that fails picks the text. With a maximum of 3, a count
// of 2 passes and a count of 3 stops here. The list has already left out rows above the yard's or
// the player's level, so those two checks matter when a value has changed since it was filled.
void EscortOwnUI::SelRetn(int id) {
  GetNode()->SetActive(false);
  const auto row = ConfigMgr::GetGuildescortEscortCfg(id);
  if (EscortMgr::Inst().EscortLib().OwnTimes() >= EscortLibrary::MAXDataTimes) {
    return ShowError(EscortDlgDefine::Text(EscortDlgDefine::ESCORT_OWN_ERROR3));
  }
  if (!row) return;
  if (GuildEscortLevel() < row->escortLevelLimit) {
    return ShowError(EscortDlgDefine::Text(EscortDlgDefine::ESCORT_OWN_ERROR4, row->escortLevelLimit));
  }
  if (static_cast<int64_t>(GameData::playerProperty()->GetAttr(PlayerAttr::P_LEVEL)) < row->playerLevelLimit) {
    return ShowError(EscortDlgDefine::Text(EscortDlgDefine::ESCORT_OWN_ERROR5, row->playerLevelLimit));
  }
  oneUI->CloseRtn = {this, &EscortListUI::oneCloseRetn};
  oneUI->SetData(id);
}

// This text stays the same, so it is set once; SetData renews the count alone.
void EscortGuildUI::OnCreated() { txtObj->SetText(EscortDlgDefine::Text(EscortDlgDefine::ESCORT_GUILD_DESC3)); }

void EscortGuildUI::SetData() {
  if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
  timesObj->SetText(Format("{0}/{1}", EscortMgr::Inst().EscortLib().GuildTimes(), EscortLibrary::MAXGuildTimes));
}

void EscortGuildUI::SelRetn(int id) {
  GetNode()->SetActive(false);
  if (EscortMgr::Inst().EscortLib().GuildTimes() >= EscortLibrary::MAXGuildTimes) {
    return ShowError(EscortDlgDefine::Text(EscortDlgDefine::ESCORT_GUILD_ERROR2));
  }
  const auto row = ConfigMgr::GetGuildescortEscortCfg(id);
  if (!row) return;
  // A yard of level 2 opens a row whose limit is 2; a limit of 3 leads to the error text, which is
  // given the 3.
  if (GuildEscortLevel() >= row->escortLevelLimit) {
    oneUI->CloseRtn = {this, &EscortListUI::oneCloseRetn};
    return oneUI->SetData(id);
  }
  ShowError(EscortDlgDefine::Text(EscortDlgDefine::ESCORT_GUILD_ERROR4, row->escortLevelLimit));
}

}  // namespace kelm
