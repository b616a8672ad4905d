#include "features/welfare/WelfareData.h"
#include "core/Log.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

WelfareData& WelfareData::Instance() {
  static auto* const instance = new WelfareData;
  return *instance;
}
// The top-up page is not built yet; the player is told so rather than left with a button that does nothing.
void WelfareData::OpenPurchase() { UIUtility::WaitOpen(); }
void WelfareData::OnlineGiftInfoReq() {}
void WelfareData::OpenWelfare() { Log::Info("the welfare pages are not built yet"); }
void WelfareData::OpenOperate() { Log::Info("the events are not built yet"); }
void WelfareData::OpenTodayLimitUI() {}
void WelfareData::OpenFirstRechargeUI() { Log::Info("the first top-up is not built yet"); }
void WelfareData::NotityOpenFR() {}
void WelfareData::CheckMainUIOnlineGift() {}
bool WelfareData::OperateIconShow() const { return false; }
void WelfareData::RequestLegendInfo(int) {}

Ptr<YueKaInfo> WelfareData::YueKaData() const { return nullptr; }
void WelfareData::JumpOperate(OperateType) { Log::Info("the events are not built yet"); }

void WelfareData::JumpOpenWelfare(WelfareType) { Log::Info("the welfare pages is not built yet"); }
int WelfareData::FRIndex() const { return -1; }

}  // namespace kelm
