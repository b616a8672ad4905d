#include "features/trade/UIMallMgr.h"

#include "core/Log.h"

namespace kelm {

bool UIMallMgr::ChangeToMallByItemIDWithoutMsg(int) { return false; }
void UIMallMgr::RequsetMallData(int) {}
void UIMallMgr::GetWelfareMallDateAtInit() {}
void UIMallMgr::ChangeToMallByFuncType(int, bool) {}
void UIMallMgr::ChangeToMallByItemID(int) {}
void UIMallMgr::OpenNpcMall(int, int) {}

void UIMallMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

void UIMallMgr::OpenMall(int) { Log::Info("the mall is not built yet"); }

}  // namespace kelm
