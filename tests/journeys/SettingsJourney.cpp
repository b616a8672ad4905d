// A player tunes the client: quieter music, no effects sounds, the lowest graphics and a key of their own, all of
// which hold after the client starts again. A damaged preference file gives the defaults back.
#include <fstream>

#include "engine/audio/SoundSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderValues.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "features/settings/SettingData.h"
#include "features/settings/ShortKey.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/effects/EffectControl.h"

namespace kelm {
namespace {

SettingData& Settings() { return SettingData::Inst(); }

class SettingsJourney : public InWorld {
 protected:
  void TapWhenReady(std::string_view what) {
    Await(what, [&] { return player.CanTap(what); });
    player.Tap(what);
  }

  // The character menu stays open once it has been.
  void OpenTheSettings() {
    if (!player.CanTap("Settings")) TapWhenReady("Portrait");
    player.Tap("Settings");
  }

  void QuietenTheMusic() {
    OpenTheSettings();
    player.Drag("m_musicSlider/Rail/Thumb", {-100, 0});
    const float volume = Settings().volume;
    EXPECT_LT(volume, 0.4f);
    EXPECT_GT(volume, 0.1f);
    EXPECT_EQ(AudioMgr::Inst().volume(), volume);
    // The music that plays is heard at the new volume.
    RunFrames(2);
    const Ref<SoundSource> music = AudioMgr::Inst().music()->auioSource();
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->volume, volume);
    player.Tap("Effects");
    RunSeconds(0.6f);
    EXPECT_TRUE(AudioMgr::Inst().disabledEffect());
    player.Shot("settings-1-sound");
  }

  void LowerTheGraphics() {
    player.Tap("Graphics").Tap("m_graphicQuality/Level0");
    EXPECT_FALSE(EffectControl::opened);
    EXPECT_FALSE(ShaderValues::Global().IsKeywordOn("QUALITY_HEIGH"));
    EXPECT_TRUE(ShaderValues::Global().IsKeywordOn("ACTOR_lambert"));
    player.Shot("settings-2-graphics");
    player.Tap("UISystemsetting/Close");
    EXPECT_FALSE(Graphics::Quality().shadows);
  }

  // What the key editor stores when it saves.
  static void RebindMoveUp() { Preferences::SetInt("sysOperamove_up", 'i'); }

  void RestartAndComeBack() {
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    Settings().ReadDeviceOptions();
    EffectControl::opened = true;  // What a new run starts with.

    OpenTheSettings();
    player.Tap("Log out");
    Await("the login scene", IsAtLoginScene);
    // The login scene runs at the best levels, and the stored ones stay as they were.
    EXPECT_TRUE(ShaderValues::Global().IsKeywordOn("QUALITY_HEIGH"));
    EXPECT_TRUE(Graphics::Quality().shadows);
    EXPECT_EQ(Settings().sightDistance, 0);
    Await("the news", [&] { return player.Sees("Its gates are open"); });
    player.Tap("Close");
    player.Type("Account", kAccount).Type("Password", "secret");
    TapWhenReady("Log in");
    TapWhenReady("Play");
    TapWhenReady(kRoleName);
    TapWhenReady("Enter the world");
    Await("the world again", IsInWorld);
  }

  void FindEverythingAsItWas() {
    EXPECT_EQ(Settings().graphicQuality, 0);
    EXPECT_FALSE(EffectControl::opened);
    EXPECT_FALSE(ShaderValues::Global().IsKeywordOn("QUALITY_HEIGH"));
    EXPECT_FALSE(Graphics::Quality().shadows);
    EXPECT_TRUE(AudioMgr::Inst().disabledEffect());
    EXPECT_LT(AudioMgr::Inst().volume(), 0.4f);
    EXPECT_EQ(ShortKey::get(enumShortKey::move_up), List<int>{'i'});

    const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
    const Vec3 before = hero->GetPosition();
    Input::Post(KeyEvent{KeyOf('i'), true});
    RunSeconds(1);
    Input::Post(KeyEvent{KeyOf('i'), false});
    RunFrames(2);
    EXPECT_GT(glm::distance(before, hero->GetPosition()), 1);
  }

  void DamageThePreferences() {
    ASSERT_TRUE(Preferences::Save());
    std::ofstream(Application::ConfigFolder() + "/preferences.json") << "{\"C_graphicQuality\": 0, \"C_volu";
    Preferences::Reload();
    Settings().ReadDeviceOptions();
    EXPECT_TRUE(Logged("damaged"));
    EXPECT_EQ(Settings().graphicQuality, 1);
    EXPECT_EQ(Settings().volume, 0.5f);
    EXPECT_FALSE(Settings().disabledEffect);
  }
};

JOURNEY(SettingsJourney, Settings) {
  QuietenTheMusic();
  LowerTheGraphics();
  RebindMoveUp();
  RestartAndComeBack();
  FindEverythingAsItWas();
  DamageThePreferences();
}

}  // namespace
}  // namespace kelm
