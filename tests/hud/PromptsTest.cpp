/*
 * Drives the action prompt of the main screen through MainTipsMgr in a running world, and checks
 * what the player sees, which states the callbacks report and what status the manager gives. A
 * test offers a prompt with Post, Show or AddButtonId, taps the node named Prompt, then lets
 * frames pass until the action completes, breaks or is closed. Reported states are collected in
 * order in heard, so a state too many fails a test as surely as a missing one. In these checks
 * showStatus() is 0 once nothing is left, and 2 while a timed action runs.
 */
#include "config/ConfigMgr.h"
#include "config/tables/Button.h"
#include "config/tables/Effect.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "hud/prompts/MainTipsMgr.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/states/IFSM.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/triggers/BaseTrigger.h"

namespace kelm {
namespace {

using enum MainBtnState;
using testing::ElementsAre;

class Prompts : public InWorld {
 protected:
  // Both cooldown fields get the same value, so a prompt with a cooldown starts at its full
  // length. The callback captures the fixture, so it must not outlive the test. The prompt is
  // returned so that a test can still change it after it has been shown.
  Ptr<MainBtnTipsParam> Post(int row, float cooldown = 0) {
    const auto prompt = New<MainBtnTipsParam>();
    prompt->btnType = row;
    prompt->maxCDTime = cooldown;
    prompt->beginCDTime = cooldown;
    prompt->callback = [this](const Any&, MainBtnState state) { heard.push_back(state); };
    tips.Show(prompt);
    return prompt;
  }

  MainTipsMgr& tips = MainTipsMgr::Inst();
  std::vector<MainBtnState> heard;
};

TEST_F(Prompts, TheSmallestPriorityShowsAndTheOthersWait) {
  Post(MainBtnType::Mining);
  const auto hurry = Post(MainBtnType::EscortSpeeding, 30);
  tips.AddButtonId(MainBtnType::Fishing, 1, {}, nullptr, 0);
  // The second of the three offers is the one on screen, so neither the first nor the latest wins
  // by its place in the order.
  EXPECT_TRUE(player.Sees("Hurry"));
  // What shows and what waits counts as offered already; nothing else does.
  for (const int offered : {MainBtnType::Mining, MainBtnType::EscortSpeeding}) {
    EXPECT_TRUE(tips.IsQueued(offered)) << offered;
  }
  EXPECT_FALSE(tips.IsQueued(MainBtnType::Peeling));

  // The shown prompt is changed in place: with no cooldown left the first tap counts as a click.
  // maxCDTime is still 30, so the second tap finds the prompt cooling down and reports CDing.
  hurry->beginCDTime = 0;
  player.Tap("Prompt").Tap("Prompt");
  EXPECT_THAT(heard, ElementsAre(Click, CDing));

  tips.Close(MainBtnType::EscortSpeeding);
  EXPECT_TRUE(player.Sees("Mine"));
  // Fishing was offered as well, yet the status falls to 0 here, so that offer does not outlast
  // the two posted prompts.
  tips.Close(MainBtnType::Mining);
  EXPECT_EQ(tips.showStatus(), 0);

  // A btnType that is refused leaves a line in the log and no prompt on the screen.
  Post(42);
  EXPECT_TRUE(Logged("error btnType = 42"));
  EXPECT_EQ(tips.showStatus(), 0);
}

// A prompt may bring its own icon and words; the row's stand in for whichever it leaves empty. A row without an icon is
// a timed action, unless the prompt gives one.
TEST_F(Prompts, APromptsOwnIconAndWordsStandOverItsRows) {
  // The first three members are what the prompt is given, the last two what must be on screen.
  // Icon and words are settled apart from each other: the third case shows its own main_fish
  // beside the row's "Mine".
  struct Case {
    int row;
    const char* icon;
    const char* words;
    const char* shownIcon;
    const char* shownWords;
  };
  const Case cases[] = {
      {MainBtnType::Mining, "", "", "main_mine", "Mine"},
      {MainBtnType::Mining, "main_fish", "Dig", "main_fish", "Dig"},
      {MainBtnType::Mining, "main_fish", "", "main_fish", "Mine"},
      {MainBtnType::TranMaping, "main_talk", "Go", "main_talk", "Go"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownWords);
    // Built by hand, since icon and words must be set before Show and Post has no parameters for
    // them.
    const auto prompt = New<MainBtnTipsParam>();
    prompt->btnType = c.row;
    prompt->iconObj = c.icon;
    prompt->btnDesc = c.words;
    tips.Show(prompt);
    const Ref<Node> shown = player.Find("Prompt");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->RequireChild("bgIcon")->GetComponent<Sprite>()->SpriteName(), c.shownIcon);
    EXPECT_EQ(shown->RequireChild("descObj")->GetComponent<sp2dUILabel>()->GetText(), c.shownWords);
    // The cases use the same row more than once, so each must leave nothing behind that could show
    // in the next.
    tips.Close(c.row);
    ASSERT_EQ(tips.showStatus(), 0);
  }
}

TEST_F(Prompts, AnActionThatFollowsItsAnimationLastsAsLong) {
  Post(MainBtnType::Peeling);
  player.Tap("Prompt");
  ASSERT_TRUE(tips.mainBtnProgressParam());
  // Length and start are read while the action still runs, so the comparison after its end needs
  // nothing from the progress.
  const float length = tips.mainBtnProgressParam()->ProgressTime();
  const double began = tips.mainBtnProgressParam()->progressBeginTime;
  ASSERT_TRUE(RunUntil([&] { return tips.showStatus() == 0; }));
  // The action ends at 95% of its length: one of 4 seconds would be due at 3.8, with a tenth of a
  // second allowed either way.
  EXPECT_NEAR(Clock::RealTime() - began, length * 0.95f, 0.1f);
  EXPECT_THAT(heard, ElementsAre(Click, Complete));
}

// An action that has an effect of its own plays it on the player, at its anchor, for the effect's time.
TEST_F(Prompts, AnActionsEffectPlaysOnThePlayer) {
  // A copy of the table's row, so the two changes count only once Put has stored it, which must
  // happen before the prompt is posted.
  ButtonButtonConfig row = *ConfigMgr::GetButtonButtonCfg(MainBtnType::Peeling);
  row.actEffect = "Effect/Player/Common/efx_670001";
  row.actEfftime = 3000;
  ConfigMgr::Inst().ButtonButton.Put(row);
  Post(MainBtnType::Peeling);
  player.Tap("Prompt");
  // Searches anew at each call, because the effect may appear some frames after the tap.
  const auto effect = [] {
    return EffectMgr::Inst().GetListUI<Effect>().Find(
        [](const Ref<Effect>& shown) { return shown->loadPath() == "Effect/Player/Common/efx_670001"; });
  };
  ASSERT_TRUE(RunUntil([&] { return bool(effect()); }, 1));
  EXPECT_EQ(effect()->parent(), GameData::player());
}

// An offer goes when its own thing, or every thing, is withdrawn; another thing's withdrawal leaves it.
TEST_F(Prompts, AWithdrawnOfferLeavesTheScreen) {
  // 7 is the id the offer is made under, and 0 stands for every thing. Each round first withdraws
  // 8, which must leave the prompt in place.
  for (const uint64_t withdrawn : {7ull, 0ull}) {
    SCOPED_TRACE(withdrawn);
    tips.AddButtonId(MainBtnType::Fishing, 7, {}, nullptr, 0);
    ASSERT_TRUE(player.CanTap("Prompt"));
    tips.TryClose(8);
    EXPECT_TRUE(player.CanTap("Prompt")) << "another thing's withdrawal";
    tips.TryClose(withdrawn);
    RunFrames(2);
    EXPECT_FALSE(player.CanTap("Prompt"));
    EXPECT_EQ(tips.showStatus(), 0);
  }
}

TEST_F(Prompts, AnOfferMadeDuringABrokenProgressCanBePressed) {
  Post(MainBtnType::Mining);
  player.Tap("Prompt");
  // Offered while the mining runs. Its callback writes to the same list, so the last Click below
  // is this prompt's and not the mining's.
  tips.AddButtonId(
      MainBtnType::EscortSpeeding, 1, {}, [this](const Any&, MainBtnState state) { heard.push_back(state); }, 0);
  tips.Break();
  RunFrames(5);
  EXPECT_FALSE(player.Find("waitTimeObj")) << "the broken action's ring is gone with it";
  player.Tap("Prompt");
  EXPECT_THAT(heard, ElementsAre(Click, Break, Click));
  // Mining takes two seconds, so a progress that had survived the break would have reported
  // Complete by now.
  RunSeconds(4);
  EXPECT_THAT(heard, ElementsAre(Click, Break, Click)) << "nothing is left running";
}

// A timed action breaks when the player sets off, and one that is closed while it runs reports nothing more.
TEST_F(Prompts, ATimedActionBreaksOnAStepAndAClosedOneEndsSilently) {
  Post(MainBtnType::Mining);
  player.Tap("Prompt");
  ASSERT_EQ(tips.showStatus(), 2);
  const Ref<Player> hero = GameData::player();
  ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(hero->GetPosition() + Vec3(6, 0, 0), hero));
  // Half a second is far less than the mining needs, so the status can reach 0 in time only
  // through the break.
  ASSERT_TRUE(RunUntil([&] { return tips.showStatus() == 0; }, 0.5f));
  EXPECT_THAT(heard, ElementsAre(Click, Break));
  // The hero must stand again before the second half, or his walk could break the next action too.
  PlayerAction::Stop_mapfind(true, true);
  RunFrames(3);

  heard.clear();
  Post(MainBtnType::Mining);
  player.Tap("Prompt");
  ASSERT_EQ(tips.showStatus(), 2);
  const float length = tips.mainBtnProgressParam()->ProgressTime();
  tips.Close(MainBtnType::Mining);
  EXPECT_EQ(tips.showStatus(), 0);
  // Waits past the moment when the closed action would have completed, about 2.2 seconds for
  // mining, so that a late report would be caught.
  RunSeconds(length + 0.2f);
  EXPECT_THAT(heard, ElementsAre(Click));
}

// A press stops the hero's walk, unless its row lets him keep moving; an action then takes its pose, and its end runs
// the row's effects once.
TEST_F(Prompts, APressStopsTheWalkUnlessItsRowKeepsMovingAndAnActionsEndRunsItsEffects) {
  // Stands in for a real effect script and counts how often it is run, whatever the effect's row
  // says.
  struct Counted : BaseTrigger {
    void Run(const EffectEffectConfig&) override { ++runs; }
    int runs = 0;
  };
  constexpr int kCountedType = 9901;
  const auto counted = New<Counted>();
  BaseTrigger::Scripts().TryAdd(kCountedType, counted);
  // The mining row names effect 289900001 in both of its effect fields, and that effect's type
  // leads to the counting script. One counter thus sees both the click and the end of the action.
  ConfigMgr::Inst().EffectEffect.Put({.effectId = 289900001, .effectType = kCountedType});
  ButtonButtonConfig mining = *ConfigMgr::GetButtonButtonCfg(MainBtnType::Mining);
  mining.readEffect = "289900001";
  mining.clickEffect = "289900001";
  ConfigMgr::Inst().ButtonButton.Put(mining);

  const Ref<Player> hero = GameData::player();
  ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(hero->GetPosition() + Vec3(8, 0, 0), hero));
  RunFrames(2);
  Post(MainBtnType::EscortSpeeding, 30);
  player.Tap("Prompt");
  RunFrames(2);
  // Checked two frames after the press, so that a stop would have had time to take hold.
  EXPECT_TRUE(hero->IsMove()) << "hurrying the cart keeps the hero on his way";
  tips.Close(MainBtnType::EscortSpeeding);

  Post(MainBtnType::Mining);
  // A prompt that can be pressed glows.
  EXPECT_TRUE(RunUntil([&] { return player.Find("Prompt")->RequireChild("effObj")->ChildCount() > 0; }, 1));
  player.Tap("Prompt");
  EXPECT_EQ(counted->runs, 1) << "the press runs the row's effects of a click";
  RunFrames(2);
  EXPECT_FALSE(hero->IsMove());
  EXPECT_EQ(tips.showStatus(), 2) << "the mining runs, with the hero standing";
  EXPECT_TRUE(hero->GetFSM()->isInState(enumActorState(mining.behavior)));
  // Still 1: a running action adds nothing until it ends.
  EXPECT_EQ(counted->runs, 1);
  // Its row gives it two seconds, whatever its pose's animation lasts.
  const double began = tips.mainBtnProgressParam()->progressBeginTime;
  EXPECT_FLOAT_EQ(tips.mainBtnProgressParam()->ProgressTime(), 2);
  ASSERT_TRUE(RunUntil([&] { return tips.showStatus() == 0; }, 3));
  EXPECT_NEAR(Clock::RealTime() - began, 2, 0.1);
  // One run for the click and one for the end, so 2 in all.
  EXPECT_EQ(counted->runs, 2);
  // The first Click is from hurrying the cart, the other two states from the mining.
  EXPECT_THAT(heard, ElementsAre(Click, Click, Complete));
  // The script table does not belong to the fixture, so the entry is taken out by hand.
  BaseTrigger::Scripts().Remove(kCountedType);
}

}  // namespace

}  // namespace kelm
