// The web server cannot be made to hold much: a body that is too long, or of no stated length, is refused unread, what
// a request carried is let go once it is answered, and clients that are slow to ask hold up nobody else.
#include "sandbox/server/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <numeric>
#include <sstream>
#include <thread>

#include "tests/support/HeapUse.h"

namespace kelm {
namespace {

using namespace std::chrono_literals;

constexpr char kBinary[] = "application/octet-stream";

// A connection to the server's port, or -1.
int Connect(uint16_t port) {
  const int line = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return line;
  close(line);
  return -1;
}

// The status line that answers a request's head, sent with what follows it on the line, once the server has ended
// the connection or let it idle.
std::string AnswerToTheHead(uint16_t port, const std::string& head) {
  const int line = Connect(port);
  send(line, head.data(), head.size(), 0);
  const timeval patience{.tv_sec = 4, .tv_usec = 0};
  setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string text;
  char answer[4096];
  for (ssize_t count; (count = recv(line, answer, sizeof answer, 0)) > 0;) text.append(answer, count);
  close(line);
  return text.substr(0, text.find('\r'));
}

// All that the server sends back to the request, until it closes the connection.
std::string Exchange(uint16_t port, std::string_view request) {
  const int line = Connect(port);
  send(line, request.data(), request.size(), MSG_NOSIGNAL);
  const timeval patience{.tv_sec = 4, .tv_usec = 0};
  setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string text;
  char answer[4096];
  for (ssize_t count; (count = recv(line, answer, sizeof answer, 0)) > 0;) text.append(answer, count);
  close(line);
  return text;
}

TEST(HttpServer, ABodyOverTheLimitOrOfNoStatedLengthIsRefusedUnread) {
  HttpServer http;
  std::atomic<int> handled = 0;
  http.Route("/ncf", [&](const HttpRequest&) {
    ++handled;
    return HttpReply{"ok"};
  });
  httplib::Client client(http.Url());
  const auto most = client.Post("/ncf", std::string(HttpServer::kMostBodyBytes, 'x'), kBinary);
  ASSERT_TRUE(most);
  EXPECT_EQ(most->status, 200);
  const std::string head = "POST /ncf HTTP/1.1\r\nHost: x\r\n";
  const struct {
    std::string head;
    const char* answer;
  } cases[] = {
      {fmt::format("{}Content-Length: {}\r\n\r\n", head, HttpServer::kMostBodyBytes + 1),
       "HTTP/1.1 413 Payload Too Large"},
      {head + "Content-Length: 99999999999\r\n\r\n", "HTTP/1.1 413 Payload Too Large"},
      {head + "Transfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411 Length Required"},
      {head + "Content-Length: -5\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {head + "Content-Length: 5\r\nContent-Length: 500\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"PUT /ncf HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
  };
  // Where the refused body would be comes a request of its own, which the server must not take as the next one.
  const std::string smuggled = "GET /ncf HTTP/1.1\r\nHost: x\r\n\r\n";
  for (const auto& c : cases) EXPECT_EQ(AnswerToTheHead(http.Port(), c.head + smuggled), c.answer) << c.head;
  EXPECT_EQ(handled, 1);
}

// What follows a refused head is not read: a body of a refused length, or header lines past the bound of a head or of
// a line, however many the client goes on sending. The connection closes after the refusal.
TEST(HttpServer, WhatFollowsARefusedHeadIsNotRead) {
  HttpServer http;
  http.Route("/", [](const HttpRequest&) { return HttpReply{"ok"}; });
  const std::string lines = [] {
    std::string block;
    for (int i = 0; i < 1000; ++i) block += fmt::format("X-{:07}: v\r\n", i);
    return block;
  }();
  // Fewer lines than the most, each within its bound, that pass the head's bound together.
  const std::string wide = [] {
    std::string block;
    for (int i = 0; i < 20; ++i) block += fmt::format("X-{:07}: {}\r\n", i, std::string(4000, 'v'));
    return block;
  }();
  const struct {
    std::string head;
    std::string more;  // sent again and again after the head
    const char* answer;
  } cases[] = {
      {"POST /ncf HTTP/1.1\r\nHost: x\r\nContent-Length: 200000000\r\n\r\n", std::string(1 << 16, 'z'),
       "HTTP/1.1 413 Payload Too Large"},
      {"GET /sandbox/current.ncf HTTP/1.1\r\nHost: x\r\n", lines, "HTTP/1.1 431 Request Header Fields Too Large"},
      {"GET /sandbox/current.ncf HTTP/1.1\r\nX-Long: ", std::string(1 << 16, 'v'),
       "HTTP/1.1 431 Request Header Fields Too Large"},
      // A line a little past its bound, whose end has come with it.
      {"GET /" + std::string(9000, 'u') + " HTTP/1.1\r\nHost: x\r\n\r\n", lines, "HTTP/1.1 414 URI Too Long"},
      {"GET / HTTP/1.1\r\nX-Long: " + std::string(9000, 'v') + "\r\n\r\n", lines,
       "HTTP/1.1 431 Request Header Fields Too Large"},
      {"GET / HTTP/1.1\r\nHost: x\r\n" + wide + "\r\n", lines, "HTTP/1.1 431 Request Header Fields Too Large"},
  };
  for (const auto& c : cases) {
    const uint64_t before = http.BytesRead();
    const int line = Connect(http.Port());
    send(line, c.head.data(), c.head.size(), MSG_NOSIGNAL);
    const timeval patience{.tv_sec = 4, .tv_usec = 0};
    setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(line, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    // Some 8 MB, or until the server has closed its side, or takes no more.
    for (int sent = 0; sent < 128 && send(line, c.more.data(), c.more.size(), MSG_NOSIGNAL) > 0; ++sent) {
    }
    char answer[256] = {};
    const ssize_t count = recv(line, answer, sizeof answer - 1, 0);
    close(line);
    EXPECT_GT(count, 0) << c.answer;
    EXPECT_THAT(answer, testing::StartsWith(c.answer));
    EXPECT_LT(http.BytesRead() - before, 2 * HttpServer::kMostHeadBytes) << c.answer;
  }
  httplib::Client client(http.Url());
  const auto after = client.Get("/");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->body, "ok");
}

TEST(HttpServer, WhatARequestCarriedIsLetGoOnceItIsAnswered) {
  HttpServer http;
  http.Route("/ncf", [](const HttpRequest&) { return HttpReply{"", 404}; });
  httplib::Client client(http.Url());
  const std::string body(HttpServer::kMostBodyBytes, 'x');
  ASSERT_TRUE(client.Post("/ncf", body, kBinary));
  const int64_t before = BytesInUse();
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(client.Post("/ncf", body, kBinary));
  // The thread that answered last may still be letting its request go.
  const auto given = [&] { return BytesInUse() < before + static_cast<int64_t>(HttpServer::kMostBodyBytes); };
  for (int tries = 0; tries < 100 && !given(); ++tries) std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(given()) << BytesInUse() - before << " bytes more than before";
}

// A request reads as it was escaped: in the path only %XX, and in the query and a form's body also "+" for a blank.
// A % that begins no escape stays as it came.
TEST(HttpServer, ARequestReadsAsItWasEscaped) {
  HttpServer http;
  http.Route("/echo", [](const HttpRequest& request) {
    std::string said = request.path;
    for (const auto& [key, value] : request.parameters) said += fmt::format("|{}={}", key, value);
    return HttpReply{said};
  });
  const auto bodyOf = [&](const std::string& request) {
    const std::string text = Exchange(http.Port(), request);
    return text.substr(std::min(text.size(), text.find("\r\n\r\n") + 4));
  };
  EXPECT_EQ(bodyOf("GET /echo/%30%39%41%46%61%66+x%zz?k%30+y=v%39+w&bare HTTP/1.1\r\nConnection: close\r\n\r\n"),
            "/echo/09AFaf+x%zz|bare=|k0 y=v9 w");
  EXPECT_EQ(bodyOf("POST /echo HTTP/1.1\r\nConnection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                   "Content-Length: 9\r\n\r\nf%2Fg=h+i"),
            "/echo|f/g=h i");
}

// A reply spoiled to be cut short promises its whole length, sends half of it, and closes.
TEST(HttpServer, ACutReplySendsHalfOfWhatItPromisesAndCloses) {
  HttpServer http;
  http.Route("/file", [](const HttpRequest&) { return HttpReply{std::string(1000, 'b')}; });
  http.Inject("/file", HttpFault::Cut);
  const std::string text = Exchange(http.Port(), "GET /file HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_THAT(text, testing::HasSubstr("Content-Length: 1000\r\n"));
  EXPECT_EQ(text.substr(text.find("\r\n\r\n") + 4), std::string(500, 'b'));
}

// A range from a byte on gets that part; one past the end, reversed or of no readable number is refused, and one
// from the end or of several ranges gets the whole.
TEST(HttpServer, ARangeGetsItsPartOrIsRefused) {
  HttpServer http;
  http.Route("/file", [](const HttpRequest&) { return HttpReply{"0123456789"}; });
  httplib::Client client(http.Url());
  const struct {
    const char* range;
    int status;
    const char* body;
  } cases[] = {
      {"bytes=4-", 206, "456789"},
      {"bytes=10-", 416, ""},
      {"bytes=7-3", 416, ""},
      {"bytes=99999999999999999999-", 416, ""},
      {"bytes=x-", 416, ""},
      {"bytes=-3", 200, "0123456789"},
      {"bytes=0-2,5-6", 200, "0123456789"},
  };
  for (const auto& c : cases) {
    const auto got = client.Get("/file", {{"Range", c.range}});
    ASSERT_TRUE(got) << c.range;
    EXPECT_EQ(got->status, c.status) << c.range;
    if (c.status != 416) EXPECT_EQ(got->body, c.body) << c.range;
  }
}

// A request that asks for its connection to close is the last one answered on it; without that, HTTP/1.1 keeps the
// connection for the next. Each answer tells the client which it is.
TEST(HttpServer, OnlyAConnectionThatAsksToCloseEndsAfterItsAnswer) {
  HttpServer http;
  http.Route("/file", [](const HttpRequest&) { return HttpReply{"b"}; });
  // What the Connection header of each answer said, in order.
  const auto answers = [&](std::string_view first) {
    const std::string text =
        Exchange(http.Port(), std::string(first) + "GET /file HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    std::vector<std::string> told;
    for (size_t at = text.find("HTTP/1.1 200"); at != std::string::npos; at = text.find("HTTP/1.1 200", at + 1)) {
      const size_t value = text.find("Connection: ", at) + std::strlen("Connection: ");
      told.push_back(text.substr(value, text.find('\r', value) - value));
    }
    return told;
  };
  using Told = std::vector<std::string>;
  EXPECT_EQ(answers("GET /file HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"), Told{"close"});
  EXPECT_EQ(answers("GET /file HTTP/1.0\r\nHost: x\r\n\r\n"), Told{"close"});
  EXPECT_EQ(answers("GET /file HTTP/1.1\r\nHost: x\r\n\r\n"), (Told{"keep-alive", "close"}));

  // And it is the server that ends it: the reader meets the connection's end, not its own patience running out.
  const int line = Connect(http.Port());
  constexpr std::string_view kClosing = "GET /file HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  send(line, kClosing.data(), kClosing.size(), MSG_NOSIGNAL);
  const timeval patience{.tv_sec = 4, .tv_usec = 0};
  setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  char answer[4096];
  ssize_t count;
  while ((count = recv(line, answer, sizeof answer, 0)) > 0) {
  }
  close(line);
  EXPECT_EQ(count, 0) << "the server left the connection open";
}

// A request read in several pieces, cut inside its lines, is the same request.
TEST(HttpServer, ARequestThatComesInPiecesIsReadWhole) {
  HttpServer http;
  http.Route("/file", [](const HttpRequest& request) { return HttpReply{request.host}; });
  const int line = Connect(http.Port());
  for (const std::string_view piece :
       {"GET /fi", "le HTTP/1.1\r\nHo", "st: exa", "mple\r\nConnection: close\r", "\n\r\n"}) {
    send(line, piece.data(), piece.size(), MSG_NOSIGNAL);
    // Long enough for the server to read each piece apart.
    std::this_thread::sleep_for(30ms);
  }
  const timeval patience{.tv_sec = 4, .tv_usec = 0};
  setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string text;
  char answer[4096];
  for (ssize_t count; (count = recv(line, answer, sizeof answer, 0)) > 0;) text.append(answer, count);
  close(line);
  EXPECT_THAT(text, testing::StartsWith("HTTP/1.1 200 OK"));
  EXPECT_THAT(text, testing::EndsWith("\r\n\r\nexample"));
}

// The server is for this machine alone: it listens on the loopback address only, as the system's table of TCP
// sockets shows.
TEST(HttpServer, ListensOnTheLoopbackAddressOnly) {
  HttpServer http;
  std::ifstream sockets("/proc/net/tcp");
  ASSERT_TRUE(sockets) << "this system shows no table of its sockets";
  std::vector<std::string> listening;
  std::string row;
  std::getline(sockets, row);
  constexpr std::string_view kListen = "0A";
  while (std::getline(sockets, row)) {
    std::istringstream fields(row);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    if (state == kListen && local.ends_with(fmt::format(":{:04X}", http.Port()))) listening.push_back(local);
  }
  EXPECT_EQ(listening, std::vector<std::string>{fmt::format("0100007F:{:04X}", http.Port())});
}

// A connection that has sent part of a request, and then nothing; with `answeredFirst`, after a whole request of its
// own was answered on it.
int Stalled(uint16_t port, bool answeredFirst = false) {
  const int line = Connect(port);
  if (line < 0) ADD_FAILURE() << "cannot connect";
  if (answeredFirst) {
    constexpr std::string_view kWhole = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
    send(line, kWhole.data(), kWhole.size(), 0);
    const timeval patience{.tv_sec = 4, .tv_usec = 0};
    setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string text;
    char answer[512];
    for (ssize_t count; !text.ends_with("\r\n\r\nok") && (count = recv(line, answer, sizeof answer, 0)) > 0;) {
      text.append(answer, count);
    }
    if (!text.ends_with("ok")) ADD_FAILURE() << "no answer to the first request";
  }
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

// Whether the server has closed its side of the connection: it has sent the end, and nothing waits to be read.
bool IsClosedByTheServer(int line) {
  char byte;
  return recv(line, &byte, 1, MSG_DONTWAIT) == 0;
}

// More connections than the server takes at once hold unfinished requests. To take the newer ones, and then a good
// request, it closes the oldest of them, and only as many as it must: those it has room for stay open until their
// own patience ends, which is long after the good request has been answered.
void TheOldestStalledOnesMakeRoom(bool answeredFirst) {
  HttpServer http;
  http.Route("/", [](const HttpRequest&) { return HttpReply{"ok"}; });
  constexpr int kHeld = 600;
  std::vector<int> stalled;
  for (int i = 0; i < kHeld; ++i) stalled.push_back(Stalled(http.Port(), answeredFirst));
  httplib::Client client(http.Url());
  client.set_read_timeout(30s);
  const auto reply = client.Get("/");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, "ok");

  // The good request's own connection took the last room.
  const int dropped = kHeld + 1 - static_cast<int>(HttpServer::kMostConnections);
  std::vector<int> closed;
  for (int i = 0; i < kHeld; ++i) {
    if (IsClosedByTheServer(stalled[i])) closed.push_back(i);
  }
  for (const int line : stalled) close(line);
  std::vector<int> oldest(dropped);
  std::iota(oldest.begin(), oldest.end(), 0);
  EXPECT_EQ(closed, oldest) << closed.size() << " closed, " << dropped << " the oldest";
}

// A connection whose earlier request has been answered waits again like any other.
TEST(HttpServer, OverItsBudgetOfConnectionsTheOldestStalledOnesMakeRoom) {
  for (const bool answeredFirst : {false, true}) {
    SCOPED_TRACE(answeredFirst ? "each answered once before" : "each on its first request");
    TheOldestStalledOnesMakeRoom(answeredFirst);
  }
}

// The server's end waits for the answers under way, which use what it holds.
TEST(HttpServer, ItsEndWaitsForTheAnswersUnderWay) {
  std::atomic<bool> begun = false;
  std::atomic<bool> done = false;
  std::thread asker;
  {
    HttpServer http;
    http.Route("/", [&](const HttpRequest&) {
      begun = true;
      std::this_thread::sleep_for(300ms);
      done = true;
      return HttpReply{"ok"};
    });
    asker = std::thread([url = http.Url()] {
      httplib::Client client(url);
      client.set_read_timeout(4s);
      client.Get("/");
    });
    while (!begun) std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(done) << "the server ended before its answer";
  asker.join();
}

}  // namespace
}  // namespace kelm
