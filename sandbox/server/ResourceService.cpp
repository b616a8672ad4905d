#include "sandbox/server/ResourceService.h"

#include "base/Files.h"

namespace kelm::ResourceService {
namespace {

namespace fs = std::filesystem;

const std::string kResourcePath = "/sandbox";
constexpr std::string_view kVersionCheckSuffix = ".r.vlist.ncf";
constexpr size_t kTimeStepBytes = 4;
constexpr int kNotFound = 404;

HttpReply FileBelow(const fs::path& folder, const fs::path& name) {
  const bool inside = name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
  auto contents = inside ? Files::TryReadText(folder / name) : std::nullopt;
  return contents ? HttpReply{*std::move(contents)} : HttpReply{"", kNotFound};
}

}  // namespace

std::string UrlList(const std::string& serverUrl) { return serverUrl + kResourcePath + "|" + serverUrl; }

void Serve(HttpServer& http, const fs::path& folder, const std::string& version) {
  http.Route(kResourcePath + "/", [=](const HttpRequest& request) {
    return FileBelow(folder, request.path.substr(kResourcePath.size() + 1));
  });
  http.Route("/ncf", [=](const HttpRequest& request) {
    const std::string name = request.body.substr(std::min(request.body.size(), kTimeStepBytes));
    return FileBelow(folder, name.ends_with(kVersionCheckSuffix) ? version + ".ncf" : name);
  });
}

}  // namespace kelm::ResourceService
