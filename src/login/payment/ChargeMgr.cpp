#include "login/payment/ChargeMgr.h"

#include "base/Checked.h"
#include "base/Json.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Recharge.h"
#include "core/GlobalSettings.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/LoginRet.h"
#include "login/payment/PayQRCode.h"
#include "login/payment/Receipts.h"
#include "login/qr/QRExchange.h"
#include "login/sdk/AnalyticsKits.h"
#include "login/sdk/Channel.h"
#include "login/sdk/LogInfo.h"
#include "login/sdk/VorskSDKManager.h"
#include "net/GameNetWork.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kMsgUseBalance = 100712;  // "price, balance"
constexpr int kMsgPaymentWaits = 109004;
constexpr int kChannelWithBalance = 13;
constexpr int kFirstChannelNamingUnits = 10001;

std::string ProductOf(int id) {
  const auto row = ConfigMgr::GetRechargeRechargeCfg(id);
  return row ? ConfigMgrEx::GetChannelPoint(row) : std::string();
}

}  // namespace

void ChargeMgr::ReqCharge(int id) {
  if (Waits(ProductOf(id))) return AlertMgr::Inst().ShowMsg(kMsgPaymentWaits);
  if (!IsChargeBalanceEnough(id)) ReqChargeOrder(id);
}

bool ChargeMgr::Waits(const std::string& product) const { return !product.empty() && m_waiting.Contains(product); }

void ChargeMgr::Answered(const std::string& product) {
  if (product.empty()) return m_waiting.Clear();
  m_waiting.Remove(product);
}

bool ChargeMgr::IsChargeBalanceEnough(int id) {
  if (balance == 0) return false;
  const AlertCallback answered{this, [this, id](AlertReturnType answer) {
                                 if (answer == AlertReturnType::OK) ReqChargeOrder(id);
                               }};
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgUseBalance, answered, ConfigMgr::GetRechargeRechargeCfg(id)->price,
                        BalanceInUnits());
  return true;
}

void ChargeMgr::ReqChargeOrder(int id) {
  // A second answer to the balance's question, or a tap that came before it, finds the first order waiting.
  const std::string product = ConfigMgrEx::GetChannelPoint(ConfigMgr::GetRechargeRechargeCfg(id));
  if (Waits(product)) return AlertMgr::Inst().ShowMsg(kMsgPaymentWaits);
  m_waiting.Add(product);
  const auto& login = GlobalSettings::LoginDetailInfo;
  Json orderItem = Json::Object({{"uid", LoginProcessor::Inst().m_accountUID},
                                 {"puid", sdkRspString.empty() && login ? login->userId : sdkRspString}});
  LogInfo::GetChargeLogInfoContent(orderItem);
  GamePayOrderReq request;
  request.set_channId(GlobalSettings::platformType);
  request.set_productId(product);
  request.set_orderString(orderItem.Text());
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void ChargeMgr::ChargeOrderRsp(const GamePayOrderRsp& order) {
  const auto product = ConfigMgrEx::GetChannelConfig(order.productId());
  if (!product) return Answered(order.productId());
  if (product->price <= BalanceInUnits()) return SendPayment(order.productId(), LoginProof(), order.order());
  orderString = order.order();
  Purchase({.productId = ConfigMgrEx::GetChannelPoint(product),
            .productName = GlobalSettings::platformType >= kFirstChannelNamingUnits ? product->unit : product->name,
            .amount = product->price - BalanceInUnits(),
            .orderIdCom = order.order(),
            .extParam = order.orderString()});
}

void ChargeMgr::Purchase(const StorePurchase& purchase) {
  if (LoginMgr::Inst().QRLogin()) {
    const auto param = New<PayQRcodeParam>();
    param->payParam =
        PayData{purchase, LoginProcessor::Inst().m_accountUID, LoginMgr::Inst().SDKExtentParam()}.Encode();
    UIMgr::Inst().Open(WinID::PayQRCode, param);
  } else {
    // A scanned purchase that the store never answered must not take this one's result.
    SDKService::scan_pay_callback = nullptr;
    SDKService::Instance().Purchase(purchase);
  }
  AnalyticsKits::ReportPurchase(purchase.orderIdCom, purchase.amount);
  VorskSDKManager::Inst().track().TrackPayStart(purchase.orderIdCom, purchase.productId, purchase.productName,
                                                TruncateToInt(purchase.amount), TruncateToInt(purchase.count));
}

void ChargeMgr::CloseQRCode() { UIMgr::Inst().Close(WinID::PayQRCode); }

void ChargeMgr::RequestBalance() {
  if (!Channel::Is(kChannelWithBalance)) return;
  YYBcxReq request;
  request.set_cxString(LoginProof());
  GameNetWork::Inst().SendDataToLogicServer(request);
}

float ChargeMgr::BalanceInUnits() const { return balance / 10.0f; }

}  // namespace kelm
