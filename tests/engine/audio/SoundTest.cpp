/*
 * Checks sound from the bytes of a file to what comes out of the device. Small WAV and FLAC files
 * are built in memory, decoded, and played through a source on a node. With the loopback output
 * open, nothing is heard until a test calls Render, so running frames moves the game on and
 * rendering moves the sound on, and a test that listens needs both. Tests that open no mixer check
 * the source's own reckoning of gain and time.
 */
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include <bit>
#include <chrono>
#include <cmath>

#include "base/Files.h"
#include "base/Math.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

using SoundTest = EngineTest;

// A steady 500 Hz.
Ref<SoundSource> ToneSource(float seconds) {
  // At 8000 samples a second a 500 Hz wave takes 16 samples, so its rises through zero are easy to
  // count.
  constexpr int kRate = 8000;
  std::vector<float> samples(seconds * kRate);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(i * 2 * kPi * 500 / kRate);
  const auto source = Node::Create("sound")->AddComponent<SoundSource>();
  const std::vector<uint8_t> file = SoundFile::EncodeFlac(samples, kRate);
  source->clip = Cast<SoundClip>(Assets::Decode({"tone.flac", {file.begin(), file.end()}}));
  return source;
}

// What was measured in a stretch of rendered sound: its highest sample, and its pitch judged by
// how often the wave rises through zero.
struct Heard {
  float peak = 0;
  float hertz = 0;
};

// Lets a change of volume settle, then listens for a tenth of a second.
Heard Listen() {
  // The frame comes first, so that settings changed on the source reach its voice before anything
  // is rendered. The first 0.05 seconds rendered are thrown away.
  RunFrames(1);
  Mixer::Current()->Render(0.05f);
  const std::vector<float> samples = Mixer::Current()->Render(0.1f);
  Heard heard;
  // Starting at one gives each sample a predecessor and leaves an empty result at zero. Each rise
  // through zero in a tenth of a second stands for 10 Hz: 50 of them make 500. One rise lost at an
  // edge shifts the result by 10, which is the tolerance the tests allow.
  for (size_t i = 1; i < samples.size(); ++i) {
    heard.peak = std::max(heard.peak, samples[i]);
    if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 10;
  }
  return heard;
}

// A WAV file of `channels` interleaved, in 16-bit integers or, with `floats`, 32-bit floats.
std::vector<uint8_t> Wave(int channels, std::span<const float> samples, bool floats = false) {
  std::vector<uint8_t> file;
  // Writes the lowest byte first, as WAV files require, whatever the machine's own order.
  const auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  const auto tag = [&](std::string_view name) { file.insert(file.end(), name.begin(), name.end()); };
  const int sampleBytes = floats ? 4 : 2;
  const uint32_t dataBytes = samples.size() * sampleBytes;
  // The size after RIFF leaves out the first eight bytes: 4 for "WAVE", 24 for the format chunk
  // and 8 for the data chunk's head make 36, and then come the samples.
  tag("RIFF"), put(36 + dataBytes, 4), tag("WAVE");
  // Format 1 means whole numbers and 3 means floats. The sample rate is fixed at 8000, which the
  // tests rely on.
  tag("fmt "), put(16, 4), put(floats ? 3 : 1, 2), put(channels, 2), put(8000, 4);
  put(8000 * channels * sampleBytes, 4), put(channels * sampleBytes, 2), put(8 * sampleBytes, 2);
  tag("data"), put(dataBytes, 4);
  for (const float sample : samples) {
    if (floats) {
      put(std::bit_cast<uint32_t>(sample), 4);
    } else {
      // Integer samples must lie from -1 to just below 1, since 1 would become 32768 and not fit
      // in 16 bits. Louder samples are therefore written as floats.
      put(static_cast<uint16_t>(static_cast<int16_t>(sample * 32768)), 2);
    }
  }
  return file;
}

TEST_F(SoundTest, AFileGivesItsShapeAndItsSamples) {
  const std::vector<float> stereo = {0.5f, -0.5f, 0.25f, -0.25f, 0, 0.75f};
  const std::vector<uint8_t> wave = Wave(2, stereo);
  const auto format = SoundFile::Inspect(wave);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->channels, 2);
  EXPECT_EQ(format->sampleRate, 8000);
  EXPECT_EQ(format->frames, 3);
  const std::vector<int16_t> samples = SoundFile::Decode(wave);
  ASSERT_EQ(samples.size(), stereo.size());
  for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(samples[i], stereo[i] * INT16_MAX, 1) << i;

  // Louder than full scale is held at full scale, either way, not wrapped round.
  const std::vector<float> loud = {1.5f, -1.5f, 0.5f, -1};
  EXPECT_THAT(SoundFile::Decode(Wave(1, loud, true)),
              testing::ElementsAre(INT16_MAX, -INT16_MAX, INT16_MAX / 2, -INT16_MAX));

  std::vector<float> tone(1000);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(i * 0.3f);
  const std::vector<uint8_t> flac = SoundFile::EncodeFlac(tone, 8000);
  const auto flacFormat = SoundFile::Inspect(flac);
  ASSERT_TRUE(flacFormat);
  EXPECT_EQ(flacFormat->channels, 1);
  EXPECT_EQ(flacFormat->frames, 1000);
  const std::vector<int16_t> unpacked = SoundFile::Decode(flac);
  ASSERT_EQ(unpacked.size(), tone.size());
  // A sample here and there is enough. The tolerance of two leaves room for rounding both on
  // packing and on unpacking.
  for (size_t i = 0; i < tone.size(); i += 97) EXPECT_NEAR(unpacked[i], tone[i] * INT16_MAX, 2) << i;
}

TEST_F(SoundTest, OnlyAMonoOrStereoSoundWithSamplesIsPlayable) {
  const std::vector<float> six(6, 0.5f);
  EXPECT_FALSE(SoundFile::Inspect(Wave(3, six))) << "three channels";
  EXPECT_TRUE(SoundFile::Decode(Wave(3, six)).empty());
  EXPECT_FALSE(SoundFile::Inspect(Wave(1, {}))) << "no samples";
  EXPECT_TRUE(SoundFile::Inspect(Wave(1, six)));

  std::vector<uint8_t> cut = Wave(1, six);
  // Four bytes are two 16-bit samples. The header still promises six samples, but only four are
  // left to decode.
  cut.resize(cut.size() - 4);
  EXPECT_EQ(SoundFile::Decode(cut).size(), 4) << "a file cut short gives what it has";
}

TEST_F(SoundTest, IsHeardAtItsVolumeAndPitchUntilItsNodeIsHidden) {
  Mixer::Open(Mixer::Output::Loopback);
  const Mixer* const mixer = Mixer::Current();
  // A second opening must fail and leave the first device in place.
  EXPECT_THROW(Mixer::Open(Mixer::Output::Loopback), std::logic_error);
  EXPECT_EQ(Mixer::Current(), mixer) << "one device at a time";
  const auto source = ToneSource(2);
  source->Play();
  const Heard full = Listen();
  EXPECT_GT(full.peak, 0.2f);
  EXPECT_NEAR(full.hertz, 500, 10);
  // The source learns its voice's place in a frame, so one must run after the listening. By then
  // 0.05 + 0.1 seconds have been rendered.
  RunFrames(1);
  EXPECT_NEAR(source->Time(), 0.15f, 0.03f) << "the voice's place, after what has been heard";

  source->volume = 0.25f;
  source->pitch = 2;
  const Heard changed = Listen();
  // The ratio of two peaks is compared, so the test does not depend on how loud the device makes a
  // full volume.
  EXPECT_NEAR(changed.peak / full.peak, 0.25f, 0.03f);
  EXPECT_NEAR(changed.hertz, 1000, 10);

  source->GetNode()->SetActive(false);
  EXPECT_LT(Listen().peak, 0.001f);

  // Set to its end while it plays, it ends.
  source->GetNode()->SetActive(true);
  source->Play();
  EXPECT_GT(Listen().peak, 0.05f);
  source->SetTime(source->clip->Length());
  RunFrames(2);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_LT(Listen().peak, 0.001f);
}

TEST_F(SoundTest, DistanceCountsOnlyForTheSpatialShare) {
  Node::Create("ears")->AddComponent<SoundListener>();
  const auto source = ToneSource(1);
  source->GetNode()->SetPosition({0, 0, 4});
  EXPECT_EQ(source->Gain(), 1);
  source->spatialBlend = 1;
  // The listener is at the origin and the source four units off, so the gain is the near distance
  // over the distance, 1/4.
  EXPECT_FLOAT_EQ(source->Gain(), 0.25f);
  source->spatialBlend = 0.3f;
  // This curve is zero throughout, so the spatial share is silent and only the other 0.7 is left.
  source->rolloff = Curve::Linear(0, 0, 1, 0);
  EXPECT_FLOAT_EQ(source->Gain(), 0.7f);

  // The newest listener hears; hidden, it gives way to the one before.
  source->rolloff = {};
  source->spatialBlend = 1;
  const auto near = Node::Create("near ears")->AddComponent<SoundListener>();
  near->GetNode()->SetPosition({0, 0, 2});
  EXPECT_FLOAT_EQ(source->Gain(), 0.5f);
  near->GetNode()->SetActive(false);
  EXPECT_FLOAT_EQ(source->Gain(), 0.25f);
  EXPECT_EQ(SoundListener::All().Count(), 1);

  // Without a curve: whole within the near distance, and no fainter than at the far one.
  source->minDistance = 5;
  EXPECT_EQ(source->Gain(), 1);
  source->minDistance = 1;
  // The distance of 4 now counts as 2, so the gain stays at 1/2 and does not fall to 1/4.
  source->maxDistance = 2;
  EXPECT_FLOAT_EQ(source->Gain(), 0.5f);
  source->volume = 3;
  EXPECT_FLOAT_EQ(source->Gain(), 0.5f) << "a volume above the whole is the whole";
}

// A source plays only while it is shown and from a time within its clip; without a device its time runs at its pitch,
// which keeps within what a voice can play.
TEST_F(SoundTest, PlaysFromWithinItsClipWhileShownAtAPitchItCanPlay) {
  const auto source = ToneSource(1);
  source->SetTime(1);
  source->Play();
  EXPECT_FALSE(source->IsPlaying()) << "from its end";
  source->SetTime(-1);
  EXPECT_EQ(source->Time(), 0);
  source->GetNode()->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying()) << "hidden";
  source->GetNode()->SetActive(true);
  EXPECT_TRUE(source->IsPlaying()) << "played as it is shown";

  // A time set while it plays is taken at once; played again, it starts from the beginning.
  source->SetTime(0.5f);
  FrameLoop::Step(0.1f);
  EXPECT_NEAR(source->Time(), 0.6f, 1e-4f);
  source->Play();
  EXPECT_EQ(source->Time(), 0);

  // In a tenth of a second a pitch of 10 moves on by 0.4, so it is held at 4. A pitch of 0 moves
  // on by 0.001, so it is held at 0.01. A pitch of 2 is within the range and is left alone.
  for (const auto& [pitch, after] : {std::pair(10.0f, 0.4f), std::pair(0.0f, 0.001f), std::pair(2.0f, 0.2f)}) {
    source->pitch = pitch;
    source->SetTime(0);
    source->Play();
    FrameLoop::Step(0.1f);
    EXPECT_NEAR(source->Time(), after, 1e-4f) << pitch;
  }
}

// Runs the same test twice, once with a loopback device and once without.
class SoundTime : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  // Passes time as whole frames, rounded to the nearest. An open device is made to render as much
  // sound as the frame lasted, so that the voice keeps step with the game.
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
  // A clip of one second, looping for 1.2 seconds, is 0.2 seconds into its second round.
  Pass(1.2f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.2f, 0.04f);
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundTime, testing::Bool());

TEST_F(SoundTest, LongMusicJoinsInOnceItIsUnpacked) {
  Mixer::Open(Mixer::Output::Loopback);
  const auto source = ToneSource(10);
  // Looping keeps the source from running out of clip while the unpacking takes its time.
  source->loop = true;
  source->Play();
  // It is unpacked on another thread, so this waits for it, in real time.
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60); Listen().peak < 0.1f;) {
    ASSERT_TRUE(source->IsPlaying());
    ASSERT_LT(std::chrono::steady_clock::now(), until) << "never heard";
  }
}

// A sound of up to three seconds is unpacked when it is first asked for, and so is ready at once.
TEST_F(SoundTest, AShortSoundIsReadyAtOnce) {
  Mixer::Open(Mixer::Output::Loopback);
  // Exactly three seconds, the longest sound that still counts as short.
  const std::vector<float> samples(3 * 48000, 0.25f);
  const std::vector<uint8_t> file = SoundFile::EncodeFlac(samples, 48000);
  const auto clip = Cast<SoundClip>(Assets::Decode({"short.flac", {file.begin(), file.end()}}));
  ASSERT_EQ(clip->Length(), 3);
  EXPECT_TRUE(clip->Buffer());
}

int64_t AllocatedBytes() {
#if __has_feature(address_sanitizer)
  // The address sanitizer puts its own allocator in place of the C library's, so the count has to
  // come from it.
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// A sound's samples given to the device go with the last holder of them.
TEST_F(SoundTest, SamplesGivenToTheDeviceGoWithTheirLastHolder) {
  Mixer::Open(Mixer::Output::Loopback);
  const std::vector<int16_t> second(48000, 1000);
  const SoundFormat format{.sampleRate = 48000, .frames = 48000};
  // One buffer is made and dropped before measuring, so that memory set aside once, at first use,
  // does not count as a leak.
  std::make_shared<SoundBuffer>(format, second);
  const int64_t before = AllocatedBytes();
  for (int i = 0; i < 40; ++i) std::make_shared<SoundBuffer>(format, second);
  // Each buffer holds 96,000 bytes, so forty kept alive would take 3.84 million. The limit of
  // 524,288 allows for some noise but not for six buffers.
  EXPECT_LT(AllocatedBytes() - before, 512 * 1024);
}

TEST_F(SoundTest, ABrokenFileIsNamedAndPlaysAsAMomentOfSilence) {
  Mixer::Open(Mixer::Output::Loopback);
  const auto source = Node::Create("sound")->AddComponent<SoundSource>();
  // The file opens with the mark of an Ogg stream, but nothing that can be decoded follows.
  Files::WriteAtomically(ScratchFolder() / "Audio/broken.ogg", "OggS and then nothing of use");
  Assets::Mount(New<FolderSource>(ScratchFolder()));
  source->clip = Assets::Load<SoundClip>("Audio/broken");
  EXPECT_TRUE(Logged("Audio/broken.ogg"));
  source->Play();
  // A broken clip still goes through playing and ending, so code that waits for a sound to end
  // does not hang on it.
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace kelm
