/*
 * Answers account requests over HTTP with JSON, from accounts held in memory. Serve hands one path
 * to a single Service, whose Answer takes the lock and picks the operation by the rest of the
 * path. Register stores a salt and a digest, and Login digests the offered password with that same
 * salt and compares the two.
 */
#include "sandbox/server/AccountService.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <mutex>

#include "base/Json.h"
#include "sandbox/server/HttpServer.h"

namespace kelm::AccountService {
namespace {

const std::string kPath = "/api/Account/";
constexpr int kSaltBytes = 16;
constexpr int kHashRounds = 20000;

// The password's salted, stretched digest: the service keeps no password.
std::string Digest(const std::string& password, const std::string& salt) {
  // The size of one SHA-256 output.
  unsigned char digest[32];
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kHashRounds,
                    EVP_sha256(), sizeof digest, digest);
  // Built with its length, since a zero byte may stand anywhere in the digest.
  return {reinterpret_cast<const char*>(digest), sizeof digest};
}

// A salt of its own for each account gives equal passwords different digests. The throw leaves
// Register before anything is stored.
std::string NewSalt() {
  unsigned char salt[kSaltBytes];
  if (RAND_bytes(salt, sizeof salt) != 1) throw std::runtime_error("no random bytes for a salt");
  return {reinterpret_cast<const char*>(salt), sizeof salt};
}

// A missing parameter reads as an empty one, so callers test only for empty.
std::string ValueOf(const HttpRequest& request, const std::string& key) {
  const auto found = request.parameters.find(key);
  return found == request.parameters.end() ? "" : found->second;
}

Json Outcome(bool success) { return Json::Object({{"IsSuccess", success}}); }

class Service {
 public:
  // "/api/Account/Login" leaves "Login"; the path must begin with kPath. The lock is held to the
  // end, so the private methods take none.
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
    std::string salt;
    std::string digest;
    std::string email;

    // The comparison takes the same time wherever the first difference lies.
    bool Opens(const std::string& password) const {
      const std::string tried = Digest(password, salt);
      return CRYPTO_memcmp(tried.data(), digest.data(), digest.size()) == 0;
    }
  };

  Json Login(const HttpRequest& request) const {
    const auto account = m_accounts.find(ValueOf(request, "UserName"));
    if (account == m_accounts.end() || !account->second.Opens(ValueOf(request, "Password"))) {
      return Json::Object({{"IsSuccess", false}, {"Message", " the name or the password is wrong."}});
    }
    return Json::Object({{"IsSuccess", true}, {"Token", Json::Object({{"userName", account->first}})}});
  }

  // The cheap checks come before the costly digest, and the first that fails gives the only
  // reason.
  Json Register(const HttpRequest& request) {
    const auto refusal = [](const char* reason) {
      return Json::Object({{"IsSuccess", false}, {"RegisterInfo", Json::Array({reason})}});
    };
    const std::string name = ValueOf(request, "username");
    const std::string password = ValueOf(request, "password");
    if (name.empty() || password.empty()) return refusal(" a name and a password are needed.");
    if (password != ValueOf(request, "confirmpassword")) return refusal(" the passwords differ.");
    if (m_accounts.contains(name)) return refusal(" that name is taken.");
    Account account{.salt = NewSalt(), .email = ValueOf(request, "email")};
    account.digest = Digest(password, account.salt);
    m_accounts.emplace(name, std::move(account));
    return Outcome(true);
  }

  bool KnowsAddress(const std::string& email) const {
    // An account may be registered without an address, and an empty question would match it.
    return !email.empty() &&
           std::ranges::any_of(m_accounts, [&](const auto& account) { return account.second.email == email; });
  }

  std::mutex m_mutex;
  std::map<std::string, Account> m_accounts;
};

}  // namespace

void Serve(HttpServer& http) {
  // Copies of the handler share the one Service, and so its accounts.
  http.Route(kPath,
             [service = std::make_shared<Service>()](const HttpRequest& request) { return service->Answer(request); });
}

}  // namespace kelm::AccountService
