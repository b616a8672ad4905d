/*
 * Shows one escort row to the player and turns the receive button into a request or an explained
 * refusal. SetData stores the row id, and the click handler shared through the base class uses it
 * to fetch the row again and test its conditions. A failed test swaps this view for the error
 * view, whose return callback brings it back; otherwise the id goes to the server.
 */
#include "features/guild/escort/windows/EscortRecvUI.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guildescort.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/guild/GuildData.h"
#include "features/guild/escort/EscortDlgDefine.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/guild/escort/windows/EscortErrorUI.h"
#include "features/trade/TradeRules.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

constexpr int kOwnRun = 1;
constexpr int kMsgGuildAmount = 100472;

// Hall data that is absent, or has no manager part, counts as no money, so a guild run with a
// price is refused until the data is there.
uint64_t GuildMoney() {
  const auto hall = GuildData::Instance().UnionHallData();
  return hall && hall->has_mgr() ? hall->mgr().money() : 0;
}

}  // namespace

COMPONENT(EscortOwnOneUI, Component,
          FIELDS(descObj, closeBtn, recvBtn, errorUI, cost1Obj, cost2Obj, ownReward1Obj, ownReward2Obj, guildRewardObj,
                 expRewardObj),
          HANDLERS(recvBtn_OnClick, closeBtn_OnClick));
COMPONENT(EscortGuildOneUI, Component, FIELDS(descObj, closeBtn, recvBtn, errorUI, cost1Obj, guildRewardObj),
          HANDLERS(recvBtn_OnClick, closeBtn_OnClick));

void EscortRecvBaseUI::closeBtn_OnClick() {
  GetNode()->SetActive(false);
  if (CloseRtn) CloseRtn();
}

void EscortRecvBaseUI::ErrorRetn() { GetNode()->SetActive(true); }

void EscortRecvBaseUI::recvBtn_OnClick() {
  const auto row = ConfigMgr::GetGuildescortEscortCfg(mConfigID);
  if (!row) return;
  const EscortLibrary& escorts = EscortMgr::Inst().EscortLib();
  int failed = 0;
  if (row->teamConvoy == kOwnRun) {
    // The tests run in order and the first that fails picks the message: with too little gold and
    // no runs left, the player reads only about the gold. A row with tokenId 0 asks for no tokens.
    if (!TradeRules::Holds(PlayerAttr::P_GOLD, row->foregift)) {
      failed = EscortDlgDefine::ESCORT_OWN_ERROR1;
    } else if (row->tokenId > 0 && BagMgr::Inst().GetBagItemCount(row->tokenId, ItemBindType::All) < row->tokenNumber) {
      failed = EscortDlgDefine::ESCORT_OWN_ERROR2;
    } else if (escorts.OwnTimes() >= EscortLibrary::MAXDataTimes) {
      failed = EscortDlgDefine::ESCORT_OWN_ERROR3;
    }
  } else if (GuildMoney() < static_cast<uint64_t>(std::max(row->foregift, 0))) {
    // The price is signed and the guild's money unsigned: without the floor at 0 a negative price
    // would convert to a huge number and the run would be refused.
    failed = EscortDlgDefine::ESCORT_GUILD_ERROR1;
  } else if (escorts.GuildTimes() >= EscortLibrary::MAXGuildTimes) {
    failed = EscortDlgDefine::ESCORT_GUILD_ERROR2;
  }
  if (failed == 0) return EscortMgr::Inst().RequestEscortRecv(mConfigID);
  GetNode()->SetActive(false);
  errorUI->SetData(EscortDlgDefine::Text(failed), {this, &EscortRecvBaseUI::ErrorRetn});
}

void EscortOwnOneUI::SetData(int configid) {
  GetNode()->SetActive(true);
  mConfigID = configid;
  const auto row = ConfigMgr::GetGuildescortEscortCfg(configid);
  if (!row) return;
  descObj->SetText(Utility::changeEnterString(Utility::getContentFromString(
      EscortDlgDefine::Text(EscortDlgDefine::ESCORT_OWN_RECV_DESC), "[00FF00]" + row->convoyName + "[-]")));
  cost1Obj->BindData(CurrencyType::Gold, row->foregift, false);
  cost2Obj->SetText(ToText(row->tokenNumber));
  cost2Obj->GetNode()->SetActive(row->tokenNumber >= 1);
  // Both parts stand at full value here; EscortOwnSubmitUI scales the extra part by the cart's
  // health. Adding in 64 bits keeps two large amounts from overflowing an int.
  ownReward1Obj->BindData(CurrencyType::Gold, int64_t{row->playerCoinBasicValue} + row->playerCoinExtraValue, true);
  ownReward2Obj->SetText(ToText(row->playerContributionBasicValue));
  guildRewardObj->SetText(Utility::getMsgContentFromId(kMsgGuildAmount, row->guildBasicReward));
  const auto level = static_cast<uint32_t>(GameData::playerProperty()->GetAttr(PlayerAttr::P_LEVEL));
  // Worked out for the player's present level, while the hand-in view uses the level kept in the
  // run.
  expRewardObj->SetText(ToText(EscortDlgDefine::ExpReward(row->EXPrewardInfo, level)));
}

void EscortGuildOneUI::SetData(int configid) {
  GetNode()->SetActive(true);
  mConfigID = configid;
  const auto row = ConfigMgr::GetGuildescortEscortCfg(configid);
  if (!row) return;
  descObj->SetText(Utility::changeEnterString(
      Utility::getContentFromString(EscortDlgDefine::Text(EscortDlgDefine::ESCORT_GUILD_DESC3), "")));
  cost1Obj->SetText(Utility::getMsgContentFromId(kMsgGuildAmount, row->foregift));
  guildRewardObj->SetText(Utility::getMsgContentFromId(kMsgGuildAmount, row->guildBasicReward));
}

}  // namespace kelm
