// The payment half of SDKService: from the store's result to the server's confirmation.
#include "base/Json.h"
#include "base/Text.h"
#include "core/Log.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/payment/ChargeMgr.h"
#include "login/payment/Receipts.h"
#include "login/qr/QRExchange.h"
#include "login/sdk/SDKService.h"
#include "login/sdk/VorskSDKManager.h"
#include "net/Refusal.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {
namespace {

constexpr int kMsgPaymentFailed = 100715;
constexpr int kMsgOtherAccount = 100870;

}  // namespace

void SDKService::OnPayCallback(const std::string& rtn) {
  if (const t_scan_pay_cb scanned = std::exchange(scan_pay_callback, nullptr)) return scanned(rtn, kJsonResult);
  on_pay_callback(rtn, kJsonResult);
}

void SDKService::on_pay_callback(const std::string& rtn, uint8_t platformType) {
  if (platformType == kStoreReceipt) {
    const List<std::string> parts(Split(rtn, ','));
    return PayRequest(parts[0], parts[1], ChargeMgr::Inst().orderString, parts[2]);
  }
  const std::string text = trimJson(rtn);
  const Json json = Json::TryParse(text);
  const std::string result = json.Find("result").Loosely();
  VorskSDKManager::Inst().track().TrackPayDone(result);
  if (result != "success") {
    ChargeMgr::Inst().Answered(json.Find("productid").Loosely());
    return AlertMgr::Inst().ShowMsg(kMsgPaymentFailed);
  }
  orderString = json["myorder"].AsString();
  productId = json["productid"].AsString();
  SendPayment(productId, text, orderString);
}

void SDKService::PayRequest(const std::string& productIdentifier, const std::string& receipt,
                            const std::string& extParam, const std::string& transactionId) {
  const Receipt paid{productIdentifier, transactionId, receipt, extParam};
  Receipts::Keep(paid);
  paid.Send();
}

void SDKService::OnGamePayRsp(const GamePayRsp& rsp) {
  productId.clear();
  ChargeMgr::Inst().Answered(rsp.productId());
  if (RefusedWithMessage(rsp.payRet())) return;
  try {
    ChargeMgr::Inst().balance = static_cast<int>(Json::Parse(trimJson(rsp.payRspString()))["balance"].AsInteger());
  } catch (const std::exception& error) {
    Log::Error("OnGamePayRsp json parse error! \n{0}", error.what());
  }
}

void SDKService::LoginReceiptCheck() {
  if (!productId.empty()) SendPayment(productId, LoginProof(), orderString);
}

void SDKService::PurchaseFromQCode(const std::string& payData) { PurchaseScanned(payData, scan_pay_callback); }

void SDKService::PurchaseScanned(const std::string& payData, t_scan_pay_cb onResult) {
  const PayData order = PayData::Decode(payData);
  if (order.accountUid != LoginProcessor::Inst().m_accountUID)
    return AlertMgr::Inst().Show(AlertType::OK, kMsgOtherAccount);
  LoginMgr::Inst().ExtParamFromQRCode(order.roleData);
  scan_pay_callback = std::move(onResult);
  Purchase(order.purchase);
  ChargeMgr::Inst().CloseQRCode();
}

}  // namespace kelm
