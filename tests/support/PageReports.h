// Reading the pages that the client reports to the page analytics.
#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "login/sdk/ServiceSettings.h"
#include "sandbox/server/HttpServer.h"
#include "tests/support/Recorded.h"

namespace kelm {

// Switches the page analytics on and sends them to the test's web server. Gives the page of each report.
inline Recorded<std::string> CollectReportedPages(HttpServer& http) {
  ServiceSettings::pageAnalytics = true;
  ServiceSettings::analyticsHost = http.Url().substr(std::string_view("http://").size());
  const Recorded<std::string> pages;
  http.Route("/tracker/nosession", [pages](const HttpRequest& request) {
    if (request.method == "POST") pages.Add(Json::Parse(request.body)["page"].AsString());
    return HttpReply{"ok"};
  });
  return pages;
}

}  // namespace kelm
