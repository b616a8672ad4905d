// What a desktop and a phone leave for one another at the relay service. The decoders throw on damaged input.
#pragma once

#include <string>

#include "login/sdk/SDKService.h"

namespace kelm {

// Every message ends with its session and that session's length.
struct SessionMessage {
  std::string Encode() const;
  static SessionMessage Decode(std::string_view bytes);

  std::string content;
  std::string session;
};

// The phone lends its account.
struct LoginHandOver {
  std::string encode_login_data() const;
  static LoginHandOver decode_login_data(std::string_view bytes);

  std::string accountReply;
  std::string handOverText;
  std::string session;
};

// The phone has paid, or not.
struct PayResult {
  std::string encode_pay_data() const;
  static PayResult decode_pay_data(std::string_view bytes);

  std::string result;
  uint8_t platformId = 0;
  std::string session;
};

// The desktop asks for a purchase.
struct PayData {
  std::string Encode() const;
  static PayData Decode(std::string_view text);

  StorePurchase purchase;
  uint64_t accountUid = 0;
  std::string roleData;
};

}  // namespace kelm
