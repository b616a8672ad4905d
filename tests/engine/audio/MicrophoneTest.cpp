#include "engine/audio/Microphone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/support/Folders.h"

namespace kelm {
namespace {

// The sound library is sent to ALSA, whose default device is one of this process's own that hears silence, so a
// machine without a sound card still has an input. Both read these settings only when first used.
class MicrophoneTest : public testing::Test {
 protected:
  MicrophoneTest() {
    std::ofstream(ScratchFolder() / ".asoundrc") << "pcm.!default { type null }\n";
    setenv("HOME", ScratchFolder().c_str(), 1);
    setenv("ALSOFT_DRIVERS", "alsa", 1);
  }
};

TEST_F(MicrophoneTest, OpensOnceAndClosesUntilOpenedAgain) {
  Microphone microphone;
  EXPECT_FALSE(microphone.IsOpen());
  EXPECT_TRUE(microphone.Take().empty()) << "nothing is heard before it opens";
  ASSERT_TRUE(microphone.Open());
  EXPECT_TRUE(microphone.IsOpen());
  EXPECT_TRUE(microphone.Open()) << "opening an open microphone keeps it open";
  EXPECT_TRUE(microphone.IsOpen());
  microphone.Close();
  EXPECT_FALSE(microphone.IsOpen());
  EXPECT_TRUE(microphone.Take().empty());
  microphone.Close();
  EXPECT_TRUE(microphone.Open()) << "a closed microphone opens again";
}

// Once open it hears: the silence of the test's own input comes as samples of nothing.
TEST_F(MicrophoneTest, OnceOpenItHears) {
  Microphone microphone;
  ASSERT_TRUE(microphone.Open());
  std::vector<float> heard;
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       heard.empty() && std::chrono::steady_clock::now() < until;) {
    heard = microphone.Take();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(*std::ranges::max_element(heard), 0);
  EXPECT_EQ(*std::ranges::min_element(heard), 0);
}

TEST(Microphone, WithoutAnInputItSaysSo) {
  // The tests' own setting: the sound library's null driver, which has no input.
  Microphone microphone;
  EXPECT_FALSE(microphone.Open());
  EXPECT_FALSE(microphone.IsOpen());
  EXPECT_TRUE(microphone.Take().empty());
}

}  // namespace
}  // namespace kelm
