// The one thread that drives every HTTP transfer, so that no name lookup or handshake ever holds up a frame.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kelm {

struct WebTransfer;

class WebWorker {
 public:
  static WebWorker& Inst();
  ~WebWorker();

  void Start(std::shared_ptr<WebTransfer> transfer);
  void Abort(WebTransfer& transfer);
  void WaitUntilIdle();

 private:
  class Exchange;

  WebWorker();
  void Run(const std::stop_token& stop);
  void AdmitWaiting();
  void RetireFinished();

  void* m_multi;                                     // libcurl's handle for all transfers together
  std::vector<std::unique_ptr<Exchange>> m_running;  // the thread's alone

  std::mutex m_mutex;
  std::condition_variable m_idle;
  std::vector<std::shared_ptr<WebTransfer>> m_waiting;
  size_t m_unfinished = 0;

  std::jthread m_thread;  // started by the first transfer
};

}  // namespace kelm
