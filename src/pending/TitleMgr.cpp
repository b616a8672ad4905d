/*
 * Answers title lookups with empty results, and logs a request for a window without opening it.
 */
#include "features/emblems/TitleMgr.h"

#include "core/Log.h"

namespace kelm {

void TitleMgr::GetListFromServer() {}
std::string TitleMgr::GetTitleName(int, const Ptr<Property>&, bool) const { return {}; }
std::string TitleMgr::GetTitlePicture(int) const { return {}; }
// Empty for any id, so a caller has to test the row first.
Row<TitleTitleConfig> TitleMgr::GetTitleConfig(int) const { return {}; }

void TitleMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

}  // namespace kelm
