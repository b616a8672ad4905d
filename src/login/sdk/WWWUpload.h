// Sends signed reports about the device to the log service. Nobody waits for them, and none is sent twice.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "core/ISingleton.h"
#include "engine/scene/Routine.h"

namespace kelm {

class Json;

class WWWUpload : public ISingleton<WWWUpload> {
 public:
  static WWWUpload& Instance();
  // Empty if there is no such service.
  static std::string Url();

  // The device's activation, or with an account id that account's activity.
  void UpLoadSystem(const std::string& uid);
  void UpLoadVelkoLog(const Delegate<void(Json& body)>& GetContent);

 private:
  void Send(const char* method, const Json& body);
  Routine UploadData(std::string url);
};

}  // namespace kelm
