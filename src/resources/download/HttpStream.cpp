/*
 * Runs streamed GETs on libcurl's multi interface. A stream registers its easy handle with the
 * pump, and Turn then moves the transfers on, calling OnBody for arriving bytes and Finish for
 * completed handles. The owner reads the state through Poll between turns and calls ThrowFailure
 * when it is not Ended. The pump must outlive its streams, since their destructor takes the handle
 * out of it.
 */
#include "resources/download/HttpStream.h"

#include <curl/curl.h>

#include "base/Fault.h"
#include "engine/platform/Url.h"

namespace kelm {
namespace {

constexpr long kReadBufferBytes = 204800;
constexpr long kMostRedirects = 8;
constexpr char kContentType[] = "Content-Type: application/octet-stream";

}  // namespace

HttpPump::HttpPump() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  m_multi = curl_multi_init();
}

HttpPump::~HttpPump() { curl_multi_cleanup(m_multi); }

void HttpPump::Turn(std::chrono::milliseconds longestWait) {
  curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(longestWait.count()), nullptr);
  int count = 0;
  curl_multi_perform(m_multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
    HttpStream* stream = nullptr;
    // The private pointer set in the constructor leads from curl's handle back to its stream.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &stream);
    if (message->msg == CURLMSG_DONE) stream->Finish(message->data.result);
  }
}

void HttpPump::Wake() { curl_multi_wakeup(m_multi); }

HttpStream::HttpStream(HttpPump& pump, const std::string& url, int64_t from, Sink sink)
    : m_pump(pump),
      m_url(url),
      m_sink(std::move(sink)),
      m_easy(curl_easy_init()),
      m_headers(curl_slist_append(nullptr, kContentType)) {
  // curl_easy_setopt is variadic and does not convert its arguments, so numeric options must be
  // passed as long.
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(m_easy, option, value); };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_HTTPHEADER, m_headers);
  // An offset of 500 becomes "500-". Curl copies the string, so a temporary will do.
  if (from > 0) set(CURLOPT_RANGE, (std::to_string(from) + "-").c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  if (const char* authorities = std::getenv("SSL_CERT_FILE")) set(CURLOPT_CAINFO, authorities);
  // A proxy cannot reach our own loopback.
  if (url.find("://127.0.0.1") != url.npos) set(CURLOPT_NOPROXY, "127.0.0.1");
  set(CURLOPT_BUFFERSIZE, kReadBufferBytes);
  set(CURLOPT_WRITEFUNCTION, &HttpStream::OnBody);
  set(CURLOPT_WRITEDATA, this);
  // A failed registration shows up in Poll as Failed; the constructor does not throw for it.
  if (curl_multi_add_handle(m_pump.m_multi, m_easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

HttpStream::~HttpStream() {
  // The handle must leave the multi handle before its cleanup, and the header list must last as
  // long as the handle.
  curl_multi_remove_handle(m_pump.m_multi, m_easy);
  curl_easy_cleanup(m_easy);
  curl_slist_free_all(m_headers);
}

HttpStream::State HttpStream::Poll() {
  // Silence counts from construction or the last accepted piece of the body, so a slow but steady
  // transfer does not time out.
  const bool silent = std::chrono::steady_clock::now() - m_lastHeard > readTimeout.load();
  if (m_state == State::Running && silent) Finish(CURLE_OPERATION_TIMEDOUT);
  return m_state;
}

void HttpStream::ThrowFailure() const {
  // Comes first because curl would only report a generic write error for it.
  if (m_sinkError) std::rethrow_exception(m_sinkError);
  Fail("{}: {}", Url::ForLog(m_url), curl_easy_strerror(static_cast<CURLcode>(m_result)));
}

size_t HttpStream::OnBody(char* data, size_t, size_t size, void* stream) {
  auto& self = *static_cast<HttpStream*>(stream);
  try {
    self.m_sink(AsBytes({data, size}));
  } catch (...) {
    self.m_sinkError = std::current_exception();
    // Exceptions must not pass through curl's C code. Returning less than size makes curl abort
    // the transfer.
    return 0;
  }
  self.m_lastHeard = std::chrono::steady_clock::now();
  return size;
}

void HttpStream::Finish(int result) {
  m_result = result;
  if (result == CURLE_OK) {
    m_state = State::Ended;
  } else {
    // The connection closed before the announced length had arrived.
    m_state = result == CURLE_PARTIAL_FILE ? State::EndedEarly : State::Failed;
  }
}

}  // namespace kelm
