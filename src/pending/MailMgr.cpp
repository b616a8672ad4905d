/*
 * Requesting the mail list sends nothing, and showing a window only logs its id.
 */
#include "features/social/MailMgr.h"

#include "core/Log.h"

namespace kelm {

void MailMgr::RequestMailItemList() {}

void MailMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

}  // namespace kelm
