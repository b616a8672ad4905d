#include "features/welfare/WelfareData.h"

namespace kelm {

WelfareData& WelfareData::Instance() {
  static auto* const instance = new WelfareData;
  return *instance;
}
void WelfareData::OpenPurchase() {}
void WelfareData::OnlineGiftInfoReq() {}

}  // namespace kelm
