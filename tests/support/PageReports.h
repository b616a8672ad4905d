// Reading the pages that the client reports to the page analytics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "login/sdk/ServiceSettings.h"
#include "sandbox/server/HttpServer.h"

namespace kelm {

// Switches the page analytics on, sends them to the test's web server, and adds the page of each report to `pages`.
inline void CollectReportedPages(HttpServer& http, std::vector<std::string>& pages) {
  ServiceSettings::pageAnalytics = true;
  ServiceSettings::analyticsHost = http.Url().substr(std::string_view("http://").size());
  http.Route("/tracker/nosession", [&pages](const HttpRequest& request) {
    if (request.method == "POST") pages.push_back(Json::Parse(request.body)["page"].AsString());
    return HttpReply{"ok"};
  });
}

}  // namespace kelm
