// The service layer on iOS, where every operation is an exported function.
#pragma once

#include "login/sdk/SDKService_Phone.h"

namespace kelm {

class SDKService_iOS : public SDKService_Phone {
 public:
  void Login(int platform) override;
  void Logout() override;
  void Purchase(const StorePurchase& purchase) override;
  void LoginReceiptCheck() override;
  void OnGamePayRsp(const GamePayRsp& rsp) override;
  void ShowCenter(int pos) override;
  void ShareImage(const std::string& path) override;
  int getChannelType() override;

 private:
  const char* NativeTarget() const override;
};

}  // namespace kelm
