// The service layer on Android, where every operation is a method of the application's activity.
#pragma once

#include "login/sdk/SDKService_Phone.h"

namespace kelm {

// Takes Init and the role reports from SDKService_Phone; an operation overridden in neither class
// keeps the behaviour of SDKService.
class SDKService_Android : public SDKService_Phone {
 public:
  void Login(int platform) override;
  void Logout() override;
  void ExitSDK() override;
  // Sends its request on kPublisherAndroid only.
  void EnterGame() override;
  void Purchase(const StorePurchase& purchase) override;
  void MissingPay(const std::string& parma) override;
  // Has an effect on channels 10, 11 and 12 only, each with its own JSON member for the account.
  void SubmitUserInfo(const std::string& json) override;
  void ShowCenter(int pos) override;
  void ScheduleNotification(const std::string& title, const std::string& message, const std::string& seconds,
                            const std::string& notificationId) override;
  void CanselNotification(const std::string& id) override;
  void SetLight(float brightness) override;
  void ShareImage(const std::string& path) override;
  std::string getChannelName() override;
  std::string getChannelVersion() override;
  int getChannelType() override;
  std::string getSDKVersion() override;
  bool isChannelHasExitDialog() override;
  std::string GetSDKInfo() override;

 private:
  // Names the receiver for the inherited Call and CallKit, so the shared phone code reaches the
  // activity too.
  const char* NativeTarget() const override;
};

}  // namespace kelm
