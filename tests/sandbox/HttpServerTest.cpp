// The web server cannot be made to hold much: a body that is too long, or of no stated length, is refused unread, what
// a request carried is let go once it is answered, and clients that are slow to ask hold up nobody else.
#include "sandbox/server/HttpServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

#include "tests/support/HeapUse.h"

namespace kelm {
namespace {

using namespace std::chrono_literals;

constexpr char kBinary[] = "application/octet-stream";

TEST(HttpServer, ABodyOverTheLimitOrOfNoStatedLengthIsRefused) {
  HttpServer http;
  std::atomic<int> handled = 0;
  http.Route("/ncf", [&](const HttpRequest&) {
    ++handled;
    return HttpReply{"ok"};
  });
  httplib::Client client(http.Url());
  const std::string most(HttpServer::kMostBodyBytes, 'x');
  const struct {
    std::string body;
    int status;
  } cases[] = {{most, 200}, {most + "x", 413}};
  for (const auto& c : cases) {
    const auto reply = client.Post("/ncf", c.body, kBinary);
    ASSERT_TRUE(reply) << c.body.size();
    EXPECT_EQ(reply->status, c.status) << c.body.size();
  }
  const auto chunked = client.Post(
      "/ncf",
      [](size_t, httplib::DataSink& sink) {
        sink.write("x", 1);
        sink.done();
        return true;
      },
      kBinary);
  ASSERT_TRUE(chunked);
  EXPECT_EQ(chunked->status, 411);
  const auto put = client.Put("/ncf", "x", kBinary);
  ASSERT_TRUE(put);
  EXPECT_EQ(put->status, 405);
  EXPECT_EQ(handled, 1);
}

TEST(HttpServer, WhatARequestCarriedIsLetGoOnceItIsAnswered) {
  HttpServer http;
  http.Route("/ncf", [](const HttpRequest&) { return HttpReply{"", 404}; });
  httplib::Client client(http.Url());
  const std::string body(HttpServer::kMostBodyBytes, 'x');
  ASSERT_TRUE(client.Post("/ncf", body, kBinary));
  const int64_t before = BytesInUse();
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(client.Post("/ncf", body, kBinary));
  EXPECT_LT(BytesInUse(), before + static_cast<int64_t>(HttpServer::kMostBodyBytes));
}

// A connection that has sent part of a request, and then nothing.
int Stalled(uint16_t port) {
  const int line = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE() << "cannot connect";
  constexpr std::string_view kPart = "GET /sandbox/current.ncf HTTP/1.1\r\nHost: x\r\n";
  send(line, kPart.data(), kPart.size(), 0);
  return line;
}

TEST(HttpServer, AGoodRequestIsAnsweredWhileAHundredOthersStall) {
  HttpServer http;
  http.Route("/", [](const HttpRequest&) { return HttpReply{"ok"}; });
  std::vector<int> stalled;
  for (int i = 0; i < 100; ++i) stalled.push_back(Stalled(http.Port()));
  httplib::Client client(http.Url());
  client.set_read_timeout(4s);
  const auto started = std::chrono::steady_clock::now();
  const auto reply = client.Get("/");
  const auto waited = std::chrono::steady_clock::now() - started;
  for (const int line : stalled) close(line);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, "ok");
  EXPECT_LT(waited, 2s);
}

}  // namespace
}  // namespace kelm
