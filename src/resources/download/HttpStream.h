// Streamed GETs for the download workers. The streams of one pump share its thread and its connections.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>

#include "base/Bytes.h"

struct curl_slist;

namespace kelm {

class HttpPump {
 public:
  HttpPump();
  ~HttpPump();
  HttpPump(const HttpPump&) = delete;

  // Waits until the network stirs, the pump is woken or the time is up, then moves every stream on.
  void Turn(std::chrono::milliseconds longestWait);
  // From any thread.
  void Wake();

 private:
  friend class HttpStream;

  void* m_multi;
};

class HttpStream {
 public:
  enum class State { Running, Ended, EndedEarly, Failed };

  // Gets each piece of the body. If it throws, the stream fails.
  using Sink = std::function<void(ByteSpan)>;

  // How long a server may stay silent.
  static inline std::atomic<std::chrono::milliseconds> readTimeout{std::chrono::seconds(40)};

  // Asks for the body from byte `from` on. Certificates are checked.
  HttpStream(HttpPump& pump, const std::string& url, int64_t from, Sink sink);
  ~HttpStream();
  HttpStream(const HttpStream&) = delete;

  State Poll();
  // Throws what the sink threw, or else a Fault with the network's reason.
  [[noreturn]] void ThrowFailure() const;

 private:
  friend class HttpPump;

  static size_t OnBody(char* data, size_t, size_t size, void* stream);
  void Finish(int result);

  HttpPump& m_pump;
  std::string m_url;
  Sink m_sink;
  void* m_easy;
  curl_slist* m_headers;
  State m_state = State::Running;
  int m_result = 0;
  std::exception_ptr m_sinkError;
  std::chrono::steady_clock::time_point m_lastHeard = std::chrono::steady_clock::now();
};

}  // namespace kelm
