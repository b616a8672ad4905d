#include "sandbox/server/AccountService.h"

#include <mutex>

#include "base/Json.h"
#include "sandbox/server/HttpServer.h"

namespace kelm::AccountService {
namespace {

const std::string kPath = "/api/Account/";

std::string ValueOf(const HttpRequest& request, const std::string& key) {
  const auto found = request.parameters.find(key);
  return found == request.parameters.end() ? "" : found->second;
}

Json Outcome(bool success) { return Json::Object({{"IsSuccess", success}}); }

class Service {
 public:
  HttpReply Answer(const HttpRequest& request) {
    const std::lock_guard lock(m_mutex);
    const std::string operation = request.path.substr(kPath.size());
    if (operation == "Login") return {Login(request).Text()};
    if (operation == "Register") return {Register(request).Text()};
    if (operation == "ForgotPassword") return {Outcome(KnowsAddress(ValueOf(request, "email"))).Text()};
    // The reports of profiles and of new roles.
    return {Outcome(true).Text()};
  }

 private:
  struct Account {
    std::string password;
    std::string email;
  };

  Json Login(const HttpRequest& request) const {
    const auto account = m_accounts.find(ValueOf(request, "UserName"));
    if (account == m_accounts.end() || account->second.password != ValueOf(request, "Password")) {
      return Json::Object({{"IsSuccess", false}, {"Message", " the name or the password is wrong."}});
    }
    return Json::Object({{"IsSuccess", true}, {"Token", Json::Object({{"userName", account->first}})}});
  }

  Json Register(const HttpRequest& request) {
    const auto refusal = [](const char* reason) {
      return Json::Object({{"IsSuccess", false}, {"RegisterInfo", Json::Array({reason})}});
    };
    const std::string name = ValueOf(request, "username");
    const Account account{ValueOf(request, "password"), ValueOf(request, "email")};
    if (name.empty() || account.password.empty()) return refusal(" a name and a password are needed.");
    if (account.password != ValueOf(request, "confirmpassword")) return refusal(" the passwords differ.");
    return m_accounts.emplace(name, account).second ? Outcome(true) : refusal(" that name is taken.");
  }

  bool KnowsAddress(const std::string& email) const {
    return !email.empty() &&
           std::ranges::any_of(m_accounts, [&](const auto& account) { return account.second.email == email; });
  }

  std::mutex m_mutex;
  std::map<std::string, Account> m_accounts;
};

}  // namespace

void Serve(HttpServer& http) {
  http.Route(kPath,
             [service = std::make_shared<Service>()](const HttpRequest& request) { return service->Answer(request); });
}

}  // namespace kelm::AccountService
