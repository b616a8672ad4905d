/*
 * Logs the id of the window asked for and opens nothing.
 */
#include "features/ranking/UIRankingMgr.h"

#include "core/Log.h"

namespace kelm {

void UIRankingMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

}  // namespace kelm
