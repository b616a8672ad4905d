// The ranking window's pages as the tables describe them: father pages, each holding child pages, and the content of
// a child page, which shows one list type under four column headings.
#pragma once

#include <string>

#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

struct RankingFaRankingConfig;
struct RankingRankingConfig;

enum class RankingPageLabelType { None = 0, Fa = 1, Child = 2 };

class RankingPageLabelDataLibrary;

// One entry of the page list.
class RankingPageLabelInfoItem : public Object {
 public:
  void InitFaConfigData(const RankingFaRankingConfig& config);
  void InitChildConfigData(const RankingRankingConfig& config);

  int id = 0;
  int faID = 0;
  std::string sName;
  RankingPageLabelType mPageLabelType = RankingPageLabelType::None;
  Ptr<RankingPageLabelDataLibrary> childPageLabelLib;  // a father's children
};

class RankingPageLabelDataLibrary : public BaseCacheLibrary<RankingPageLabelInfoItem> {
 public:
  Ptr<RankingPageLabelInfoItem> GetItemByID(int id) const;
};

// What a child page shows.
class RankingChildPageInfoItem : public Object {
 public:
  void InitNetData(const RankingRankingConfig& config);

  int id = 0;
  int faId = 0;
  std::string sName;
  ProtoBuf::enRankingListType mType{};
  std::string rankingSub1, rankingSub2, rankingSub3, rankingSub4;
};

class RankingPageDataLibrary : public BaseCacheLibrary<RankingChildPageInfoItem> {
 public:
  Ptr<RankingChildPageInfoItem> GetItemByID(int id) const;
  Ptr<RankingChildPageInfoItem> GetItemByType(ProtoBuf::enRankingListType type) const;
};

}  // namespace kelm
