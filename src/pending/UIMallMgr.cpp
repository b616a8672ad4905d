#include "features/trade/UIMallMgr.h"

namespace kelm {

bool UIMallMgr::ChangeToMallByItemIDWithoutMsg(int) { return false; }
void UIMallMgr::RequsetMallData(int) {}
void UIMallMgr::GetWelfareMallDateAtInit() {}
void UIMallMgr::ChangeToMallByFuncType(int, bool) {}
void UIMallMgr::ChangeToMallByItemID(int) {}
void UIMallMgr::OpenNpcMall(int, int) {}

}  // namespace kelm
