/*
 * Copies rows of the ranking tables into page-list entries and child-page contents, and finds them
 * again by id or list type. A child entry and its content both take rankingID as their id, so the
 * id of a chosen entry leads straight to the headings and list type to show.
 */
#include "features/ranking/RankingPages.h"

#include "config/ConfigMgr.h"
#include "config/tables/Ranking.h"

namespace kelm {

void RankingPageLabelInfoItem::InitFaConfigData(const RankingFaRankingConfig& config) {
  id = config.faRankingID;
  mPageLabelType = RankingPageLabelType::Fa;
  sName = config.faRankingName;
  // An existing child library is kept, so filling the same father again does not drop the children
  // already attached.
  if (!childPageLabelLib) childPageLabelLib = New<RankingPageLabelDataLibrary>();
}

void RankingPageLabelInfoItem::InitChildConfigData(const RankingRankingConfig& config) {
  id = config.rankingID;
  faID = config.faRankingID;
  mPageLabelType = RankingPageLabelType::Child;
  sName = config.rankingName;
}

Ptr<RankingPageLabelInfoItem> RankingPageLabelDataLibrary::GetItemByID(int id) const {
  return mList.Find([id](const Ptr<RankingPageLabelInfoItem>& entry) { return entry->id == id; });
}

void RankingChildPageInfoItem::InitNetData(const RankingRankingConfig& config) {
  id = config.rankingID;
  faId = config.faRankingID;
  sName = config.rankingName;
  mType = static_cast<ProtoBuf::enRankingListType>(config.enumID);
  std::string* headings[] = {&rankingSub1, &rankingSub2, &rankingSub3, &rankingSub4};
  // All four headings are written on each fill: with two configured columns the third and fourth
  // become empty, as does a column whose table row is not found.
  for (int i = 0; i < 4; ++i) {
    const auto date = i < config.ranking.Count() ? ConfigMgr::GetRankingDateCfg(config.ranking[i].Sub) : nullptr;
    *headings[i] = date ? date->dateName : std::string();
  }
}

Ptr<RankingChildPageInfoItem> RankingPageDataLibrary::GetItemByID(int id) const {
  return mList.Find([id](const Ptr<RankingChildPageInfoItem>& page) { return page->id == id; });
}

Ptr<RankingChildPageInfoItem> RankingPageDataLibrary::GetItemByType(ProtoBuf::enRankingListType type) const {
  return mList.Find([type](const Ptr<RankingChildPageInfoItem>& page) { return page->mType == type; });
}

}  // namespace kelm
