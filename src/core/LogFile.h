// For as long as it lives, keeps a copy of each log line that is written in a file, which it starts afresh: what the
// last run said stays there until the next run begins.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Fault.h"

namespace kelm {

class LogFile {
 public:
  // Logs an error, and keeps nothing, if the file cannot be written.
  explicit LogFile(const std::string& path);

 private:
  void Keep(LogLevel level, std::string_view line);

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
  std::optional<LogSink> m_sink;
};

}  // namespace kelm
