#include "engine/platform/EchoProbe.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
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

}  // namespace
}  // namespace kelm
