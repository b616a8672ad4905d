/*
 * Offers the choice between an own run and a guild run and hands over to the list view of the
 * chosen kind. Both click handlers work alike: they register backRetn on the list's control bar,
 * fill the list and only then hide this node, so the way back is in place before this view
 * disappears.
 */
#include "features/guild/escort/windows/EscortPresidentUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/escort/EscortDlgDefine.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/guild/escort/windows/EscortBtnCtrlUI.h"
#include "features/guild/escort/windows/EscortListUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EscortPresidentUI, Component, FIELDS(txtObj, guildBtn, ownBtn, ownUI, guildUI),
          HANDLERS(ownBtn_OnClick, guildBtn_OnClick));

void EscortPresidentUI::OnCreated() { txtObj->SetText(EscortDlgDefine::Text(EscortDlgDefine::ESCORT_GUILD_DESC2)); }

void EscortPresidentUI::OnShown() {
  // Each button follows its own time check, so one, both or neither may show.
  guildBtn->SetActive(EscortMgr::Inst().IsGuildEscortInTime());
  ownBtn->SetActive(EscortMgr::Inst().IsOwnEscortInTime());
}

void EscortPresidentUI::SetData() { GetNode()->SetActive(true); }

void EscortPresidentUI::backRetn() { GetNode()->SetActive(true); }

void EscortPresidentUI::ownBtn_OnClick() {
  ownUI->ctrlUI->AddBackAction({this, &EscortPresidentUI::backRetn});
  ownUI->SetData();
  GetNode()->SetActive(false);
}

void EscortPresidentUI::guildBtn_OnClick() {
  guildUI->ctrlUI->AddBackAction({this, &EscortPresidentUI::backRetn});
  guildUI->SetData();
  GetNode()->SetActive(false);
}

}  // namespace kelm
