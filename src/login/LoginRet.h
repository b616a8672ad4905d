// The account that a platform's login has returned.
#pragma once

#include <string>

#include "base/Ptr.h"

namespace kelm {

class LoginRet : public Object {
 public:
  LoginRet() = default;
  LoginRet(std::string userId, std::string userName, std::string sessionId, std::string channelSessionId,
           std::string jsonStr);

  // Ignores whatever follows the last "}". A text that cannot be read is logged, and gives an empty account.
  static Ptr<LoginRet> CreateFromJson(const std::string& json);

  // Holds no secret, so it may be logged.
  std::string ToString() const;

  std::string userId;
  std::string userName;
  std::string sessionId;
  std::string channelSessionId;
  std::string jsonStr;  // The platform's whole answer, which the login server checks.
};

namespace GlobalSettings {

// None where the player has typed an account name into our own window.
inline Ptr<LoginRet> LoginDetailInfo;

}  // namespace GlobalSettings
}  // namespace kelm
