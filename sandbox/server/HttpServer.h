// The stand-in for every web service, on loopback. It answers each connection on a thread of its own, so a handler
// guards its state, and a client that is slow to send its request holds up no other; nor do many such clients, since
// beyond `kMostConnections` the oldest of those still waiting for a request is closed. What it holds of a request is
// bounded by what it refuses: a head of at most `kMostHeadBytes`, and a body of at most `kMostBodyBytes`, sent with
// its length. A request beyond them, or of no stated or of two different lengths, is refused before the rest of it is
// read, and its connection closes.
//
//   http.Route("/notice", [](const HttpRequest&) { return HttpReply{"Welcome"}; });
//   http.Inject("/notice", HttpFault::NotFound);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kelm {

struct HttpRequest {
  std::string method;
  std::string path;
  std::multimap<std::string, std::string> parameters;  // Of the query and of a form.
  std::string body;
  int64_t rangeStart = 0;
  std::string host;  // as the request names the server: its Host header
};

struct HttpReply {
  std::string body;
  int status = 200;
  std::string contentType = "application/octet-stream";
};

enum class HttpFault {
  None,
  NotFound,
  Cut,           // the connection closes after half of the body
  Stalled,       // half of the body, then silence
  Empty,         // a reply without a body
  WrongBytes,    // the last byte is changed
  TooLong,       // more bytes follow the body
  RangeIgnored,  // the whole body, whatever was asked for
};

class HttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  // The port that the sandbox's packages name.
  static constexpr uint16_t kUsualPort = 17780;
  static constexpr int kAlways = -1;
  static constexpr size_t kMostBodyBytes = 1 << 20;
  // A request's line and its header lines.
  static constexpr size_t kMostHeadBytes = 64 << 10;
  // Beyond this many at once, the connection that has waited longest for its request is closed to make room; while
  // every one is being answered, a new one waits for another to end.
  static constexpr size_t kMostConnections = 512;

  static std::string UrlOf(uint16_t port);

  // Port 0 takes any free one. Throws if the port is taken.
  explicit HttpServer(uint16_t port = 0);
  ~HttpServer();

  // "http://127.0.0.1:port"
  std::string Url() const;
  uint16_t Port() const;
  // What it has read of its connections so far, in bytes.
  uint64_t BytesRead() const;

  // Answers GET and POST for the paths that start with `prefix`. The longest prefix wins.
  void Route(const std::string& prefix, Handler handler);

  // Spoils the next `times` replies to paths that contain `pathPart`.
  void Inject(const std::string& pathPart, HttpFault fault, int times = kAlways);
  void ClearFaults();
  // From now on each request is kept, its body too, until TakeRequests: for a test that reads what was asked.
  void RecordRequests();
  // The requests recorded since the last call, oldest first.
  std::vector<HttpRequest> TakeRequests();

 private:
  class Implementation;

  std::unique_ptr<Implementation> m_implementation;
};

}  // namespace kelm
