// The service layer on the desktop, where a launcher starts the client with the login token as its only argument.
#pragma once

#include "login/sdk/SDKService.h"

namespace kelm {

class SDKService_PC : public SDKService {
 public:
  void Init() override;
  void Login(int platform) override;
  // Opens the order's pay page in the browser.
  void Purchase(const StorePurchase& purchase) override;
};

}  // namespace kelm
