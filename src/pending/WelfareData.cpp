#include "features/welfare/WelfareData.h"

namespace kelm {

WelfareData& WelfareData::Instance() {
  static auto* const instance = new WelfareData;
  return *instance;
}
void WelfareData::OpenPurchase() {}
void WelfareData::OnlineGiftInfoReq() {}
void WelfareData::OpenWelfare() {}
void WelfareData::OpenOperate() {}
void WelfareData::OpenTodayLimitUI() {}
void WelfareData::OpenFirstRechargeUI() {}
void WelfareData::CheckMainUIOnlineGift() {}
bool WelfareData::OperateIconShow() const { return false; }
void WelfareData::RequestLegendInfo(int) {}

Ptr<YueKaInfo> WelfareData::YueKaData() const { return nullptr; }
void WelfareData::JumpOperate(OperateType) {}

}  // namespace kelm
