/*
 * Drives the ranking window from a chosen page to the rows on screen. Choosing a page sets the
 * static page ids, binds the page list, and has SetLabel fill the headings and request the list.
 * The ranked rows are bound only when UI_Ranking_Event arrives, through RankingListCallback and
 * SetRankingData, which read the stored list for currentType. The page cells compare their own id
 * with the static ids to decide whether to look selected, so those ids must be set before the page
 * list is bound.
 */
#include "features/ranking/windows/BindRankingData.h"

#include "config/ConfigMgr.h"
#include "config/tables/Ui.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/camp/CampMgr.h"
#include "features/ranking/UIRankingMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using enum ProtoBuf::enRankingListType;

constexpr int kCampWarPages = 460200002, kPrestigePages = 460200003, kGuildPages = 460200004;
constexpr int kMedals = 3;
constexpr int kListedRanks = 100;
constexpr const char* kMedalSprites[] = {"common_paih1", "common_paih2", "common_paih3"};

// A notice without a table row becomes an empty text.
std::string Notice(int id) {
  const auto row = ConfigMgr::GetUiRankingCfg(id);
  return row ? row->notesContent : std::string();
}

}  // namespace

COMPONENT(BindRankingData, Component,
          FIELDS(pageContainer, container, label1, label2, label3, label4, myRankIcon, mylabel1, mylabel2, mylabel3,
                 mylabel4, myCampIcon, myRankObj, notice, currentPageName));

void BindRankingData::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Ranking_Event, {this, &BindRankingData::RankingListCallback});
}

void BindRankingData::BindData(ProtoBuf::enRankingListType type) {
  UIRankingMgr& rankings = UIRankingMgr::Inst();
  const auto entry = rankings.GetChildLabel(type);
  CurrentFaPageId = entry->faID;
  CurrentChildPageId = entry->id;
  m_pageLabelInfoItem = entry;
  SetLabel(rankings.RankingPageDataLib()->GetItemByID(CurrentChildPageId));
  pageContainer->m_selIndexRes += {this, &BindRankingData::ShowRankingList};
  m_Lib = rankings.MakeGroupListData(entry);
  // The level list starts at the top of the page list; other types start at their own entry. If
  // the tables have no such entry, the index is negative and ShowPages leaves the selection alone.
  ShowPages(m_Lib, type == enRankingListType_Level ? 0 : m_Lib->mList.IndexOf(entry));
}

// A negative scrollTo keeps the current selIndex while the entries are bound again, which
// refreshes their selected look.
void BindRankingData::ShowPages(const Ptr<RankingPageLabelDataLibrary>& pages, int scrollTo) {
  if (scrollTo >= 0) pageContainer->selIndex = scrollTo;
  pageContainer->BindData(pages->mList);
  pageContainer->Show();
}

void BindRankingData::SetLabel(const Ptr<RankingChildPageInfoItem>& page) {
  if (!page) return;
  label1->SetText(page->rankingSub1);
  label2->SetText(page->rankingSub2);
  label3->SetText(page->rankingSub3);
  label4->SetText(page->rankingSub4);
  // Set before the request goes out, because the reply handler uses currentType to pick the stored
  // list.
  currentType = page->mType;
  UIRankingMgr::Inst().RequestRingkingList(currentType);
  currentPageName->SetText(page->sName);
}

void BindRankingData::ShowRankingList(int, const Any& data) {
  const auto entry = As<RankingPageLabelInfoItem>(data);
  if (!entry) return;
  m_pageLabelInfoItem = entry;
  UIRankingMgr& rankings = UIRankingMgr::Inst();
  // Selecting the open father closes it: both ids go to 0 and only the fathers are listed.
  // SetLabel is not called, so the headings and rows on the right stay as they are.
  if (entry->mPageLabelType == RankingPageLabelType::Fa && entry->id == CurrentFaPageId) {
    CurrentFaPageId = 0;
    CurrentChildPageId = 0;
    ShowPages(rankings.RankingPageLabelDataLib(), -1);
  } else if (entry->mPageLabelType == RankingPageLabelType::Fa) {
    CurrentFaPageId = entry->id;
    // Opening a father also chooses its first child. A father without children gives 0, and
    // SetLabel does nothing when no page has that id.
    const auto first = entry->childPageLabelLib ? entry->childPageLabelLib->GetItemAtIndex(0) : nullptr;
    CurrentChildPageId = first ? first->id : 0;
    m_Lib = rankings.MakeGroupListData(entry);
    ShowPages(m_Lib, m_Lib->mList.IndexOf(entry));
    SetLabel(rankings.RankingPageDataLib()->GetItemByID(CurrentChildPageId));
  } else if (entry->mPageLabelType == RankingPageLabelType::Child) {
    CurrentChildPageId = entry->id;
    // The expanded list from the last opened father already contains this child, so it is reused,
    // and -1 keeps the list where it is.
    if (!m_Lib) m_Lib = rankings.MakeGroupListData(entry);
    ShowPages(m_Lib, -1);
    SetLabel(rankings.RankingPageDataLib()->GetItemByID(CurrentChildPageId));
  }
}

void BindRankingData::RankingListCallback(const Any& change) {
  const auto notice = As<UIRankingMgr::RankingRetnObj>(change);
  // The event names no list type. A late reply for a page that was left meanwhile only binds the
  // current type's stored rows again.
  if (notice && notice->m_Type == UIRankingMgr::RankingRetnType::UpdateData) SetRankingData();
}

void BindRankingData::SetRankingData() {
  container->selIndex = 0;
  if (currentType == enRankingListType_None) {
    myRankObj->SetActive(false);
    notice->SetText(Notice(1));
    container->BindData(List<Any>());
    container->Show();
    return;
  }
  const auto list = UIRankingMgr::Inst().RankingDataLib()->GetItemByType(currentType);
  // Nothing has been stored for this type yet. The rows are emptied, while the player's own row
  // and the notice keep their last state.
  if (!list) {
    container->BindData(List<Any>());
    container->Show();
    return;
  }
  container->BindData(list->rankingTypeLib->mList);
  container->Show();
  // Undoes what an earlier list may have hidden or written; the branches below hide the row again
  // where needed.
  myRankObj->SetActive(true);
  notice->SetText("");
  const auto& own = list->mData;
  if (ShouldShowPlayerInfo()) {
    // Rank 2 shows the sprite at index 1, rank 57 shows the text 57, and rank 101 shows notice 2
    // in place of a number. Rank -1 hides the whole row and puts a notice there, chosen by the
    // open father page. Any other value, 0 included, is shown as a plain number.
    const int rank = own->rank;
    if (rank >= 1 && rank <= kMedals) {
      myRankIcon->GetNode()->SetActive(true);
      myRankIcon->SetSprite(kMedalSprites[rank - 1]);
      mylabel1->GetNode()->SetActive(false);
    } else if (rank > kListedRanks) {
      myRankIcon->GetNode()->SetActive(false);
      mylabel1->GetNode()->SetActive(true);
      mylabel1->SetText(Notice(2));
    } else if (rank == -1) {
      myRankObj->SetActive(false);
      notice->SetText(Notice(CurrentFaPageId == kCampWarPages    ? 3
                             : CurrentFaPageId == kPrestigePages ? 4
                             : CurrentFaPageId == kGuildPages    ? 5
                                                                 : 1));
    } else {
      myRankIcon->GetNode()->SetActive(false);
      mylabel1->GetNode()->SetActive(true);
      mylabel1->SetText(std::to_string(rank));
    }
  } else {
    myRankObj->SetActive(false);
    notice->SetText(Notice(1));
  }
  // These columns are written even when the row was hidden above, which has no visible effect. The
  // camp icon comes from the player's current camp, not from the sub5 of the stored row.
  mylabel2->SetText(own->sub2);
  mylabel3->SetText(own->sub3);
  mylabel4->SetText(own->sub4);
  UIUtility::SetCampIcon(myCampIcon, static_cast<uint32_t>(CampMgr::Inst().CampID()));
}

// Decides whether the player can have a place in the current list at all. The profession lists
// need the matching profession, the Light lists camp 1, the Black lists camp 2, and the clan lists
// a non-zero unionID. Without a player object the profession counts as 0 and the clan lists answer
// false.
bool BindRankingData::ShouldShowPlayerInfo() const {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  const int profession = me ? static_cast<int>(me->GetAttr(PlayerAttr::P_PROF)) : 0;
  const int camp = CampMgr::Inst().CampID();
  switch (currentType) {
    case enRankingListType_WarriorFight:
    case enRankingListType_MagicianFight:
    case enRankingListType_AssassinFight:
    case enRankingListType_ArcgerFight:
    case enRankingListType_MuShiFight:
      return profession == RankingInfoItem::GetProfByRankingType(currentType);
    case enRankingListType_LightKillPoint:
    case enRankingListType_LightPrestige:
      return camp == 1;
    case enRankingListType_BlackKillPoint:
    case enRankingListType_BlackPrestige:
      return camp == 2;
    case enRankingListType_ClanFight:
    case enRankingListType_Clan_Contribute:
    case enRankingListType_Clan_Week_Contribute:
      return me && me->unionID() != 0;
    default:
      // The remaining types are judged by their position in the enum, so renumbering it or adding
      // a type between these two changes the answer.
      return currentType >= enRankingListType_Level && currentType <= enRankingListType_MuShiFight;
  }
}

}  // namespace kelm
