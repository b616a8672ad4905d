/*
 * Turns a platform's JSON answer into an account object. Text that cannot be read yields an empty
 * object, never null.
 */
#include "login/LoginRet.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace kelm {

LoginRet::LoginRet(std::string userId, std::string userName, std::string sessionId, std::string channelSessionId,
                   std::string jsonStr)
    : userId(std::move(userId)),
      userName(std::move(userName)),
      sessionId(std::move(sessionId)),
      channelSessionId(std::move(channelSessionId)),
      jsonStr(std::move(jsonStr)) {}

Ptr<LoginRet> LoginRet::CreateFromJson(const std::string& json) {
  constexpr char kFailure[] = "LoginRetInfo json parse error! \n{0}";
  try {
    // For {"a":1}xyz the last brace is at 6, so seven characters are parsed. Without a brace,
    // rfind gives npos, adding 1 wraps to 0, and the empty text ends in the parse error below.
    const auto account = nlohmann::json::parse(json.substr(0, json.rfind('}') + 1));
    // A missing key or a value that is no string throws, and is caught below.
    const auto field = [&](const char* key) { return account.at(key).get<std::string>(); };
    // The publisher's own accounts come without a token.
    return New<LoginRet>(field("userid"), field("username"), account.value("token", ""), "", json);
  } catch (const nlohmann::json::parse_error& error) {
    // Its own message quotes the text, which holds the token.
    Log::Error(kFailure, Format("syntax error at byte {0}", error.byte));
  } catch (const nlohmann::json::exception& error) {
    Log::Error(kFailure, error.what());
  }
  return New<LoginRet>();
}

std::string LoginRet::ToString() const { return " userId : " + userId + " userName : " + userName; }

}  // namespace kelm
