// The ranking window's content: the page list with one father page open, the four headings of the chosen child page,
// its ranked rows, and the player's own row or a notice in its place.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

class ListItemContainer;
class RankingChildPageInfoItem;
class RankingPageLabelDataLibrary;
class RankingPageLabelInfoItem;
class Sprite;
class sp2dUILabel;

class BindRankingData : public Component {
 public:
  static inline int CurrentFaPageId = 0;
  static inline int CurrentChildPageId = 0;

  void BindData(ProtoBuf::enRankingListType type);
  void SetLabel(const Ptr<RankingChildPageInfoItem>& page);
  void ShowRankingList(int index, const Any& entry);
  void RankingListCallback(const Any& change);
  void SetRankingData();
  bool ShouldShowPlayerInfo() const;

  Ref<ListItemContainer> pageContainer;
  Ref<ListItemContainer> container;
  Ref<sp2dUILabel> label1, label2, label3, label4;
  Ref<Sprite> myRankIcon;
  Ref<sp2dUILabel> mylabel1, mylabel2, mylabel3, mylabel4;
  Ref<Sprite> myCampIcon;
  Ref<Node> myRankObj;
  Ref<sp2dUILabel> notice;
  Ref<sp2dUILabel> currentPageName;
  Ptr<RankingPageLabelInfoItem> m_pageLabelInfoItem;
  Ptr<RankingPageLabelDataLibrary> m_Lib;
  ProtoBuf::enRankingListType currentType{};

 private:
  void OnShown() override;
  void ShowPages(const Ptr<RankingPageLabelDataLibrary>& pages, int scrollTo);
};

}  // namespace kelm
