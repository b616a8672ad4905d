// For as long as it lives, keeps a copy of each log line that is written in a file, which it starts afresh: what the
// last run said stays there until the next run begins. The file is bounded: once it would pass its cap it becomes the
// older file (its name with ".1" after it), replacing the one before, and a new file begins.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Fault.h"

namespace kelm {

class LogFile {
 public:
  static constexpr uint64_t kDefaultCap = 32 << 20;

  // Logs an error, and keeps nothing, if the file cannot be written.
  explicit LogFile(const std::string& path, uint64_t cap = kDefaultCap);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  static std::string OlderFile(const std::string& path) { return path + ".1"; }

 private:
  void Keep(LogLevel level, std::string_view line);
  bool Open();

  std::string m_path;
  uint64_t m_cap;
  uint64_t m_size = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
  std::optional<LogSink> m_sink;
};

}  // namespace kelm
