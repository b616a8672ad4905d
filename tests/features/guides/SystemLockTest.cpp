// Whether a function is open: its level, the task that its row names and the server's list, and what the player
// is told while it is shut; and the main screen's announcement of the next one.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Functionunlock.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Screen.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guides/SystemLock.h"
#include "features/guides/Unlocks.h"
#include "features/guides/windows/FunctionPreview.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::HasSubstr;

class FunctionLocks : public InWorld {
 protected:
  // A row of an id that nothing has asked about yet.
  static int Row(int unlockLevel, std::string taskid) {
    static int next = 649900001;
    const int id = next++;
    ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
        {.functionId = id, .functionName = "Trial", .unlockLevel = unlockLevel, .taskid = std::move(taskid)});
    return id;
  }
  std::string Asked(int id) {
    const bool open = SystemLock::isOpen(id, true);
    const std::string alert = player.Alert();
    // The floating message goes before the next question.
    EXPECT_TRUE(RunUntil([&] { return player.Alert().empty(); }));
    return (open ? "open" : "shut") + (alert.empty() ? "" : ": " + alert);
  }
  void SetAttribute(PlayerAttr attribute, uint32_t value) {
    SandboxWorld::Of(server).SetPlayerAttribute(attribute, value);
    server.Settle();
  }
};

TEST_F(FunctionLocks, ALevelOpensARowWithoutTaskAndATaskWaitsForTheServerToo) {
  const int byLevel = Row(0, "");
  const int later = Row(5, "");
  const int byTask = Row(0, "910004");
  const int both = Row(3, "910004");
  EXPECT_EQ(Asked(byLevel), "open");
  EXPECT_EQ(Asked(later), "shut: Opens at level 5.");
  EXPECT_EQ(Asked(byTask), "shut: This is not open yet: in Kelmford, finish \"Back to Edda\".");
  EXPECT_FALSE(SystemLock::isOpen(both, false));
  EXPECT_EQ(player.Alert(), "") << "asked without the message";

  GameData::Inst().unlockData.Add(byTask);
  GameData::Inst().unlockData.Add(both);
  EXPECT_EQ(Asked(byTask), "open");
  EXPECT_EQ(Asked(both), "shut: This is not open yet: in Kelmford, finish \"Back to Edda\".") << "level 1 of 3";
  SetAttribute(PlayerAttr::P_LEVEL, 5);
  EXPECT_EQ(Asked(both), "open");
  EXPECT_EQ(Asked(later), "open");
  EXPECT_TRUE(Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE(both), false));
}

TEST_F(FunctionLocks, ARowByCampAsksForACampAndNamesTheTaskOfEach) {
  const int byCamp = Row(0, "2|910001|910004");
  GameData::Inst().unlockData.Add(byCamp);
  EXPECT_EQ(Asked(byCamp), "shut: Join a camp first.");
  SetAttribute(PlayerAttr::P_CAMP_ID, 1);
  GameData::Inst().unlockData.Remove(byCamp);
  EXPECT_EQ(Asked(byCamp), "shut: This is not open yet: in Kelmford, finish \"A Word with Edda\".");
  SetAttribute(PlayerAttr::P_CAMP_ID, 2);
  EXPECT_EQ(Asked(byCamp), "shut: This is not open yet: in Kelmford, finish \"Back to Edda\".");
  GameData::Inst().unlockData.Add(byCamp);
  EXPECT_EQ(Asked(byCamp), "open");
}

TEST_F(FunctionLocks, OddTaskColumnsAreReadAsFarAsTheyGo) {
  // Two pieces are one task, the first.
  EXPECT_EQ(Asked(Row(0, "910001|910004")), "shut: This is not open yet: in Kelmford, finish \"A Word with Edda\".");
  // A task that has no row shuts without a word.
  EXPECT_EQ(Asked(Row(0, "919999")), "shut");
  // A selector of its own is logged, and the level decides.
  const int odd = Row(2, "3|910001|910004");
  EXPECT_EQ(Asked(odd), "shut");
  EXPECT_TRUE(Logged(std::to_string(odd) + " error 3"));
  // A camp beyond the row's two tasks has none to wait for.
  const int byCamp = Row(0, "2|910001|910004");
  SetAttribute(PlayerAttr::P_CAMP_ID, 3);
  EXPECT_EQ(Asked(byCamp), "open");
  // By race: each race has its own task.
  const int byRace = Row(0, "1|910001|910004");
  SetAttribute(PlayerAttr::P_RACE, 1);
  EXPECT_EQ(Asked(byRace), "shut: This is not open yet: in Kelmford, finish \"A Word with Edda\".");
  SetAttribute(PlayerAttr::P_RACE, 2);
  EXPECT_EQ(Asked(byRace), "shut: This is not open yet: in Kelmford, finish \"Back to Edda\".");
  // A task that is no number is named in the log, and waits for a task that has no row.
  const int odd2 = Row(0, "soon");
  EXPECT_EQ(Asked(odd2), "shut");
  EXPECT_TRUE(Logged("the unlock row " + std::to_string(odd2) + " names the task soon, which is no number"));
  // A function without a row is open, and asking again is answered from what was read.
  EXPECT_EQ(Asked(649999999), "open");
  EXPECT_EQ(SystemLock::get(649999999), SystemLock::get(649999999));
}

class Preview : public InWorld {
 protected:
  Ref<FunctionPreview> Panel() { return player.Find("FunctionPreview")->GetComponent<FunctionPreview>(); }
  void LevelTo(uint32_t level) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, level);
    server.Settle();
    RunFrames(2);
  }
};

// The attribute points are open at the first level; the forge lore at the second, player killing at the twentieth.
TEST_F(Preview, TheNextLockedFunctionIsAnnouncedAndEachLevelUpMovesOnOnce) {
  ASSERT_TRUE(player.Find("FunctionPreview"));
  EXPECT_TRUE(player.Sees("Forge lore"));
  EXPECT_TRUE(player.Sees("Unlocks at level 2"));
  EXPECT_FALSE(player.Find("Detail"));
  player.Tap("Thumb");
  EXPECT_TRUE(player.Sees("The smith teaches how a blade is folded"));
  player.Tap("Detail/Close");
  EXPECT_FALSE(player.Find("Detail"));

  LevelTo(2);
  EXPECT_TRUE(player.Sees("Player killing"));
  EXPECT_TRUE(player.Sees("Unlocks at level 20"));
  EXPECT_EQ(player.Alert(), "") << "the level-up tells the player of a lock";
  LevelTo(3);
  EXPECT_TRUE(player.Sees("Player killing")) << "still shut";
  LevelTo(20);
  EXPECT_FALSE(player.Find("FunctionPreview")) << "nothing is left to announce";
}

// The longest name that the preview announces, and its level, stand inside the thumb and inside the panel that a tap
// opens, at each screen size.
TEST_F(Preview, TheThumbAndItsPanelHoldTheirTextAtEachSize) {
  LevelTo(2);
  // A label's box, where its text may run, lies within the frame's own picture.
  const auto inside = [&](std::string_view label, std::string_view frame) {
    const Bounds text = player.Find(label)->GetComponent<Graphic>()->WorldBounds();
    const Bounds box = player.Find(frame)->GetComponent<Graphic>()->WorldBounds();
    return text.Min().x >= box.Min().x && text.Max().x <= box.Max().x && text.Min().y >= box.Min().y &&
           text.Max().y <= box.Max().y;
  };
  for (const auto [width, height] : {std::pair{1280, 720}, {1024, 600}, {854, 480}, {1680, 720}}) {
    Screen::Resize(width, height);
    RunFrames(2);
    player.Shot(Format("function-preview-{0}x{1}", width, height));
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
    EXPECT_THAT(player.PartsPastTheScreen(WinID::Main), testing::IsEmpty());
    EXPECT_TRUE(inside("Thumb/ThumbName", "Thumb")) << width;
    EXPECT_TRUE(inside("Thumb/ThumbLevel", "Thumb")) << width;
    player.Tap("Thumb");
    player.Shot(Format("function-preview-detail-{0}x{1}", width, height));
    EXPECT_THAT(player.PartsPastTheScreen(WinID::Main), testing::IsEmpty()) << width;
    EXPECT_TRUE(inside("Detail/DetailName", "Detail")) << width;
    EXPECT_TRUE(inside("Detail/DetailLevel", "Detail")) << width;
    EXPECT_TRUE(inside("Detail/DetailText", "Detail")) << width;
    player.Tap("Detail/Close");
  }
  Screen::Resize(1280, 720);
}

// The thumb's name and level stand on its card, right of the icon, for each row that it announces.
TEST_F(Preview, TheThumbsTextsStandOnItsCardBesideTheIcon) {
  for (const uint32_t level : {1u, 2u}) {
    LevelTo(level);
    const Ref<FunctionPreview> panel = Panel();
    const Bounds card = panel->thumbIcon->GetNode()->Parent()->GetComponent<Graphic>()->WorldBounds();
    const Bounds icon = panel->thumbIcon->WorldBounds();
    for (const Ref<sp2dUILabel>& text : {panel->thumbFuncName, panel->thumbUnlock}) {
      const Bounds at = text->WorldBounds();
      EXPECT_LE(at.Max().x, card.Max().x - 4) << text->GetText() << " runs past the card";
      EXPECT_GE(at.Min().x, icon.Max().x + 4) << text->GetText() << " touches the icon";
    }
  }
}

// Two functions open with one level: the one event passes over both, and a finished list stays finished whatever
// tasks and levels come after.
TEST_F(Preview, OneEventPassesOverEveryFunctionItOpensAndAFinishedListStaysFinished) {
  ASSERT_TRUE(player.Find("FunctionPreview"));
  const Ref<FunctionPreview> panel = Panel();
  EXPECT_EQ(panel->thumbIcon->SpriteName(), "main_forge");
  EXPECT_EQ(panel->detailIcon->SpriteName(), "main_forge");
  LevelTo(20);
  EXPECT_EQ(panel->NewIndex(), 3);
  EXPECT_FALSE(player.Find("FunctionPreview")) << "player killing is open";
  GameEvent::Inst().DispatchEvent(enumGameEvent::Task_Update);
  LevelTo(21);
  EXPECT_EQ(panel->NewIndex(), 3);
}

// The list of the preview is read when the main screen first shows, so these rows go in before the role enters.
class PreviewOfItsOwnRows : public LoggingIn {
 protected:
  void Enter(bool allUnlocked) {
    auto& notices = ConfigMgr::Inst().FunctionunlockFunctionnotice;
    notices.Put({.noticeId = 0, .noticeName = "Quiet corner", .id = 649900201, .description = "A bench by the well."});
    ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put({.functionId = 649900201, .unlockLevel = 3});
    if (allUnlocked) {
      for (const auto& row : notices.configs()) {
        FunctionUnlockData open;
        open.set_functionId(static_cast<uint32_t>(row->id));
        open.set_isUnlock(true);
        Role().info.mutable_unlockInfo().unlockInfo().Add(open);
      }
    }
    EnterWorld();
    RunFrames(2);
  }
};

TEST_F(PreviewOfItsOwnRows, ARowWithoutIconShowsNone) {
  Enter(false);
  ASSERT_TRUE(player.Find("FunctionPreview"));
  EXPECT_TRUE(player.Sees("Quiet corner"));
  EXPECT_TRUE(player.Sees("Unlocks at level 3"));
  EXPECT_FALSE(player.Find("FunctionPreview/Thumb/ThumbIcon"));
  // Its level moves the preview on, though it is the first row.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 3);
  server.Settle();
  RunFrames(2);
  EXPECT_FALSE(player.Sees("Quiet corner"));
}

TEST_F(PreviewOfItsOwnRows, NothingLeftToAnnounceHidesThePanel) {
  Enter(true);
  EXPECT_FALSE(player.Find("FunctionPreview"));
  EXPECT_FALSE(player.Sees("Quiet corner"));
}

}  // namespace
}  // namespace kelm
