#include <cmath>

#include "base/Files.h"
#include "base/Math.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

using SoundTest = EngineTest;

// A steady 500 Hz.
Ref<SoundSource> ToneSource(float seconds) {
  constexpr int kRate = 8000;
  std::vector<float> samples(seconds * kRate);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(i * 2 * kPi * 500 / kRate);
  const auto source = Node::Create("sound")->AddComponent<SoundSource>();
  const std::vector<uint8_t> file = SoundFile::EncodeFlac(samples, kRate);
  source->clip = Cast<SoundClip>(Assets::Decode({"tone.flac", {file.begin(), file.end()}}));
  return source;
}

struct Heard {
  float peak = 0;
  float hertz = 0;
};

// Lets a change of volume settle, then listens for a tenth of a second.
Heard Listen() {
  RunFrames(1);
  Mixer::Current()->Render(0.05f);
  const std::vector<float> samples = Mixer::Current()->Render(0.1f);
  Heard heard;
  for (size_t i = 1; i < samples.size(); ++i) {
    heard.peak = std::max(heard.peak, samples[i]);
    if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 10;
  }
  return heard;
}

TEST_F(SoundTest, IsHeardAtItsVolumeAndPitchUntilItsNodeIsHidden) {
  Mixer::Open(Mixer::Output::Loopback);
  const auto source = ToneSource(2);
  source->Play();
  const Heard full = Listen();
  EXPECT_GT(full.peak, 0.2f);
  EXPECT_NEAR(full.hertz, 500, 10);

  source->volume = 0.25f;
  source->pitch = 2;
  const Heard changed = Listen();
  EXPECT_NEAR(changed.peak / full.peak, 0.25f, 0.03f);
  EXPECT_NEAR(changed.hertz, 1000, 10);

  source->GetNode()->SetActive(false);
  EXPECT_LT(Listen().peak, 0.001f);
}

TEST_F(SoundTest, DistanceCountsOnlyForTheSpatialShare) {
  Node::Create("ears")->AddComponent<SoundListener>();
  const auto source = ToneSource(1);
  source->GetNode()->SetPosition({0, 0, 4});
  EXPECT_EQ(source->Gain(), 1);
  source->spatialBlend = 1;
  EXPECT_FLOAT_EQ(source->Gain(), 0.25f);
  source->spatialBlend = 0.3f;
  source->rolloff = Curve::Linear(0, 0, 1, 0);
  EXPECT_FLOAT_EQ(source->Gain(), 0.7f);
}

class SoundTime : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  void Pass(float seconds) {
    for (int frame = 0; frame < std::lround(seconds / kTestFrameTime); ++frame) {
      RunFrames(1);
      if (Mixer::Current()) Mixer::Current()->Render(kTestFrameTime);
    }
  }
};

TEST_P(SoundTime, IsTheSameWithAndWithoutADevice) {
  if (GetParam()) Mixer::Open(Mixer::Output::Loopback);
  const auto source = ToneSource(1);
  source->SetTime(0.5f);
  source->Play();
  Pass(0.2f);
  EXPECT_NEAR(source->Time(), 0.7f, 0.04f);
  Pass(0.4f);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  Pass(1.2f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.2f, 0.04f);
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundTime, testing::Bool());

TEST_F(SoundTest, LongMusicJoinsInOnceItIsUnpacked) {
  Mixer::Open(Mixer::Output::Loopback);
  const auto source = ToneSource(10);
  source->loop = true;
  source->Play();
  while (Listen().peak < 0.1f) ASSERT_TRUE(source->IsPlaying());
}

TEST_F(SoundTest, ABrokenFileIsNamedAndPlaysAsAMomentOfSilence) {
  Mixer::Open(Mixer::Output::Loopback);
  const auto source = Node::Create("sound")->AddComponent<SoundSource>();
  Files::WriteAtomically(ScratchFolder() / "Audio/broken.ogg", "OggS and then nothing of use");
  Assets::Mount(New<FolderSource>(ScratchFolder()));
  source->clip = Assets::Load<SoundClip>("Audio/broken");
  EXPECT_TRUE(Logged("Audio/broken.ogg"));
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace kelm
