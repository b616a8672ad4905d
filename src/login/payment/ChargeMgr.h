// Top-ups. The server makes an order; the account's balance pays what it can, and the channel's store the rest.
#pragma once

#include <string>

#include "base/List.h"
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
  // An order of the product waits for the store: asked for again meanwhile, it is refused with a word, whatever the
  // time between the taps.
  bool Waits(const std::string& product) const;
  // The store or the server has answered the product's order, paid, declined or refused; empty for any.
  void Answered(const std::string& product);

  std::string sdkRspString;  // From the account login.
  std::string orderString;   // The order that the store is being asked to pay.
  int balance = 0;           // In tenths of a price unit.

 private:
  float BalanceInUnits() const;

  List<std::string> m_waiting;  // The products ordered and not yet answered.
};

}  // namespace kelm
