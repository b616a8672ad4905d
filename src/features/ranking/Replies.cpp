// What the center server says about the ranking lists.
#include "net/Replies.h"

#include "features/ranking/UIRankingMgr.h"
#include "protocol/Progress.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnResultRankingList, RankingListRsp) { UIRankingMgr::Inst().ReceiveRinkingList(reply); }

}  // namespace kelm::LogicNetHandle
