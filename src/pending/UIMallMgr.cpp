#include "features/trade/UIMallMgr.h"

#include "core/Log.h"
#include "features/trade/MallPageDataLibrary.h"

namespace kelm {

UIMallMgr::UIMallMgr() : allMallPageLib(New<MallPageDataLibrary>()), retnObj(New<MallRetnObj>()) {}
bool UIMallMgr::Init() { return true; }
bool UIMallMgr::ChangeToMallByItemIDWithoutMsg(int) { return false; }
void UIMallMgr::RequsetMallData(int) {}
void UIMallMgr::GetWelfareMallDateAtInit() {}
void UIMallMgr::ChangeToMallByFuncType(int, bool) {}
bool UIMallMgr::ChangeToMallByItemID(int) { return false; }
void UIMallMgr::OpenNpcMall(int, int) {}
Ptr<MallPageDataLibrary> UIMallMgr::AllMallPageLib() const { return allMallPageLib; }
void UIMallMgr::RequsetMallBuy(uint32_t, uint32_t) {}
Ptr<MallInfoItem> MallDataLibrary::GetItemByID(int) const { return nullptr; }
Ptr<MallPageInfoItem> MallPageDataLibrary::GetItemByID(int) const { return nullptr; }
int MallInfoItem::itemID() const { return 0; }

void UIMallMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

bool UIMallMgr::OpenMall(int, int) {
  Log::Info("the mall is not built yet");
  return true;
}

}  // namespace kelm
