#include "features/settings/ShortKey.h"

#include "app/Game.h"
#include "config/ConfigMgr.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Map.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Key.h"
#include "protocol/Team.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using enum enumShortKey;

TEST(ShortKey, EveryActionStartsOnItsOwnKey) {
  const List<enumShortKey>& actions = ShortKey::init();
  EXPECT_EQ(actions.Count(), 33);
  EXPECT_EQ(actions.First(), none);
  EXPECT_EQ(actions.Last(), ui_shop);
  EXPECT_EQ(ShortKey::get(ui_player), List<int>{'c'});
  EXPECT_EQ(ShortKey::NameOf(move_up), "move_up");
}

TEST(ShortKey, CoverTakesAKeyFromItsHolderAndPlainSettingRefusesIt) {
  EXPECT_EQ(ShortKey::set(atk_0, {'k'}), none);
  EXPECT_EQ(ShortKey::get(atk_0), List<int>{'j'});
  EXPECT_EQ(ShortKey::set(atk_0, {}), none);
  EXPECT_EQ(ShortKey::get(atk_0), List<int>{'j'});

  EXPECT_EQ(ShortKey::set(atk_0, true, {'k'}), atkskill_1);
  EXPECT_TRUE(ShortKey::get(atkskill_1).IsEmpty());
  EXPECT_EQ(ShortKey::get(atk_0), List<int>{'k'});
  // Free keys are taken without cover, each once.
  EXPECT_EQ(ShortKey::set(atkskill_1, {'j', 'j', '0'}), atkskill_1);
  EXPECT_EQ(ShortKey::getstr(atkskill_1), "106,48");
}

class ShortKeyPresses : public EngineTest {};

TEST_F(ShortKeyPresses, AComboFiresWhenAllItsKeysGoDownTogether) {
  ShortKey::set(fz_target, true, {'k', 'l'});
  EXPECT_TRUE(ShortKey::haskey({'l', 'k'}));
  EXPECT_TRUE(ShortKey::haskey({'k'}));  // Cover takes only the same keys, so K alone stays where it was.

  Input::Post(KeyEvent{KeyOf('k'), true});
  RunFrames();
  EXPECT_FALSE(ShortKey::iskeyDown(fz_target));
  Input::Post(KeyEvent{KeyOf('l'), true});
  RunFrames();
  EXPECT_FALSE(ShortKey::iskeyDown(fz_target));  // K went down a frame earlier.
  EXPECT_TRUE(ShortKey::isKey(fz_target));
  EXPECT_TRUE(ShortKey::isKey(atkskill_1));

  Input::Post(KeyEvent{KeyOf('k'), false});
  Input::Post(KeyEvent{KeyOf('l'), false});
  RunFrames(2);
  Input::Post(KeyEvent{KeyOf('l'), true});
  Input::Post(KeyEvent{KeyOf('k'), true});
  RunFrames();
  EXPECT_TRUE(ShortKey::iskeyDown(fz_target));
}

class WindowKeys : public InWorld {};

TEST_F(WindowKeys, AWindowsKeyClosesItOnTheDesktopOnly) {
  player.Open(WinID::Package);
  Application::SetPlatform(PlatformKind::Android);
  player.Press(KeyOf('b'));
  EXPECT_TRUE(player.Shows(WinID::Package));

  Application::SetPlatform(PlatformKind::Desktop);
  player.Press(KeyOf('1'));  // Another window's key.
  EXPECT_TRUE(player.Shows(WinID::Package));
  player.Press(KeyOf('b'));
  EXPECT_FALSE(player.Shows(WinID::Package));

  // A rebound key serves its window, and the old one no longer does.
  player.Open(WinID::Package);
  ShortKey::set(ui_pack, true, {'z'});
  player.Press(KeyOf('b'));
  EXPECT_TRUE(player.Shows(WinID::Package));
  player.Press(KeyOf('z'));
  EXPECT_FALSE(player.Shows(WinID::Package));
}

// The question whether to quit lies over every window, so no key opens one under it; once it is answered, they do.
TEST_F(WindowKeys, NoKeyOpensAWindowUnderTheQuestionToQuit) {
  Game::ExitApplication(false);
  player.Settle();
  ASSERT_TRUE(player.Sees("Leave Kelm"));
  player.Press(KeyOf('b')).Press(KeyOf('c'));
  EXPECT_FALSE(player.Shows(WinID::Package));
  EXPECT_FALSE(player.Shows(WinID::Bag));
  player.Tap("Stay");
  player.Press(KeyOf('b'));
  EXPECT_TRUE(player.Shows(WinID::Package));
}

// The windows that are built open by their keys as their links would have them, the character sheet on its
// attributes. A link that belongs to a locked function only says so.
TEST_F(WindowKeys, TheKeysOfBuiltWindowsOpenThem) {
  player.Press(KeyOf('c'));
  ASSERT_TRUE(player.Shows(WinID::Bag));
  EXPECT_TRUE(player.Find("AttributesPanel"));
  player.Press(KeyOf('c'));
  EXPECT_FALSE(player.Shows(WinID::Bag));

  player.Press(KeyOf('b'));
  EXPECT_TRUE(player.Shows(WinID::Package));
  player.Press(KeyOf('b'));
  EXPECT_FALSE(player.Shows(WinID::Package));

  player.Press(KeyOf('m'));
  EXPECT_TRUE(player.Shows(WinID::MapUI));
  player.Press(KeyOf('m'));
  EXPECT_FALSE(player.Shows(WinID::MapUI));

  // A window with no way of its own opens as its link does.
  player.Press(KeyOf('6'));
  EXPECT_TRUE(player.Shows(WinID::Task));
  player.Press(KeyOf('6'));
  EXPECT_FALSE(player.Shows(WinID::Task));

  // The team's key with no team shows the choice to make or find one, and makes none unasked.
  player.Press(KeyOf('7'));
  EXPECT_TRUE(player.Shows(WinID::Team));
  EXPECT_EQ(server.Unexpected<CWCreateTeamReq>(), 0);
  player.Press(KeyOf('7'));
  EXPECT_FALSE(player.Shows(WinID::Team));

  // In an instance only the bag and the map open by their keys.
  const Row<MapMapConfig> town = SceneMgr::Inst().mapConfig;
  SceneMgr::Inst().mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  player.Press(KeyOf('c'));
  EXPECT_FALSE(player.Shows(WinID::Bag));
  EXPECT_EQ(player.Alert(), "That cannot be opened here.");
  player.Press(KeyOf('b'));
  EXPECT_TRUE(player.Shows(WinID::Package));
  player.Press(KeyOf('b'));
  player.Press(KeyOf('m'));
  EXPECT_TRUE(player.Shows(WinID::MapUI));
  player.Press(KeyOf('m'));
  SceneMgr::Inst().mapConfig = town;

  constexpr int kForgeFunction = 640109006;
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = kForgeFunction, .openTips = "The forge is not open yet.", .taskid = "910004", .linkUi = {0, 138}});
  player.Press(KeyOf('n'));
  EXPECT_FALSE(player.Shows(WinID::Equip));
  EXPECT_EQ(player.Alert(), "This is not open yet: in Kelmford, finish \"Back to Edda\".");
  GameData::Inst().unlockData.Add(kForgeFunction);
  player.Press(KeyOf('n'));
  EXPECT_TRUE(player.Shows(WinID::Equip));
}

}  // namespace
}  // namespace kelm
