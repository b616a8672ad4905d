// The ranking window: the page list of the ranking tables on the left, and one ranking list with the player's own row
// on the right. BindRankingData does the work.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class BindRankingData;

class RankingMainUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void OnCloseUI();

  Ref<BindRankingData> m_BindData;
};

}  // namespace kelm
