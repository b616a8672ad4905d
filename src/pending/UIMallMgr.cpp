/*
 * Claims one window, CampShop, by logging the request and returning true; any other id gets false
 * and no log line.
 */
#include "features/trade/UIMallMgr.h"

#include "core/Log.h"

namespace kelm {

bool UIMallMgr::ShowUnbuiltShop(WinID id, const Ptr<IWinParam>&) {
  switch (id) {
    case WinID::CampShop:
      Log::Info("the window {0} is not built yet", id);
      return true;
    default:
      return false;
  }
}

}  // namespace kelm
