/*
 * Shows the marriage conditions and, on confirmation, sends the application to the partner.
 * Opening, reshowing and a refused confirmation all redraw the list from MarryMgr, which judges
 * the conditions anew at each call. Confirm therefore relies on a fresh verdict, not on what the
 * list last showed.
 */
#include "features/social/marry/MarryMsgUI.h"

#include "config/lookups/ConfigMgrEx.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/social/marry/MarryItemData.h"
#include "features/social/marry/MarryMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kConstMarryCost = 130100254;
constexpr int kMsgConditionsUnmet = 101032;

}  // namespace

COMPONENT(MarryMsgUI, IWin, FIELDS(container, okButton), HANDLERS(Confirm, Cancel));

void MarryMsgUI::Open(const Ptr<IWinParam>& param) {
  NpcLogic::Inst().SetUI(false, WinID::NPC, false);
  IWin::Open(param);
  ShowConditions();
}

void MarryMsgUI::ReShow() {
  IWin::ReShow();
  ShowConditions();
}

void MarryMsgUI::ShowConditions() { container->ShowNewItems(MarryMgr::Inst().GetMarryInfo()); }

void MarryMsgUI::Confirm() {
  auto& marry = MarryMgr::Inst();
  const auto& conditions = marry.GetMarryInfo();
  // A condition that cannot be judged (2) blocks the application just like an unmet one (0); only
  // 1 passes.
  const bool allMet =
      !conditions.Exists([](const Ptr<MarryItemData>& item) { return item->showtrue != MarryItemData::kMet; });
  const uint64_t partner = MarryMgr::PartnerId();
  if (!allMet || partner == 0) {
    AlertMgr::Inst().ShowMsg(kMsgConditionsUnmet);
    ShowConditions();
    return;
  }
  const int cost = ConfigMgrEx::GetConstant(kConstMarryCost);
  // Without the item in the bag the mall opens at it and no request goes out; the window is not
  // closed here.
  if (!BagMgr::Inst().GetBagItemFromID(cost, ItemBindType::All)) {
    UIMallMgr::Inst().ChangeToMallByItemID(cost);
    return;
  }
  marry.requestTime = GameData::Inst().CurTime();
  marry.RequestApply(partner);
  UIMgr::Inst().Close(WinID::MarryMsg);
}

void MarryMsgUI::Cancel() { UIMgr::Inst().Close(WinID::MarryMsg); }

}  // namespace kelm
