// The settings window and its pages, in the town.
#include <gmock/gmock.h>

#include "config/tables/Map.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/settings/PerformanceSet.h"
#include "features/settings/SettingData.h"
#include "features/settings/ShortKey.h"
#include "features/settings/windows/OperationSettingUI.h"
#include "features/settings/windows/SystemSettingUIMgr.h"
#include "features/tasks/categories/Task102GridInfo.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/effects/EffectControl.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kRefuge = 210107001;
constexpr int kField = 100002;

SWEEP_WINDOW(SystemSetting) { return nullptr; }

SettingData& Settings() { return SettingData::Inst(); }

class SettingsWindow : public InWorld {
 protected:
  void OpenOn(int type) {
    const auto param = New<SystemSettingParam>();
    param->type = type;
    player.Open(WinID::SystemSetting, param);
  }
  Ref<ScrollBar> Slider(std::string_view name) { return player.Find(name)->GetComponent<ScrollBar>(); }
  std::string LabelText(std::string_view name) { return player.Find(name)->GetComponent<sp2dUILabel>()->GetText(); }
  Ref<ToggleGroup> Group(std::string_view name) { return player.Find(name)->GetComponent<ToggleGroup>(); }
  void LetMessagesFade() {
    ASSERT_TRUE(RunUntil([&] { return player.Alert().empty(); }));
  }
};

TEST_F(SettingsWindow, OpensOnTheBasicOrTheGraphicPageWithTwoTabs) {
  player.Tap("Portrait").Tap("Settings");
  ASSERT_TRUE(player.Shows(WinID::SystemSetting));
  EXPECT_TRUE(player.Sees("Voice messages"));
  EXPECT_FALSE(player.Sees("View distance"));
  EXPECT_EQ(player.Find("BasicTab")->LocalPosition().x, -254);
  EXPECT_EQ(player.Find("GraphicsTab")->LocalPosition().x, -111);
  EXPECT_FALSE(player.CanTap("KeysTab"));
  EXPECT_FALSE(player.CanTap("OthersTab"));

  player.Tap("Graphics");
  EXPECT_TRUE(player.Sees("View distance"));
  EXPECT_FALSE(player.Sees("Voice messages"));
  Screen::Resize(854, 480);
  player.Shot("settings-small");
  EXPECT_TRUE(player.CanTap("m_waterWaveDetail/Level3"));
  player.Tap("Basic");
  player.Shot("settings-small-basic");
  EXPECT_TRUE(player.CanTap("Account"));
  player.Tap("UISystemsetting/Close");
  EXPECT_FALSE(player.Shows(WinID::SystemSetting));

  for (const auto& [type, page] : {std::pair{1, "View distance"}, {0, "Voice messages"}, {2, "Voice messages"}}) {
    OpenOn(type);
    EXPECT_TRUE(player.Sees(page)) << type;
    player.Close(WinID::SystemSetting);
  }
}

TEST_F(SettingsWindow, SoundTakesEffectAtOnceAndTheClickIsHeardFirst) {
  OpenOn(0);
  Slider("m_soundSlider")->SetValue(0.53f);
  EXPECT_EQ(LabelText("m_soundVolume"), "53");
  EXPECT_EQ(AudioMgr::Inst().volumeEffect(), 0.53f);
  Slider("m_musicSlider")->SetValue(0.2f);
  EXPECT_EQ(Preferences::GetFloat("C_volume"), 0.2f);

  // A change made elsewhere moves the slider and its number.
  Settings().volumeEffect = 0.64f;
  Settings().volume = 0.35f;
  RunFrames();
  EXPECT_FLOAT_EQ(Slider("m_soundSlider")->Value(), 0.64f);
  EXPECT_EQ(LabelText("m_soundVolume"), "64");
  EXPECT_FLOAT_EQ(Slider("m_musicSlider")->Value(), 0.35f);
  EXPECT_EQ(LabelText("m_musicVolume"), "35");

  player.Tap("Music");
  EXPECT_TRUE(AudioMgr::Inst().disabled());
  EXPECT_FALSE(Slider("m_musicSlider")->thumb->IsClickable());

  // Off and on again before the click has been heard: the effects stay on.
  player.Tap("Effects");
  RunSeconds(0.2f);
  player.Tap("Effects");
  RunSeconds(1);
  EXPECT_FALSE(Settings().disabledEffect);
  player.Tap("Effects");
  EXPECT_FALSE(AudioMgr::Inst().disabledEffect());
  RunSeconds(0.7f);
  EXPECT_TRUE(AudioMgr::Inst().disabledEffect());
}

TEST_F(SettingsWindow, TheSameScreenSliderSnapsToWholePlayers) {
  Settings().sameScreenPeopleMax = 20;
  Settings().sameScreenNumber = 10;
  OpenOn(0);
  RunFrames();
  EXPECT_EQ(Slider("m_sameScreenNumberSlider")->Value(), 0.5f);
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
  const std::pair<Flag, const char*> graphic[] = {
      {&SettingData::hideOtherSkillState, "m_hideOtherSkillEffect"},
      {&SettingData::hideOtherBuffState, "m_hideOtherBuffEffect"},
      {&SettingData::hideSelfSkillState, "m_hideSelfSkillEffect"},
      {&SettingData::hideSelfBuffState, "m_hideSelfBuffEffect"},
      {&SettingData::antingAliasing, "m_antiAliasing"},
  };
  SettingData& settings = Settings();
  const auto on = [&](const char* name) { return player.Find(name)->GetComponent<Toggle>()->IsOn(); };
  for (const bool value : {true, false}) {
    for (const auto& [flag, name] : basic) settings.*flag = value;
    for (const auto& [flag, name] : graphic) settings.*flag = value;
    // With other players hidden, the mark beside their plates' toggle goes.
    settings.hideOtherPlayer = value;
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
    EXPECT_EQ(static_cast<bool>(player.Find("m_showOtherPlayerTopNameObj")), !value);
    player.Tap("Graphics");
    for (const auto& [flag, name] : graphic) EXPECT_EQ(on(name), value) << name;
    player.Tap("Basic");
    EXPECT_EQ(on("m_soundEffect"), !value);
    EXPECT_EQ(on("m_music"), !value);
    EXPECT_EQ(AudioMgr::Inst().disabledEffect(), value);
    EXPECT_EQ(AudioMgr::Inst().disabled(), value);
    player.Close(WinID::SystemSetting);
  }
}

TEST_F(SettingsWindow, StuckOutWaitsForItsCooldown) {
  const int now = static_cast<int>(GameData::Inst().CurTime());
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
  EXPECT_THAT(player.Alert(), HasSubstr("10 min"));
}

// The server moves the player while a finger still holds Log out: the move closes the window, which releases the
// button, and that release is nobody's choice. The player stays in the world, on the new map.
TEST_F(SettingsWindow, AButtonHeldWhileTheMapChangesActsOnNothing) {
  OpenOn(0);
  MouseDownAt(ScreenPointOf(*player.Find("m_toLogin")));
  SandboxWorld::Of(server).Transfer(kField, {36, 0, 61});
  Await("the vale", [] { return IsInWorld() && SceneMgr::Inst().mapConfig->mapId == kField; });
  ReleaseMouse();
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
  for (const int level : {settings.sightDistance.get(), settings.effectDetail.get(), settings.actorDetail.get(),
                          settings.sceneQuality.get(), settings.pixelQuality.get(), settings.waterWaveDetail.get()}) {
    EXPECT_EQ(level, 3);
  }
  EXPECT_EQ(settings.sightAngel, 1);

  player.Tap("m_effectDetail/Level0");
  EXPECT_EQ(settings.effectDetail, 0);
  EXPECT_FALSE(EffectControl::opened);
  EXPECT_EQ(settings.graphicQuality, 3);
  EXPECT_EQ(Group("m_graphicQuality")->SelectedIndex(), 3);

  // The preset already chosen puts the changed row back.
  player.Tap("m_graphicQuality/Level3");
  EXPECT_EQ(settings.effectDetail, 3);
  EXPECT_TRUE(EffectControl::opened);

  player.Tap("My skills");
  EXPECT_TRUE(settings.hideSelfSkillState);
  EXPECT_TRUE(player.Sees("Smooth edges"));
  const float desktopY = player.Find("Content")->LocalPosition().y;
  player.Close(WinID::SystemSetting);

  // A phone has no desktop options, and the rest of the page sits lower.
  Application::SetPlatform(PlatformKind::Android);
  OpenOn(1);
  EXPECT_FALSE(player.Sees("Smooth edges"));
  EXPECT_EQ(player.Find("Content")->LocalPosition().y, desktopY - 22);
}

TEST_F(SettingsWindow, TheKeyEditorSavesAndResetsTheBindings) {
  OpenOn(0);
  Group("m_tabs")->SetSelectedIndex(SystemSettingUIMgr::kOperation);
  ASSERT_TRUE(player.Sees("Move up"));
  player.Shot("settings-keys");
  const List<Ref<OperationBtnItem>> buttons = player.Find("Keys")->GetComponentsInChildren<OperationBtnItem>();
  const Ref<OperationBtnItem> up = buttons[0];
  const Ref<OperationBtnItem> down = buttons[1];
  EXPECT_EQ(up->m_showName->GetText(), "W");

  // Outside setting mode a key button is not picked.
  player.Tap(up->m_btnUIItem->GetNode());
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());
  player.Tap("Change keys").Tap(up->m_btnUIItem->GetNode());
  EXPECT_TRUE(up->m_settingEffect->IsActiveSelf());

  // One button is picked at a time.
  player.Tap(down->m_btnUIItem->GetNode());
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());
  EXPECT_TRUE(down->m_settingEffect->IsActiveSelf());
  player.Tap(up->m_btnUIItem->GetNode());
  EXPECT_FALSE(down->m_settingEffect->IsActiveSelf());

  // The picked button takes the key that is pressed.
  player.Press(Key::UpArrow);
  EXPECT_EQ(up->m_showName->GetText(), "");
  EXPECT_TRUE(up->arrowT->Children()[0]->IsActiveSelf());
  down->SetKey('7');
  EXPECT_EQ(down->m_showName->GetText(), "7");
  player.Tap("Save");
  EXPECT_EQ(player.Alert(), "The keys are saved.");
  EXPECT_EQ(ShortKey::get(enumShortKey::move_up), List<int>{static_cast<int>(Key::UpArrow)});
  EXPECT_EQ(Preferences::GetInt("sysOperamove_down"), '7');
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());

  LetMessagesFade();
  player.Tap("Save");
  EXPECT_EQ(player.Alert(), "");
  // The defaults end setting mode too.
  player.Tap("Change keys").Tap(up->m_btnUIItem->GetNode());
  player.Tap("Defaults");
  EXPECT_EQ(player.Alert(), "");
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());
  player.Tap(up->m_btnUIItem->GetNode());
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());
  EXPECT_EQ(ShortKey::get(enumShortKey::move_up), List<int>{'w'});
  EXPECT_EQ(Preferences::GetInt("sysOperamove_down"), 's');

  EXPECT_FALSE(up->CanSetted(0));
  EXPECT_EQ(player.Alert(), "");
  EXPECT_FALSE(up->CanSetted(static_cast<int>(Key::Escape)));
  EXPECT_EQ(player.Alert(), "That key cannot be bound.");
  EXPECT_TRUE(up->CanSetted(static_cast<int>(Key::F5)));

  // Closing the window ends setting mode, and the buttons show their saved keys again.
  player.Tap("Change keys").Tap(up->m_btnUIItem->GetNode());
  up->SetKey('q');
  player.Close(WinID::SystemSetting);
  EXPECT_FALSE(OperationSettingUI::isInSettingMode);
  EXPECT_FALSE(up->m_settingEffect->IsActiveSelf());
  EXPECT_EQ(up->m_showName->GetText(), "W");
}

TEST_F(SettingsWindow, TheOthersPageHandsThePushChoiceToThePlatformOnce) {
  Settings().readLoginTerm = true;
  Settings().readPushInfo = false;
  OpenOn(0);
  Group("m_tabs")->SetSelectedIndex(SystemSettingUIMgr::kOthers);
  ASSERT_TRUE(player.Sees("Linked accounts"));
  player.Shot("settings-others");
  EXPECT_TRUE(Settings().readPushInfo);
  EXPECT_EQ(Preferences::GetInt("C_readPushInfo"), 1);

  // Cancelling the account asks first, and a no sends nothing.
  player.Tap("Cancel the account");
  EXPECT_THAT(player.Alert(), HasSubstr("Cancel your account?"));
  player.Tap("Cancel");
  EXPECT_FALSE(IsBusy());
}

TEST_F(InWorld, EachCharacterKeepsItsOwnOptions) {
  SettingData& settings = Settings();
  settings.fightArea = 3;
  settings.reliveToAutoFight = true;
  EXPECT_EQ(Preferences::GetInt(std::string("C_fightArea") + kRoleName), 3);
  EXPECT_EQ(Preferences::GetInt(std::string("C_reliveToAutoFight") + kRoleName), 1);
  EXPECT_TRUE(Preferences::Has(std::string("C_stuckOutLastTime") + kRoleName));
  EXPECT_FALSE(Preferences::Has("C_fightArea"));

  // Another name starts from the defaults.
  GameData::playerProperty()->name = "Bertha";
  settings.SelfDataRead();
  EXPECT_EQ(settings.fightArea, 1);
  EXPECT_FALSE(settings.reliveToAutoFight);
  GameData::playerProperty()->name = kRoleName;
  settings.SelfDataRead();
  EXPECT_EQ(settings.fightArea, 3);
}

// The bounty board's slots, "slot=doubled=level" pieces, come back with the character's options; a broken piece is
// passed over.
TEST_F(InWorld, TheBountySlotsComeBackPieceByPiece) {
  SettingData& settings = Settings();
  settings.save("C_task102_ReceiveInfo", std::string("2=1=12,3=x=1,y=0=1,4=0,5=0=z,6=0=7"), true);
  settings.SelfDataRead();
  const Dict<int, Ptr<Task102GridInfo>>& signs = settings.bountyTaskReceiveSigns;
  ASSERT_EQ(signs.Keys(), (List<int>{2, 6}));
  EXPECT_EQ(signs[2]->isMultiReward, 1);
  EXPECT_EQ(signs[2]->receivedLev, 12);
  EXPECT_EQ(signs[6]->isMultiReward, 0);
  EXPECT_EQ(signs[6]->receivedLev, 7);
}

}  // namespace
}  // namespace kelm
