/*
 * Builds one JSON report per upload and sends it as a GET request whose query carries the report
 * and its digest. The public uploads differ in the body and the method name. Send looks up the
 * endpoint, wraps and signs the body and starts UploadData, which waits frame by frame and logs a
 * reply that has text.
 */
#include "login/sdk/WWWUpload.h"

#include "base/Digest.h"
#include "base/EnumNames.h"
#include "base/Json.h"
#include "config/tables/Login.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "core/utility/Host.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Url.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Clock.h"
#include "login/sdk/ServiceSettings.h"
#include "login/wwwLoad.h"

namespace kelm {

WWWUpload& WWWUpload::Instance() { return Inst(); }

std::string WWWUpload::Url() {
  constexpr int kEndpointRow = 10000;
  const auto downloaded = wwwLoad::msInst ? wwwLoad::msInst->loginErrorTable : nullptr;
  // Row 10000 of the downloaded table takes precedence over the configured host. With neither the
  // result is empty, and Send then drops the report.
  if (const auto row = downloaded ? downloaded->GetData(kEndpointRow) : nullptr) return row->content;
  return ServiceSettings::logUploadHost.empty() ? "" : "http://" + ServiceSettings::logUploadHost + ":7810/index.php";
}

void WWWUpload::UpLoadSystem(const std::string& uid) {
  Json body = Json::Object({{"chanid", GlobalSettings::platformType},
                            {"devno", Device::Facts().uniqueId},
                            {"dev", Device::Facts().model},
                            {"devfbl", fmt::format("{}*{}", Screen::Width(), Screen::Height())},
                            {"devver", Utility::GetPlatformName()},
                            {"nettype", std::string(EnumName(Device::Network()))}});
  if (!uid.empty()) body.Set("uid", uid);
  Send(uid.empty() ? "Backend.jqjihuo" : "Backend.jiqihuoyue", body);
}

void WWWUpload::UpLoadVelkoLog(const Delegate<void(Json&)>& GetContent) {
  Json body = Json::Object();
  GetContent(body);
  Send("Backend.velkolog", body);
}

void WWWUpload::Send(const char* method, const Json& body) {
  const std::string endpoint = Url();
  if (endpoint.empty()) return;
  const auto now = static_cast<uint32_t>(Clock::UtcNow().UnixSeconds());
  const std::string report =
      Json::Object({{"param", Json::Array({body})}, {"timestamp", now}, {"method", method}}).Text();
  // The digest covers the secret followed by the plain report. The same string must then be
  // escaped into the query: a report serialised or changed again after this line would no longer
  // match its signature.
  const std::string signature = Md5(ServiceSettings::logSigningSecret + report);
  Log::Info("url = {0}", Url::ForLog(endpoint));
  StartRoutine(*this, UploadData(endpoint + "?api=" + Url::Escape(report) + "&sig=" + signature));
}

Routine WWWUpload::UploadData(std::string url) {
  const WebRequest request = WebRequest::Get(url);
  while (!request.IsDone()) co_await WaitFrame();
  if (!request.Failed() && !request.Text().empty()) Log::Info("UploadData retn {0}", request.Text());
}

}  // namespace kelm
