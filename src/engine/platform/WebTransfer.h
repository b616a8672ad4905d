// What a WebRequest on the main thread shares with the worker that carries it out.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/WebRequest.h"

namespace kelm {

struct WebTransfer {
  std::string url;
  std::vector<WebHeader> headers;
  std::optional<std::string> upload;  // makes it a POST

  std::atomic<int64_t> bytesReceived = 0;
  std::atomic<int64_t> bytesExpected = 0;
  std::atomic<bool> aborted = false;
  std::atomic<bool> done = false;

  // The worker's alone until `done` is set.
  int status = 0;
  std::string error;
  std::string body;
};

}  // namespace kelm
