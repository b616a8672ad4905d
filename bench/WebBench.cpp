// Web/Quiet against Web/Besieged: one good request to the sandbox's web server, on a new connection, with nobody else
// there, and while a stranger holds 600 connections with unfinished requests, more than the server takes at once.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string_view>
#include <thread>
#include <vector>

#include "sandbox/server/HttpServer.h"

namespace kelm {
namespace {

constexpr int kHeld = 600;

int Connect(uint16_t port) {
  const int line = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address);
  return line;
}

// Until the answer's end: the server closes a connection that asked it to.
bool Ask(uint16_t port) {
  const int line = Connect(port);
  constexpr std::string_view kRequest = "GET /ok HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  send(line, kRequest.data(), kRequest.size(), MSG_NOSIGNAL);
  char answer[512];
  ssize_t total = 0;
  for (ssize_t count; (count = recv(line, answer, sizeof answer, 0)) > 0;) total += count;
  close(line);
  return total > 0;
}

void Answer(benchmark::State& state) {
  const int held = static_cast<int>(state.range(0));
  HttpServer http;
  http.Route("/ok", [](const HttpRequest&) { return HttpReply{"ok"}; });
  for (auto _ : state) {
    state.PauseTiming();
    // Held anew each time: the server closes those that have waited longest, and the rest in time.
    std::vector<int> stalled;
    for (int i = 0; i < held; ++i) {
      stalled.push_back(Connect(http.Port()));
      constexpr std::string_view kPart = "GET /ok HTTP/1.1\r\nHost: x\r\n";
      send(stalled.back(), kPart.data(), kPart.size(), MSG_NOSIGNAL);
    }
    // The server takes them in, and the last round's end, before the good request comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(held > 0 ? 500 : 0));
    state.ResumeTiming();
    if (!Ask(http.Port())) state.SkipWithError("no answer");
    state.PauseTiming();
    for (const int line : stalled) close(line);
    state.ResumeTiming();
  }
}
BENCHMARK(Answer)->Name("Web/Quiet")->Arg(0)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Answer)->Name("Web/Besieged")->Arg(kHeld)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
