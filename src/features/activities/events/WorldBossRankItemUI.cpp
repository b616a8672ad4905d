/*
 * Paints one ranking line from a JoinPlayerInfo and opens a menu of three actions when another
 * player's line is selected. BindData keeps the entry in mData, which the later steps depend on:
 * SetSelected uses it to recognise the player's own line, and BtnRetn takes the target's id and
 * name from it. The menu and query parameters are made on first use and then reused.
 */
#include "features/activities/events/WorldBossRankItemUI.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialMgr.h"
#include "features/social/query/QueryWinParam.h"
#include "protocol/Activities.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/BtnTipsUi.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(WorldBossRankItemUI, BaseItem, FIELDS(rankIcon, label1, label2, label3, bg, sel, IsOwned),
          OPTIONAL(rankOverObj));

namespace {

// Indexed directly by rank, so places 1 to 3 find their medal without an offset. Each name is 12
// characters, and the 13th is for the terminator.
constexpr char kMedalSprites[][13] = {"", "common_paih1", "common_paih2", "common_paih3"};
constexpr char kBackground[] = "common_paihang2";
constexpr uint32_t kBrightCamp = 1;
constexpr uint32_t kDarkCamp = 2;
constexpr Vec3 kMenuOffset{1, 1, 1};
constexpr int kMsgQuery = 100324;
constexpr int kMsgBefriend = 100326;
constexpr int kMsgTalk = 100325;
constexpr int kQueryPlayer = 1;
// The values are positions in the menu's opList, so the order here and the order of the Add calls
// in SetSelected must change together.
enum Button { kQueryButton, kFriendButton, kChatButton };

}  // namespace

void WorldBossRankItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  mData = As<ProtoBuf::JoinPlayerInfo>(data);
  sel->SetActive(false);
  if (!mData) return;
  const uint32_t rank = mData->rankId();
  // This bound also keeps the index into kMedalSprites within its four entries.
  const bool medal = rank <= kMedals;
  // At most one of the three marks is on: place 2 shows a medal, place 57 its number, and place
  // 101 the optional rankOverObj.
  rankIcon->SetActive(medal);
  label1->SetActive(!medal && rank <= kNumberedPlaces);
  if (rankOverObj) rankOverObj->SetActive(!medal && rank > kNumberedPlaces);
  if (medal) UIUtility::SetSprite(rankIcon, kMedalSprites[rank]);
  label1->SetText(ToText(rank));
  UIUtility::SetSprite(bg, kBackground);
  const uint32_t camp = mData->campId();
  // Camp 1 gets the blue dColor, camp 2 the red bColor, and another value leaves the sprite
  // untinted.
  bg->SetColor(camp == kBrightCamp ? dColor : camp == kDarkCamp ? bColor : kWhite);
  if (!IsOwned) label2->SetText(mData->charName());
  label3->SetText(ToText(mData->damageVal()));
}

void WorldBossRankItemUI::SetSelected() {
  BaseItem::SetSelected();
  sel->SetActive(true);
  const auto me = GameData::playerProperty();
  // The player's own line is highlighted but offers no menu.
  if (!mData || (me && mData->charId() == me->id)) return;
  if (!m_param) m_param = New<BtnTipsParam>();
  m_param->opRetn = {this, &WorldBossRankItemUI::BtnRetn};
  // The parameter is reused, so without the clearing each selection would add three more buttons.
  m_param->opList.Clear();
  m_param->opList.Add(Utility::getMsgContentFromId(kMsgQuery));
  m_param->opList.Add(Utility::getMsgContentFromId(kMsgBefriend));
  m_param->opList.Add(Utility::getMsgContentFromId(kMsgTalk));
  TipsMgr::Inst().ShowTips(enumTipsType::BtnTips, GetNode()->Position(), kMenuOffset, ETipsShowAlign::Auto, mData,
                           m_param);
}

void WorldBossRankItemUI::SetUnSelected() {
  sel->SetActive(false);
  BaseItem::SetUnSelected();
}

void WorldBossRankItemUI::BtnRetn(int index) {
  if (!mData) return;
  switch (index) {
    case kQueryButton:
      if (!m_queryWinParam) m_queryWinParam = New<QueryWinParam>();
      m_queryWinParam->m_Type = kQueryPlayer;
      m_queryWinParam->cid = mData->charId();
      m_queryWinParam->userName = mData->charName();
      UIMgr::Inst().Open(WinID::Query, m_queryWinParam);
      break;
    case kFriendButton:
      SocialMgr::Inst().ApplyRelationRequest(mData->charId(), SocialGroupType::Friend, "");
      break;
    case kChatButton:
      SocialMgr::Inst().OpenSocial(mData->charId(), mData->charName());
      break;
    default:
      break;
  }
}

}  // namespace kelm
