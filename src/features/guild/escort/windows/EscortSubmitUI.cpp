/*
 * Fills the two hand-in views and sends the submit request. Both take the current run from the
 * escort library in SetData, and HandIn looks it up again at the click. The own view also needs
 * the cart in the scene, since its rewards follow the cart's remaining health; the guild view
 * shows a fixed amount from the run's row.
 */
#include "features/guild/escort/windows/EscortSubmitUI.h"

#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guildescort.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/escort/EscortDlgDefine.h"
#include "features/guild/escort/EscortMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

constexpr int kMsgGuildAmount = 100472;

void HandIn() {
  // The run may be gone by the time of the click; then nothing is sent.
  if (EscortMgr::Inst().EscortLib().oneItem()) EscortMgr::Inst().RequestEscortSubmit();
}

}  // namespace

COMPONENT(EscortOwnSubmitUI, Component,
          FIELDS(txtObj, recvBtn, hpObj, ownReward1Obj, ownReward2Obj, guildRewardObj, expRewardObj),
          HANDLERS(recvBtn_OnClick));
COMPONENT(EscortGuildSubmitUI, Component, FIELDS(txtObj, recvBtn, rewardObj), HANDLERS(recvBtn_OnClick));

void EscortOwnSubmitUI::SetData() {
  GetNode()->SetActive(true);
  const Ptr<EscortItem> run = EscortMgr::Inst().EscortLib().oneItem();
  if (!run) return txtObj->SetText("");
  const Ref<Actor> cart = ActorMgr::Inst().FindActor(run->uid, false);
  const auto row = run->config();
  if (!cart || !row) return;
  const uint64_t h = cart->GetProperty()->GetAttr(MonsterAttr::M_HP);
  const uint64_t m = cart->GetProperty()->GetAttr(MonsterAttr::M_MAX_HP);
  // A maximum of 0 would make the percentage below divide by zero.
  if (m == 0) return;
  txtObj->SetText(
      EscortDlgDefine::Text(h >= m ? EscortDlgDefine::ESCORT_GUILD_SUBMIT1 : EscortDlgDefine::ESCORT_GUILD_SUBMIT2));
  // Whole numbers: in single precision 600 of 1000 would round up to 61.
  const auto percent = static_cast<int>((h * 100 + m - 1) / m);
  // The percentage is rounded up: 601 of 1000 gives (60100 + 999) / 1000 = 61. A cart with a
  // single point left still shows 1%, so 0% means no health at all.
  hpObj->SetText(ToText(percent) + "%");
  // The shares of the rewards in whole numbers too: in single precision 60% of 50 would round up to 31.
  const auto scaled = [percent](int value) { return static_cast<int>((int64_t{percent} * value + 99) / 100); };
  // Only the extra coins shrink with the health. At 60%, with 200 basic and 50 extra, the view
  // shows 200 + (3000 + 99) / 100 = 230.
  ownReward1Obj->BindData(CurrencyType::Gold, int64_t{row->playerCoinBasicValue} + scaled(row->playerCoinExtraValue),
                          true);
  ownReward2Obj->SetText(ToText(scaled(row->playerContributionBasicValue)));
  guildRewardObj->SetText(Utility::getMsgContentFromId(kMsgGuildAmount, scaled(row->guildBasicReward)));
  // The level comes from the run, so the figure does not follow the player's current level.
  expRewardObj->SetText(ToText(EscortDlgDefine::ExpReward(row->EXPrewardInfo, run->recvlevel)));
}

void EscortOwnSubmitUI::recvBtn_OnClick() { HandIn(); }

void EscortGuildSubmitUI::OnCreated() { txtObj->SetText(EscortDlgDefine::Text(EscortDlgDefine::ESCORT_GUILD_SUBMIT3)); }

void EscortGuildSubmitUI::SetData() {
  GetNode()->SetActive(true);
  const Ptr<EscortItem> run = EscortMgr::Inst().EscortLib().oneItem();
  if (!run) return;
  if (const auto row = run->config()) {
    rewardObj->SetText(Utility::getMsgContentFromId(kMsgGuildAmount, row->guildBasicReward));
  }
}

void EscortGuildSubmitUI::recvBtn_OnClick() { HandIn(); }

}  // namespace kelm
