#include "engine/platform/EchoProbe.h"

#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

namespace kelm {
namespace {

// Whether this system lets the tests open either kind of ICMP socket.
bool CanSendEchoes() {
  for (const int kind : {SOCK_DGRAM, SOCK_RAW}) {
    const int probe = socket(AF_INET, kind, IPPROTO_ICMP);
    if (probe >= 0) return close(probe), true;
  }
  return false;
}

TEST(EchoProbe, AHostFoundByNameAnswers) {
  if (!CanSendEchoes()) GTEST_SKIP() << "no ICMP socket may be opened here";
  const EchoProbe echo("localhost");
  // The probe gives up after five seconds; the bound is only there for a probe that never completes.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!echo.IsDone() && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(echo.IsDone());
  EXPECT_LT(echo.Milliseconds(), 5000);
}

int ThreadCount() {
  const std::filesystem::directory_iterator threads("/proc/self/task");
  return static_cast<int>(std::distance(begin(threads), end(threads)));
}

// Moves this process into a network of its own, whose loopback is up and answers no echo.
bool MoveToASilentNetwork() {
  if (unshare(CLONE_NEWNET) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
  const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ifreq loopback{};
  std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
  const bool up = control >= 0 && ioctl(control, SIOCGIFFLAGS, &loopback) == 0 &&
                  (loopback.ifr_flags |= IFF_UP, ioctl(control, SIOCSIFFLAGS, &loopback) == 0);
  if (control >= 0) close(control);
  std::ofstream ignoreEchoes("/proc/sys/net/ipv4/icmp_echo_ignore_all");
  ignoreEchoes << 1;
  ignoreEchoes.close();
  return up && ignoreEchoes && CanSendEchoes();
}

enum Outcome { kGaveUp, kStillWaiting, kNoSilentHost };

// A host that never answers is not waited on for good: the probe lets its thread and socket go.
TEST(EchoProbe, GivesUpOnAHostThatNeverAnswers) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!MoveToASilentNetwork()) _exit(kNoSilentHost);
    const int threads = ThreadCount();
    const EchoProbe echo("127.0.0.1");
    // The probe waits five seconds for an answer; the bound is only there for one that waits for ever.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ThreadCount() > threads && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    _exit(ThreadCount() == threads && !echo.IsDone() ? kGaveUp : kStillWaiting);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoSilentHost) GTEST_SKIP() << "no network of its own may be made here";
  EXPECT_EQ(WEXITSTATUS(status), kGaveUp);
}

}  // namespace
}  // namespace kelm
