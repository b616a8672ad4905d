/*
 * Fills one line of the candidate list and sends the player's vote for the candidate on it.
 * BindData keeps the bound candidate, and VoteButton takes the actor id from there, so a line that
 * is bound anew votes for the candidate it now shows. The level is tested here before the request
 * goes to CampMgr.
 */
#include "features/camp/politics/CampVoteItemUI.h"

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/camp/CampMgr.h"
#include "features/camp/CampVoteItem.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kVoteCost = 130100189;
constexpr int kVoteLevel = 130100220;
constexpr int kMsgPromise = 100377;
constexpr int kMsgVoteLevel = 100864;

}  // namespace

COMPONENT(CampVoteItemUI, BaseItem, FIELDS(head, level, name, content, desc, tickets, voteButton, hasVote, consume),
          HANDLERS(VoteButton));

void CampVoteItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  // With data of another type the candidate becomes null: the labels keep their old contents and
  // VoteButton sends nothing.
  candidate = As<CampVoteItem>(data);
  if (candidate) {
    UIUtility::SetCommonIcon(head, UIUtility::GetHeadStringByVocation(candidate->vocation, candidate->isMale, true));
    level->SetText(ToText(candidate->level));
    name->SetText(candidate->name);
    content->SetText(candidate->content);
    desc->SetText(UIUtility::changeEnterString(
        Utility::getMsgContentFromId(kMsgPromise, Utility::getCoinRichText(candidate->rewardNum, CurrencyType::Gold))));
    tickets->SetText(ToText(candidate->voteNum));
    voteButton->GetNode()->SetActive(!candidate->voted);
    hasVote->SetActive(candidate->voted);
  }
  // Written whether or not there is a candidate, since the price comes from the constants alone.
  consume->SetText(ToText(ConfigMgrEx::GetConstant(kVoteCost)));
}

void CampVoteItemUI::VoteButton() {
  const int least = ConfigMgrEx::GetConstant(kVoteLevel);
  const auto self = GameData::playerProperty();
  // A missing player is treated like too low a level and gets the same message. The least level
  // itself is enough: if it were 30, level 29 would be refused and level 30 would pass.
  if (!self || static_cast<int>(self->level()) < least) {
    AlertMgr::Inst().ShowMsg(kMsgVoteLevel, least);
    return;
  }
  if (candidate) CampMgr::Inst().VoteRequest(candidate->actorId);
}

}  // namespace kelm
