/*
 * Logs the desktop player in with a token from the command line and sends purchases to the
 * browser. Init and Login each read the token afresh: without one, Init changes nothing and Login
 * shows an alert that quits the client.
 */
#include "login/sdk/SDKService_PC.h"

#include "base/Json.h"
#include "base/Text.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Url.h"
#include "login/LoginProcessor.h"
#include "login/LoginRet.h"
#include "login/sdk/Channel.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {
namespace {

std::optional<std::string> LauncherToken() {
  const auto& arguments = Application::CommandLine();
  // The token is at index 1 and the list must hold exactly two entries; with one or three there is
  // no token.
  return arguments.size() == 2 ? std::optional(arguments[1]) : std::nullopt;
}

}  // namespace

void SDKService_PC::Init() {
  if (!LauncherToken()) return;
  GlobalSettings::platformType = Channel::kDesktopLauncher;
  OnInitCallback("");
}

void SDKService_PC::Login(int) {
  const auto token = LauncherToken();
  if (!token)
    return AlertMgr::Inst().Show(AlertType::OK, "Error", "Please log in through the Kivrane launcher.",
                                 [] { Application::Quit(); });
  GlobalSettings::LoginDetailInfo = New<LoginRet>("", "", *token, "", Json::Object({{"token", *token}}).Text());
  LoginProcessor::Inst().Login();
}

void SDKService_PC::Purchase(const StorePurchase& purchase) {
  const std::string page = Json::TryParse(purchase.extParam).Find("payUrl").Loosely();
  if (!ToLower(page).starts_with("http://") && !ToLower(page).starts_with("https://")) {
    return Log::Error("the order's pay page is not a web address");
  }
  Url::Open(page);
}

}  // namespace kelm
