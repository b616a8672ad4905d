#include "features/welfare/WelfareData.h"
#include "core/Log.h"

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

void WelfareData::JumpOpenWelfare(WelfareType) { Log::Info("the welfare pages is not built yet"); }
int WelfareData::FRIndex() const { return -1; }

}  // namespace kelm
