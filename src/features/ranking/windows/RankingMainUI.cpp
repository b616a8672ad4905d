/*
 * Opens the window on the list type given in its parameter and leaves the rest to BindRankingData.
 */
#include "features/ranking/windows/RankingMainUI.h"

#include "engine/scene/Registration.h"
#include "features/ranking/RankingIWinParam.h"
#include "features/ranking/windows/BindRankingData.h"
#include "protocol/Enums.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(RankingMainUI, IWin, FIELDS(m_BindData), HANDLERS(OnCloseUI));

void RankingMainUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  // A missing parameter, or one of another type, gives null here, and the window then opens on the
  // level list.
  const auto param = As<RankingIWinParam>(winParam);
  m_BindData->BindData(static_cast<ProtoBuf::enRankingListType>(
      param ? param->rankingType : static_cast<int>(ProtoBuf::enRankingListType::enRankingListType_Level)));
}

void RankingMainUI::Close() { IWin::Close(); }

void RankingMainUI::OnCloseUI() { UIMgr::Inst().Close(WinID::Ranking); }

}  // namespace kelm
