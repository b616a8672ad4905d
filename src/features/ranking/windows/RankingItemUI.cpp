/*
 * Draws the entries of the page list and the ranked rows, and runs the menu of a selected row. A
 * page cell holds both a father look and a child look, shows one of them, and takes its selected
 * state from the static ids in BindRankingData. Selecting a row builds the menu options and opens
 * the tips; the choice comes back as an index to BtnRetn, which reads it from the same option
 * list. The list in m_param must therefore stay unchanged between the two steps.
 */
#include "features/ranking/windows/RankingItemUI.h"

#include "config/lookups/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/ranking/RankingInfoItem.h"
#include "features/ranking/RankingPages.h"
#include "features/ranking/windows/BindRankingData.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/social/query/QueryWinParam.h"
#include "protocol/Enums.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/BtnTipsUi.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

constexpr int kMsgView = 100324, kMsgSend = 100325, kMsgAdd = 100326;
constexpr int kSoundRow = 580140005, kSoundPage = 580140008;
constexpr int kMedals = 3;
constexpr const char* kMedalSprites[] = {"common_paih1", "common_paih2", "common_paih3"};
constexpr Vec3 kMenuOffset{1, 1, 1};

}  // namespace

COMPONENT(RankingPageLook, Component, FIELDS(sName, check));
COMPONENT(RankingFaPageItemUI, RankingPageLook, FIELDS(pic, dir));
COMPONENT(RankingChildPageItemUI, RankingPageLook);
COMPONENT(RankingPageItemUI, BaseItem, FIELDS(faPapeItemUI, childPageItemUI));
COMPONENT(RankingItemUI, BaseItem, FIELDS(rankIcon, label1, label2, label3, label4, campIcon, sel));

void RankingPageLook::SetText(const std::string& text) { sName->SetText(text); }

void RankingPageLook::SetEnabled(bool enabled) { GetNode()->SetActive(enabled); }

void RankingPageLook::SetSelected() {
  check->SetActive(true);
  AudioMgr::Inst().PlayAudioUI(kSoundPage);
}

void RankingPageLook::SetUnSelected() { check->SetActive(false); }

// The open father hides pic and shows dir upright and brighter. SetUnSelected reverses each of
// these, flipping dir with a y scale of -1, because a cell can be bound to different entries in
// turn.
void RankingFaPageItemUI::SetSelected() {
  RankingPageLook::SetSelected();
  pic->SetActive(false);
  dir->GetNode()->SetLocalScale({1, 1, 1});
  dir->SetColor(Color(1, 1, 1, 0.7f));
}

void RankingFaPageItemUI::SetUnSelected() {
  RankingPageLook::SetUnSelected();
  pic->SetActive(true);
  dir->GetNode()->SetLocalScale({1, -1, 1});
  dir->SetColor(Color(1, 1, 1, 0.3f));
}

void RankingPageItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  mPageLabelInfo = As<RankingPageLabelInfoItem>(data);
  if (!mPageLabelInfo) return SetBlankItem();
  const bool father = mPageLabelInfo->mPageLabelType == RankingPageLabelType::Fa;
  // The other look is switched off on each bind, since the cell may have shown the other kind of
  // entry before.
  const Ref<RankingPageLook> shown =
      father ? Ref<RankingPageLook>(faPapeItemUI) : Ref<RankingPageLook>(childPageItemUI);
  (father ? Ref<RankingPageLook>(childPageItemUI) : Ref<RankingPageLook>(faPapeItemUI))->SetEnabled(false);
  shown->SetEnabled(true);
  shown->SetText(mPageLabelInfo->sName);
  // Father and child entries are compared with separate ids, so an open father and its chosen
  // child both look selected.
  const int current = father ? BindRankingData::CurrentFaPageId : BindRankingData::CurrentChildPageId;
  if (mPageLabelInfo->id == current) {
    shown->SetSelected();
  } else {
    shown->SetUnSelected();
  }
}

std::string RankingItemUI::menuView() const { return Utility::getMsgContentFromId(kMsgView); }
std::string RankingItemUI::menuAdd() const { return Utility::getMsgContentFromId(kMsgAdd); }
std::string RankingItemUI::menuSend() const { return Utility::getMsgContentFromId(kMsgSend); }

void RankingItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  mData = As<RankingInfoItem>(data);
  if (!mData) return SetBlankItem();
  // Ranks 1 to 3 show a medal in place of the number, so rank 3 takes the sprite at index 2 and
  // rank 4 is the first written as text. A rank below 1 also comes here, but gets an empty sprite
  // name, which keeps the array index in range.
  if (mData->rank < 4) {
    rankIcon->GetNode()->SetActive(true);
    rankIcon->SetSprite(mData->rank >= 1 && mData->rank <= kMedals ? kMedalSprites[mData->rank - 1] : "");
    label1->GetNode()->SetActive(false);
  } else {
    rankIcon->GetNode()->SetActive(false);
    label1->GetNode()->SetActive(true);
    label1->SetText(std::to_string(mData->rank));
  }
  label2->SetText(mData->sub2);
  label3->SetText(mData->sub3);
  label4->SetText(mData->sub4);
  UIUtility::SetCampIcon(campIcon, static_cast<uint32_t>(mData->sub5));
  // Binding clears the selection mark that an earlier row may have left on this cell.
  sel->SetActive(false);
}

void RankingItemUI::SetSelected() {
  BaseItem::SetSelected();
  sel->SetActive(true);
  AudioMgr::Inst().PlayAudioUI(kSoundRow);
  if (!mData) return;
  // The rows do not know their list type, so the current child page id is compared with the page
  // id of the clan fight list. Rows of that list, and the player's own row, are marked as selected
  // but open no menu.
  const int guildFight = UIUtility::GetRankingTypeID(ProtoBuf::enRankingListType::enRankingListType_ClanFight);
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  if (BindRankingData::CurrentChildPageId == guildFight || (me && mData->cid == me->id)) return;
  // The parameter object is made once per cell and used again, so its options must be cleared
  // before they are added.
  if (!m_param) m_param = New<BtnTipsParam>();
  m_param->opRetn = {this, &RankingItemUI::BtnRetn};
  m_param->opList.Clear();
  m_param->opList.Add(menuView());
  const auto& friends = SocialMgr::Inst().FriendLibrary();
  // The option to add is left out only when this cid is found among the friends; while there is no
  // friend library it is offered.
  if (!friends || !friends->GetItemById(mData->cid)) m_param->opList.Add(menuAdd());
  m_param->opList.Add(menuSend());
  TipsMgr::Inst().ShowTips(enumTipsType::BtnTips, GetNode()->Position(), kMenuOffset, ETipsShowAlign::Auto, mData,
                           m_param);
}

void RankingItemUI::SetUnSelected() {
  sel->SetActive(false);
  BaseItem::SetUnSelected();
}

void RankingItemUI::BtnRetn(int index) {
  AudioMgr::Inst().PlayAudioUI(kSoundRow);
  if (!mData || !m_param) return;
  // The same index can mean different options: for a friend the list is view, send, so 1 is send,
  // while for others it is view, add, send, so 1 is add. The choice is therefore matched by its
  // text, and the three texts must differ from each other.
  const std::string chosen = m_param->opList.GetOr(index);
  if (chosen == menuView()) {
    if (!m_queryWinParam) m_queryWinParam = New<QueryWinParam>();
    m_queryWinParam->m_Type = static_cast<int>(mData->arenaType);
    m_queryWinParam->cid = mData->cid;
    m_queryWinParam->userName = mData->sub2;
    UIMgr::Inst().Open(WinID::Query, m_queryWinParam);
  } else if (chosen == menuAdd()) {
    // With a known cid the request goes by id and leaves the name empty; a row with cid 0 is
    // requested by the name in sub2.
    if (mData->cid != 0) {
      SocialMgr::Inst().ApplyRelationRequest(mData->cid, SocialGroupType::Friend, "");
    } else {
      SocialMgr::Inst().ApplyRelationRequest(0, SocialGroupType::Friend, mData->sub2);
    }
  } else if (chosen == menuSend()) {
    SocialMgr::Inst().OpenSocial(mData->cid, mData->sub2);
  }
}

}  // namespace kelm
