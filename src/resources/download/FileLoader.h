// The transfer of one bundle into the cache. A file gets its final name only once its digest is right.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "resources/ResError.h"

namespace kelm {

class HttpPump;

class file_wwwloader {
 public:
  file_wwwloader(std::string fileurl, std::string filepath, std::string filemd5, int64_t fsize, int trycount);
  ~file_wwwloader();

  // Cancels the transfer, unless it is over.
  void Dispose() { isDone = true; }

  // For the worker: begins an attempt, or sees whether the running one is over.
  void update(HttpPump& pump);
  // For the worker: ends the running attempt, and removes what it has written.
  void destroy();
  bool IsTransferring() const { return m_attempt != nullptr; }

  const std::string targetfile;
  // Set before the worker has it: the attempts' failures are not logged, only kept in `failure` for whoever asked.
  bool quiet = false;
  std::atomic<bool> isDone = false;
  std::atomic<errcode> berror = errcode::none;  // Once done.
  std::atomic<float> progress = 0;              // Of the running attempt.
  std::string failure;                          // Why the last attempt failed; to be read once done.

 private:
  struct Attempt;

  void BeginAttempt(HttpPump& pump);
  void CheckAttempt();
  void EndAttempt(errcode result);

  const std::string targetfile_tmp;
  const std::string filemd5;
  const std::string fileurl;
  const double fsize;
  int trycount;
  std::unique_ptr<Attempt> m_attempt;
  std::chrono::steady_clock::time_point m_retryTime;
};

}  // namespace kelm
