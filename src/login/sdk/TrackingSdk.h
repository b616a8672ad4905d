// Reports what the player opens and buys to the maker's analytics service. That is switched off unless
// ServiceSettings::pageAnalytics says otherwise.
#pragma once

#include <string>

#include "base/Object.h"
#include "engine/scene/Routine.h"

namespace kelm {

class Json;

// The service's client.
class TrackingEnvoke : public Object {
 public:
  void CreateSession();
  // Adds the session's access key, which is empty until the session's reply has come.
  void Track(const char* type, const char* member, const Json& content);

 private:
  Routine POSTGETrequest(std::string json, bool IsPOST);

  std::string access_key;
};

class TrackingSdk {
 public:
  static bool IsPlatformSupport();

  void Init();
  void NormalTrack(const std::string& name);
  void TrackPayStart(const std::string& orderId, const std::string& pid, const std::string& pname, int price,
                     int count);
  void TrackPayAdd(const std::string& pid, const std::string& pname, int price, int count);
  void TrackPay(int count);
  void TrackPayDone(const std::string& ret);

 private:
  void TrackCommerce(const char* member, const Json& content);

  TrackingEnvoke impl;
  std::string crtId;  // The order that is being reported.
};

}  // namespace kelm
