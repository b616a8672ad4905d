// The guild practice panels against the sandbox: the practices done as a label and a bar, the top level, the tonic
// count, the gain in percent, the shortcut that goes at once, asks first or refuses, and the window of its own.
#include <gmock/gmock.h>

#include <tuple>

#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/guild/GuildData.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/CombineManufacturingUI.h"
#include "features/lifeskills/windows/ManufacturingButtonControl.h"
#include "features/lifeskills/windows/ManufacturingButtonItemUI.h"
#include "features/lifeskills/windows/ManufacturingCommonFightInfo.h"
#include "features/lifeskills/windows/ManufacturingRightBaseInfo.h"
#include "features/lifeskills/windows/ManufacturingSkillUI.h"
#include "features/lifeskills/windows/ManufacturinghighFightInfo.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Progress.h"
#include "protocol/Records.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/ShortElements.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// The practice kinds the tests train: 1 is listed on page 1 and 15 on page 2. Set and the expected
// requests must pair each kind with its own page.
constexpr int kMight = 1;
constexpr int kKeenEdge = 15;
constexpr uint32_t kTonic = 180160006;

// Builds the reply by hand, so that a test can put a practice at any level and count without
// training up to it. The page goes into main_type.
Deputy_FightUpgradeRsp Record(int type, int page, int level, int count) {
  Deputy_FightUpgradeRsp reply;
  reply.set_type(type);
  reply.set_main_type(page);
  reply.set_level(level);
  reply.set_count(count);
  return reply;
}

// The shared ground of the tests. Set feeds records straight to the manager, while Hold goes
// through the sandbox server; Text and Part then read what the panels drew from both.
class PracticePanels : public InWorld {
 protected:
  // The page travels in truingType. The server is settled before the window is fetched, so that
  // what the opening asks for is answered first. The result may be null, so callers assert it
  // before use.
  Ref<ManufacturingSkillUI> OpenPage(int page) {
    const auto param = New<WinMakeSkillParam>();
    param->truingType = page;
    player.Open(WinID::MakeSkill, param);
    server.Settle();
    return player.Window<ManufacturingSkillUI>(WinID::MakeSkill);
  }
  // Calls the manager's reply handler directly, without a request to the server. Settling the
  // player afterwards lets the panels redraw, so a test can read the new texts at once.
  void Set(int type, int page, int level, int count) {
    skills.ResponseFightUpgrade(Record(type, page, level, count));
    player.Settle();
  }
  // The lookups are chained without a check: the path must name a node that exists and carries a
  // label, or the test crashes instead of failing.
  std::string Text(const Ref<Component>& panel, std::string_view path) {
    return panel->GetNode()->FindChild(path)->GetComponent<sp2dUILabel>()->GetText();
  }
  Ref<Node> Part(const Ref<Component>& panel, std::string_view path) { return panel->GetNode()->FindChild(path); }
  // Makes the holdings exact rather than adding to them. It doesn't redraw a practice by itself as
  // far as the tests rely on it: they follow it with Set, so that the panel is read after a fresh
  // record.
  void Hold(uint32_t gold, int tonic) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, gold);
    SandboxBag& bag = SandboxBag::Of(server);
    // The old stack goes first, so that Hold(20000, 7) after Hold(20000, 2) leaves 7 tonics and
    // not 9. With none held there is nothing to take, and with a tonic count of 0 nothing is given
    // back.
    if (const int held = bag.Held(kTonic); held > 0) bag.Take(server, kTonic, held);
    if (tonic > 0) {
      ItemProtoInfo stack;
      stack.set_item_id(kTonic);
      stack.set_item_num(tonic);
      bag.Gain(server, stack);
    }
    // The server goes first, so that its changes to gold and bag are sent before the player's side
    // handles them.
    server.Settle();
    player.Settle();
  }

  LifeSkillMgr& skills = LifeSkillMgr::Inst();
};

// One record and what the bar must show for it. The empty label and the zero width stand for
// hidden nodes, so the test checks visibility first and reads text or width just for nodes that
// show.
struct Bar {
  int level;
  int count;
  std::string label;  // empty: hidden
  float width;        // 0: the fill hidden
};

TEST_F(PracticePanels, ThePracticesDoneShowAsALabelAndABar) {
  const auto window = OpenPage(1);
  ASSERT_TRUE(window);
  const auto panel = window->commonInfo;
  // The full bar is 496 wide and the first level takes 40 practices. So 30 gives 496 * 30 / 40 =
  // 372, 50 is capped at 40/40 and 496, and 0 hides the fill. Level 2 is the highest the college
  // allows here, so its 10 practices give no label and a full bar.
  for (const Bar& bar :
       {Bar{0, 30, "30/40", 372}, Bar{0, 50, "40/40", 496}, Bar{0, 0, "0/40", 0}, Bar{2, 10, "", 496}}) {
    Set(kMight, 1, bar.level, bar.count);
    const Ref<Node> label = Part(panel, "Fields/Practices/Count");
    EXPECT_EQ(label->IsActiveSelf(), !bar.label.empty()) << bar.count;
    if (!bar.label.empty()) EXPECT_EQ(Text(panel, "Fields/Practices/Count"), bar.label);
    const Ref<Node> fill = Part(panel, "Fields/Practices/Fill");
    EXPECT_EQ(fill->IsActiveSelf(), bar.width > 0) << bar.count;
    if (bar.width > 0) EXPECT_FLOAT_EQ(fill->GetComponent<Sprite>()->Dimensions().x, bar.width) << bar.count;
  }
  // The record of the loop's last case, level 2, is still in place, and the checks from here on
  // depend on it.
  EXPECT_EQ(Text(panel, "Fields/Gain"), "Fully trained.");
  player.Shot("lifeskill-practice-top");
  // At the top, with the college below its own top, the upgrade names the college level it needs.
  player.Tap("Upgrade");
  EXPECT_THAT(player.Alert(), HasSubstr("The college allows level 2; the next level needs a college of level 2."));
  EXPECT_EQ(server.Unexpected<Deputy_FightUpgradeReq>(), 0);
}

TEST_F(PracticePanels, TheHighPageColoursAShortTonicAndShowsItsGainInPercent) {
  const auto window = OpenPage(2);
  ASSERT_TRUE(window);
  // The tabs count from 0 and the pages from 1, so page 2 is the tab with index 1.
  EXPECT_EQ(window->group->SelectedIndex(), 1);
  const auto panel = window->highInfo;
  // The high page is limited by the player's level as well. At level 30 that limit stays out of
  // the way, so that the tonic alone decides what follows.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  Hold(20000, 2);
  Set(kKeenEdge, 2, 1, 0);
  // The cost is 3 tonics. Just the number held is coloured, not the cost after the slash: 2 and 0
  // fall short and are red, 7 covers it and is white.
  EXPECT_EQ(Text(panel, "Tonic/TonicCount"), UIUtility::HandlerFontColor(UIUtility::kFontRed, "2") + "/3");
  EXPECT_EQ(Text(panel, "Fields/Gain"), "Critical chance: 5% now, 12% at the next level");
  // With none in the bag the slot still shows the tonic, none of it.
  Hold(20000, 0);
  Set(kKeenEdge, 2, 1, 0);
  ASSERT_TRUE(panel->m_drugItem->mItem);
  EXPECT_EQ(panel->m_drugItem->mItem->id(), static_cast<int>(kTonic));
  EXPECT_EQ(panel->m_drugItem->iconObj->SpriteName(), "potion_tonic");
  EXPECT_EQ(Text(panel, "Tonic/TonicCount"), UIUtility::HandlerFontColor(UIUtility::kFontRed, "0") + "/3");
  Hold(20000, 7);
  Set(kKeenEdge, 2, 1, 0);
  EXPECT_EQ(Text(panel, "Tonic/TonicCount"), UIUtility::HandlerFontColor(UIUtility::kFontWhite, "7") + "/3");
  // Training with the tonic goes when the first stack covers the cost.
  player.Tap("With tonic");
  const Deputy_FightUpgradeReq train = server.Expect<Deputy_FightUpgradeReq>();
  // Operate 2 marks training with the tonic; the shortcut tested below sends 0. The main type is
  // the page here, again unlike the shortcut.
  EXPECT_EQ(train.operate(), 2);
  EXPECT_EQ(train.main_type(), 2);
  EXPECT_EQ(train.type(), kKeenEdge);
  // One tonic against a cost of 3 must be refused on the player's side, with an alert and without
  // a request.
  Hold(20000, 1);
  Set(kKeenEdge, 2, 1, 0);
  player.Tap("With tonic");
  EXPECT_THAT(player.Alert(), HasSubstr("You have too little practice tonic."));
  EXPECT_EQ(server.Unexpected<Deputy_FightUpgradeReq>(), 0);
}

// One holding and the outcome of the shortcut. The text is compared when nothing is sent, and is
// left empty for the cases that send.
struct Shortcut {
  uint32_t gold;
  int tonic;
  bool sent;
  std::string asked;  // the question or the refusal, when nothing is sent
};

TEST_F(PracticePanels, TheShortcutGoesAtOnceAsksFirstOrRefuses) {
  // Ten practices at a tonic or a hundred gold each.
  const auto row = ConfigMgr::GetGuildCollegeCfg(450100302);
  // This is the row of the second level, the one a practice at level 1 trains towards. It must be
  // changed before the shortcut works out its cost from it.
  row->practiceTimes = 10;
  row->CostMedicamentNum = 1;
  row->CostMoney = 100;
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  const auto window = OpenPage(2);
  ASSERT_TRUE(window);
  // With 4 of 10 practices done, 6 are left. 5 tonics and 300 gold cover them, and so do 3 tonics
  // and 300 gold, exactly: 3 + 3. With 2 tonics and 250 gold it is 2 + 2 = 4, the odd 50 buying
  // nothing, so it asks. 100 gold alone pays for 1, and nothing at all pays for none, which is
  // refused.
  for (const Shortcut& shortcut :
       {Shortcut{300, 5, true, ""}, Shortcut{300, 3, true, ""}, Shortcut{250, 2, false, "pay for 4 practices"},
        Shortcut{100, 0, false, "pay for 1 practices"}, Shortcut{0, 0, false, "pay for no practice"}}) {
    Hold(shortcut.gold, shortcut.tonic);
    // The record is set anew in each round, because a shortcut that was sent in the round before
    // may have changed the practice's level or count.
    Set(kKeenEdge, 2, 1, 4);
    // Earlier requests are dropped, so that the checks below see just what this tap sent.
    server.ForgetRequests();
    player.Tap("Shortcut");
    if (shortcut.sent) {
      const Deputy_FightUpgradeReq sent = server.Expect<Deputy_FightUpgradeReq>();
      EXPECT_EQ(sent.operate(), 0);
      // The shortcut sends main type 3 although the window is on page 2.
      EXPECT_EQ(sent.main_type(), 3);
      // The server's answer is let through before the next round, so that it can't arrive later
      // and overwrite the record that round sets.
      server.Settle();
      player.Settle();
      continue;
    }
    EXPECT_THAT(player.Alert(), HasSubstr(shortcut.asked)) << shortcut.gold;
    EXPECT_EQ(server.Unexpected<Deputy_FightUpgradeReq>(), 0) << shortcut.gold;
    // With gold in hand the alert is a question and has to be cancelled before the next tap. With
    // none it is a refusal, which offers no choice to cancel.
    if (shortcut.gold > 0) player.Tap("Cancel");
  }
  // Asked, the shortcut goes on OK and not on Cancel.
  EXPECT_EQ(server.Unexpected<Deputy_FightUpgradeReq>(), 0) << "cancelled";
  // The same holding as the third case, enough for 4 of the 6 practices, so the question comes up
  // again and OK can be tried.
  Hold(250, 2);
  Set(kKeenEdge, 2, 1, 4);
  player.Tap("Shortcut").Tap("OK");
  const Deputy_FightUpgradeReq sent = server.Expect<Deputy_FightUpgradeReq>();
  EXPECT_EQ(sent.operate(), 0);
}

TEST_F(PracticePanels, TheHighPageRefusesWithoutARecordAndBelowThePlayersLevel) {
  const auto window = OpenPage(2);
  ASSERT_TRUE(window);
  // At player level 10 a practice may stand at level 1, and the next level asks for player level
  // 11, so the record set at level 1 is already at its limit.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 10);
  Set(kKeenEdge, 2, 1, 0);
  player.Tap("Train");
  EXPECT_THAT(player.Alert(), HasSubstr("Your level allows level 1; the next level needs a player of level 11."));
  EXPECT_EQ(server.Unexpected<Deputy_FightUpgradeReq>(), 0);
  // With every record gone, Train finds none for the chosen kind. It must log that and send
  // nothing, rather than train from an empty record.
  skills.GuildRefineInfos().Clear();
  player.Tap("Train");
  EXPECT_TRUE(Logged("No making row of kind 15"));
  EXPECT_EQ(server.Unexpected<Deputy_FightUpgradeReq>(), 0);
}

TEST_F(PracticePanels, AtTheCollegesTopAFullyTrainedPracticeSaysSo) {
  GmVerbs::Run(server, *server.Peer(), "guildlead", {"Riverwatch"});
  server.Settle();
  player.Settle();
  // The hall's reply is built here and handed to GuildData directly, which puts the college at its
  // own top without building it up. It is done before the window opens, so the panel is drawn with
  // that level.
  Union_HallRsp hall;
  hall.mutable_mgr().set_college_lev(skills.GetMagicMaxLev());
  GuildData::Inst().UnionHallRsp(hall);
  const auto window = OpenPage(1);
  ASSERT_TRUE(window);
  EXPECT_EQ(skills.GetFightMaxLevel(kMight), 3);
  // Level 3 is the highest allowed, and the college can't rise further, so the alert says that
  // training is complete instead of naming a college level to reach.
  Set(kMight, 1, 3, 0);
  player.Tap("Upgrade");
  EXPECT_THAT(player.Alert(), HasSubstr("Fully trained."));
  EXPECT_EQ(server.Unexpected<Deputy_FightUpgradeReq>(), 0);
}

// A page, a college level and the whole alert expected when the practice stands at its top level.
struct CollegeCase {
  int page;
  int college;  // the guild college's level; its top is 3
  const char* alert;
};

// At the top level the college's own top says that all is trained; a college below it names the college needed.
TEST_F(PracticePanels, AtTheTopLevelEachPageSaysWhatIsLeft) {
  GmVerbs::Run(server, *server.Peer(), "guildlead", {"Riverwatch"});
  server.Settle();
  player.Settle();
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  // The cases write the college's top as a plain 3. If the tables change, this stops the test here
  // instead of letting the alerts mislead.
  ASSERT_EQ(skills.GetMagicMaxLev(), 3);
  for (const CollegeCase& college : {
           CollegeCase{1, 3, "Fully trained."},
           CollegeCase{2, 3, "Fully trained."},
           CollegeCase{1, 2, "The college allows level 3; the next level needs a college of level 2."},
           CollegeCase{2, 2, "The college allows level 3; the next level needs a college of level 2."},
       }) {
    Union_HallRsp hall;
    hall.mutable_mgr().set_college_lev(college.college);
    GuildData::Inst().UnionHallRsp(hall);
    const auto window = OpenPage(college.page);
    ASSERT_TRUE(window);
    const int type = college.page == 1 ? kMight : kKeenEdge;
    if (college.page == 1) {
      // One below the top, the costs shown are the top level's.
      Set(type, 1, 2, 0);
      EXPECT_THAT(player.Texts(WinID::MakeSkill), testing::Contains("15")) << college.college;
    }
    Set(type, college.page, 3, 0);
    // The two panels have different types, so one side is turned into a Ref<Component> to give the
    // choice a common type.
    const Ref<Component> panel = college.page == 1 ? Ref<Component>(window->commonInfo) : window->highInfo;
    EXPECT_EQ(Text(panel, "Fields/Gain"), "Fully trained.") << college.page;
    EXPECT_EQ(Text(panel, "Fields/Levels/MaxLevel"), "Lv 3") << college.page;
    player.Tap(college.page == 1 ? "Upgrade" : "Train");
    // The whole alert is compared, not a part of it, so extra wording would fail too.
    EXPECT_EQ(player.Alert(), college.alert) << college.page << " " << college.college;
    EXPECT_EQ(server.Unexpected<Deputy_FightUpgradeReq>(), 0);
    // Closed in each round, so that the next case opens the window anew with its own page and
    // college level.
    player.Close(WinID::MakeSkill);
  }
}

TEST_F(PracticePanels, TheWindowsOwnButtonsAskForTheChosenType) {
  const auto window = OpenPage(1);
  ASSERT_TRUE(window);
  // The handlers are called directly instead of tapping. Nothing was chosen by hand, so the type
  // in all three requests is that of the page's first practice.
  window->OnClickProficientBtn();
  const auto refine = server.Expect<Deputy_RefineMakeSkillReq>();
  EXPECT_EQ(refine.make_type(), kMight);
  EXPECT_EQ(refine.refine_type(), 1);
  window->StartRefinementClick();
  EXPECT_EQ(server.Expect<UnionStartResearchReq>().type(), kMight);
  window->PauseRefinementClick();
  EXPECT_EQ(server.Expect<UnionPauseResearchReq>().type(), kMight);
}

TEST_F(PracticePanels, TheExplanationOpensAndClosesAndTheContributionFollowsTheGuild) {
  const auto window = OpenPage(1);
  ASSERT_TRUE(window);
  const auto panel = window->commonInfo;
  Set(kMight, 1, 0, 0);
  const Ref<Node> tip = Part(panel, "Fields/ExplainTip");
  // Explain works as a switch: the first tap opens the tip and the second closes it. CloseExplain
  // is then tried on a tip that is open.
  player.Tap("Explain");
  EXPECT_TRUE(tip->IsActiveSelf());
  player.Tap("Explain");
  EXPECT_FALSE(tip->IsActiveSelf());
  player.Tap("Explain").Tap("CloseExplain");
  EXPECT_FALSE(tip->IsActiveSelf());

  // The guild's rights synced, the usable contribution shows anew beside the next level's cost of 5.
  GameData::playerProperty()->canUseContri = 73;
  GuildData::Inst().Dispatch(GuildData::GuildUIEventType::OpenMemberList, {});
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::MakeSkill), testing::Not(testing::Contains("73")));
  GuildData::Inst().Dispatch(GuildData::GuildUIEventType::ReFreshMyJurisdiction, {});
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::MakeSkill), testing::Contains("73"));
  EXPECT_THAT(player.Texts(WinID::MakeSkill), testing::Contains("5"));
}

// A page with no practice to choose shows neither panel; the other page's tab shows its own.
TEST_F(PracticePanels, APageWithoutPracticesShowsNoPanel) {
  // Moving these rows to page 5 leaves page 2 without a practice. It comes before OpenPage, so
  // that the list is already empty when the window first shows.
  for (const int id : {450100301, 450100302, 450100303, 450100401, 450100402, 450100403}) {
    ConfigMgr::GetGuildCollegeCfg(id)->practicePage = 5;
  }
  const auto window = OpenPage(2);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->container->m_ItemDatas.IsEmpty());
  // Type 0 stands for no choice, as there is no first button to select.
  EXPECT_EQ(window->CurrentType(), 0);
  EXPECT_FALSE(window->commonInfo->GetNode()->IsActiveSelf());
  EXPECT_FALSE(window->highInfo->GetNode()->IsActiveSelf());
  // The rows of page 1 were left alone, so its tab must recover from the empty page: a type is
  // chosen again and its panel shows.
  player.Tap("Common");
  EXPECT_EQ(window->CurrentType(), kMight);
  EXPECT_TRUE(window->commonInfo->GetNode()->IsActiveSelf());
}

// Where the college allows no level at all, the panel shows the first level's row and names the college it needs.
TEST_F(PracticePanels, APracticeTheCollegeDoesNotYetAllowShowsItsFirstLevel) {
  // The college is below level 1 here, so raising the limit of the first two rows to 1 leaves no
  // level allowed. The same limit is what the alert then names as the college level needed.
  for (const int id : {450100101, 450100102}) ConfigMgr::GetGuildCollegeCfg(id)->magicHouseLevelLimit = 1;
  const auto window = OpenPage(1);
  ASSERT_TRUE(window);
  const auto panel = window->commonInfo;
  Set(kMight, 1, 0, 0);
  EXPECT_EQ(skills.GetFightMaxLevel(kMight), 0);
  EXPECT_EQ(Text(panel, "Fields/Name"), "Might");
  EXPECT_EQ(Text(panel, "Fields/Levels/MaxLevel"), "Lv 0");
  player.Tap("Upgrade");
  EXPECT_EQ(player.Alert(), "The college allows level 0; the next level needs a college of level 1.");
  EXPECT_EQ(server.Unexpected<Deputy_FightUpgradeReq>(), 0);
}

TEST_F(PracticePanels, ALevelThatAsksForNoPracticeShowsAFullBar) {
  // The first level now asks for 0 practices, so the share done would be 3 divided by 0. The bar
  // must come out full at 496, while the label still shows the plain numbers.
  ConfigMgr::GetGuildCollegeCfg(450100101)->practiceTimes = 0;
  const auto window = OpenPage(1);
  ASSERT_TRUE(window);
  const auto panel = window->commonInfo;
  Set(kMight, 1, 0, 3);
  EXPECT_EQ(Text(panel, "Fields/Practices/Count"), "3/0");
  const Ref<Node> fill = Part(panel, "Fields/Practices/Fill");
  EXPECT_TRUE(fill->IsActiveSelf());
  EXPECT_FLOAT_EQ(fill->GetComponent<Sprite>()->Dimensions().x, 496);
}

TEST_F(PracticePanels, TheGuildsResearchStartsAndPausesOnTheServer) {
  GmVerbs::Run(server, *server.Peer(), "guildlead", {"Riverwatch"});
  server.Settle();
  player.Settle();
  // Unlike the tests that feed replies in by hand, this one goes through the server and back. The
  // refinement records have to be fetched first, since the state is read from them; the check that
  // type 1 is there guards the pointers read below.
  skills.RequestLifeSkillRefinement();
  server.Settle();
  player.Settle();
  ASSERT_TRUE(skills.RefineLevel().Contains(1));
  EXPECT_FALSE(skills.RefineLevel()[1]->state);
  skills.RequestStartResearch(1);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(skills.RefineLevel()[1]->state);
  skills.RequestPauseResearch(1);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(skills.RefineLevel()[1]->state);
}

TEST_F(PracticePanels, TheWindowOfItsOwnClosesAndAnEmptyPageShowsNoPanel) {
  const auto window = OpenPage(1);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->closeBtn->GetNode()->IsActiveSelf());
  // The usable contribution shows beside the gold.
  GameData::playerProperty()->canUseContri = 25;
  // The contribution was changed without an event, so a new record is what makes the panel draw
  // it.
  Set(kMight, 1, 0, 0);
  EXPECT_THAT(player.Texts(WinID::MakeSkill), testing::Contains("25"));
  player.Shot("lifeskill-practice-window");
  // Hidden and shown again without an opening, it keeps the page and chooses the first button.
  player.Tap(window->container->getBaseItem(1)->GetNode());
  EXPECT_EQ(window->CurrentType(), 2);
  // Switching the node off and on brings the window back without an opening parameter, so the page
  // has to come from the window itself.
  window->GetNode()->SetActive(false);
  window->GetNode()->SetActive(true);
  player.Settle();
  EXPECT_EQ(window->Page(), 1);
  EXPECT_EQ(window->CurrentType(), kMight);
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::MakeSkill));
}

// A practice that the server sent no record of is named once in the log; its button keeps its name, and every other
// button still shows its own level.
TEST_F(PracticePanels, APracticeWithoutARecordLeavesTheOtherButtonsTheirLevels) {
  const auto window = OpenPage(1);
  ASSERT_TRUE(window);
  const int count = window->container->m_ItemDatas.Count();
  ASSERT_GE(count, 2);
  // The kinds are read from the list's own data, so the test holds whatever practices the page
  // lists and in whatever order.
  const auto kindAt = [&](int index) {
    return As<ManufacturingButtonItem>(window->container->m_ItemDatas[index])->childType;
  };
  // Each practice gets a level of its own, its index plus one, so a button that showed another's
  // level would be noticed.
  for (int index = 0; index < count; ++index) Set(kindAt(index), 1, index + 1, 0);
  // The last practice's record goes; the next reply redraws the buttons once.
  const int missing = kindAt(count - 1);
  // The record is taken out quietly; the buttons are redrawn by the reply set next, which also
  // moves the first practice from level 1 to 3.
  skills.GuildRefineInfos().Remove(missing);
  Set(kindAt(0), 1, 3, 0);
  EXPECT_TRUE(Logged("No making row of kind " + std::to_string(missing) + " and class 1"));
  for (int index = 0; index < count; ++index) {
    const auto cell = window->container->CellAt<ManufacturingButtonItemUI>(index);
    ASSERT_TRUE(cell) << index;
    EXPECT_FALSE(cell->unselItemName->GetText().empty()) << index;
    // The last button has no record, so just its name is checked. The first must show the new
    // level 3, and those between keep index + 1.
    if (index < count - 1) EXPECT_EQ(cell->currentLevel->GetText(), "Lv " + std::to_string(index == 0 ? 3 : index + 1));
  }
}

// The three pieces that a template may hold on their own: a list of the practice or the make skills, a list that
// tracks the chosen making, and what the player holds.
constexpr char kPieces[] = R"(
<node>
  <node name="Control" with="ManufacturingButtonControl">
    <list id="container" size="260 300"><cell size="250 70" with="ManufacturingButtonItemUI">
      <sprite id="sel" sprite="selection" active="false"/>
      <icon id="unselItemIcon" size="52"/><icon id="selItemIcon" size="52"/>
      <label id="unselItemName" text="" size="130 26"/><label id="selItemName" text="" size="130 26"/>
    </cell></list>
  </node>
  <node name="Combined" with="CombineManufacturingUI" active="false">
    <list id="container" size="260 400"><cell size="250 70" with="ManufacturingButtonItemUI">
      <sprite id="sel" sprite="selection" active="false"/>
      <icon id="unselItemIcon" size="52"/><icon id="selItemIcon" size="52"/>
      <label id="unselItemName" text="" size="130 26"/><label id="selItemName" text="" size="130 26"/>
    </cell></list>
    <node id="makeSkill" with="ManufacturingMakeSkill"/>
  </node>
  <node name="Held" with="ManufacturingRightBaseInfo" active="false">
    <currency id="goldown" zero="true"/>
    <currency id="otherown" zero="true"/>
  </node>
</node>)";

// Reads the data behind the list and not the drawn cells, so the names don't depend on which cells
// are in view.
List<std::string> Names(const Ref<ItemContainer>& list) {
  List<std::string> names;
  for (const Any& data : list->m_ItemDatas) names.Add(As<ManufacturingButtonItem>(data)->name);
  return names;
}

// Collects the texts a player could see: a label counts if it and its parents are active and it
// isn't empty. The order is that of the node tree, which the cost checks rely on for gold, silver
// and copper.
std::vector<std::string> Shown(const Ref<Node>& node) {
  std::vector<std::string> texts;
  for (const auto& label : node->GetComponentsInChildren<sp2dUILabel>()) {
    if (label->GetNode()->IsActiveInHierarchy() && !label->GetText().empty()) texts.push_back(label->GetText());
  }
  return texts;
}

TEST_F(PracticePanels, ThePiecesOfTheirOwnListTheSkillsAndShowWhatThePlayerHolds) {
  const Ref<Node> root = InstantiateElements(kPieces);
  const auto control = root->FindChild("Control")->GetComponent<ManufacturingButtonControl>();
  // The argument picks the list: 2 gives the four practices of both pages, and 1 gives the five
  // make skills checked further down.
  control->BindData(2);
  player.Settle();
  EXPECT_EQ(Names(control->container), (List<std::string>{"Might", "Guard", "Keen edge", "Sharp mind"}));
  EXPECT_TRUE(control->container->CellAt<ManufacturingButtonItemUI>(0)->sel->GetNode()->IsActiveSelf())
      << "the first is chosen";
  const auto first = control->container->CellAt<ManufacturingButtonItemUI>(0);
  EXPECT_EQ(first->selItemIcon->SpriteName(), "practice_might");
  EXPECT_EQ(first->unselItemIcon->SpriteName(), "practice_might_1") << "the plain icon when not chosen";
  EXPECT_EQ(first->selItemName->GetText(), "Might");
  EXPECT_EQ(first->unselItemName->GetText(), "Might");
  // This list names no page, so no cell finds a record to show.
  EXPECT_TRUE(Logged("No making row of kind 1 and class 0"));
  // The errors expected from the first list are taken out of the log before the control is bound
  // again.
  TakeErrors();
  control->BindData(1);
  player.Settle();
  EXPECT_EQ(Names(control->container).First(), "Smithing lore");
  EXPECT_EQ(Names(control->container).Count(), 5);

  // The combined list lists the makings, and its type follows the one chosen, also across an upgrade.
  const Ref<Node> combinedNode = root->FindChild("Combined");
  // The node starts inactive in the template, so this is its first showing, and it must fill its
  // list and choose the first making without a call from outside.
  combinedNode->SetActive(true);
  player.Settle();
  const auto combined = combinedNode->GetComponent<CombineManufacturingUI>();
  EXPECT_EQ(combined->CurrentType(), 1);
  EXPECT_EQ(Names(combined->container), (List<std::string>{"Smithing", "Tailoring", "Smelting", "Cooking", "Alchemy"}));
  // Index 2 is the third making, Smelting, whose type is 3. The upgrade event that follows must
  // not throw the choice back to the first.
  player.Tap(combined->container->getBaseItem(2)->GetNode());
  EXPECT_EQ(combined->CurrentType(), 3);
  GameEvent::Inst().DispatchEvent(enumGameEvent::MakeSkillUpgrade);
  EXPECT_EQ(combined->CurrentType(), 3);
  combinedNode->SetActive(false);
  combinedNode->SetActive(true);
  player.Settle();
  EXPECT_EQ(combined->CurrentType(), 1) << "shown again, it starts from the first";

  // What the player holds, and the contribution again after the guild's rights are synced.
  const Ref<Node> heldNode = root->FindChild("Held");
  heldNode->SetActive(true);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 3);
  server.Settle();
  player.Settle();
  GameData::playerProperty()->canUseContri = 41;
  // Gold and contribution are both in place before binding, so this first drawing has to show 3
  // and 41.
  heldNode->GetComponent<ManufacturingRightBaseInfo>()->BindData(0, 0);
  player.Settle();
  EXPECT_THAT(Shown(heldNode), testing::IsSupersetOf({"3", "41"}));
  // Changed without an event again: 41 has to stay through an unrelated guild event and give way
  // to 57 after the sync, with the gold still at 3.
  GameData::playerProperty()->canUseContri = 57;
  GuildData::Inst().Dispatch(GuildData::GuildUIEventType::OpenMemberList, {});
  player.Settle();
  EXPECT_THAT(Shown(heldNode), testing::Contains("41")) << "another guild event changes nothing";
  GuildData::Inst().Dispatch(GuildData::GuildUIEventType::ReFreshMyJurisdiction, {});
  player.Settle();
  EXPECT_THAT(Shown(heldNode), testing::IsSupersetOf({"3", "57"}));
  EXPECT_THAT(Shown(heldNode), testing::Not(testing::Contains("41")));
}

// The next level's costs, and beside them what the player holds, each clear of the next however large the sums.
TEST_F(PracticePanels, TheNextLevelsCostsStandClearOfWhatThePlayerHolds) {
  const auto window = OpenPage(1);
  ASSERT_TRUE(window);
  const auto panel = window->commonInfo;
  // Large sums make the widest texts, which is what the layout checks at the end need. 999999
  // splits by hundreds into 99 gold, 99 silver and 99 copper, and the contribution gets a
  // thousands comma.
  GameData::playerProperty()->canUseContri = 12345;
  Hold(999999, 0);
  struct Costs {
    int level;
    std::vector<std::string> gold;  // gold, silver and copper
    std::string contribution;
  };
  // The costs are those of the level after the record's: at level 0 the first level costs 1 silver
  // and 5 contribution, at level 1 the second costs 2 silver and 10.
  for (const Costs& costs : {Costs{0, {"0", "1", "0"}, "5"}, Costs{1, {"0", "2", "0"}, "10"}}) {
    Set(kMight, 1, costs.level, 0);
    EXPECT_EQ(Shown(Part(panel, "Fields/Costs/Gold")), costs.gold) << costs.level;
    EXPECT_EQ(Shown(Part(panel, "Fields/Costs/Contribution")), std::vector<std::string>{costs.contribution})
        << costs.level;
  }
  EXPECT_EQ(Shown(Part(panel, "Fields/Costs/OwnGold")), (std::vector<std::string>{"99", "99", "99"}));
  EXPECT_EQ(Shown(Part(panel, "Fields/Costs/OwnContribution")), std::vector<std::string>{"12,345"});
  const Ref<Node> row = Part(panel, "Fields/Costs");
  // True when the right edge of one part is at or before the left edge of the other. Both are
  // measured in the row's own space with everything below them: a centre of 50 and a width of 20
  // end at 60, so the next part must start at 60 or later.
  const auto leftOf = [&](std::string_view left, std::string_view right) {
    const Bounds a = SubtreeBounds(*row->FindChild(left), *row);
    const Bounds b = SubtreeBounds(*row->FindChild(right), *row);
    return a.center.x + a.size.x / 2 <= b.center.x - b.size.x / 2;
  };
  EXPECT_TRUE(leftOf("Gold", "Contribution"));
  EXPECT_TRUE(leftOf("Contribution", "OwnGold"));
  EXPECT_TRUE(leftOf("OwnGold", "OwnContribution")) << "the gold held runs into the contribution";
}

// Past the table's last level, with no level that the college allows, there is no row to show: the panel keeps
// what it showed, on both pages.
TEST_F(PracticePanels, ALevelWithoutARowAndNoneAllowedLeavesThePanelAsItWas) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  for (const auto& [page, type, first] : {std::tuple{1, kMight, 450100101}, std::tuple{2, kKeenEdge, 450100301}}) {
    SCOPED_TRACE(page);
    const auto window = OpenPage(page);
    ASSERT_TRUE(window);
    const Ref<Component> panel = page == 1 ? Ref<Component>(window->commonInfo) : Ref<Component>(window->highInfo);
    // Level 0 is drawn first, while the rows still allow it, so that the panel holds a gain text
    // to keep.
    Set(type, page, 0, 0);
    const std::string gain = Text(panel, "Fields/Gain");
    // The practice's three rows follow each other by id. Raising the limit on all of them, after
    // the first drawing, leaves the college allowing no level.
    for (int id = first; id < first + 3; ++id) ConfigMgr::GetGuildCollegeCfg(id)->magicHouseLevelLimit = 1;
    // At level 3 there is no fourth row for a next level, and with 0 allowed there is no row for
    // the highest level either.
    Set(type, page, 3, 0);
    EXPECT_EQ(skills.GetFightMaxLevel(type), 0);
    EXPECT_EQ(Text(panel, "Fields/Gain"), gain);
    // The level label still follows the record, although the gain text stays as it was.
    EXPECT_EQ(Text(panel, "Fields/Levels/Level"), "Lv 3");
    player.Close(WinID::MakeSkill);
  }
}

}  // namespace
}  // namespace kelm
