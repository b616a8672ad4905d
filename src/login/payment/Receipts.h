// Store receipts, kept among the preferences of the current role until the server has confirmed them.
#pragma once

#include <string>

#include "base/List.h"

namespace kelm {

// Asks the server to credit a payment.
void SendPayment(const std::string& productId, const std::string& proof, const std::string& order);
// The proof of a payment that needs no store: the account's login.
std::string LoginProof();

struct Receipt {
  void Send() const;

  std::string id;  // The store's product.
  std::string transaction_id;
  std::string receipt;
  std::string extParam;  // The order.
};

namespace Receipts {

List<Receipt> Unconfirmed();
// Replaces an earlier one with the same receipt text.
void Keep(const Receipt& receipt);
void Forget(const std::string& receiptText);

}  // namespace Receipts
}  // namespace kelm
