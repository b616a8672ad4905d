/*
 * Answers HTTP requests from two sources: the login files, built once when Serve is called, and
 * the published folder. The login files are looked up first, so they hide a file of the same name
 * in the folder.
 */
#include "sandbox/server/ResourceService.h"

#include "base/Files.h"
#include "sandbox/server/LoginSite.h"

namespace kelm::ResourceService {
namespace {

namespace fs = std::filesystem;

const std::string kResourceFolder = "sandbox";
const std::string kResourcePath = "/" + kResourceFolder;
const std::string kLogPath = "/log";
constexpr std::string_view kVersionCheckSuffix = ".r.vlist.ncf";
constexpr size_t kTimeStepBytes = 4;
constexpr int kNotFound = 404;

HttpReply FileBelow(const fs::path& folder, const fs::path& name) {
  // Joining an absolute name would drop the folder, and a ".." part would climb out of it, so both
  // are answered with 404.
  const bool inside = name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
  auto contents = inside ? Files::TryReadText(folder / name) : std::nullopt;
  return contents ? HttpReply{*std::move(contents)} : HttpReply{"", kNotFound};
}

}  // namespace

std::string UrlList(const std::string& serverUrl) { return serverUrl + kResourcePath + "|" + serverUrl; }

void Serve(HttpServer& http, const fs::path& folder, const std::string& version, SandboxPorts ports) {
  const auto loginFiles = LoginSite::Files(kResourceFolder, ports, http.Url() + kLogPath);
  // Captures by value, since the routes run after Serve has returned and its locals are gone.
  const auto file = [=](const std::string& name) {
    return loginFiles.contains(name) ? HttpReply{loginFiles.at(name)} : FileBelow(folder, name);
  };
  http.Route(kLogPath, [](const HttpRequest&) { return HttpReply{"ok"}; });
  http.Route(kResourcePath + "/",
             [=](const HttpRequest& request) { return file(request.path.substr(kResourcePath.size() + 1)); });
  http.Route("/ncf", [=](const HttpRequest& request) {
    // The name follows the leading bytes. The min keeps substr from throwing on a shorter body,
    // which gives an empty name.
    const std::string name = request.body.substr(std::min(request.body.size(), kTimeStepBytes));
    return file(name.ends_with(kVersionCheckSuffix) ? version + ".ncf" : name);
  });
}

}  // namespace kelm::ResourceService
