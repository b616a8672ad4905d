// A player tunes the client: quieter music, no effects sounds, the lowest graphics and a key of their own, all of
// which hold after the client starts again. A damaged preference file gives the defaults back.
#include <fstream>

#include "engine/audio/SoundSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderValues.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/settings/SettingData.h"
#include "features/settings/ShortKey.h"
#include "features/settings/windows/OperationSettingUI.h"
#include "features/settings/windows/SystemSettingUIMgr.h"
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

// The click of the volume sliders, an effects sound like any other.
constexpr int kSliderSound = 580140008;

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
    EXPECT_TRUE(AudioMgr::Inst().PlayAudioUI(kSliderSound));
    player.Tap("Effects");
    RunSeconds(0.6f);
    EXPECT_TRUE(AudioMgr::Inst().disabledEffect());
    EXPECT_FALSE(AudioMgr::Inst().PlayAudioUI(kSliderSound)) << "no effects sound plays";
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

  // The player walks forward for a second on a key.
  void WalkOn(char key, bool walks) {
    const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
    const Vec3 before = hero->GetPosition();
    Input::Post(KeyEvent{KeyOf(key), true});
    RunSeconds(1);
    Input::Post(KeyEvent{KeyOf(key), false});
    RunFrames(2);
    EXPECT_EQ(glm::distance(before, hero->GetPosition()) > 1, walks) << "on " << key;
  }

  // The window hides the tab of the keys page, so the test turns to the page itself.
  void RebindMoveUp() {
    OpenTheSettings();
    player.Find("m_tabs")->GetComponent<ToggleGroup>()->SetSelectedIndex(SystemSettingUIMgr::kOperation);
    RunFrames(2);
    const Ref<OperationBtnItem> up = player.Find("Keys")->GetComponentsInChildren<OperationBtnItem>()[0];
    player.Tap("Change keys").Tap(up->m_btnUIItem->GetNode());
    // Z is the one letter that no action starts on.
    player.Press(Key('z'));
    player.Tap("Save");
    player.Tap("UISystemsetting/Close");
    EXPECT_FALSE(player.Find("CharacterMenu")) << "the menu folded with the window that it opened";
    WalkOn('z', true);
    WalkOn('w', false);
    WalkOn('s', true);  // and back, so that the walk after the restart has room
  }

  void RestartAndComeBack() {
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    Settings().ReadDeviceOptions();
    EffectControl::opened = true;  // What a new run starts with.

    OpenTheSettings();
    player.Tap("Log out").Tap("OK");
    Await("the login scene", IsAtLoginScene);
    // The login scene runs at the best levels, and the stored ones stay as they were.
    EXPECT_TRUE(ShaderValues::Global().IsKeywordOn("QUALITY_HEIGH"));
    EXPECT_TRUE(Graphics::Quality().shadows);
    EXPECT_EQ(Settings().sightDistance, 0);
    Await("the news", [&] { return player.Sees("Its gates are open"); });
    player.Tap("Close");
    player.Type("Account", kAccount);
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
    EXPECT_FALSE(AudioMgr::Inst().PlayAudioUI(kSliderSound));
    EXPECT_LT(AudioMgr::Inst().volume(), 0.4f);
    const Ref<SoundSource> music = AudioMgr::Inst().music()->auioSource();
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->volume, Settings().volume);
    EXPECT_EQ(ShortKey::get(enumShortKey::move_up), List<int>{'z'});
    WalkOn('z', true);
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
