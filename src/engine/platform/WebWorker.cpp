/*
 * Carries out HTTP transfers on one background thread with libcurl's multi interface. Start queues
 * a transfer and wakes the thread; each round of Run admits the queue as Exchange objects, lets
 * libcurl work, retires what has ended and sleeps until there is network activity, a wakeup or a
 * timeout. The mutex guards the queue and the count of unfinished transfers, while the running
 * list belongs to the thread. Results reach the main thread through the transfer, whose `done`
 * flag is set last.
 */
#include "engine/platform/WebWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/platform/WebTransfer.h"

namespace kelm {
namespace {

constexpr long kConnectSeconds = 20;
constexpr long kStallSeconds = 40;
constexpr long kMostRedirects = 8;
constexpr long kFirstErrorStatus = 400;
constexpr size_t kLargestBody = 1 << 30;
constexpr int kLongestNapMilliseconds = 1000;

}  // namespace

// One transfer while libcurl has it.
class WebWorker::Exchange {
 public:
  // libcurl keeps `this` as a raw pointer, so an Exchange is not copied and stays at one address,
  // held by a unique_ptr.
  Exchange(CURLM* multi, std::shared_ptr<WebTransfer> transfer) : m_multi(multi), m_transfer(std::move(transfer)) {
    Set(CURLOPT_URL, m_transfer->url.c_str());
    Set(CURLOPT_PRIVATE, this);
    SetLimits();
    SetRequest();
    Set(CURLOPT_HEADERFUNCTION, &Exchange::OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
    Set(CURLOPT_WRITEDATA, this);
    // A transfer that could not be added gets no completion message, so it is finished here and
    // retired in the same round.
    if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }

  Exchange(const Exchange&) = delete;

  // The easy handle leaves the multi handle before it is freed, and the header list, which libcurl
  // does not copy, goes last.
  ~Exchange() {
    curl_multi_remove_handle(m_multi, m_easy);
    curl_easy_cleanup(m_easy);
    curl_slist_free_all(m_headers);
  }

  bool IsDone() const { return m_transfer->done; }
  // A transfer that completed before the abort was noticed keeps its result.
  bool IsAborted() const { return m_transfer->aborted && !IsDone(); }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    m_transfer->status = static_cast<int>(status);
    // The fixed text of the code, since libcurl's detailed message may quote the address.
    if (result != CURLE_OK) {
      m_transfer->error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      m_transfer->error = m_statusText.empty() ? std::to_string(status) : m_statusText;
    }
    // Must come last: it tells the other thread that status, error and body are final.
    m_transfer->done = true;
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(m_easy, option, value);
  }

  void SetLimits() {
    const bool secure = curl_strnequal(m_transfer->url.c_str(), "https:", 6);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char* authorities = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, authorities);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Less than 1 byte a second for 40 seconds ends the transfer as timed out.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // A server that waits for the next request on an idle connection is slow to shut down, and ours are far apart.
    Set(CURLOPT_FORBID_REUSE, 1L);
    // A proxy cannot reach our own loopback.
    if (m_transfer->url.find("://127.0.0.1") != std::string::npos) Set(CURLOPT_NOPROXY, "127.0.0.1");
  }

  void SetRequest() {
    m_headers = curl_slist_append(m_headers, "Expect:");  // saves a round trip before a large body
    for (const WebHeader& header : m_transfer->headers) {
      m_headers = curl_slist_append(m_headers, (header.name + ": " + header.value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, m_headers);
    if (!m_transfer->upload) return;
    // The size is given because the body may hold zero bytes. libcurl does not copy the body; the
    // shared transfer keeps it alive.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_transfer->upload->size()));
    Set(CURLOPT_POSTFIELDS, m_transfer->upload->data());
  }

  // Keeps "404 Not Found" of "HTTP/1.1 404 Not Found".
  static size_t OnHeader(char* data, size_t, size_t size, void* exchange) {
    std::string_view line(data, size);
    if (!line.starts_with("HTTP/")) return size;
    line = line.substr(0, line.find_last_not_of(" \r\n") + 1);
    // Each response of a redirect chain overwrites this, so the last one stays. A line without a
    // space is kept whole, as npos + 1 is 0.
    static_cast<Exchange*>(exchange)->m_statusText = line.substr(line.find(' ') + 1);
    return size;
  }

  static size_t OnBody(char* data, size_t, size_t size, void* exchange) {
    const auto& self = *static_cast<Exchange*>(exchange);
    WebTransfer& transfer = *self.m_transfer;
    // Returning less than `size` makes libcurl fail the transfer, which caps a body at 1 GiB.
    if (transfer.body.size() + size > kLargestBody) return 0;
    transfer.body.append(data, size);
    curl_off_t expected = 0;
    curl_easy_getinfo(self.m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    transfer.bytesExpected = expected;
    transfer.bytesReceived = static_cast<int64_t>(transfer.body.size());
    return size;
  }

  CURLM* m_multi;
  std::shared_ptr<WebTransfer> m_transfer;
  CURL* m_easy = curl_easy_init();
  curl_slist* m_headers = nullptr;
  std::string m_statusText;
};

WebWorker& WebWorker::Inst() {
  static WebWorker worker;
  return worker;
}

WebWorker::WebWorker() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  m_multi = curl_multi_init();
}

// The stop is requested before the wakeup, so the woken loop sees it. Only after the join may this
// thread touch m_running, and its handles must go before the multi handle.
WebWorker::~WebWorker() {
  m_thread.request_stop();
  curl_multi_wakeup(m_multi);
  if (m_thread.joinable()) m_thread.join();
  m_running.clear();
  curl_multi_cleanup(m_multi);
}

void WebWorker::Start(std::shared_ptr<WebTransfer> transfer) {
  const std::lock_guard lock(m_mutex);
  m_waiting.push_back(std::move(transfer));
  // Counts waiting and running transfers alike, so WaitUntilIdle does not return while one passes
  // between the lists.
  ++m_unfinished;
  if (!m_thread.joinable()) m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  curl_multi_wakeup(m_multi);
}

// Only marks the transfer; the worker's next RetireFinished ends it.
void WebWorker::Abort(WebTransfer& transfer) {
  transfer.aborted = true;
  curl_multi_wakeup(m_multi);
}

void WebWorker::WaitUntilIdle() {
  std::unique_lock lock(m_mutex);
  m_idle.wait(lock, [this] { return m_unfinished == 0; });
}

void WebWorker::Run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    AdmitWaiting();
    int active = 0;
    curl_multi_perform(m_multi, &active);
    RetireFinished();
    curl_multi_poll(m_multi, nullptr, 0, kLongestNapMilliseconds, nullptr);
  }
}

void WebWorker::AdmitWaiting() {
  const std::lock_guard lock(m_mutex);
  for (auto& transfer : m_waiting) m_running.push_back(std::make_unique<Exchange>(m_multi, std::move(transfer)));
  m_waiting.clear();
}

void WebWorker::RetireFinished() {
  int remaining = 0;
  while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
    Exchange* exchange = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
    if (message->msg == CURLMSG_DONE) exchange->Finish(message->data.result);
  }
  for (const auto& exchange : m_running) {
    if (exchange->IsAborted()) exchange->Finish(CURLE_ABORTED_BY_CALLBACK);
  }
  // Destroying an exchange takes its handle out of libcurl, so this waits until the messages have
  // been read.
  const size_t retired = std::erase_if(m_running, [](const auto& exchange) { return exchange->IsDone(); });
  const std::lock_guard lock(m_mutex);
  m_unfinished -= retired;
  if (m_unfinished == 0) m_idle.notify_all();
}

}  // namespace kelm
