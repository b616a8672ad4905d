// Top-ups. The server makes an order; the account's balance pays what it can, and the channel's store the rest.
#pragma once

#include <string>

#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

struct StorePurchase;

class ChargeMgr : public ISingleton<ChargeMgr>, public IModule {
 public:
  // Buys a row of the recharge table.
  void ReqCharge(int id);
  // With any balance, asks the player before ordering and says so.
  bool IsChargeBalanceEnough(int id);
  void ReqChargeOrder(int id);
  void ChargeOrderRsp(const GamePayOrderRsp& order);
  // Through the store, or after a QR login through a code for the phone.
  void Purchase(const StorePurchase& purchase);
  void CloseQRCode();
  void RequestBalance();

  std::string sdkRspString;  // From the account login.
  std::string orderString;   // The order that the store is being asked to pay.
  int balance = 0;           // In tenths of a price unit.

 private:
  float BalanceInUnits() const;
};

}  // namespace kelm
