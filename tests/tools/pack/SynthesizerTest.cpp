/*
 * Checks how note names turn into frequencies, then decodes the built sandbox sounds and looks at
 * their samples. The second test needs the content to have been built.
 */
#include "tools/pack/builders/media/Synthesizer.h"

#include "engine/audio/SoundFile.h"
#include "engine/scene/Asset.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

TEST(Synthesizer, KnowsTheNotes) {
  for (const auto& [note, hertz] :
       {std::pair{"A4", 440.0f}, {"C4", 261.63f}, {"F#3", 185.0f}, {"Bb5", 932.33f}, {"90", 90.0f}}) {
    // The fallback of 0 makes a refused note fail by its number, with the note named.
    EXPECT_NEAR(Synthesizer::Pitch(note).value_or(0), hertz, 0.01f) << note;
  }
  for (const char* wrong : {"", "C", "H4", "C#", "-5", "A99"})
    EXPECT_EQ(Synthesizer::Pitch(wrong), std::nullopt) << wrong;
}

TEST(Synthesizer, EverySandboxSoundIsAudibleAndFreeOfCracks) {
  const FolderSource assets(BuildFolder() / "content/assets");
  for (const auto& source : std::filesystem::directory_iterator(SourceFolder() / "sandbox/content/Audio")) {
    const std::string key = Assets::KeyOfFile("Audio/" + source.path().filename().string());
    SCOPED_TRACE(key);
    const std::vector<int16_t> samples = SoundFile::Decode(assets.Read(key).value().Bytes());
    ASSERT_FALSE(samples.empty());
    // A peak at INT16_MAX would hint at clipping.
    EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(1000), testing::Lt(INT16_MAX)));
    // A sound that starts or ends far from zero jumps there, which is heard as a click.
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 50);
  }
}

}  // namespace
}  // namespace kelm
