// The ranking lists: the tree of ranking pages that the tables describe, built on first use, the list requests to
// the center server, and each reply stored by its list type, with the requesting player's own row apart.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "features/ranking/RankingList.h"
#include "features/ranking/RankingPages.h"
#include "protocol/Forward.h"

namespace kelm {

class UIRankingMgr : public ISingleton<UIRankingMgr> {
 public:
  enum class RankingRetnType { UpdateData = 0 };
  // The one argument of UI_Ranking_Event; listeners read it during the call only.
  struct RankingRetnObj : Object {
    RankingRetnType m_Type = RankingRetnType::UpdateData;
  };

  // Builds the page data, once.
  bool Init();

  void RequestRingkingList(ProtoBuf::enRankingListType type);
  void ReceiveRinkingList(const ProtoBuf::RankingListRsp& reply);

  // The child entry of the page list that shows that type; an empty entry when the tables have none.
  Ptr<RankingPageLabelInfoItem> GetChildLabel(ProtoBuf::enRankingListType type);
  // The fathers with that entry's father expanded.
  Ptr<RankingPageLabelDataLibrary> MakeGroupListData(const Ptr<RankingPageLabelInfoItem>& entry);
  Ptr<RankingPageLabelDataLibrary> SubRankingPageLabelLib(const Ptr<RankingPageLabelInfoItem>& father);

  const Ptr<RankingDataLibrary>& RankingDataLib() const { return rankingDataLib; }
  const Ptr<RankingPageDataLibrary>& RankingPageDataLib();
  const Ptr<RankingPageLabelDataLibrary>& RankingPageLabelDataLib();

 private:
  void CreateRankingPageData();

  bool m_built = false;
  Ptr<RankingDataLibrary> rankingDataLib = New<RankingDataLibrary>();
  Ptr<RankingPageDataLibrary> rankingPageDataLib = New<RankingPageDataLibrary>();
  Ptr<RankingPageLabelDataLibrary> rankingPageLabelDataLib = New<RankingPageLabelDataLibrary>();
  Ptr<RankingRetnObj> rankingRetnObj = New<RankingRetnObj>();
};

}  // namespace kelm
