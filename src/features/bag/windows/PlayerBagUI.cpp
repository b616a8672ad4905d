/*
 * Hosts the shared bag list in a panel of its own, keeping one BagShowParam for every opening.
 * InitData fills it in and has the list opened a little later; Reshow hands the same param to the
 * list again, so InitData has to come first.
 */
#include "features/bag/windows/PlayerBagUI.h"

#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagShowParam.h"
#include "features/bag/windows/PlayerDetailsInfoUI.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(PlayerBagUI, Component, FIELDS(bagPos), OPTIONAL(m_detail));

PlayerBagUI::PlayerBagUI() : param(New<BagShowParam>()) {}

void PlayerBagUI::InitData(int tabIndex, BagShowType type) {
  param->type = type;
  param->tranParent = bagPos;
  param->tabIndex = tabIndex;
  param->viewLength = bagview;
  // The panel around it is laid out first.
  GameTimer::Inst().AddCallBack({this, &PlayerBagUI::OpenList}, 1);
  if (m_detail) m_detail->InitData(GameData::playerProperty(), true, true);
}

void PlayerBagUI::OpenList() { UIMgr::Inst().Open(WinID::BagShow, param); }

void PlayerBagUI::Reshow() {
  // Without a list window, for instance before the delayed OpenList has run, this does nothing.
  if (const Ref<IWin> list = UIMgr::Inst().GetWin<IWin>(WinID::BagShow)) list->Open(param);
}

void PlayerBagUI::SetEnabled(bool enabled) { SetActive(enabled); }

}  // namespace kelm
