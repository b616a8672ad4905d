#include "features/trade/UIMallMgr.h"

#include "core/Log.h"
#include "features/trade/MallPageDataLibrary.h"

namespace kelm {

bool UIMallMgr::ChangeToMallByItemIDWithoutMsg(int) { return false; }
void UIMallMgr::RequsetMallData(int) {}
void UIMallMgr::GetWelfareMallDateAtInit() {}
void UIMallMgr::ChangeToMallByFuncType(int, bool) {}
bool UIMallMgr::ChangeToMallByItemID(int) { return false; }
void UIMallMgr::OpenNpcMall(int, int) {}
Ptr<MallPageDataLibrary> UIMallMgr::AllMallPageLib() const { return New<MallPageDataLibrary>(); }
void UIMallMgr::RequsetMallBuy(int, int) {}
Ptr<MallInfoItem> MallDataLibrary::GetItemByID(int) const { return nullptr; }
Ptr<MallPageInfoItem> MallPageDataLibrary::GetItemByID(int) const { return nullptr; }

void UIMallMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

void UIMallMgr::OpenMall(int) { Log::Info("the mall is not built yet"); }

}  // namespace kelm
