// What the two phone variants share: both hand their role reports to a native entry of the same name.
#pragma once

#include "engine/platform/NativeBridge.h"
#include "login/sdk/SDKService.h"

namespace kelm {

class SDKService_Phone : public SDKService {
 public:
  void Init() override;
  void SubmitExtendData(const RoleReport& role) override;
  void SubmitExtendData(const std::string& json) override;

 protected:
  virtual const char* NativeTarget() const = 0;

  void Call(const char* method, std::vector<NativeValue> arguments = {}) const;
  // Does nothing on the developer channel.
  void CallKit(const char* method, std::vector<NativeValue> arguments = {}) const;
  // Platforms 0 and 1 are the publisher's own accounts; the others are the kit's.
  void LoginWithPublisher(int platform) const;
};

}  // namespace kelm
