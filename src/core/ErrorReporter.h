// For as long as it lives, sends each new error line to the log endpoint as one ASCII datagram, headed by the login
// account or, before there is one, by this device's address.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>

#include "base/Fault.h"

namespace kelm {

class ErrorReporter {
 public:
  // Takes "host:port", and throws if that cannot be reached by name. Make it on the main thread.
  explicit ErrorReporter(const std::string& endpoint);
  ~ErrorReporter();

 private:
  void Report(std::string_view line);

  int m_socket;
  std::string m_address;
  std::string m_account;
  std::thread::id m_mainThread = std::this_thread::get_id();
  std::unordered_set<size_t> m_reported;
  std::optional<LogSink> m_sink;
};

}  // namespace kelm
