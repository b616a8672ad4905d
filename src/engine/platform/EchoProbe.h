// One ICMP echo to an IPv4 host, polled. A host that does not answer simply never completes, so the caller decides
// how long to wait.
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace kelm {

class EchoProbe {
 public:
  explicit EchoProbe(std::string host);

  bool IsDone() const { return Milliseconds() >= 0; }
  int Milliseconds() const { return *m_milliseconds; }  // the round trip; -1 until the answer has come

 private:
  std::shared_ptr<std::atomic<int>> m_milliseconds;
};

}  // namespace kelm
