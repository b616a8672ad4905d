/*
 * Plays sounds through a mixer that renders into memory, and judges them by the loudest sample and
 * by how many channels a group holds. Frames and rendered sound advance together, so fades, loops
 * and the end of a sound fall at predictable times. The audio manager is a singleton that the
 * tests share.
 */
#include "config/tables/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Errors.h"
#include "tests/support/Resources.h"
#include "tests/support/Tables.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneJsonItem.h"

namespace kelm {
namespace {

class Sound : public EngineTest {
 protected:
  static constexpr int kHum = 7;

  Sound() {
    Mixer::Open(Mixer::Output::Loopback);
    StartResources();
    LoadSandboxTables();
    // This row sets the range in which the sound fades: full up to a distance of 5 and gone at 25.
    // The tables have to be loaded before it is put in.
    ConfigMgr::Inst().AudioUi.Put({.id = kHum, .audioRes = "Audio/chime"})->audioMaxDistance = 25;
    ConfigMgr::GetAudioUiCfg(kHum)->audioMinDistance = 5;
    AudioMgr::CheckAudioListener(nullptr);
  }

  // The peak of the mix, while the frames keep pace with it.
  static float Listen(float seconds) {
    float peak = 0;
    for (float time = 0; time < seconds; time += kTestFrameTime) {
      RunFrames();
      // Each frame is followed by just as much sound, so the manager's time and the mixer's never
      // drift apart.
      for (const float sample : Mixer::Current()->Render(kTestFrameTime)) peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }

  int Playing(int type) const { return audio.group(type)._list.Count(); }

  AudioMgr& audio = AudioMgr::Inst();
};

constexpr float kSilence = 0.001f;

TEST_F(Sound, TheMixGetsQuieterWithDistance) {
  const Ref<Node> place = Node::Create("place");
  const auto peakAt = [&](float distance) {
    place->SetPosition(kRight * distance);
    audio.PlayEffectId(AudioMgr::Type6_eff, kHum, place);
    return Listen(4);
  };
  const float near = peakAt(5);
  EXPECT_GT(near, 0.05f);
  // At 15 the sound is halfway through its range, (25 - 15) / (25 - 5) = 0.5, and the expected
  // quarter is the square of that.
  EXPECT_NEAR(peakAt(15) / near, 0.25f, 0.03f);
  EXPECT_LT(peakAt(25), kSilence);
}

TEST_F(Sound, AFullGroupRefusesAndAnEndedSoundIsNobodys) {
  const Ref<AudioChannel> first = audio.PlayEffect(AudioMgr::Type5_boss, "Audio/hit", nullptr, 2);
  // The boss group holds one sound and refuses the next, while the group below keeps five of the
  // eight asked for.
  EXPECT_FALSE(audio.PlayEffect(AudioMgr::Type5_boss, "Audio/chime"));
  for (int i = 0; i < 8; ++i) audio.PlayEffect(AudioMgr::Type6_eff, "Audio/hit");
  EXPECT_EQ(Playing(AudioMgr::Type6_eff), 5);
  Listen(3);
  EXPECT_FALSE(first);
  EXPECT_EQ(Playing(AudioMgr::Type6_eff), 0);

  for (int i = 0; i < 6; ++i) audio.PlayEffect(AudioMgr::Type2_player, "Audio/chime");
  // The handle's sound has ended, so removing it must not take away a channel now playing for
  // someone else.
  audio.Remove(first);
  EXPECT_EQ(Playing(AudioMgr::Type2_player), 6);
  audio.StopEffects();
  EXPECT_EQ(Playing(AudioMgr::Type2_player), 0);
}

TEST_F(Sound, MusicLoopsFadesAndMutes) {
  audio.Play("Audio/chime");
  Listen(10);
  EXPECT_GT(Listen(4), 0.05f);
  audio.Stop(1);
  Listen(1.5f);
  EXPECT_LT(Listen(4), kSilence);
  audio.Play("Audio/chime");
  EXPECT_GT(Listen(4), 0.05f);

  audio.PlayEffect(AudioMgr::Type1_sceneEff, "Audio/hit", nullptr, AudioChannel::kEndless);
  audio.set_disabled(true);
  audio.set_disabledEffect(true);
  EXPECT_FALSE(audio.PlayEffectId(AudioMgr::Type6_eff, kHum, nullptr));
  // The sound is given a moment to die away before silence is expected. Once effects are allowed
  // again, the endless one is heard although the music stays off.
  Listen(0.3f);
  EXPECT_LT(Listen(2), kSilence);
  audio.set_disabledEffect(false);
  EXPECT_GT(Listen(2), 0.05f);
}

// A sound placed on the map plays on and on from its place, among the scene's sounds.
TEST_F(Sound, ASoundPlacedOnTheMapPlaysOnFromItsPlace) {
  const auto place = [&](float distance) {
    // The map item's own distance of 10 wins over the row's 25: at 15 the row alone would still
    // let it be heard.
    audio.PlayeEffectScene(New<Jaudio>(Jaudio{.id = kHum, .pos = {distance, 0, 0}, .maxDistance = 10}),
                           ConfigMgr::GetAudioUiCfg(kHum));
    Listen(4);
    return Listen(4);
  };
  EXPECT_LT(place(15), kSilence) << "beyond its distance";
  EXPECT_GT(place(2), 0.05f) << "near, and still once it has played through";
  EXPECT_EQ(Playing(AudioMgr::Type1_sceneEff), 2);
}

TEST_F(Sound, AMissingSoundGivesOneErrorAndLeavesItsGroup) {
  audio.PlayEffect(AudioMgr::Type5_boss, "nothing");
  const Ref<AudioChannel> endless = audio.PlayEffect(AudioMgr::Type10_plot, "nothing", nullptr, AudioChannel::kEndless);
  Listen(1);
  // Both calls name the same missing sound, yet only one error is allowed.
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_TRUE(endless);
  // The boss group has room for one sound, so this succeeds only if the missing one has left it.
  EXPECT_TRUE(audio.PlayEffect(AudioMgr::Type5_boss, "Audio/hit"));
  EXPECT_GT(Listen(1), 0.05f);
  // A sound that no row names is said so, and plays nothing.
  EXPECT_FALSE(audio.PlayEffectId(AudioMgr::Type6_eff, 4711, nullptr));
  EXPECT_TRUE(Logged("audioId=4711"));
}

}  // namespace

}  // namespace kelm
