// The settings window and its pages, in the town.
#include <gmock/gmock.h>

#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "config/tables/Constant.h"
#include "config/tables/Map.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderValues.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/settings/PerformanceSet.h"
#include "features/settings/SettingData.h"
#include "features/settings/ShortKey.h"
#include "features/settings/windows/OperationSettingUI.h"
#include "features/settings/windows/SystemSettingUIMgr.h"
#include "features/tasks/categories/Task102GridInfo.h"
#include "features/tasks/tracker/ExileMgr.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/effects/EffectControl.h"
#include "world/presentation/glow/BloomFast.h"
#include "world/presentation/glow/GlobalLum.h"
#include "world/presentation/scenery/water_cast.h"
#include "world/presentation/screen/ResolutionScale.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// The first three are map ids, compared with the mapId of the loaded map after a transfer. The
// last is an item id, handed to the additem verb.
constexpr int kRefuge = 210107001;
constexpr int kField = 100002;
constexpr int kExileRefuge = 210111001;
constexpr int kKillingStone = 180108497;

// Whether the node is drawn grey.
bool Grey(const Ref<Node>& node) {
  // The search covers the node and what hangs under it, and one grey sprite is enough. A sprite
  // without a definition is passed over, so it can't make the node count as grey, and a node with
  // no sprites counts as not grey.
  const List<Ref<Sprite>> sprites = node->GetComponentsInChildren<Sprite>();
  return std::ranges::any_of(sprites, [](const Ref<Sprite>& s) { return s->Definition() && s->IsGrey(); });
}

// The pitch limits of the scene camera.
std::pair<float, float> Pitch() {
  // The limits come back as a pair, lower first, so a test can compare both in one check against
  // std::pair of floats.
  const Ref<SceneLookAction> camera = SceneCameraMgr::Inst().action();
  return {camera->minRotateX, camera->maxRotateX};
}

SWEEP_WINDOW(SystemSetting) { return nullptr; }

SettingData& Settings() { return SettingData::Inst(); }

// The lookups below search by node name at the moment of the call and use the result without a
// null check. The window must be open, on a page that has the named node, before a test calls
// them.
class SettingsWindow : public InWorld {
 protected:
  // Type 1 opens the graphics page, while 0 and 2 both open the basic page, as the first test
  // checks.
  void OpenOn(int type) {
    const auto param = New<SystemSettingParam>();
    param->type = type;
    player.Open(WinID::SystemSetting, param);
  }
  Ref<ScrollBar> Slider(std::string_view name) { return player.Find(name)->GetComponent<ScrollBar>(); }
  std::string LabelText(std::string_view name) { return player.Find(name)->GetComponent<sp2dUILabel>()->GetText(); }
  Ref<ToggleGroup> Group(std::string_view name) { return player.Find(name)->GetComponent<ToggleGroup>(); }
  // Waits until no message is on show, so that a later check of Alert reads a new message and not
  // one left from an earlier step. A failed assertion here ends this helper but not the test that
  // called it.
  void LetMessagesFade() {
    ASSERT_TRUE(RunUntil([&] { return player.Alert().empty(); }));
  }
};

TEST_F(SettingsWindow, OpensOnTheBasicOrTheGraphicPageWithTwoTabs) {
  player.Tap("Portrait").Tap("Settings");
  ASSERT_TRUE(player.Shows(WinID::SystemSetting));
  EXPECT_TRUE(player.Sees("Voice messages"));
  EXPECT_FALSE(player.Sees("View distance"));
  // The two tabs stand side by side in the middle of the window.
  const float basic = player.Find("BasicTab")->Position().x;
  const float graphics = player.Find("GraphicsTab")->Position().x;
  EXPECT_GT(graphics - basic, 136) << "apart";
  EXPECT_NEAR((basic + graphics) / 2, player.Window<IWin>(WinID::SystemSetting)->GetNode()->Position().x, 1);
  EXPECT_FALSE(player.CanTap("KeysTab"));
  EXPECT_FALSE(player.CanTap("OthersTab"));

  player.Tap("Graphics");
  EXPECT_TRUE(player.Sees("View distance"));
  EXPECT_FALSE(player.Sees("Voice messages"));
  // The smaller screen is set while the window is open, so the page has to adapt without being
  // opened again. CanTap then proves that a row's last level can still be reached at this size.
  Screen::Resize(854, 480);
  player.Shot("settings-small");
  EXPECT_TRUE(player.CanTap("m_waterWaveDetail/Level3"));
  player.Tap("Basic");
  player.Shot("settings-small-basic");
  player.Tap("Account");
  EXPECT_EQ(player.Alert(), "Only the phone app can do this.");
  player.Tap("UISystemsetting/Close");
  EXPECT_FALSE(player.Shows(WinID::SystemSetting));

  // Naming std::pair on the first entry fixes the element type, and the bare braces after it are
  // converted to it. Type 2 is in the list because it has no page of its own here and must land on
  // the basic one.
  for (const auto& [type, page] : {std::pair{1, "View distance"}, {0, "Voice messages"}, {2, "Voice messages"}}) {
    OpenOn(type);
    EXPECT_TRUE(player.Sees(page)) << type;
    player.Close(WinID::SystemSetting);
  }
}

TEST_F(SettingsWindow, SoundTakesEffectAtOnceAndTheClickIsHeardFirst) {
  // The scales of the numbers come with the character's options.
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = 130100232, .constantdata = 50});
  // Both rows must be in place before SelfDataRead, which picks the scales up. The first row's 50
  // scales the effects and this 200 the music: a volume of 0.4 shows as 0.4 * 50 = 20, and 0.3 as
  // 0.3 * 200 = 60.
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = 130100233, .constantdata = 200});
  Settings().SelfDataRead();
  Settings().volumeEffect = 0.4f;
  Settings().volume = 0.3f;
  OpenOn(0);
  EXPECT_EQ(LabelText("m_soundVolume"), "20");
  EXPECT_EQ(LabelText("m_musicVolume"), "60");
  Slider("m_soundSlider")->SetValue(0.53f);
  // 0.53 * 50 is 26.5, and the label shows the whole number 26 while the volume itself keeps 0.53.
  // No frame is run between the slider's move and these checks, so label, sound and stored
  // preference must all follow within SetValue.
  EXPECT_EQ(LabelText("m_soundVolume"), "26");
  EXPECT_EQ(AudioMgr::Inst().volumeEffect(), 0.53f);
  Slider("m_musicSlider")->SetValue(0.2f);
  EXPECT_EQ(Preferences::GetFloat("C_volume"), 0.2f);

  // A change made elsewhere moves the slider and its number.
  Settings().volumeEffect = 0.64f;
  Settings().volume = 0.35f;
  // The options were written past the window, so frames are run before the slider and label are
  // read. The numbers follow the same scales: 0.64 * 50 = 32 and 0.35 * 200 = 70.
  RunFrames();
  EXPECT_FLOAT_EQ(Slider("m_soundSlider")->Value(), 0.64f);
  EXPECT_EQ(LabelText("m_soundVolume"), "32");
  EXPECT_FLOAT_EQ(Slider("m_musicSlider")->Value(), 0.35f);
  EXPECT_EQ(LabelText("m_musicVolume"), "70");

  player.Tap("Music");
  EXPECT_TRUE(AudioMgr::Inst().disabled());
  EXPECT_FALSE(Slider("m_musicSlider")->thumb->IsClickable());

  // Off and on again before the click has been heard: the effects stay on.
  player.Tap("Effects");
  // The second tap comes while the first one's switch-off is still pending. The full second after
  // it outlasts that delay, so a switch-off that was not called off would show up in
  // disabledEffect.
  RunSeconds(0.2f);
  player.Tap("Effects");
  RunSeconds(1);
  EXPECT_FALSE(Settings().disabledEffect);
  // The count is taken right before the tap, so the rise can come from that tap alone. Switching
  // the effects off is delayed: the sound is still enabled right after the tap, which lets the
  // click play, and is off 0.7 seconds later. Switching them on again has no delay, as the checks
  // after the next tap run without waiting.
  const int sounds = AudioMgr::Inst().group(AudioMgr::Type0_ui)._list.Count();
  player.Tap("Effects");
  EXPECT_GT(AudioMgr::Inst().group(AudioMgr::Type0_ui)._list.Count(), sounds) << "the click";
  EXPECT_FALSE(AudioMgr::Inst().disabledEffect());
  EXPECT_FALSE(Slider("m_soundSlider")->thumb->IsClickable());
  RunSeconds(0.7f);
  EXPECT_TRUE(AudioMgr::Inst().disabledEffect());
  player.Tap("Effects");
  EXPECT_FALSE(AudioMgr::Inst().disabledEffect());
  EXPECT_TRUE(Slider("m_soundSlider")->thumb->IsClickable());

  // A press on a slider's thumb or track clicks too.
  const Ref<ScrollBar> slider = Slider("m_soundSlider");
  // The press alone must make the sound, so the count is compared before the button is let go. The
  // release at the end of each round leaves the mouse up for the next part, and the second's wait
  // keeps the rounds apart.
  for (const Ref<Node>& part : {slider->thumb->GetNode(), slider->track->GetNode()}) {
    RunSeconds(1);
    const int before = AudioMgr::Inst().group(AudioMgr::Type0_ui)._list.Count();
    MouseDownAt(ScreenPointOf(*part));
    EXPECT_GT(AudioMgr::Inst().group(AudioMgr::Type0_ui)._list.Count(), before) << part->Name();
    ReleaseMouse();
  }
}

TEST_F(SettingsWindow, TheSameScreenSliderSnapsToWholePlayers) {
  // The constant is the number of players at the slider's full length, and must be there before
  // SelfDataRead. With 20, an option of 10 players puts the slider at 10 / 20 = 0.5.
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = 130100234, .constantdata = 20});
  Settings().SelfDataRead();
  Settings().sameScreenNumber = 10;
  OpenOn(0);
  RunFrames();
  EXPECT_EQ(Slider("m_sameScreenNumberSlider")->Value(), 0.5f);
  // 0.37 * 20 is 7.4, which becomes 7 players. The slider is then moved back to match the whole
  // number, 7 / 20 = 0.35, so it never rests between two players.
  Slider("m_sameScreenNumberSlider")->SetValue(0.37f);
  RunFrames();
  EXPECT_EQ(Settings().sameScreenNumber, 7);
  EXPECT_FLOAT_EQ(Slider("m_sameScreenNumberSlider")->Value(), 0.35f);
  EXPECT_EQ(LabelText("m_sameScreenNumberVolume"), "7");

  // A change made elsewhere shows at once.
  Settings().sameScreenNumber = 4;
  RunFrames();
  EXPECT_FLOAT_EQ(Slider("m_sameScreenNumberSlider")->Value(), 0.2f);
}

// Each page shows the options as they stand when it opens, whichever way they were set.
TEST_F(SettingsWindow, TheTogglesShowTheOptionsAsTheyStand) {
  using Flag = SettingData::Option<bool> SettingData::*;
  // Each entry ties a member of SettingData to the node of its toggle, so one loop can set the
  // option and another can check the toggle. A new switch on the basic page needs just one more
  // entry here.
  const std::pair<Flag, const char*> basic[] = {
      {&SettingData::voiceCamp, "m_voiceCamp"},
      {&SettingData::voiceUnion, "m_voiceUnion"},
      {&SettingData::voiceTeam, "m_voiceTeam"},
      {&SettingData::voiceNear, "m_voiceNear"},
      {&SettingData::voiceWhisper, "m_voiceWhisper"},
      {&SettingData::refuseTeam, "m_refuseTeam"},
      {&SettingData::refuseHouse, "m_refuseHouse"},
      {&SettingData::refuseUnion, "m_refuseUnion"},
      {&SettingData::refuseBullFight, "m_refuseBullFight"},
      {&SettingData::showTopNameSelf, "m_showSelfTopName"},
      {&SettingData::showTopNameMonster, "m_showMonsterTopName"},
      {&SettingData::showTopNameOtherPlayer, "m_showOtherPlayerTopName"},
      {&SettingData::hideFireworkOtherPlayer, "m_hideOtherPlayerFirework"},
  };
  // These switches sit on the graphics page, so their nodes are looked up after the tap on that
  // tab.
  const std::pair<Flag, const char*> graphic[] = {
      {&SettingData::hideOtherSkillState, "m_hideOtherSkillEffect"},
      {&SettingData::hideOtherBuffState, "m_hideOtherBuffEffect"},
      {&SettingData::hideSelfSkillState, "m_hideSelfSkillEffect"},
      {&SettingData::hideSelfBuffState, "m_hideSelfBuffEffect"},
      {&SettingData::antingAliasing, "m_antiAliasing"},
  };
  using Level = SettingData::Option<int> SettingData::*;
  // The two numbers are the levels for the first and the second pass. They differ in every row, so
  // a group that always shows the same index fails in one of the passes. The preset row
  // deliberately disagrees with the detail rows, which shows that its index is read from its own
  // option and not worked out from theirs.
  const std::tuple<Level, const char*, int, int> levels[] = {
      {&SettingData::graphicQuality, "m_graphicQuality", 2, 0},
      {&SettingData::sightDistance, "m_sightDistance", 0, 3},
      {&SettingData::effectDetail, "m_effectDetail", 3, 0},
      {&SettingData::actorDetail, "m_actorDetail", 1, 2},
      {&SettingData::sceneQuality, "m_sceneQuality", 2, 1},
      {&SettingData::pixelQuality, "m_pixelQuality", 0, 3},
      {&SettingData::waterWaveDetail, "m_waterWaveDetail", 3, 0},
      {&SettingData::sightAngel, "m_sightAngel", 0, 1},
  };
  SettingData& settings = Settings();
  const auto on = [&](const char* name) { return player.Find(name)->GetComponent<Toggle>()->IsOn(); };
  // The pass with false comes last and leaves the switches off. The taps after the loop count on
  // that, since they expect each option to turn true.
  for (const bool value : {true, false}) {
    for (const auto& [level, name, first, second] : levels) settings.*level = value ? first : second;
    for (const auto& [flag, name] : basic) settings.*flag = value;
    for (const auto& [flag, name] : graphic) settings.*flag = value;
    // With other players hidden, the mark beside their plates' toggle goes.
    settings.hideOtherPlayer = value;
    // The option's value is also the index in the group: 2 selects the third choice and 0 the
    // first.
    settings.showHpType = value ? 2 : 0;
    settings.disabledEffect = value;
    settings.disabled = value;
    OpenOn(0);
    // The sound toggles say what is heard, and opening the page changes nothing of it.
    EXPECT_EQ(on("m_soundEffect"), !value);
    EXPECT_EQ(on("m_music"), !value);
    EXPECT_EQ(AudioMgr::Inst().disabledEffect(), value);
    EXPECT_EQ(AudioMgr::Inst().disabled(), value);
    for (const auto& [flag, name] : basic) EXPECT_EQ(on(name), value) << name;
    EXPECT_EQ(Group("m_hpShowType")->SelectedIndex(), value ? 2 : 0);
    // Find gives an empty reference for the hidden mark, so the cast to bool tells whether it is
    // there.
    EXPECT_EQ(static_cast<bool>(player.Find("m_showOtherPlayerTopNameObj")), !value);
    EXPECT_EQ(Grey(player.Find("m_showOtherPlayerTopName")), value);
    // A silent channel's slider takes no press.
    for (const char* slider : {"m_soundSlider", "m_musicSlider"}) {
      EXPECT_EQ(Slider(slider)->thumb->IsClickable(), !value) << slider;
      EXPECT_EQ(Slider(slider)->track->IsClickable(), !value) << slider;
    }
    player.Tap("Graphics");
    for (const auto& [flag, name] : graphic) EXPECT_EQ(on(name), value) << name;
    for (const auto& [level, name, first, second] : levels) {
      EXPECT_EQ(Group(name)->SelectedIndex(), value ? first : second) << name;
    }
    // Coming back to the page sets its toggles a second time. The checks are repeated because that
    // must not count as a player's choice and flip the sound.
    player.Tap("Basic");
    EXPECT_EQ(on("m_soundEffect"), !value);
    EXPECT_EQ(on("m_music"), !value);
    EXPECT_EQ(AudioMgr::Inst().disabledEffect(), value);
    EXPECT_EQ(AudioMgr::Inst().disabled(), value);
    player.Close(WinID::SystemSetting);
  }

  // A tap on each switch turns its option over.
  OpenOn(0);
  for (const auto& [flag, name] : basic) {
    player.Tap(name);
    EXPECT_TRUE(settings.*flag) << name;
  }
  player.Tap("Graphics");
  for (const auto& [flag, name] : graphic) {
    player.Tap(name);
    EXPECT_TRUE(settings.*flag) << name;
  }
}

TEST_F(SettingsWindow, StuckOutWaitsForItsCooldown) {
  const int now = static_cast<int>(GameData::Inst().CurTime());
  // The cooldown is 600 seconds and the minutes left are rounded up. After 61 seconds 539 are
  // left, just under 9 minutes, so the message says 9; after 1 second 599 are left, and it says
  // 10. A refusal keeps the window open, while an accepted request closes it.
  for (const auto& [since, minutes] : {std::pair{61, "9 min"}, {1, "10 min"}}) {
    Settings().stuckOutLastTime = now - since;
    OpenOn(0);
    player.Tap("Get unstuck");
    EXPECT_THAT(player.Alert(), HasSubstr(minutes));
    EXPECT_TRUE(player.Shows(WinID::SystemSetting));
    player.Close(WinID::SystemSetting);
  }

  // The cooldown is over, and the player is taken to the Refuge.
  Settings().stuckOutLastTime = now - 600;
  OpenOn(0);
  // The clock is read again because the rounds above took time, and the stored release time is
  // compared with this value to within a second.
  const int tapped = static_cast<int>(GameData::Inst().CurTime());
  player.Tap("Get unstuck");
  EXPECT_FALSE(player.Shows(WinID::SystemSetting));
  Await("the Refuge", [] { return IsInWorld() && SceneMgr::Inst().mapConfig->mapId == kRefuge; });
  // The time of the release, which the tap's own frames may carry past a second's end.
  EXPECT_NEAR(Settings().stuckOutLastTime, tapped, 1);
  RunSeconds(3);
  player.Shot("settings-refuge");
  OpenOn(0);
  player.Tap("Get unstuck");
  // Being taken out started the cooldown afresh. A few seconds have gone by since, and rounding up
  // still gives the full 10 minutes.
  EXPECT_THAT(player.Alert(), HasSubstr("10 min"));
}

// A first use on a character is allowed at once; an instance, a killing stone and exile have their say.
TEST_F(SettingsWindow, StuckOutRefusesInAnInstanceOrWithTheStoneAndLeadsAnExileToItsOwnRefuge) {
  // For a character that has never used this, the stored time already lies at least 600 seconds
  // back, so the cooldown is over. The upper bound leaves under a minute for the time spent before
  // this line.
  const int sinceStored = static_cast<int>(GameData::Inst().CurTime()) - Settings().stuckOutLastTime;
  EXPECT_GE(sinceStored, 600);
  EXPECT_LT(sinceStored, 660);

  const Row<MapMapConfig> town = SceneMgr::Inst().mapConfig;
  // Just the config row is swapped, and no other map is loaded. The script name is what makes the
  // current place pass for an instance. The real row is put back below before the next part, which
  // goes through a real transfer.
  SceneMgr::Inst().mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  OpenOn(0);
  player.Tap("Get unstuck");
  EXPECT_EQ(player.Alert(), "You cannot leave this place now.");
  EXPECT_TRUE(player.Shows(WinID::SystemSetting));
  SceneMgr::Inst().mapConfig = town;
  player.Close(WinID::SystemSetting);
  LetMessagesFade();

  // The teleport ends the automatic fight.
  AutoFightSetMgr::Inst().StartAutoFight();
  // Without this assertion the later check that the fight has ended would also pass if it had
  // never begun.
  ASSERT_TRUE(FightHelper::Inst().InIntelligenceFight());
  // Setting the flag by hand is enough to make the player an exile, which changes the destination
  // from kRefuge to kExileRefuge. It is cleared after the arrival, so that the last part tests the
  // stone alone.
  ExileMgr::Inst().isIn = true;
  OpenOn(0);
  player.Tap("Get unstuck");
  EXPECT_FALSE(FightHelper::Inst().InIntelligenceFight());
  Await("the exiles' refuge", [] { return IsInWorld() && SceneMgr::Inst().mapConfig->mapId == kExileRefuge; });
  ExileMgr::Inst().isIn = false;

  // A killing stone in the bag holds the player.
  Settings().stuckOutLastTime = static_cast<int>(GameData::Inst().CurTime()) - 600;
  // The stored time was moved back 600 seconds first, so that the refusal comes from the stone and
  // not from the cooldown. The verb returns 0 on success. The server settles before the player, so
  // the item is sent before the client is given time to take it in.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {std::to_string(kKillingStone), "1"}), 0u);
  server.Settle();
  player.Settle();
  LetMessagesFade();
  OpenOn(0);
  player.Tap("Get unstuck");
  EXPECT_EQ(player.Alert(), "A killing stone holds you here.");
  EXPECT_TRUE(player.Shows(WinID::SystemSetting));
}

// Log out asks first; Cancel leaves the player in the world with the settings open.
TEST_F(SettingsWindow, LogOutAsksFirstAndCancelStays) {
  OpenOn(0);
  player.Tap("Log out");
  EXPECT_EQ(player.Alert(), "Log out and go back to the login screen?");
  player.Tap("Cancel");
  // The second gives a logout that was started in spite of Cancel time to show itself.
  RunSeconds(1);
  EXPECT_TRUE(IsInWorld());
  EXPECT_FALSE(IsAtLoginScene());
  EXPECT_TRUE(player.Shows(WinID::SystemSetting));
}

// The server moves the player while a finger still holds Log out: the move closes the window, which releases the
// button, and that release is nobody's choice. The player stays in the world, on the new map.
TEST_F(SettingsWindow, AButtonHeldWhileTheMapChangesActsOnNothing) {
  OpenOn(0);
  // The button is pressed and deliberately not released, so it is still held when the transfer
  // closes the window.
  MouseDownAt(ScreenPointOf(*player.Find("m_toLogin")));
  SandboxWorld::Of(server).Transfer(kField, {36, 0, 61});
  Await("the vale", [] { return IsInWorld() && SceneMgr::Inst().mapConfig->mapId == kField; });
  ReleaseMouse();
  // A logout set off by the release would take some time to leave the world, so the checks wait
  // for it.
  RunSeconds(2);
  EXPECT_TRUE(IsInWorld());
  EXPECT_FALSE(IsAtLoginScene());
  EXPECT_EQ(SceneMgr::Inst().mapConfig->mapId, kField);
}

TEST_F(SettingsWindow, APresetSetsTheDetailRowsAndLeavesTheRest) {
  OpenOn(1);
  player.Shot("settings-graphics");
  player.Tap("m_graphicQuality/Level3");
  SettingData& settings = Settings();
  EXPECT_EQ(settings.graphicQuality, 3);
  // The preset writes its own level into six rows. Calling get turns each option into a plain int,
  // so the list holds numbers and not options.
  for (const int level : {settings.sightDistance.get(), settings.effectDetail.get(), settings.actorDetail.get(),
                          settings.sceneQuality.get(), settings.pixelQuality.get(), settings.waterWaveDetail.get()}) {
    EXPECT_EQ(level, 3);
  }
  // The pitch row is not part of the preset: it stays at 1, where a preset that covered it would
  // have written 3.
  EXPECT_EQ(settings.sightAngel, 1);

  // Changing one row leaves the preset's option and its selected index at 3. The preset records
  // the last choice made there, not a summary of the rows.
  player.Tap("m_effectDetail/Level0");
  EXPECT_EQ(settings.effectDetail, 0);
  EXPECT_FALSE(EffectControl::opened);
  EXPECT_EQ(settings.graphicQuality, 3);
  EXPECT_EQ(Group("m_graphicQuality")->SelectedIndex(), 3);

  // The preset already chosen puts the changed row back.
  player.Tap("m_graphicQuality/Level3");
  // The tapped level was already selected, so the index did not change. The preset must therefore
  // act on the tap itself; acting only on a change of index would leave the effects at 0.
  EXPECT_EQ(settings.effectDetail, 3);
  EXPECT_TRUE(EffectControl::opened);

  // The pitch row fixes the camera between 20 and 35 degrees, or frees it.
  player.Tap("m_sightAngel/Level0");
  EXPECT_EQ(settings.sightAngel, 0);
  EXPECT_EQ(Pitch(), std::pair(20.0f, 35.0f));
  player.Tap("m_sightAngel/Level1");
  EXPECT_EQ(Pitch(), std::pair(-40.0f, 70.0f));
  EXPECT_EQ(settings.graphicQuality, 3);

  player.Tap("My skills");
  EXPECT_TRUE(settings.hideSelfSkillState);
  EXPECT_TRUE(player.Sees("Smooth edges"));
  const float desktopY = player.Find("Content")->LocalPosition().y;
  player.Close(WinID::SystemSetting);

  // A phone has no desktop options, and the rest of the page sits lower.
  Application::SetPlatform(PlatformKind::Android);
  // The window was closed and is opened again after the platform has changed, so the page is laid
  // out for the phone. A smaller y is lower on the screen, hence the 22 that is taken off.
  OpenOn(1);
  EXPECT_FALSE(player.Sees("Smooth edges"));
  EXPECT_EQ(player.Find("Content")->LocalPosition().y, desktopY - 22);
}

TEST_F(SettingsWindow, TheKeyEditorSavesAndResetsTheBindings) {
  Preferences::SetInt("sysOperamove_left", 'x');  // As an earlier run saved it.
  OpenOn(0);
  // The keys tab can't be tapped in this window, as the first test checks, so the page is chosen
  // through the tab group.
  Group("m_tabs")->SetSelectedIndex(SystemSettingUIMgr::kOperation);
  ASSERT_TRUE(player.Sees("Move up"));
  player.Shot("settings-keys");
  // The test relies on the order of the buttons for the first two, move up and move down, and
  // finds others by m_btnName. The references are kept to the end, and the first button is still
  // read after the window has closed.
  const List<Ref<OperationBtnItem>> buttons = player.Find("Keys")->GetComponentsInChildren<OperationBtnItem>();
  const Ref<OperationBtnItem> up = buttons[0];
  const Ref<OperationBtnItem> down = buttons[1];
  EXPECT_EQ(up->m_showName->GetText(), "W");
  // A name without a button gives "none" in place of a crash, so a failed comparison says what
  // went wrong.
  const auto labelOf = [&](const char* btnName) {
    for (const Ref<OperationBtnItem>& button : buttons) {
      if (button->m_btnName == btnName) return button->m_showName->GetText();
    }
    return std::string("none");
  };
  EXPECT_EQ(labelOf("move_left"), "X");
  EXPECT_TRUE(Grey(up->GetNode()));

  // Outside setting mode a key button is not picked.
  player.Tap(up->m_btnUIItem->GetNode());
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());
  player.Tap("Change keys");
  EXPECT_FALSE(Grey(up->GetNode()));
  // Setting mode by itself does not listen for keys. Until a button is picked, a pressed key must
  // change nothing.
  player.Press(KeyOf('q'));  // No button is picked yet.
  EXPECT_EQ(up->m_showName->GetText(), "W");
  player.Tap(up->m_btnUIItem->GetNode());
  EXPECT_TRUE(up->m_settingEffect->IsActiveSelf());

  // One button is picked at a time.
  player.Tap(down->m_btnUIItem->GetNode());
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());
  EXPECT_TRUE(down->m_settingEffect->IsActiveSelf());
  player.Tap(up->m_btnUIItem->GetNode());
  EXPECT_FALSE(down->m_settingEffect->IsActiveSelf());

  // The picked button takes the key that is pressed, a key once: only another key counts as new.
  player.Press(KeyOf('q'));
  EXPECT_EQ(up->m_showName->GetText(), "Q");
  player.Press(KeyOf('e'));
  EXPECT_EQ(up->m_showName->GetText(), "E");
  // SetKey changes the label without a key press, so E is still the last key that was pressed.
  // Pressing it again does not count as new, and R stays.
  up->SetKey('r');
  player.Press(KeyOf('e'));
  EXPECT_EQ(up->m_showName->GetText(), "R");
  player.Press(KeyOf('/'));
  EXPECT_EQ(up->m_showName->GetText(), "R");
  EXPECT_EQ(player.Alert(), "That key cannot be bound.");
  LetMessagesFade();
  player.Press(Key::UpArrow);
  EXPECT_EQ(up->m_showName->GetText(), "");
  EXPECT_TRUE(up->arrowT->Children()[0]->IsActiveSelf());
  // The second button gets its key by a direct call and is not picked. Save must therefore write
  // the keys of all the buttons, not just of the picked one.
  down->SetKey('7');
  EXPECT_EQ(down->m_showName->GetText(), "7");
  player.Tap("Save");
  EXPECT_EQ(player.Alert(), "The keys are saved.");
  // Saving reaches two places, both checked here: the live bindings that ShortKey hands out, and
  // the stored preference named after the action.
  EXPECT_EQ(ShortKey::get(enumShortKey::move_up), List<int>{static_cast<int>(Key::UpArrow)});
  EXPECT_EQ(Preferences::GetInt("sysOperamove_down"), '7');
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());

  LetMessagesFade();
  // The first save ended setting mode, so a second one has nothing to do and stays silent. The old
  // message has to fade first, or the empty alert could not be told from it.
  player.Tap("Save");
  EXPECT_EQ(player.Alert(), "");
  // The defaults end setting mode too.
  player.Tap("Change keys").Tap(up->m_btnUIItem->GetNode());
  player.Tap("Defaults");
  EXPECT_EQ(player.Alert(), "");
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());
  EXPECT_EQ(up->m_showName->GetText(), "W") << "each button shows its default again";
  EXPECT_EQ(down->m_showName->GetText(), "S");
  // A tap that picks nothing shows that setting mode is really over, and not just that the mark
  // was hidden.
  player.Tap(up->m_btnUIItem->GetNode());
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());
  EXPECT_EQ(ShortKey::get(enumShortKey::move_up), List<int>{'w'});
  EXPECT_EQ(Preferences::GetInt("sysOperamove_down"), 's');

  // Zero stands for no key: it is refused, but without the message that other refused codes bring
  // up.
  EXPECT_FALSE(up->CanSetted(0));
  EXPECT_EQ(player.Alert(), "");
  // These are the ends of each accepted range, plus Tab and Space. They are tried before the
  // refused codes, because the silent alert after this loop could not be checked once a refusal
  // had shown its message.
  for (const Key key : {Key::Tab, Key::Space, Key('0'), Key('9'), Key('a'), Key('z'), Key::UpArrow, Key::LeftArrow,
                        Key::F1, Key::F12}) {
    EXPECT_TRUE(up->CanSetted(static_cast<int>(key))) << KeyName(key);
  }
  EXPECT_EQ(player.Alert(), "");
  // Apart from Escape, these codes lie one step outside each range, such as '/' just before '0'
  // and '{' just after 'z'. An off-by-one in a range check fails here.
  for (const int code :
       {static_cast<int>(Key::Escape), '0' - 1, '9' + 1, 'a' - 1, 'z' + 1, static_cast<int>(Key::UpArrow) - 1,
        static_cast<int>(Key::LeftArrow) + 1, static_cast<int>(Key::F1) - 1, static_cast<int>(Key::F12) + 1}) {
    EXPECT_FALSE(up->CanSetted(code)) << code;
  }
  EXPECT_EQ(player.Alert(), "That key cannot be bound.");

  // How each kind of key is drawn: an arrow by its picture alone.
  struct Drawn {
    int key;
    const char* text;
    int arrow;
  };
  for (const Drawn& d : {Drawn{static_cast<int>(Key::UpArrow), "", 0},
                         {static_cast<int>(Key::LeftArrow), "", 3},
                         {'0', "0", -1},
                         {'9', "9", -1},
                         {'a', "A", -1},
                         {static_cast<int>(Key::F12), "F12", -1},
                         {0, "", -1}}) {
    up->SetKey(d.key);
    EXPECT_EQ(up->m_showName->GetText(), d.text) << d.key;
    const List<Ref<Node>> arrows = up->arrowT->Children();
    // All the pictures are checked, so one left over from the key drawn before is caught. With -1
    // no index matches, and all of them must be off. Key 0 shows neither text nor picture.
    for (int i = 0; i < arrows.Count(); ++i) EXPECT_EQ(arrows[i]->IsActiveSelf(), i == d.arrow) << d.key;
  }
  player.Tap("Defaults");

  // Two buttons that hold one key at a save: the later action keeps it, and the earlier is left without a key.
  player.Tap("Change keys").Tap(up->m_btnUIItem->GetNode());
  // The second button holds S by default, so the two now clash. The clash is settled in the live
  // bindings alone: there move_up ends up empty, while its label and its stored preference still
  // say S.
  up->SetKey('s');
  player.Tap("Save");
  EXPECT_TRUE(ShortKey::get(enumShortKey::move_up).IsEmpty());
  EXPECT_EQ(ShortKey::get(enumShortKey::move_down), List<int>{'s'});
  EXPECT_EQ(up->m_showName->GetText(), "S");
  EXPECT_EQ(Preferences::GetInt("sysOperamove_up"), 's');
  player.Tap("Defaults");

  // Closing the window ends setting mode, and the buttons show their saved keys again.
  player.Tap("Change keys").Tap(up->m_btnUIItem->GetNode());
  // This key is never saved, so closing the window has to drop it and bring back W.
  up->SetKey('q');
  player.Close(WinID::SystemSetting);
  // The flag is static and outlives the window. If closing left it set, the next window would
  // start out in setting mode.
  EXPECT_FALSE(OperationSettingUI::isInSettingMode);
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());
  EXPECT_EQ(up->m_showName->GetText(), "W");
}

TEST_F(SettingsWindow, TheOthersPageHandsThePushChoiceToThePlatformOnce) {
  // The terms count as read and the push choice as not yet handed over. Opening the page must then
  // raise the second flag and store it, so that it happens once.
  Settings().readLoginTerm = true;
  Settings().readPushInfo = false;
  OpenOn(0);
  Group("m_tabs")->SetSelectedIndex(SystemSettingUIMgr::kOthers);
  ASSERT_TRUE(player.Sees("Linked accounts"));
  player.Shot("settings-others");
  EXPECT_TRUE(Settings().readPushInfo);
  EXPECT_EQ(Preferences::GetInt("C_readPushInfo"), 1);
  // The platform reports both pushes on and no linked account: the link buttons are grey, and still take a press.
  EXPECT_EQ(Group("m_pushSwitch")->SelectedIndex(), 0);
  EXPECT_EQ(Group("m_nightPushSwitch")->SelectedIndex(), 0);
  // The link buttons are picked by their place in the page, and the assertion on their text stops
  // the test if that order changes.
  const List<Ref<Button>> buttons = player.Find("m_othersWindow")->GetComponentsInChildren<Button>();
  for (const auto& [index, text] : {std::pair{1, "Google"}, {2, "Naver"}}) {
    const Ref<Button>& link = buttons[index];
    ASSERT_EQ(link->GetNode()->GetComponentInChildren<sp2dUILabel>()->GetText(), text);
    EXPECT_TRUE(Grey(link->GetNode())) << text;
    EXPECT_TRUE(link->IsClickable()) << text;
  }

  // Cancelling the account asks first, and a no sends nothing.
  player.Tap("Cancel the account");
  EXPECT_THAT(player.Alert(), HasSubstr("Cancel your account?"));
  player.Tap("Cancel");
  EXPECT_FALSE(IsBusy());
  player.Tap("Cancel the account").Tap("OK");
  // The request goes out only after OK. The busy state is the sign of it, checked here without
  // waiting for an answer.
  EXPECT_TRUE(IsBusy());
}

TEST_F(InWorld, EachCharacterKeepsItsOwnOptions) {
  SettingData& settings = Settings();
  settings.fightArea = 3;
  settings.reliveToAutoFight = true;
  EXPECT_EQ(Preferences::GetInt(std::string("C_fightArea") + kRoleName), 3);
  EXPECT_EQ(Preferences::GetInt(std::string("C_reliveToAutoFight") + kRoleName), 1);
  // This test never set the time. The key is there because reading a character's options also
  // stores the defaults it falls back on.
  EXPECT_TRUE(Preferences::Has(std::string("C_stuckOutLastTime") + kRoleName));
  EXPECT_FALSE(Preferences::Has("C_fightArea"));

  // Another name starts from the defaults.
  GameData::playerProperty()->name = "Bertha";
  // Changing the name does not reload anything by itself; the options follow on the next
  // SelfDataRead. The same pair of steps below brings the first character back, and finding 3
  // there shows that the other character's defaults did not overwrite it.
  settings.SelfDataRead();
  EXPECT_EQ(settings.fightArea, 1);
  EXPECT_FALSE(settings.reliveToAutoFight);
  GameData::playerProperty()->name = kRoleName;
  settings.SelfDataRead();
  EXPECT_EQ(settings.fightArea, 3);
}

// Every per-character option is read under the character's name and written back there; the totals and the log
// of the automatic fight come with them.
TEST_F(InWorld, TheCharacterOptionsAreReadUnderItsNameAndWrittenBack) {
  SettingData& settings = Settings();
  const std::string name = "Bertha";
  GameData::playerProperty()->name = name;
  const std::string keys[] = {
      "C_stuckOutLastTime",    "C_fightArea",           "C_pickupItemQuality", "C_reliveToAutoFight",
      "C_recoveryHPThreshold", "C_recoveryMPThreshold", "C_sellEquipQuality",  "C_totalExp",
      "C_totalMoney",          "C_pickupPriority"};
  // Nothing is stored under this name yet, so the first read fills in the defaults and writes them
  // under the character's keys.
  settings.SelfDataRead();
  for (const std::string& key : keys) EXPECT_TRUE(Preferences::Has(key + name)) << key;
  EXPECT_EQ(settings.pickupItemLevel, 0);
  EXPECT_EQ(settings.recoveryMPvalue, 0.5f);

  // The values go straight into the preferences, past the options, so the options can learn of
  // them only through the next SelfDataRead.
  Preferences::SetInt("C_stuckOutLastTime" + name, 1234);
  Preferences::SetInt("C_fightArea" + name, 4);
  Preferences::SetInt("C_pickupItemQuality" + name, 3);
  Preferences::SetInt("C_reliveToAutoFight" + name, 1);
  Preferences::SetFloat("C_recoveryHPThreshold" + name, 0.2f);
  Preferences::SetFloat("C_recoveryMPThreshold" + name, 0.7f);
  Preferences::SetInt("C_sellEquipQuality" + name, 2);
  // The totals are kept as text, since this one is far beyond what a 32-bit integer holds.
  Preferences::SetString("C_totalExp" + name, "123456789012");
  Preferences::SetString("C_totalMoney" + name, "4567");
  Preferences::SetInt("C_pickupPriority" + name, 1);
  // A log entry is the time, a bar and the text, closed by an ampersand, so one entry here must
  // give a list of one.
  Preferences::SetString("C_autofightInfo" + name, "10:05|Stopped&");
  settings.SelfDataRead();
  EXPECT_EQ(settings.stuckOutLastTime, 1234);
  EXPECT_EQ(settings.fightArea, 4);
  EXPECT_EQ(settings.pickupItemLevel, 3);
  EXPECT_TRUE(settings.reliveToAutoFight);
  EXPECT_EQ(settings.recoveryHPvalue, 0.2f);
  EXPECT_EQ(settings.recoveryMPvalue, 0.7f);
  EXPECT_EQ(settings.sellEquipQuality, 2);
  EXPECT_EQ(settings.pickupPriority, 1);
  const AutoFightSetMgr& fight = AutoFightSetMgr::Inst();
  EXPECT_EQ(fight.fightedExp, 123456789012);
  EXPECT_EQ(fight.fightedMoney, 4567);
  ASSERT_EQ(fight.infos.Count(), 1);
  EXPECT_EQ(fight.infos[0]->content, "Stopped");
  // The log grows under the name too.
  const auto entry = New<AutofightInfoData>();
  entry->time = "10:09";
  entry->content = "Stopped again";
  settings.SaveAutoFightDeathInfo(entry, 7, false);
  // The new entry is put in front of the stored one, so the log runs from newest to oldest.
  EXPECT_EQ(Preferences::GetString("C_autofightInfo" + name), "10:09|Stopped again&10:05|Stopped&");
  GameData::playerProperty()->name = kRoleName;
}

// Each map that loads applies the stored levels, the camera's pitch and the stored keys again, whatever changed
// them meanwhile.
TEST_F(InWorld, EachMapLoadAppliesTheStoredLevelsPitchAndKeys) {
  SettingData& settings = Settings();
  settings.sightDistance = 0;
  settings.effectDetail = 0;
  settings.actorDetail = 0;
  settings.sceneQuality = 0;
  settings.waterWaveDetail = 2;
  settings.sightAngel = 0;
  // From here on the live state is changed behind the options' back, with values that differ from
  // the stored ones: effects at 3 against a stored 0, water at 0 against 2, the camera freed
  // against a fixed pitch. The checks after the transfer can then pass only if the load applied
  // the stored values again.
  PerformanceSet::SetSceneDetailLevel(3);
  PerformanceSet::SetEffectLvl(3);
  PerformanceSet::SetActorDetailLevel(3);
  PerformanceSet::SetBloomLvl(3);
  PerformanceSet::SetWaterDetail(0);
  ResolutionScale::Enable(2);
  SceneCameraMgr::Inst().FreeVDir();
  Preferences::SetInt("sysOperamove_up", 'z');

  SandboxWorld::Of(server).Transfer(kField, {36, 0, 61});
  Await("the vale", [] { return IsInWorld() && SceneMgr::Inst().mapConfig->mapId == kField; });
  EXPECT_EQ(GlobalLum::PerformanceSet_TerrainDetailLvl, 0);
  EXPECT_FALSE(ShaderValues::Global().IsKeywordOn("QUALITY_HEIGH"));
  EXPECT_FALSE(EffectControl::opened);
  EXPECT_TRUE(ShaderValues::Global().IsKeywordOn("ACTOR_lambert"));
  EXPECT_FALSE(Graphics::Quality().shadows);
  EXPECT_FALSE(BloomFast::msEnable);
  EXPECT_EQ(SoftSideWater::PerformanceSet_WaterDetailLvl, 2);
  // The divisor was set to 2 above, and this test leaves the pixel option alone, so the load must
  // bring back 1 from the level that was already there.
  EXPECT_EQ(ResolutionScale::Divisor(), 1);
  EXPECT_EQ(Pitch(), std::pair(20.0f, 35.0f));
  EXPECT_EQ(ShortKey::get(enumShortKey::move_up), List<int>{'z'});
}

// The bounty board's slots, "slot=doubled=level" pieces, come back with the character's options; a broken piece is
// passed over.
TEST_F(InWorld, TheBountySlotsComeBackPieceByPiece) {
  SettingData& settings = Settings();
  // Of the six pieces two are whole: slot 2, doubled, at level 12, and slot 6, not doubled, at
  // level 7. The others fail on a doubled mark, a slot and a level that are not numbers, and on a
  // missing field. Slot 6 comes last to show that a broken piece does not end the reading.
  settings.save("C_task102_ReceiveInfo", std::string("2=1=12,3=x=1,y=0=1,4=0,5=0=z,6=0=7"), true);
  settings.SelfDataRead();
  const Dict<int, Ptr<Task102GridInfo>>& signs = settings.bountyTaskReceiveSigns;
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces. Asserting the keys first means the lookups below find their slots.
  ASSERT_EQ(signs.Keys(), (List<int>{2, 6}));
  EXPECT_EQ(signs[2]->isMultiReward, 1);
  EXPECT_EQ(signs[2]->receivedLev, 12);
  EXPECT_EQ(signs[6]->isMultiReward, 0);
  EXPECT_EQ(signs[6]->receivedLev, 7);
}

}  // namespace
}  // namespace kelm
