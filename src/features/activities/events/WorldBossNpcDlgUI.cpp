/*
 * Switches between the NPC's normal strip and a message about missing tokens. Showing the strip
 * fills both texts in advance, so a click on the exchange only has to check the bag and then
 * either send the request or swap the two objects.
 */
#include "features/activities/events/WorldBossNpcDlgUI.h"

#include "config/ConfigMgr.h"
#include "config/tables/Exchange.h"
#include "config/tables/Npc.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "features/bag/BagMgr.h"
#include "features/trade/UIMallMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(WorldBossNpcDlgUI, NpcLoaderbase, FIELDS(msgObj, contentObj, normalObj), HANDLERS(exchangeBtn_OnClick));

void WorldBossNpcDlgUI::OnShown() { ShowContent(); }

void WorldBossNpcDlgUI::ShowContent() {
  normalObj->SetActive(true);
  msgObj->SetActive(false);
  const auto npc = ConfigMgr::GetNpcNpcCfg(ActivityMgr::Inst().WorldBossNpc());
  if (!npc) return;
  contentObj->SetText(npc->chatDialog.GetOr(0));
  msgObj->SetText(npc->chatDialog.GetOr(1));
}

bool WorldBossNpcDlgUI::IsExchangeFull() const {
  const auto exchange = ConfigMgr::GetExchangeExchangeCfg(kExchange);
  // A missing row or an empty plan counts as full, so the click goes on to RequestExchange instead
  // of showing the message.
  if (!exchange || exchange->plan.IsEmpty()) return true;
  // The price is taken from the plan's first entry alone.
  const auto price = ConfigMgr::GetExchangeEquivalentCfg(exchange->plan[0].Id);
  if (!price) return true;
  const BagMgr& bag = BagMgr::Inst();
  for (const auto& token : price->item) {
    // Entries without a positive Id ask for nothing and are passed over.
    if (token.Id > 0 && bag.GetBagItemCount(token.Id, ItemBindType::All) < token.Num) return false;
  }
  return true;
}

void WorldBossNpcDlgUI::exchangeBtn_OnClick() {
  if (IsExchangeFull()) return UIMallMgr::Inst().RequestExchange(kExchange, 1);
  msgObj->SetActive(true);
  normalObj->SetActive(false);
}

}  // namespace kelm
