#include "sandbox/server/HttpServer.h"

#include <httplib.h>

#include <condition_variable>

#include "base/Fault.h"
#include "base/Text.h"

namespace kelm {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kLengthRequired = 411;
constexpr int kPayloadTooLarge = 413;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kServerError = 500;
constexpr size_t kMostRemembered = 10000;
constexpr size_t kRequestsPerConnection = 1000;
constexpr std::chrono::milliseconds kNap(2);

// The library's default also lets a second server share the port.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// A thread for each connection, so that those which trickle or stall keep no other waiting. The threads are detached;
// what they share outlives the last of them, and the shut-down waits for them all.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> work) override {
    std::unique_lock lock(m_shared->mutex);
    m_shared->changed.wait(lock, [&] { return m_shared->running < HttpServer::kMostConnections; });
    ++m_shared->running;
    std::thread([shared = m_shared, work = std::move(work)] {
      work();
      const std::lock_guard ended(shared->mutex);
      --shared->running;
      shared->changed.notify_all();
    }).detach();
  }

  void shutdown() override {
    std::unique_lock lock(m_shared->mutex);
    m_shared->changed.wait(lock, [&] { return m_shared->running == 0; });
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    size_t running = 0;
  };
  std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

// Before a body is read: only what the services use, and no body that would not fit.
httplib::Server::HandlerResponse CheckBeforeTheBody(const httplib::Request& request, httplib::Response& response) {
  const auto refuse = [&](int status) {
    response.status = status;
    response.set_header("Connection", "close");
    return httplib::Server::HandlerResponse::Handled;
  };
  if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
    return refuse(kMethodNotAllowed);
  }
  if (request.has_header("Transfer-Encoding")) return refuse(kLengthRequired);
  if (request.has_header("Content-Length")) {
    const auto length = ParseUInt64(request.get_header_value("Content-Length"));
    if (!length || *length > HttpServer::kMostBodyBytes) return refuse(kPayloadTooLarge);
  }
  return httplib::Server::HandlerResponse::Unhandled;
}

void ApplyRange(int64_t start, HttpReply& reply, httplib::Response& response) {
  const int64_t size = std::ssize(reply.body);
  if (start <= 0 || reply.status != kOk) return;
  if (start >= size) {
    reply = {"", kRangeNotSatisfiable};
    return;
  }
  response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", start, size - 1, size));
  reply.body.erase(0, start);
  reply.status = kPartialContent;
}

void Spoil(HttpFault fault, HttpReply& reply) {
  if (fault == HttpFault::NotFound) reply = {"", kNotFound};
  if (fault == HttpFault::Empty) reply.body.clear();
  if (fault == HttpFault::WrongBytes && !reply.body.empty()) reply.body.back() ^= 1;
  if (fault == HttpFault::TooLong) reply.body += "and more";
}

}  // namespace

class HttpServer::Implementation {
 public:
  struct Injection {
    std::string pathPart;
    HttpFault fault;
    int times;
  };

  explicit Implementation(uint16_t wantedPort) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      Serve(request, response);
    };
    m_server.Get(".*", serve).Post(".*", serve);
    m_server.new_task_queue = [] { return new ThreadPerConnection; };
    m_server.set_pre_routing_handler(&CheckBeforeTheBody).set_payload_max_length(HttpServer::kMostBodyBytes);
    m_server.set_socket_options(&ReuseAddressOnly).set_tcp_nodelay(true);
    // An idle connection holds up the shut-down for this long.
    m_server.set_keep_alive_timeout(1).set_keep_alive_max_count(kRequestsPerConnection);
    port = wantedPort == 0                            ? m_server.bind_to_any_port(kHost)
           : m_server.bind_to_port(kHost, wantedPort) ? wantedPort
                                                      : -1;
    if (port < 0) Fail("cannot listen on port {}", wantedPort);
    m_thread = std::thread([this] {
      m_server.listen_after_bind();
      m_ended = true;
    });
  }

  ~Implementation() {
    m_stopping = true;
    while (!m_server.is_running() && !m_ended) std::this_thread::sleep_for(kNap);
    m_server.stop();
    m_thread.join();
  }

  int port = 0;
  std::mutex mutex;
  std::map<std::string, Handler, std::greater<>> routes;  // A longer prefix comes before its own prefixes.
  std::vector<Injection> injections;
  bool recording = false;
  std::deque<HttpRequest> requests;

 private:
  void Serve(const httplib::Request& wire, httplib::Response& response) {
    const HttpRequest request{wire.method,
                              wire.path,
                              wire.params,
                              wire.body,
                              wire.ranges.empty() ? 0 : wire.ranges.front().first,
                              wire.get_header_value("Host")};
    // The library would cut the range out by itself, and leave no way to get that wrong.
    const_cast<httplib::Request&>(wire).ranges.clear();

    const auto [handler, fault] = Admit(request);
    HttpReply reply{"", kNotFound};
    if (handler && !Guarded(request.path, [&] { reply = handler(request); })) reply.status = kServerError;
    if (fault != HttpFault::RangeIgnored) ApplyRange(request.rangeStart, reply, response);
    Spoil(fault, reply);
    response.status = reply.status;
    if (fault == HttpFault::Cut || fault == HttpFault::Stalled) return SendHalf(reply, fault, response);
    response.set_header("Content-Type", reply.contentType);
    response.body = std::move(reply.body);
  }

  std::pair<Handler, HttpFault> Admit(const HttpRequest& request) {
    const std::lock_guard lock(mutex);
    if (recording) {
      if (requests.size() == kMostRemembered) requests.pop_front();
      requests.push_back(request);
    }
    const auto route =
        std::ranges::find_if(routes, [&](const auto& known) { return request.path.starts_with(known.first); });
    const Handler handler = route == routes.end() ? nullptr : route->second;
    for (Injection& injection : injections) {
      if (injection.times == 0 || request.path.find(injection.pathPart) == std::string::npos) continue;
      if (injection.times != kAlways) --injection.times;
      return {handler, injection.fault};
    }
    return {handler, HttpFault::None};
  }

  void SendHalf(const HttpReply& reply, HttpFault fault, httplib::Response& response) {
    const auto send = [this, fault, body = reply.body](size_t, size_t, httplib::DataSink& sink) {
      sink.write(body.data(), body.size() / 2);
      while (fault == HttpFault::Stalled && !m_stopping && sink.is_writable()) std::this_thread::sleep_for(kNap);
      return false;
    };
    response.set_content_provider(reply.body.size(), reply.contentType, send);
  }

  httplib::Server m_server;
  std::atomic<bool> m_stopping = false;
  std::atomic<bool> m_ended = false;
  std::thread m_thread;
};

std::string HttpServer::UrlOf(uint16_t port) { return fmt::format("http://{}:{}", kHost, port); }

HttpServer::HttpServer(uint16_t port) : m_implementation(std::make_unique<Implementation>(port)) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::Url() const { return UrlOf(m_implementation->port); }

uint16_t HttpServer::Port() const { return static_cast<uint16_t>(m_implementation->port); }

void HttpServer::Route(const std::string& prefix, Handler handler) {
  const std::lock_guard lock(m_implementation->mutex);
  m_implementation->routes[prefix] = std::move(handler);
}

void HttpServer::Inject(const std::string& pathPart, HttpFault fault, int times) {
  const std::lock_guard lock(m_implementation->mutex);
  m_implementation->injections.push_back({pathPart, fault, times});
}

void HttpServer::ClearFaults() {
  const std::lock_guard lock(m_implementation->mutex);
  m_implementation->injections.clear();
}

void HttpServer::RecordRequests() {
  const std::lock_guard lock(m_implementation->mutex);
  m_implementation->recording = true;
}

std::vector<HttpRequest> HttpServer::TakeRequests() {
  const std::lock_guard lock(m_implementation->mutex);
  const auto taken = std::exchange(m_implementation->requests, {});
  return {taken.begin(), taken.end()};
}

}  // namespace kelm
