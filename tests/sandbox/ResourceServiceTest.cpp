// The resource service gives the files of its folder, and nothing outside it, whatever a request names.
#include "sandbox/server/ResourceService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "base/Files.h"
#include "sandbox/server/HttpServer.h"
#include "tests/support/Folders.h"

namespace kelm {
namespace {

TEST(ResourceService, ServesItsFolderAndNothingAboveOrBesideIt) {
  const std::filesystem::path served = ScratchFolder() / "served";
  std::filesystem::create_directories(served);
  Files::WriteAtomically(served / "inside.txt", "inside");
  const std::filesystem::path secret = ScratchFolder() / "secret.txt";
  Files::WriteAtomically(secret, "secret");
  HttpServer http;
  ResourceService::Serve(http, served);
  httplib::Client client(http.Url());
  // The version check names its file in the body, after four bytes of time.
  const struct {
    std::string name;
    int status;
    const char* body;
  } cases[] = {{"inside.txt", 200, "inside"}, {"../secret.txt", 404, ""}, {secret.string(), 404, ""}};
  for (const auto& c : cases) {
    const auto reply = client.Post("/ncf", "0000" + c.name, "application/octet-stream");
    ASSERT_TRUE(reply) << c.name;
    EXPECT_EQ(reply->status, c.status) << c.name;
    EXPECT_EQ(reply->body, c.body) << c.name;
  }
}

}  // namespace
}  // namespace kelm
