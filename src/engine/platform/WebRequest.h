// A handle to one transfer over "http://", "https://" (certificates are checked) or "file://" that runs in the
// background and is polled. Copies share the transfer, which runs to its end even if all of them are dropped.
//
//   auto request = WebRequest::Get(url);
//   while (!request.IsDone()) co_await NextFrame();
//   if (request.Failed()) ...
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kelm {

struct WebTransfer;

struct WebHeader {
  std::string name;
  std::string value;
};

class WebRequest {
 public:
  WebRequest() = default;  // no request: tests false, and every other question throws

  // What follows "file://" is a path as it stands, without percent-encoding.
  static WebRequest Get(const std::string& url, const std::vector<WebHeader>& headers = {});
  // The body is raw bytes, sent as "application/x-www-form-urlencoded" unless a header says otherwise.
  static WebRequest Post(const std::string& url, std::string body, const std::vector<WebHeader>& headers = {});

  // Blocks until no transfer is running, so that a simulated clock does not run away from the network.
  static void WaitForAll();

  explicit operator bool() const { return m_transfer != nullptr; }
  const std::string& Address() const;
  void Abort();  // ends as a failure shortly after, unless it is done already
  bool IsDone() const;
  float Progress() const;  // 0 to 1
  int64_t BytesReceived() const;

  // Empty until done. A status from 400 up is a failure ("404 Not Found") whose body can still be read.
  bool Failed() const { return !Error().empty(); }
  const std::string& Error() const;  // never holds the query or the body, so it may be logged
  int Status() const;
  std::string Text() const;  // without a byte order mark
  std::span<const uint8_t> Body() const;

 private:
  explicit WebRequest(std::shared_ptr<WebTransfer> transfer);
  WebTransfer& Transfer() const;

  std::shared_ptr<WebTransfer> m_transfer;
};

}  // namespace kelm
