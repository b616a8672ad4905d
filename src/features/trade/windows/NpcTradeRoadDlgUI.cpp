/*
 * Drives the trade road's strip in the NPC window as three layers, of which one is shown at a
 * time. UpdateShow starts at the greeting, ShowTradeRoad moves on to the actions, and the
 * UITradeRoad event fills and shows the business kinds. TradeRoadMgr holds the state of the road:
 * the strip asks it what is allowed at the moment and hands it each request.
 */
#include "features/trade/windows/NpcTradeRoadDlgUI.h"

#include "config/tables/Guild.h"
#include "config/tables/Npc.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagMgr.h"
#include "features/trade/TradeRoadMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgAlreadyCarrying = 100829;
constexpr int kMsgBagFull = 100753;
constexpr int kMsgNoGoods = 100826;
constexpr int kMsgFundNotFull = 100827;

}  // namespace

COMPONENT(TradeRoadTypeItemUI, Component, OPTIONAL(itemName), HANDLERS(BtnClicked));
COMPONENT(NpcTradeRoadDlgUI, NpcLoaderbase,
          FIELDS(layer1, layer2, layer3, txt, recieve, submit, gold, diamond, table, Btns),
          HANDLERS(ShowTradeRoad, GetTradeRoadTask, SubmitTradeRoadTask, TradeRoadExchangeByGold,
                   TradeRoadExchangeByDiamond, OpenGuildShop));

void TradeRoadTypeItemUI::BindData(int businessId) {
  // Kept even when the template has no label, because BtnClicked sends this id.
  param = businessId;
  if (!itemName) return;
  const auto business = ConfigMgr::GetGuildRunbusinessCfg(businessId);
  itemName->SetText(business ? business->tradeName : std::string());
}

void TradeRoadTypeItemUI::BtnClicked() {
  // VerifyGet is true while the player carries no business, so a second one is refused here before
  // any request.
  if (!TradeRoadMgr::Inst().VerifyGet()) return AlertMgr::Inst().ShowMsg(kMsgAlreadyCarrying);
  TradeRoadMgr::Inst().ReceiveTradeRoadRequest(param);
}

void NpcTradeRoadDlgUI::OnShown() {
  // All buttons start hidden, and RefreshBtn turns on those that receive a business kind.
  for (const auto& button : Btns) button->GetNode()->SetActive(false);
  WhileShown::Of(this).Listen(enumGameEvent::UITradeRoad, {this, &NpcTradeRoadDlgUI::RefreshBtn});
}

void NpcTradeRoadDlgUI::UpdateShow(int npcId) {
  if (npcId != TradeRoadMgr::Inst().GetTaskNpcID()) {
    GetNode()->SetActive(false);
    return;
  }
  GetNode()->SetActive(true);
  // Returns to the greeting each time, whichever layer was open before.
  layer1->SetActive(true);
  layer2->SetActive(false);
  layer3->SetActive(false);
  const auto npc = ConfigMgr::GetNpcNpcCfg(npcId);
  txt->SetText(npc && !npc->chatDialog.IsEmpty() ? npc->chatDialog[0] : std::string());
}

void NpcTradeRoadDlgUI::ShowTradeRoad() {
  layer1->SetActive(false);
  const bool holdsNothing = TradeRoadMgr::Inst().VerifyGet();
  const bool full = TradeRoadMgr::Inst().VerifySubmit();
  recieve->SetActive(holdsNothing);
  submit->SetActive(full);
  // The buttons follow the state: receive when nothing is carried, submit when the fund is full,
  // and gold and diamond only for a business that is carried with its fund still short.
  gold->SetActive(!holdsNothing && !full);
  diamond->SetActive(!holdsNothing && !full);
  layer2->SetActive(true);
  // Runs after the buttons are switched and layer2 is on, so the table is arranged for the final
  // set of buttons.
  table->repositionNow();
  layer3->SetActive(false);
}

void NpcTradeRoadDlgUI::GetTradeRoadTask() {
  // Room for the item is checked before the kinds are requested, so a full bag stops the player
  // ahead of the choice.
  if (BagMgr::Inst().IsFullInBag(itemId, 1)) return AlertMgr::Inst().ShowMsg(kMsgBagFull);
  TradeRoadMgr::Inst().RequestAllTips();
}

void NpcTradeRoadDlgUI::SubmitTradeRoadTask() {
  TradeRoadMgr& road = TradeRoadMgr::Inst();
  if (road.VerifySubmit()) return road.SubmitTradeRoadRequest();
  // The message tells the two refusals apart: nothing carried at all, or a business whose fund is
  // not yet full.
  AlertMgr::Inst().ShowMsg(road.VerifyGet() ? kMsgNoGoods : kMsgFundNotFull);
}

// Both currencies take the same path through the manager; the first argument is true for gold and
// false for diamonds.
void NpcTradeRoadDlgUI::TradeRoadExchangeByGold() { TradeRoadMgr::Inst().FillFundAndSubmit(true, kGoldRadio); }

void NpcTradeRoadDlgUI::TradeRoadExchangeByDiamond() { TradeRoadMgr::Inst().FillFundAndSubmit(false, kDiamondRadio); }

void NpcTradeRoadDlgUI::OpenGuildShop() { TradeRoadMgr::Inst().OpenGuildShop(); }

void NpcTradeRoadDlgUI::RefreshBtn(const Any&) {
  // The template's buttons bound the list: ids beyond them are not shown.
  const List<int>& kinds = TradeRoadMgr::Inst().TradeType();
  // The shorter list decides. Five kinds with three buttons bind the first three; two kinds with
  // three buttons leave the third untouched.
  for (int i = 0; i < kinds.Count() && i < Btns.Count(); ++i) {
    Btns[i]->BindData(kinds[i]);
    Btns[i]->GetNode()->SetActive(true);
  }
  layer3->SetActive(true);
  layer2->SetActive(false);
  layer1->SetActive(false);
}

}  // namespace kelm
