/*
 * Sends service operations to exported native functions and keeps track of store receipts. A
 * receipt goes to the server again through LoginReceiptCheck until OnGamePayRsp, on an accepted
 * payment, has it forgotten.
 */
#include "login/sdk/SDKService_iOS.h"

#include "login/payment/Receipts.h"
#include "login/sdk/Channel.h"
#include "login/sdk/VorskSDKManager.h"
#include "net/Refusal.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {
namespace {

bool IsPublisherChannel() { return Channel::IsOneOf({30, 32}); }

// Includes both publisher channels; 4 and 17 pay by receipt too but log in through the plain
// native entry.
bool PaysByReceipt() { return Channel::IsOneOf({4, 17, 30, 32}); }

}  // namespace

const char* SDKService_iOS::NativeTarget() const { return NativeBridge::kExports; }

void SDKService_iOS::Login(int platform) {
  IsPublisherChannel() ? LoginWithPublisher(platform) : Call("SDKServiceLogin");
}

void SDKService_iOS::Logout() {
  if (IsPublisherChannel()) VorskSDKManager::Inst().Logout();
  // The manager's record is cleared first on publisher channels; CallKit then skips the native
  // logout on the developer channel.
  CallKit("SDKServiceLogout");
}

void SDKService_iOS::Purchase(const StorePurchase& purchase) {
  Call("SDKServicePurchase", {purchase.productId, purchase.productName, purchase.amount, purchase.count,
                              purchase.orderIdCom, purchase.extParam});
}

void SDKService_iOS::LoginReceiptCheck() {
  if (!PaysByReceipt()) return;
  for (const Receipt& receipt : Receipts::Unconfirmed()) receipt.Send();
}

void SDKService_iOS::OnGamePayRsp(const GamePayRsp& rsp) {
  if (!PaysByReceipt()) return;
  // A refused payment returns before Forget, so its receipt isn't dropped here.
  if (RefusedWithMessage(rsp.payRet())) return;
  Receipts::Forget(rsp.payRspString());
}

void SDKService_iOS::ShowCenter(int pos) { Call("SDKServiceShowCenter", {pos}); }

void SDKService_iOS::ShareImage(const std::string& path) { Call("SDKShareImage", {path}); }

int SDKService_iOS::getChannelType() {
  if (Channel::Is(Channel::kDeveloper)) return 0;
  return static_cast<int>(NativeBridge::Call<int64_t>(NativeTarget(), "SDKServiceGetChannelType"));
}

}  // namespace kelm
