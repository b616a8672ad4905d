#include "engine/audio/Microphone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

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

TEST(Microphone, WithoutAnInputItSaysSo) {
  // The tests' own setting: the sound library's null driver, which has no input.
  Microphone microphone;
  EXPECT_FALSE(microphone.Open());
  EXPECT_FALSE(microphone.IsOpen());
  EXPECT_TRUE(microphone.Take().empty());
}

}  // namespace
}  // namespace kelm
