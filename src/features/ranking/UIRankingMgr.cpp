/*
 * Builds the page tree from the ranking tables and keeps one stored list for each list type that
 * the server has answered. The methods that read the tree call Init first, so callers need no
 * set-up step. A request carries only the player's id and the type; the answer arrives later in
 * ReceiveRinkingList, which fills the stored list and then dispatches UI_Ranking_Event. The event
 * does not say which type changed, so listeners read the rows from RankingDataLib themselves.
 */
#include "features/ranking/UIRankingMgr.h"

#include "config/ConfigMgr.h"
#include "config/tables/Ranking.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "net/GameNetWork.h"
#include "protocol/Enums.h"
#include "protocol/Progress.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

// The tables are loaded before anything asks, and never change afterwards.
bool UIRankingMgr::Init() {
  if (!m_built) {
    // Set before the build, so a nested call to Init during it would return instead of starting
    // again.
    m_built = true;
    CreateRankingPageData();
  }
  return true;
}

const Ptr<RankingPageDataLibrary>& UIRankingMgr::RankingPageDataLib() {
  Init();
  return rankingPageDataLib;
}

const Ptr<RankingPageLabelDataLibrary>& UIRankingMgr::RankingPageLabelDataLib() {
  Init();
  return rankingPageLabelDataLib;
}

// Fathers come first because the second pass attaches each child to a father found by id. Each id
// is looked up before anything is added, so a repeated id refills the earlier entry instead of
// listing it twice.
void UIRankingMgr::CreateRankingPageData() {
  for (const auto& row : ConfigMgr::Inst().RankingFaRanking.configs()) {
    auto father = rankingPageLabelDataLib->GetItemByID(row->faRankingID);
    if (!father) father = rankingPageLabelDataLib->mList.Add(New<RankingPageLabelInfoItem>());
    father->InitFaConfigData(*row);
  }
  for (const auto& row : ConfigMgr::Inst().RankingRanking.configs()) {
    auto page = rankingPageDataLib->GetItemByID(row->rankingID);
    if (!page) page = rankingPageDataLib->mList.Add(New<RankingChildPageInfoItem>());
    page->InitNetData(*row);
    const auto father = rankingPageLabelDataLib->GetItemByID(row->faRankingID);
    // A page without a known father keeps its content in rankingPageDataLib but gets no entry in
    // the page list.
    if (!father) continue;
    auto child = father->childPageLabelLib->GetItemByID(row->rankingID);
    if (!child) child = father->childPageLabelLib->mList.Add(New<RankingPageLabelInfoItem>());
    child->InitChildConfigData(*row);
  }
}

void UIRankingMgr::RequestRingkingList(ProtoBuf::enRankingListType type) {
  ProtoBuf::RankingListReq request;
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  // Without a player object the request still goes out, with id 0.
  request.set_cid(me ? me->id : 0);
  request.set_type(type);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void UIRankingMgr::ReceiveRinkingList(const ProtoBuf::RankingListRsp& reply) {
  const auto type = reply.type();
  auto list = rankingDataLib->GetItemByType(type);
  // A new list is emptied here because the fills below skip empty row fields and would otherwise
  // leave it untouched.
  if (!list) {
    list = rankingDataLib->NewItemToEnd();
    list->mType = type;
    list->mData->Clear();
    list->rankingTypeLib->ClearAllToCache();
  }
  const int rank = reply.levelrank();
  const auto fill = [&](const auto& rows) {
    // The reply has a separate field for each kind of list. Passing on an empty one would make
    // InitNetData return the rows just filled to the pool: a level list of 11 elements gives 10
    // ranked rows, and the empty field after it would cut them to 0. A reply without any rows
    // therefore leaves the stored list and its time as they were.
    if (!rows.IsEmpty()) list->InitNetData(type, rank, rows);
  };
  fill(reply.leveList());
  fill(reply.allProFightList());
  fill(reply.profFight1List());
  fill(reply.profFight2List());
  fill(reply.profFight3List());
  fill(reply.profFight4List());
  fill(reply.profFight5List());
  fill(reply.goldList());
  fill(reply.dimaondList());
  fill(reply.allPointList());
  fill(reply.blackPointList());
  fill(reply.lightPointList());
  fill(reply.achievementPoint1list());
  fill(reply.achievementPoint2list());
  fill(reply.achievementPoint3list());
  fill(reply.achievementPoint4list());
  fill(reply.achievementPoint5list());
  fill(reply.arenaData());
  fill(reply.clanData());
  fill(reply.clanContributeData());
  fill(reply.clanWeekContributeData());
  // Dispatched after the last fill, so that listeners find the new rows in place.
  rankingRetnObj->m_Type = RankingRetnType::UpdateData;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Ranking_Event, rankingRetnObj);
}

Ptr<RankingPageLabelInfoItem> UIRankingMgr::GetChildLabel(ProtoBuf::enRankingListType type) {
  Init();
  // An id of 0 means that the type has no page. Any failed lookup ends in the logged fallback
  // below, whose blank entry lets callers read id and faID, both 0, without a null check.
  const int id = UIUtility::GetRankingTypeID(type);
  if (const auto row = id != 0 ? ConfigMgr::GetRankingRankingCfg(id) : nullptr) {
    if (const auto father = rankingPageLabelDataLib->GetItemByID(row->faRankingID)) {
      if (auto child = father->childPageLabelLib->GetItemByID(id)) return child;
    }
  }
  Log::Error("The rankings' table is not as expected");
  return New<RankingPageLabelInfoItem>();
}

Ptr<RankingPageLabelDataLibrary> UIRankingMgr::MakeGroupListData(const Ptr<RankingPageLabelInfoItem>& entry) {
  Init();
  if (entry && entry->mPageLabelType == RankingPageLabelType::Child) {
    // A child carries only its father's id, so the father is looked up in the shared tree before
    // being expanded.
    return SubRankingPageLabelLib(rankingPageLabelDataLib->GetItemByID(entry->faID));
  }
  if (entry && entry->mPageLabelType == RankingPageLabelType::Fa) return SubRankingPageLabelLib(entry);
  return New<RankingPageLabelDataLibrary>();
}

Ptr<RankingPageLabelDataLibrary> UIRankingMgr::SubRankingPageLabelLib(const Ptr<RankingPageLabelInfoItem>& father) {
  Init();
  auto pages = New<RankingPageLabelDataLibrary>();
  // The fathers are copied into a new library, so that inserting children never changes the shared
  // top-level list.
  pages->mList.AddAll(rankingPageLabelDataLib->mList);
  if (!father) return pages;
  const auto known = rankingPageLabelDataLib->GetItemByID(father->id);
  const int at = pages->mList.IndexOf(father);
  if (!known || at < 0) return pages;
  // Children go directly after their father in their own order. With fathers A, B, C and B holding
  // b1 and b2, B is at 1, the children go in at 2 and 3, and the result is A, B, b1, b2, C.
  int place = at + 1;
  for (const auto& child : known->childPageLabelLib->mList) pages->mList.Insert(place++, child);
  return pages;
}

}  // namespace kelm
