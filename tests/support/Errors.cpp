#include "tests/support/Errors.h"

#include <mutex>

#include "base/LogRepeats.h"

namespace kelm {
namespace {

std::mutex linesMutex;
std::vector<std::string> lines;

void Collect(LogLevel level, std::string_view line) {
  const std::lock_guard lock(linesMutex);
  if (level == LogLevel::Error) lines.emplace_back(line);
}

class ErrorWatcher : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& line : TakeErrors()) ADD_FAILURE() << "unexpected error: " << line;
  }

  LogSink m_sink{&Collect};
};

}  // namespace

// A claim ends a run of like lines, so that the count of those held back is there to be claimed, and the next line
// comes in full.
std::vector<std::string> TakeErrors() {
  FlushLog();
  const std::lock_guard lock(linesMutex);
  return std::exchange(lines, {});
}

testing::AssertionResult Logged(std::string_view text) {
  FlushLog();
  const std::lock_guard lock(linesMutex);
  const auto count = std::erase_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
  if (count == 1) return testing::AssertionSuccess();
  return testing::AssertionFailure() << count << " error lines contain \"" << text << '"';
}

void WatchErrors() { testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatcher); }

}  // namespace kelm
