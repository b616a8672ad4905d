/*
 * Checks the traffic both ways between the program and a phone's own code. Call goes out and
 * returns an answer of the type asked for, or throws NativeError. Send comes in, possibly from
 * another thread, and waits until a frame runs; then the function exposed under that receiver and
 * method is called.
 */
#include "engine/platform/NativeBridge.h"

#include <thread>

#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedPhone.h"

namespace kelm {
namespace {

using NativeBridge::kActivity;

TEST(NativeBridge, CallsFailOnTheDesktopAndAreTypedOnAPhone) {
  EXPECT_THROW(NativeBridge::Call(kActivity, "getRomPath"), NativeError);

  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  phone->Answer("getRomPath", "/app.apk");
  EXPECT_EQ(NativeBridge::Call<std::string>(kActivity, "getRomPath", {3, "text"}), "/app.apk");
  EXPECT_THAT(phone->CallsOf("getRomPath").at(0).arguments, testing::ElementsAre(NativeValue(3), NativeValue("text")));
  // The scripted answer is a string, so asking for a bool throws and does not convert it.
  EXPECT_THROW(NativeBridge::Call<bool>(kActivity, "getRomPath"), NativeError);
}

TEST(NativeBridge, CallbacksWaitForTheMainThreadAndSurviveOneAnother) {
  std::vector<std::string> received;
  NativeBridge::Expose("Service", "OnLogin", [&](const std::string& text) { received.push_back(text); });
  NativeBridge::Expose("Service", "OnPay", [](const std::string&) { throw std::runtime_error("no order"); });
  std::jthread([] {
    NativeBridge::Send("Service", "OnPay", "");
    NativeBridge::Send("Service", "OnNothing", "");
    NativeBridge::Send("Service", "OnLogin", "token");
  }).join();
  // The thread has been joined, so the messages are surely sent, and they are waiting for the
  // frame.
  EXPECT_TRUE(received.empty());

  RunFrames();
  // The throwing OnPay and the unknown OnNothing are logged, and OnLogin behind them still runs.
  EXPECT_THAT(received, testing::ElementsAre("token"));
  EXPECT_TRUE(Logged("no order"));
  EXPECT_TRUE(Logged("Service.OnNothing"));
}

// A receiver withdrawn takes all its methods with it, also from inside one of them, and leaves the others.
TEST(NativeBridge, AWithdrawnReceiverHearsNoMore) {
  std::vector<std::string> received;
  NativeBridge::Expose("Service", "OnLogin", [&](const std::string& text) {
    received.push_back("login " + text);
    NativeBridge::Withdraw("Service");
  });
  NativeBridge::Expose("Service", "OnPay", [&](const std::string& text) { received.push_back("pay " + text); });
  NativeBridge::Expose("Voice", "OnRecorded", [&](const std::string& text) { received.push_back("voice " + text); });
  // All three are queued while Service is still exposed. The receiver is looked up on delivery, so
  // OnPay finds nothing once OnLogin has withdrawn it.
  NativeBridge::Send("Service", "OnLogin", "token");
  NativeBridge::Send("Service", "OnPay", "order");
  NativeBridge::Send("Voice", "OnRecorded", "clip");
  RunFrames();
  EXPECT_THAT(received, testing::ElementsAre("login token", "voice clip"));
  EXPECT_TRUE(Logged("Service.OnPay, which does not exist"));
}

}  // namespace
}  // namespace kelm
