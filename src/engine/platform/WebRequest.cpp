/*
 * Turns a Get or Post call into a shared transfer and answers questions about it. Begin fills in
 * the transfer, then either reads a local file on the spot or hands it to the worker thread. The
 * results are plain fields that the worker may still be writing, so their accessors look at the
 * atomic `done` first and give an empty answer until it is set.
 */
#include "engine/platform/WebRequest.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "base/Files.h"
#include "engine/platform/WebTransfer.h"
#include "engine/platform/WebWorker.h"

namespace kelm {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool BreaksTheLine(const WebHeader& header) {
  return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
}

void ReadLocalFile(WebTransfer& transfer) {
  if (auto content = Files::TryReadText(transfer.url.substr(kFileScheme.size()))) {
    transfer.body = std::move(*content);
    transfer.bytesReceived = static_cast<int64_t>(transfer.body.size());
  } else {
    transfer.error = "Couldn't read the file";
  }
  transfer.done = true;
}

std::shared_ptr<WebTransfer> Begin(const std::string& url, const std::vector<WebHeader>& headers,
                                   std::optional<std::string> upload) {
  // A line break inside a header would end it early and make the rest another line of the request.
  if (std::ranges::any_of(headers, BreaksTheLine)) throw std::invalid_argument("a web header holds a line break");
  auto transfer = std::make_shared<WebTransfer>();
  transfer->url = url;
  transfer->headers = headers;
  transfer->upload = std::move(upload);
  if (url.starts_with(kFileScheme)) {
    ReadLocalFile(*transfer);
  } else {
    WebWorker::Inst().Start(transfer);
  }
  return transfer;
}

}  // namespace

WebRequest::WebRequest(std::shared_ptr<WebTransfer> transfer) : m_transfer(std::move(transfer)) {}

WebRequest WebRequest::Get(const std::string& url, const std::vector<WebHeader>& headers) {
  return WebRequest(Begin(url, headers, std::nullopt));
}

WebRequest WebRequest::Post(const std::string& url, std::string body, const std::vector<WebHeader>& headers) {
  return WebRequest(Begin(url, headers, std::move(body)));
}

void WebRequest::WaitForAll() { WebWorker::Inst().WaitUntilIdle(); }

WebTransfer& WebRequest::Transfer() const {
  if (!m_transfer) throw std::logic_error("no web request was made");
  return *m_transfer;
}

const std::string& WebRequest::Address() const { return Transfer().url; }
bool WebRequest::IsDone() const { return Transfer().done; }
int64_t WebRequest::BytesReceived() const { return Transfer().bytesReceived; }
int WebRequest::Status() const { return IsDone() ? Transfer().status : 0; }

void WebRequest::Abort() {
  if (!IsDone()) WebWorker::Inst().Abort(Transfer());
}

// 250 of 1000 bytes give 0.25. An unknown length is not positive and gives 0 until the transfer is
// done.
float WebRequest::Progress() const {
  if (IsDone()) return 1;
  const int64_t expected = Transfer().bytesExpected;
  return expected > 0 ? std::min(static_cast<float>(BytesReceived()) / expected, 1.0f) : 0;
}

// The empty string is static because a reference is returned. Failed() is therefore false while
// the transfer runs.
const std::string& WebRequest::Error() const {
  static const std::string none;
  return IsDone() ? Transfer().error : none;
}

std::string WebRequest::Text() const {
  if (!IsDone()) return {};
  const std::string& body = Transfer().body;
  return body.substr(body.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

// Points into the transfer's own string, byte order mark included, so a copy of the request must
// outlive the span.
std::span<const uint8_t> WebRequest::Body() const {
  if (!IsDone()) return {};
  const std::string& body = Transfer().body;
  return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
}

}  // namespace kelm
