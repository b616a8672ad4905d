#include "sandbox/server/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "base/Fault.h"
#include "base/Text.h"

namespace kelm {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kHost[] = "127.0.0.1";
constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kLengthRequired = 411;
constexpr int kPayloadTooLarge = 413;
constexpr int kUriTooLong = 414;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kHeadersTooLarge = 431;
constexpr int kServerError = 500;
constexpr size_t kMostRemembered = 10000;
constexpr size_t kRequestsPerConnection = 1000;
// A request's line, and each of its header lines, within this; the whole head within kMostHeadBytes.
constexpr size_t kMostLineBytes = 8192;
constexpr size_t kMostHeaderLines = 100;
// How long a connection may idle between its requests, and how long one request may take to arrive.
constexpr auto kIdlePatience = 1s;
constexpr auto kRequestPatience = 5s;
// How often a wait looks whether the server is ending.
constexpr int kSliceMilliseconds = 20;

std::string_view ReasonOf(int status) {
  switch (status) {
    case kOk:
      return "OK";
    case kPartialContent:
      return "Partial Content";
    case kBadRequest:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case kNotFound:
      return "Not Found";
    case kMethodNotAllowed:
      return "Method Not Allowed";
    case kLengthRequired:
      return "Length Required";
    case kPayloadTooLarge:
      return "Payload Too Large";
    case kUriTooLong:
      return "URI Too Long";
    case kRangeNotSatisfiable:
      return "Range Not Satisfiable";
    case kHeadersTooLarge:
      return "Request Header Fields Too Large";
    case kServerError:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX becomes its byte, and in a query or a form "+" a blank; a % that begins no escape stays as it is.
std::string Unescape(std::string_view text, bool plusIsBlank) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    if (text[i] == '%' && high >= 0 && low >= 0) {
      plain += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      plain += plusIsBlank && text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

void AddParameters(std::string_view text, std::multimap<std::string, std::string>& parameters) {
  for (const std::string& pair : Split(text, '&', EmptyPieces::Drop)) {
    const size_t equals = pair.find('=');
    const std::string_view key = std::string_view(pair).substr(0, equals);
    const std::string_view value = equals == std::string::npos ? "" : std::string_view(pair).substr(equals + 1);
    parameters.emplace(Unescape(key, true), Unescape(value, true));
  }
}

// The first range's start, -1 for a range from the end, or nothing where the header does not read: "bytes=" and
// ranges of digits, each of whose ends, where both are given, are in order.
std::optional<int64_t> FirstRangeStart(std::string_view header) {
  constexpr std::string_view kUnit = "bytes=";
  if (!header.starts_with(kUnit)) return std::nullopt;
  std::optional<int64_t> first;
  for (const std::string& range : Split(header.substr(kUnit.size()), ',')) {
    const std::string_view part = TrimView(range);
    const size_t dash = part.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view from = part.substr(0, dash);
    const std::string_view to = part.substr(dash + 1);
    const std::optional<int64_t> start = from.empty() ? std::optional<int64_t>(-1) : ParseInt64(from);
    const std::optional<int64_t> end = to.empty() ? std::optional<int64_t>(-1) : ParseInt64(to);
    const bool digits = from.find_first_not_of("0123456789") == std::string_view::npos &&
                        to.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits || !start || !end || (from.empty() && to.empty())) return std::nullopt;
    if (*start >= 0 && *end >= 0 && *start > *end) return std::nullopt;
    if (!first) first = *start;
  }
  return first;
}

// One connection's side of the conversation: what it reads is bounded by what the caller asks for, and each wait
// ends with its deadline or the server's.
class Line {
 public:
  Line(int socket, const std::atomic<bool>& stopping, std::atomic<uint64_t>& bytesRead)
      : m_socket(socket), m_stopping(stopping), m_bytesRead(bytesRead) {}

  // Whether a request begins within the patience: bytes have come, rather than the end, or the server's.
  bool AwaitRequest() { return m_taken < m_buffer.size() || Fill(Clock::now() + kIdlePatience); }

  enum class Read { Line, TooLong, Ended };
  // A line without its ending, of at most `most` bytes; a longer one is not read beyond its bound.
  Read NextLine(size_t most, Clock::time_point deadline, std::string& line) {
    for (;;) {
      const size_t end = m_buffer.find('\n', m_taken);
      if (end != std::string::npos && end - m_taken <= most + 1) {
        line.assign(m_buffer, m_taken, end - m_taken);
        if (line.ends_with('\r')) line.pop_back();
        m_taken = end + 1;
        Compact();
        return Read::Line;
      }
      if (m_buffer.size() - m_taken > most + 1) return Read::TooLong;
      if (!Fill(deadline)) return Read::Ended;
    }
  }

  // Exactly `count` bytes, or false.
  bool Take(size_t count, Clock::time_point deadline, std::string& bytes) {
    while (m_buffer.size() - m_taken < count) {
      if (!Fill(deadline, count - (m_buffer.size() - m_taken))) return false;
    }
    bytes.assign(m_buffer, m_taken, count);
    m_taken += count;
    Compact();
    return true;
  }

  bool Send(std::string_view bytes) {
    const auto deadline = Clock::now() + kRequestPatience;
    while (!bytes.empty()) {
      const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent > 0) {
        bytes.remove_prefix(sent);
        continue;
      }
      if (sent < 0 && errno != EAGAIN && errno != EINTR) return false;
      if (!Await(POLLOUT, deadline)) return false;
    }
    return true;
  }

  // Until the client hangs up or the server ends.
  void AwaitHangUp() {
    while (!m_stopping) {
      pollfd watched{.fd = m_socket, .events = POLLRDHUP};
      if (poll(&watched, 1, kSliceMilliseconds) > 0) return;
    }
  }

 private:
  bool Await(short events, Clock::time_point deadline) {
    while (!m_stopping && Clock::now() < deadline) {
      pollfd watched{.fd = m_socket, .events = events};
      const int ready = poll(&watched, 1, kSliceMilliseconds);
      if (ready > 0) return true;
      if (ready < 0 && errno != EINTR) return false;
    }
    return false;
  }

  // Reads what has come, up to `wanted` bytes or a slice of the socket's worth. False at the end, an error or the
  // deadline.
  bool Fill(Clock::time_point deadline, size_t wanted = kMostLineBytes) {
    if (!Await(POLLIN, deadline)) return false;
    char space[16 << 10];
    const ssize_t count = recv(m_socket, space, std::min(sizeof space, wanted), 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    if (count <= 0) return false;
    m_bytesRead += count;
    m_buffer.append(space, count);
    return true;
  }

  void Compact() {
    if (m_taken < kMostLineBytes) return;
    m_buffer.erase(0, m_taken);
    m_taken = 0;
  }

  int m_socket;
  const std::atomic<bool>& m_stopping;
  std::atomic<uint64_t>& m_bytesRead;
  std::string m_buffer;
  size_t m_taken = 0;
};

struct Head {
  std::string method;
  std::string target;
  std::string version;
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case

  std::vector<std::string_view> Values(std::string_view name) const {
    std::vector<std::string_view> values;
    for (const auto& [key, value] : headers) {
      if (key == name) values.emplace_back(value);
    }
    return values;
  }
  std::string Value(std::string_view name) const {
    const auto values = Values(name);
    return values.empty() ? std::string() : std::string(values.front());
  }
  bool KeepsAlive() const {
    const std::string connection = ToLower(Value("connection"));
    return version == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";
  }
};

// The head of a request, or the status that refuses it. Nothing beyond its bounds is read.
std::variant<Head, int> ReadHead(Line& line) {
  const auto deadline = Clock::now() + kRequestPatience;
  Head head;
  std::string text;
  const Line::Read first = line.NextLine(kMostLineBytes, deadline, text);
  if (first == Line::Read::TooLong) return kUriTooLong;
  if (first == Line::Read::Ended) return 0;
  const std::vector<std::string> parts = Split(text, ' ');
  if (parts.size() != 3 || parts[1].empty() || !parts[2].starts_with("HTTP/1.")) return kBadRequest;
  head.method = parts[0];
  head.target = parts[1];
  head.version = parts[2];

  size_t headBytes = text.size();
  for (;;) {
    const Line::Read read = line.NextLine(kMostLineBytes, deadline, text);
    if (read == Line::Read::TooLong) return kHeadersTooLarge;
    if (read == Line::Read::Ended) return 0;
    if (text.empty()) return head;
    headBytes += text.size();
    if (head.headers.size() == kMostHeaderLines || headBytes > HttpServer::kMostHeadBytes) return kHeadersTooLarge;
    const size_t colon = text.find(':');
    if (colon == 0 || colon == std::string::npos || text.front() == ' ' || text.front() == '\t') return kBadRequest;
    head.headers.emplace_back(ToLower(std::string_view(text).substr(0, colon)),
                              Trim(std::string_view(text).substr(colon + 1)));
  }
}

// The length of the body, or the status that refuses the request before any of its body is read: only what the
// services use, a length told in digits, and the same one each time it is told.
std::variant<size_t, int> BodyLength(const Head& head) {
  if (head.method != "GET" && head.method != "HEAD" && head.method != "POST") return kMethodNotAllowed;
  if (!head.Values("transfer-encoding").empty()) return kLengthRequired;
  std::optional<std::string_view> told;
  for (const std::string_view value : head.Values("content-length")) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) return kBadRequest;
    if (told && *told != value) return kBadRequest;
    told = value;
  }
  if (!told) return size_t{0};
  const std::optional<uint64_t> length = ParseUInt64(*told);
  if (!length || *length > HttpServer::kMostBodyBytes) return kPayloadTooLarge;
  return static_cast<size_t>(*length);
}

std::string StatusLine(int status, size_t length, bool keepAlive) {
  return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: {}\r\n", status, ReasonOf(status), length,
                     keepAlive ? "keep-alive" : "close");
}

void ReuseAddressOnly(int socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void ApplyRange(int64_t start, HttpReply& reply, std::string& headers) {
  const int64_t size = std::ssize(reply.body);
  if (start <= 0 || reply.status != kOk) return;
  if (start >= size) {
    reply = {"", kRangeNotSatisfiable};
    return;
  }
  headers += fmt::format("Content-Range: bytes {}-{}/{}\r\n", start, size - 1, size);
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

// A thread listens, and each connection has a thread of its own, so that those which trickle or stall keep no other
// waiting. The threads are detached; what they share outlives the last of them, and the end waits for them all.
class HttpServer::Implementation {
 public:
  struct Injection {
    std::string pathPart;
    HttpFault fault;
    int times;
  };

  explicit Implementation(uint16_t wantedPort) {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0) Fail("cannot listen on port {}: {}", wantedPort, std::strerror(errno));
    ReuseAddressOnly(m_listener);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(wantedPort), .sin_addr = {}};
    inet_pton(AF_INET, kHost, &address.sin_addr);
    socklen_t size = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      const int error = errno;
      close(m_listener);
      Fail("cannot listen on port {}: {}", wantedPort, std::strerror(error));
    }
    port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Listen(); });
  }

  ~Implementation() {
    m_shared->stopping = true;
    m_thread.join();
    close(m_listener);
    std::unique_lock lock(m_shared->mutex);
    m_shared->changed.wait(lock, [&] { return m_shared->open.empty(); });
  }

  int port = 0;
  std::mutex mutex;
  std::map<std::string, Handler, std::greater<>> routes;  // A longer prefix comes before its own prefixes.
  std::vector<Injection> injections;
  bool recording = false;
  std::deque<HttpRequest> requests;

  uint64_t BytesRead() const { return m_shared->bytesRead; }

 private:
  // A connection that is open, oldest first. Its own thread takes it out before closing its socket, so a socket
  // listed here is never one that the system has handed out again.
  struct Open {
    int socket;
    bool answering = false;  // between a whole request and the end of its answer
    bool dropped = false;
  };

  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::list<Open> open;
    size_t closing = 0;  // of those open, the ones dropped and not yet ended
    std::atomic<bool> stopping = false;
    std::atomic<uint64_t> bytesRead = 0;

    // Ends the connection that has waited longest for a request of its own, or the rest of one, so that a stranger
    // who holds many open keeps nobody else waiting for long. One being answered is left to finish.
    void DropOldestWaiting() {
      const auto oldest = std::ranges::find_if(open, [](const Open& one) { return !one.answering && !one.dropped; });
      if (oldest == open.end()) return;
      shutdown(oldest->socket, SHUT_RDWR);
      oldest->dropped = true;
      ++closing;
    }

    bool IsFull() const { return open.size() - closing >= HttpServer::kMostConnections; }
    // A dropped connection ends within moments; the next is not kept waiting for that, but the threads of those
    // ending are bounded too.
    bool HasRoom() const { return !IsFull() && open.size() < 2 * HttpServer::kMostConnections; }

    void SetAnswering(std::list<Open>::iterator connection, bool answering) {
      const std::lock_guard lock(mutex);
      connection->answering = answering;
    }
  };

  void Listen() {
    while (!m_shared->stopping) {
      pollfd watched{.fd = m_listener, .events = POLLIN};
      if (poll(&watched, 1, kSliceMilliseconds) <= 0) continue;
      const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (connection < 0) continue;
      const int yes = 1;
      setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      std::unique_lock lock(m_shared->mutex);
      if (m_shared->IsFull()) m_shared->DropOldestWaiting();
      m_shared->changed.wait(lock, [&] { return m_shared->HasRoom(); });
      const auto entry = m_shared->open.insert(m_shared->open.end(), {.socket = connection});
      std::thread([this, shared = m_shared, connection, entry] {
        Converse(connection, entry);
        {
          const std::lock_guard ended(shared->mutex);
          if (entry->dropped) --shared->closing;
          shared->open.erase(entry);
          shared->changed.notify_all();
        }
        close(connection);
      }).detach();
    }
  }

  void Converse(int connection, std::list<Open>::iterator entry) {
    Line line(connection, m_shared->stopping, m_shared->bytesRead);
    for (size_t served = 0; served < kRequestsPerConnection && !m_shared->stopping; ++served) {
      if (!line.AwaitRequest()) return;
      const std::variant<Head, int> read = ReadHead(line);
      if (const int* refusal = std::get_if<int>(&read)) return Refuse(line, connection, *refusal);
      const Head& head = std::get<Head>(read);
      const std::variant<size_t, int> length = BodyLength(head);
      if (const int* refusal = std::get_if<int>(&length)) return Refuse(line, connection, *refusal);
      std::string body;
      if (!line.Take(std::get<size_t>(length), Clock::now() + kRequestPatience, body)) return;
      const bool keepAlive = head.KeepsAlive() && served + 1 < kRequestsPerConnection;
      m_shared->SetAnswering(entry, true);
      if (!Answer(line, head, std::move(body), keepAlive) || !keepAlive) return;
      m_shared->SetAnswering(entry, false);
    }
  }

  // A refused request ends its connection, since what follows its head cannot be told apart from a next request; 0
  // is a connection that ended or went quiet, which has nothing to be told.
  static void Refuse(Line& line, int connection, int status) {
    if (status == 0) return;
    line.Send(StatusLine(status, 0, false) + "\r\n");
    shutdown(connection, SHUT_WR);
  }

  bool Answer(Line& line, const Head& head, std::string body, bool keepAlive) {
    const size_t query = head.target.find('?');
    HttpRequest request{.method = head.method, .path = Unescape(head.target.substr(0, query), false)};
    if (query != std::string::npos) AddParameters(std::string_view(head.target).substr(query + 1), request.parameters);
    if (head.Value("content-type").starts_with("application/x-www-form-urlencoded")) {
      AddParameters(body, request.parameters);
    }
    request.body = std::move(body);
    request.host = head.Value("host");
    const std::string range = head.Value("range");
    if (!range.empty()) {
      const std::optional<int64_t> start = FirstRangeStart(range);
      if (!start) return line.Send(StatusLine(kRangeNotSatisfiable, 0, keepAlive) + "\r\n");
      request.rangeStart = *start;
    }

    const auto [handler, fault] = Admit(request);
    HttpReply reply{"", kNotFound};
    if (handler && !Guarded(request.path, [&] { reply = handler(request); })) reply.status = kServerError;
    std::string headers;
    if (fault != HttpFault::RangeIgnored) ApplyRange(request.rangeStart, reply, headers);
    Spoil(fault, reply);
    const bool half = fault == HttpFault::Cut || fault == HttpFault::Stalled;
    headers = StatusLine(reply.status, reply.body.size(), keepAlive && !half) + headers +
              fmt::format("Content-Type: {}\r\n\r\n", reply.contentType);
    if (head.method == "HEAD") return line.Send(headers);
    if (!half) return line.Send(headers + reply.body);
    line.Send(headers + reply.body.substr(0, reply.body.size() / 2));
    if (fault == HttpFault::Stalled) line.AwaitHangUp();
    return false;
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

  std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
  int m_listener = -1;
  std::thread m_thread;
};

std::string HttpServer::UrlOf(uint16_t port) { return fmt::format("http://{}:{}", kHost, port); }

HttpServer::HttpServer(uint16_t port) : m_implementation(std::make_unique<Implementation>(port)) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::Url() const { return UrlOf(m_implementation->port); }

uint16_t HttpServer::Port() const { return static_cast<uint16_t>(m_implementation->port); }

uint64_t HttpServer::BytesRead() const { return m_implementation->BytesRead(); }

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
