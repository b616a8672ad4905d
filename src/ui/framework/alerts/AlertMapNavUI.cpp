/*
 * Fills a travel panel from a navigation parameter and carries out the choice between flying and
 * walking. Show must come first, since the buttons read the parameter that it keeps. Flying raises
 * GlobalStatic::IsFlight, and while the flag is up the panel swaps its contents and Close refuses
 * to hide it. After the wait a routine closes the alert window, lowers the flag and teleports;
 * walking hands a route to MapFindCross at once.
 */
#include "ui/framework/alerts/AlertMapNavUI.h"

#include "config/lookups/Texts.h"
#include "core/GlobalStatic.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/alerts/AlertMapNav.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/utility/Formats.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

COMPONENT(AlertMapNavUI, Component, FIELDS(m_FlyHideObj, m_FlightTxtObj, m_NameTxt, m_CoastTxt, waitTime),
          HANDLERS(BtnSureEvent, BtnCancelEvent, AutoFindWay, Close));

constexpr int kMsgDestination = 100207;
constexpr int kMsgFlightCost = 100208;
constexpr int kFlightCost = 1000;
constexpr float kIndicatorInterval = 0.1f;

void AlertMapNavUI::Show(const Ptr<AlertMapNavParam>& navData) {
  m_NavData = navData;
  SetActive(true);
  ShowTexts();
}

void AlertMapNavUI::Close() {
  if (!GlobalStatic::IsFlight) SetActive(false);
}

void AlertMapNavUI::OnShown() {
  // The panel may become visible before Show has given it a parameter, and ShowTexts would then
  // read through null.
  if (m_NavData) ShowTexts();
}

void AlertMapNavUI::ShowTexts() {
  const std::string cost = Utility::getCoinRichText(kFlightCost, CurrencyType::Gold);
  m_NameTxt->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgDestination, m_NavData->mapName)));
  m_CoastTxt->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgFlightCost, cost)));
  HandlerFlight();
}

void AlertMapNavUI::BtnSureEvent() {
  m_NavData->callback(AlertReturnType::OK);
  GlobalStatic::IsFlight = true;
  // IsFlight is shared and tells nobody when it changes, so the panel looks at it ten times a
  // second for as long as it is shown.
  WhileShown::Of(this).Repeat(0, kIndicatorInterval, {this, &AlertMapNavUI::HandlerFlight});
  StartRoutine(DoFlight(waitTime));
}

void AlertMapNavUI::BtnCancelEvent() { UIMgr::Inst().Close(WinID::Alert); }

void AlertMapNavUI::AutoFindWay() {
  UIMgr::Inst().Close(WinID::MapUI);
  MapFindCross& route = MapFindCross::Inst();
  // A monster or NPC is sought by its id; any other kind of target goes by scene and point, where
  // targetId plays no part.
  if (m_NavData->crossType == enumMapFindCrossType::Monster) {
    route.StartMonster(m_NavData->targetId, enumMapFindCrossType::Monster, 0, 0);
  } else if (m_NavData->crossType == enumMapFindCrossType::NPC) {
    route.StartNpc(m_NavData->targetId, 0, 0);
  } else {
    route.Start(m_NavData->sceneId, m_NavData->mapPoint, enumMapFindCrossType::MapPoint, 0, 0, false,
                enumCallModule::None, 0);
  }
  UIMgr::Inst().Close(WinID::Alert);
}

void AlertMapNavUI::HandlerFlight() {
  m_FlyHideObj->SetActive(!GlobalStatic::IsFlight);
  m_FlightTxtObj->SetActive(GlobalStatic::IsFlight);
}

Routine AlertMapNavUI::DoFlight(float seconds) {
  co_await WaitSeconds(seconds);
  UIMgr::Inst().Close(WinID::Alert);
  // Testing and clearing together means that a second routine, started by another press, finds the
  // flag down and does not teleport again.
  if (std::exchange(GlobalStatic::IsFlight, false)) AlertMapNav::TeleportTo(m_NavData->sceneId);
}

}  // namespace kelm
