// kelm-tests. The game is made of singletons, so every test gets a process of its own.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "base/Allocator.h"
#include "tests/support/Errors.h"
#include "tests/support/Isolation.h"

namespace kelm {
namespace {

// Says how the test's process ended when it did not pass, so that no failure goes by without a reason: a process
// killed by a signal, or one that stopped before a test result was printed, prints nothing of its own.
std::optional<std::string> RunInOwnProcess(const std::string& test) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  const std::string filter = "--gtest_filter=" + test;
  const char* arguments[] = {program.c_str(), filter.c_str(), "--quiet", nullptr};
  pid_t child = 0;
  std::fflush(stdout);
  if (const int error =
          posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ)) {
    return fmt::format("cannot start it: {}", std::strerror(error));
  }
  int status = 0;
  while (waitpid(child, &status, 0) != child) {
    if (errno != EINTR) return fmt::format("lost its process: {}", std::strerror(errno));
  }
  if (WIFSIGNALED(status))
    return fmt::format("killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
  if (WEXITSTATUS(status) != EXIT_SUCCESS) return fmt::format("exit code {}", WEXITSTATUS(status));
  return std::nullopt;
}

// Takes over when more than one test is selected.
class ProcessPerTest : public testing::EmptyTestEventListener {
  void OnTestIterationStart(const testing::UnitTest& all, int) override {
    if (all.test_to_run_count() < 2) return;
    int failed = 0;
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
      const testing::TestSuite& suite = *all.GetTestSuite(i);
      for (int j = 0; j < suite.total_test_count(); ++j) {
        if (!suite.GetTestInfo(j)->should_run()) continue;
        const std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(j)->name());
        const std::optional<std::string> failure = RunInOwnProcess(name);
        if (!failure) continue;
        fmt::print("[  FAILED  ] {}: {}\n", name, *failure);
        ++failed;
      }
    }
    fmt::print("{} passed, {} failed\n", all.test_to_run_count() - failed, failed);
    std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
};

// Such a process prints its failed assertions and nothing else.
class FailurePrinter : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    fmt::print("{}:{}: {}\n", result.file_name() ? result.file_name() : "", result.line_number(), result.message());
    std::fflush(stdout);
  }
};

}  // namespace
}  // namespace kelm

int main(int argc, char** argv) {
  kelm::KeepFewAllocatorHeaps();
  testing::InitGoogleMock(&argc, argv);
  auto& listeners = testing::UnitTest::GetInstance()->listeners();
  if (argc > 1 && std::string_view(argv[1]) == "--quiet") {
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new kelm::FailurePrinter);
  }
  listeners.Append(new kelm::ProcessPerTest);
  kelm::IsolateFromUser();
  kelm::WatchErrors();
  return RUN_ALL_TESTS();
}
