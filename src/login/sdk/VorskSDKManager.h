// The client of the publisher's own account service. A login with it goes on like a channel kit's.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/List.h"
#include "core/ISingleton.h"
#include "login/sdk/TrackingSdk.h"

namespace kelm {

class UIVorskLogin;

class VorskSDKManager : public ISingleton<VorskSDKManager> {
 public:
  // The preference that says how the player last logged in. With 1, the next login is automatic.
  static constexpr const char* kLoginPlatformKey = "qq_loginPlatform";

  VorskSDKManager();

  TrackingSdk& track() { return tracksdk; }
  static std::string RememberedName();
  static std::string RememberedPassword();

  // Logs in with what is remembered, or else shows the account window.
  void ShowUI();
  void Login(const std::string& name, const std::string& pwd);
  void Logout();
  void Register(const std::string& name, const std::string& email, const std::string& phone, const std::string& pwd,
                const std::string& repeatedPwd);
  void Forget(const std::string& email);
  void OnFBLogin();
  void OnGoogleLogin();
  void OnIOSLogin();
  // Reports the profile of a social network's login.
  void Submit(const std::string& jstr);
  void SendRole(uint64_t roleid);

  Ref<UIVorskLogin> vorsklogin;  // The login window puts its own here.
  std::string uid;

 private:
  using Query = List<std::pair<std::string, std::string>>;
  using Answer = Delegate<void(bool failed, const std::string& reply)>;

  void SendLogin(const std::string& name, const std::string& pwd, bool automatic);
  void OnLoggedIn(const std::string& userName, const std::string& typedName, const std::string& pwd);
  void OnWindowLoaded(const std::string& path, const Any& window);
  void ShowLoginPanel(std::string_view message);
  void SendForm(std::string_view operation, const Query& query, Answer answer);
  Routine TryConnect(std::string url, Answer answer);
  Routine SendJson(std::string url, std::string json, Answer answer);

  TrackingSdk tracksdk;
};

}  // namespace kelm
