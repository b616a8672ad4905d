/*
 * Checks how the player's settings last from one run to the next: defaults on a fresh device,
 * stored values read back, damaged values, the rules for writing, the auto-fight log and the key
 * bindings. A value lives twice, in an option of the one SettingData object and under a key in
 * Preferences. Setting an option writes its key, but a key written directly reaches the option
 * only through ReadDeviceOptions, so tests that store behind the object's back call that before
 * they look.
 */
#include "features/settings/SettingData.h"

#include <fstream>

#include "combat/autofight/AutoFightSetMgr.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderValues.h"
#include "features/settings/ShortKey.h"
#include "features/settings/windows/FrameLowTipUIMgr.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/effects/EffectControl.h"
#include "world/presentation/glow/BloomFast.h"
#include "world/presentation/glow/GlobalLum.h"
#include "world/presentation/scenery/water_cast.h"

namespace kelm {
namespace {

SettingData& Settings() { return SettingData::Inst(); }

// What the next run reads: the file as it was last saved.
void Restart() {
  // Reload goes back to the file, so anything not saved first would be lost. A failed assertion
  // leaves this helper but not the test that called it.
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();
  Settings().ReadDeviceOptions();
}

TEST(SettingData, AFreshDeviceStoresEveryDefaultButTheFourFlagsOfTheTerms) {
  // No option is set in this test, so the keys found below were stored by loading the defaults.
  const SettingData& settings = Settings();
  for (const char* key : {"C_disabledEffect",
                          "C_volumeEffect",
                          "C_disabled",
                          "C_volume",
                          "C_refuseTeam",
                          "C_refuseHouse",
                          "C_refuseUnion",
                          "C_refuseBullFight",
                          "C_voiceCamp",
                          "C_voiceGuild",
                          "C_voiceTeam",
                          "C_voiceNear",
                          "C_voiceWhisper",
                          "C_showTopNameSelf",
                          "C_showTopNameMonster",
                          "C_showTopNameOtherPlayer",
                          "C_hideFireworkOtherPlayer",
                          "C_showHpType",
                          "C_sameScreenNumber",
                          "C_graphicQuality",
                          "C_sightDistance",
                          "C_effectDetail",
                          "C_actorDetail",
                          "C_sceneQuality",
                          "C_pixelQuality",
                          "C_waterWaveDetail",
                          "C_sightAngel",
                          "C_hideOtherBuffState",
                          "C_hideOtherSkillState",
                          "C_hideSelfBuffState",
                          "C_hideSelfSkillState",
                          "C_deepOptimizeSaveHideSet",
                          "C_antingAliasing",
                          "C_guideSystemSettingOptimize",
                          "C_guidePerformanceSetting"}) {
    EXPECT_TRUE(Preferences::Has(key)) << key;
  }
  // The fifth key is absent for another reason than the flags of the terms: the option voiceUnion
  // is stored under C_voiceGuild, which is in the list above.
  for (const char* key : {"C_pushEnable", "C_nightPushEnable", "C_readLoginTerm", "C_readPushInfo", "C_voiceUnion"}) {
    EXPECT_FALSE(Preferences::Has(key)) << key;
  }
  EXPECT_EQ(settings.graphicQuality, 1);
  EXPECT_EQ(settings.actorDetail, 2);
  for (const int level : {settings.sightDistance.get(), settings.effectDetail.get(), settings.sceneQuality.get(),
                          settings.pixelQuality.get(), settings.waterWaveDetail.get()}) {
    EXPECT_EQ(level, 1);
  }
  EXPECT_EQ(Preferences::GetFloat("C_volumeEffect"), 0.5f);
  EXPECT_EQ(Preferences::GetString("C_deepOptimizeSaveHideSet"), "0,0,0,0");
  EXPECT_EQ(settings.sameScreenNumber, 100);
}

// Each flag of the device reads what an earlier run stored, and its default on a fresh device.
TEST(SettingData, EachFlagReadsWhatWasStoredOrItsDefault) {
  using Flag = SettingData::Option<bool> SettingData::*;
  // Pointers to members let one loop go through all the flags; each is paired with its default.
  const std::pair<Flag, bool> flags[] = {
      {&SettingData::disabledEffect, false},
      {&SettingData::disabled, false},
      {&SettingData::refuseTeam, false},
      {&SettingData::refuseHouse, false},
      {&SettingData::refuseUnion, false},
      {&SettingData::refuseBullFight, false},
      {&SettingData::voiceCamp, true},
      {&SettingData::voiceUnion, true},
      {&SettingData::voiceTeam, true},
      {&SettingData::voiceNear, true},
      {&SettingData::voiceWhisper, true},
      {&SettingData::showTopNameSelf, true},
      {&SettingData::showTopNameMonster, false},
      {&SettingData::showTopNameOtherPlayer, true},
      {&SettingData::hideFireworkOtherPlayer, false},
      {&SettingData::hideOtherBuffState, false},
      {&SettingData::hideOtherSkillState, false},
      {&SettingData::hideSelfBuffState, false},
      {&SettingData::hideSelfSkillState, false},
      {&SettingData::antingAliasing, false},
      {&SettingData::pushEnable, false},
      {&SettingData::nightPushEnable, false},
      {&SettingData::readLoginTerm, false},
      {&SettingData::readPushInfo, false},
      {&SettingData::guideSystemSettingOptimize, false},
      {&SettingData::guidePerformanceSetting, false},
  };
  SettingData& settings = Settings();
  for (const auto& [flag, fallback] : flags) EXPECT_EQ((settings.*flag).get(), fallback) << (settings.*flag).key();
  // Stores the opposite of each default, 0 for true and 1 for false, so a flag that ignored its
  // key and fell back would fail below.
  for (const auto& [flag, fallback] : flags) Preferences::SetInt((settings.*flag).key(), fallback ? 0 : 1);
  settings.ReadDeviceOptions();
  for (const auto& [flag, fallback] : flags) EXPECT_EQ((settings.*flag).get(), !fallback) << (settings.*flag).key();
}

// The numbers and the text of the device read what an earlier run stored.
TEST(SettingData, EachNumberAndTextReadsWhatWasStored) {
  using Level = SettingData::Option<int> SettingData::*;
  // Where the default is known from the fresh device, the stored number differs from it: 3 against
  // 1 for graphicQuality, 40 against 100 for sameScreenNumber.
  const std::pair<Level, int> levels[] = {
      {&SettingData::showHpType, 1},    {&SettingData::sameScreenNumber, 40}, {&SettingData::graphicQuality, 3},
      {&SettingData::sightDistance, 2}, {&SettingData::effectDetail, 0},      {&SettingData::actorDetail, 3},
      {&SettingData::sceneQuality, 2},  {&SettingData::pixelQuality, 0},      {&SettingData::waterWaveDetail, 3},
      {&SettingData::sightAngel, 0},
  };
  SettingData& settings = Settings();
  for (const auto& [level, stored] : levels) Preferences::SetInt((settings.*level).key(), stored);
  // The two volumes get different values, so that a mix-up of their keys would show.
  Preferences::SetFloat("C_volumeEffect", 0.25f);
  Preferences::SetFloat("C_volume", 0.75f);
  Preferences::SetString("C_deepOptimizeSaveHideSet", "1,1,0,1");
  settings.ReadDeviceOptions();
  for (const auto& [level, stored] : levels) EXPECT_EQ((settings.*level).get(), stored) << (settings.*level).key();
  EXPECT_EQ(settings.volumeEffect, 0.25f);
  EXPECT_EQ(settings.volume, 0.75f);
  EXPECT_EQ(settings.deepOptimizeSaveHideSet.get(), "1,1,0,1");
}

// What an earlier run stored is heard from the start of the next.
TEST_F(ClientTest, TheStoredSoundHoldsFromTheStart) {
  // Written before Launch, because start-up is what reads them. The effects keep their volume of
  // 0.7 even while they are disabled.
  Preferences::SetFloat("C_volume", 0.2f);
  Preferences::SetInt("C_disabledEffect", 1);
  Preferences::SetFloat("C_volumeEffect", 0.7f);
  Launch();
  FinishStartUp();
  EXPECT_EQ(AudioMgr::Inst().volume(), 0.2f);
  EXPECT_TRUE(AudioMgr::Inst().disabledEffect());
  EXPECT_EQ(AudioMgr::Inst().volumeEffect(), 0.7f);
}

class LoginScene : public LoggingIn {};

// The login scene is drawn at the best levels whatever the player chose, and the chosen levels stay as they were.
// Nor does the low-frame tip come up there.
TEST_F(LoginScene, IsDrawnAtTheBestLevelsAndOffersNoTip) {
  EXPECT_EQ(GlobalLum::PerformanceSet_TerrainDetailLvl, 3);
  EXPECT_TRUE(ShaderValues::Global().IsKeywordOn("QUALITY_HEIGH"));
  EXPECT_TRUE(EffectControl::opened);
  // This keyword works the other way round from QUALITY_HEIGH: it is on at the lower actor level,
  // so the best level has it off.
  EXPECT_FALSE(ShaderValues::Global().IsKeywordOn("ACTOR_lambert"));
  EXPECT_TRUE(Graphics::Quality().shadows);
  EXPECT_TRUE(BloomFast::msEnable);
  EXPECT_EQ(SoftSideWater::PerformanceSet_WaterDetailLvl, 3);
  // The scene is drawn at level 3 while option and key both still hold 1, so the login scene must
  // not raise the levels by setting the options.
  EXPECT_EQ(Settings().sceneQuality, 1);
  EXPECT_EQ(Preferences::GetInt("C_waterWaveDetail"), 1);
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(player.Shows(WinID::FrameLowTip));
}

TEST(SettingData, EachOptionComesBackUnderItsOwnKey) {
  Settings().hideSelfBuffState = true;
  // The default is true, so the false read after the restart can only have been stored.
  Settings().voiceUnion = false;
  Settings().deepOptimizeSaveHideSet = "1,0,1,0";
  Restart();

  const SettingData& settings = Settings();
  EXPECT_TRUE(settings.hideSelfBuffState);
  // These three have names close to the one that was set; a key shared with it would turn one of
  // them on.
  EXPECT_FALSE(settings.hideSelfSkillState);
  EXPECT_FALSE(settings.hideOtherBuffState);
  EXPECT_FALSE(settings.hideOtherSkillState);
  EXPECT_FALSE(settings.voiceUnion);
  // The fallback 7 is no value of a flag, so a 0 shows that the key was really written.
  EXPECT_EQ(Preferences::GetInt("C_voiceGuild", 7), 0);
  EXPECT_EQ(settings.deepOptimizeSaveHideSet.get(), "1,0,1,0");
}

TEST(SettingData, DamagedPreferencesGiveTheDefaults) {
  // A value of the wrong kind, and a flag that is neither 0 nor 1.
  Preferences::SetString("C_graphicQuality", "best");
  // Reads as false although the default is true: a 2 is neither taken for set nor replaced by the
  // default, unlike the text stored for a number.
  Preferences::SetInt("C_voiceNear", 2);
  Preferences::SetString("C_volumeEffect", "loud");
  Settings().ReadDeviceOptions();
  EXPECT_EQ(Settings().graphicQuality, 1);
  EXPECT_FALSE(Settings().voiceNear);
  EXPECT_EQ(Settings().volumeEffect, 0.5f);

  Settings().hideOtherSkillState = true;
  ASSERT_TRUE(Preferences::Save());
  // The text breaks off in the middle, so it does not parse and the 1 in it is lost with the rest.
  // The temporary stream closes at the end of this statement, which puts the text on disk before
  // Reload.
  std::ofstream(Application::ConfigFolder() + "/preferences.json") << "{\"C_hideOtherSkillState\": 1,";
  Preferences::Reload();
  Settings().ReadDeviceOptions();
  EXPECT_TRUE(Logged("damaged"));
  EXPECT_FALSE(Settings().hideOtherSkillState);
  EXPECT_TRUE(Preferences::Has("C_hideOtherSkillState"));  // Stored afresh with its default.
}

TEST(SettingData, SettersWriteOnlyWhatTheRulesLetThrough) {
  SettingData& settings = Settings();
  // The 1 is taken and the 2 refused, and the refused value leaves the old one in place.
  settings.pickupPriority = 1;
  settings.pickupPriority = 2;
  EXPECT_EQ(settings.pickupPriority, 1);

  // An unchanged value is not written, except by the flags of the terms.
  Preferences::Delete("C_hideSelfSkillState");
  // The option already holds false, and its key was deleted behind its back. An assignment that
  // wrote regardless would bring the key back, as the next one does for readLoginTerm.
  settings.hideSelfSkillState = false;
  EXPECT_FALSE(Preferences::Has("C_hideSelfSkillState"));
  settings.readLoginTerm = false;
  EXPECT_TRUE(Preferences::Has("C_readLoginTerm"));

  // Plain keys, of each kind.
  settings.save("C_someFlag", true, false);
  settings.save("C_someShare", 0.25f, false);
  // The fallbacks differ from what was stored, false against true and 1 against 0.25, so a read
  // that missed its key would show. C_noShare was not stored and gives its fallback.
  EXPECT_TRUE(settings.readBool("C_someFlag", false, false));
  EXPECT_EQ(settings.readFloat("C_someShare", false, 1), 0.25f);
  EXPECT_EQ(settings.readFloat("C_noShare", false, 0.75f), 0.75f);
}

TEST(SettingData, KeepsTheAutoFightLogNewestFirst) {
  SettingData& settings = Settings();
  const auto entry = [](std::string time, std::string content) {
    const auto info = New<AutofightInfoData>();
    info->time = std::move(time);
    info->content = std::move(content);
    return info;
  };
  settings.save("C_autofightInfo", std::string("old|entry&"), true);
  // With true as the last argument the log is cleared and no entry is needed: old|entry does not
  // come back in the text expected below.
  settings.SaveAutoFightDeathInfo(nullptr, 0, true);
  EXPECT_EQ(settings.readString("C_autofightInfo", true, "none"), "");
  settings.SaveAutoFightDeathInfo(entry("10:00", "A"), 7, false);
  settings.SaveAutoFightDeathInfo(entry("10:05", "B"), 7, false);
  settings.SaveAutoFightDeathInfo(entry("10:09", "nobody's"), 0, false);
  // A is stored as 10:00|A& and B is then put in front of it. The entry given with 0 is not kept.
  EXPECT_EQ(settings.readString("C_autofightInfo", true, ""), "10:05|B&10:00|A&");

  // The middle piece has no bar between time and content, so it is skipped, and the two others
  // keep their order. The closing & adds no third entry.
  settings.save("C_autofightInfo", std::string("10:05|B&broken&10:00|A&"), true);
  settings.ReadAutoFightDeathInfo();
  const List<Ptr<AutofightInfoData>>& infos = AutoFightSetMgr::Inst().infos;
  ASSERT_EQ(infos.Count(), 2);
  EXPECT_EQ(infos[0]->content, "B");
  EXPECT_EQ(infos[1]->time, "10:00");
}

TEST(SettingData, StoredBindingsLoadIntoTheKeyTable) {
  using enum enumShortKey;
  // Two actions stored with one key: the later action of the pass keeps it.
  Preferences::SetInt("sysOperaui_mail", 55);
  Preferences::SetInt("sysOperaui_team", 55);
  Preferences::SetInt("sysOperamove_up", 'i');
  Settings().ShortKeyInit();
  EXPECT_EQ(ShortKey::get(ui_team), List<int>{55});
  // The action that loses its key is left with none and does not go back to its default.
  EXPECT_TRUE(ShortKey::get(ui_mail).IsEmpty());
  EXPECT_EQ(ShortKey::get(move_up), List<int>{'i'});
  EXPECT_EQ(ShortKey::get(atkskill_4), List<int>{});  // 'i' was its own key.
  EXPECT_EQ(ShortKey::get(ui_player), List<int>{'c'});

  // Only the key bindings are module data.
  const auto item = New<SettingDataItem>();
  item->value_int = 'x';
  EXPECT_FALSE(Settings().ReadModuleData(SettingDataModule::none, "ui_team", item, false));
  EXPECT_FALSE(Settings().ReadModuleData(SettingDataModule::SystemOperation, "ui_team", nullptr, false));
  // Refused for the module, so nothing is stored under sysOpera + ui_pack, the key this binding
  // would have by the pattern of those above.
  Settings().SaveModuleData(SettingDataModule::none, "ui_pack", item, false);
  EXPECT_FALSE(Preferences::Has("sysOperaui_pack"));
}

}  // namespace
}  // namespace kelm
