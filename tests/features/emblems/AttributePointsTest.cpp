/*
 * Plays the attribute points window from both ends, with a sandbox server in the same process. A
 * test usually sets attributes on the server, opens the character sheet and its points panel
 * through the fixture, moves sliders or presses plus and minus, then checks what the rows plan and
 * which command reached the server. Planned points live in the window until a confirm sends them,
 * so free, planned and spent points are checked apart. Two tests use static calculations on the
 * client's attributes alone, and one sends its request without the window. Frames must run, or the
 * server settle, between an action and the checks that depend on it.
 */
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Attribute.h"
#include "config/tables/Role.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Screen.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "features/bag/BagMgr.h"
#include "features/bag/sheet/BagUI.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/emblems/points/AttributePointsUI.h"
#include "features/emblems/points/ManuallyAttributeItemUI.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Character.h"
#include "protocol/Common.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using enum PlayerAttr;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Rows = List<std::string>;

constexpr uint32_t kResetScroll = 180104035;

// Protocol entries carry an attribute as a plain number, so the enum is cast before it is compared
// with what Entries returns.
constexpr uint32_t N(PlayerAttr attribute) { return static_cast<uint32_t>(attribute); }
constexpr auto kSpend = ClientToServerCmd::CLIENT_TO_LOGIC_PLAYER_ATRR_POINT;
constexpr auto kReset = ClientToServerCmd::CLIENT_TO_LOGIC_PLAYER_ATRR_CLEAR_POINT;

class AttributePoints : public InWorld {
 protected:
  // Changes the value on the server and lets the update travel to the client. Tests that call
  // SetAttr on GameData instead change the client's copy alone, with no message and no event.
  void Set(PlayerAttr attribute, uint32_t value) {
    SandboxWorld::Of(server).SetPlayerAttribute(attribute, value);
    server.Settle();
  }

  // Reaches the points as a player does: the sheet first, then its Add button. The panel may not
  // be there or active at once, so the wait asks again until it is.
  Ref<AttributePointsUI> Open() {
    const auto param = New<WinBagParam>();
    param->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
    player.Open(WinID::Bag, param);
    RunFrames(2);
    player.Tap("Add");
    // Looks the panel up afresh at each call, because a reference taken before the panel exists
    // would stay null for the whole wait.
    const auto found = [] {
      return UIMgr::Inst().GetWin<BagUI>(WinID::Bag)->GetNode()->GetComponentInChildren<AttributePointsUI>();
    };
    // An ASSERT would not compile in a function that returns a value. After a failed wait the
    // result may therefore be null, which is why callers check the window before using it.
    EXPECT_TRUE(RunUntil([&] { return found() && found()->GetNode()->IsActiveInHierarchy(); }));
    RunFrames(1);
    return UIMgr::Inst().GetWin<BagUI>(WinID::Bag)->GetNode()->GetComponentInChildren<AttributePointsUI>();
  }

  // Returns null when no row has the type, and callers use the result unchecked, so ask only for a
  // type the window has a row for.
  Ref<ManuallyAttributeItemUI> Row(const Ref<AttributePointsUI>& window, AttriType type) {
    for (const auto& row : window->GetNode()->GetComponentsInChildren<ManuallyAttributeItemUI>()) {
      if (row->type() == type) return row;
    }
    return nullptr;
  }
  // The value is a share of MaxPoints from 0 to 1, counted from zero and so including what the row
  // has already spent: with 63 points in all, 36/63 means a total of 36.
  void Slide(const Ref<AttributePointsUI>& window, AttriType type, float value) {
    Row(window, type)->m_ScrollBar->SetValue(value);
    RunFrames(1);
  }

  // The free points as the window shows them.
  std::string FreeShown() { return player.Find("FreePoints")->GetComponent<sp2dUILabel>()->GetText(); }

  // Turns protocol entries into pairs that the matchers can compare and print. The order is kept,
  // so ElementsAre also checks the order in which the attributes were sent.
  static List<std::pair<uint32_t, uint32_t>> Entries(const List<Attr>& attrs) {
    List<std::pair<uint32_t, uint32_t>> entries;
    for (const Attr& attr : attrs) entries.Add({attr.AttrNum(), attr.Attrvalue()});
    return entries;
  }
};

// The rules: what a character has earned, and what the list shows of a plan.
TEST_F(AttributePoints, EarnedPointsFollowTheLevelAndTheProfessionsTable) {
  struct Case {
    uint32_t level;
    uint32_t earned;
  };
  // The sandbox's tables give 5 a level below 10 and 6 from there, to level 30.
  for (const Case& c : {Case{0, 0}, Case{1, 5}, Case{9, 45}, Case{12, 63}, Case{30, 171}, Case{500, 171}}) {
    // Nine levels at 5 give 45. Level 12 adds three at 6, which makes 63, and level 30 adds
    // twenty-one at 6, which makes 171. Level 500 lies past the table's end and earns no more than
    // level 30.
    GameData::playerProperty()->SetAttr(P_LEVEL, c.level);
    EXPECT_EQ(AttributePointsUI::GetAttrsPointsCount(), c.earned) << "level " << c.level;
  }
  // The arguments are the level and then the profession. Professions 0 and 6 have no table here
  // and earn 0.
  EXPECT_EQ(AttributePointsUI::ReadUpGradePoint(1, 0), 0);
  EXPECT_EQ(AttributePointsUI::ReadUpGradePoint(1, 6), 0);
  // 7 and 9 differ from each other and from the 5 that level 1 gave above, so reading the wrong
  // table would show in the result.
  ConfigMgr::Inst().RoleAssassin.Put({.lv = 1, .upgradePoint = 7});
  ConfigMgr::Inst().RoleMaster.Put({.lv = 1, .upgradePoint = 9});
  EXPECT_EQ(AttributePointsUI::ReadUpGradePoint(1, 2), 7) << "profession 2 reads the assassin's table";
  EXPECT_EQ(AttributePointsUI::ReadUpGradePoint(1, 3), 9);
}

TEST_F(AttributePoints, EachBaseAttributeHasItsKeyTableIdAndSpentPoints) {
  // Goes from id to name and back, then to the attribute of spent points. The last step relies on
  // those six enum values being consecutive in id order: id 6 must be P_ATTR_POINT_POWER + 5.
  for (int id = 1; id <= 6; ++id) {
    const std::string name = AttributePointsUI::GetAttrNameById(id);
    EXPECT_EQ(AttributePointsUI::GetAttrIndexByName(name), id) << name;
    EXPECT_EQ(AttributePointsUI::GetAttrByName(name), static_cast<int>(P_ATTR_POINT_POWER) + id - 1) << name;
  }
  EXPECT_EQ(AttributePointsUI::GetAttrNameById(6), "PRECISION");
  for (const int outside : {0, 7}) EXPECT_EQ(AttributePointsUI::GetAttrNameById(outside), "");
  // Ids start at 1, so 0 can stand for an unknown name without being taken for a real attribute.
  EXPECT_EQ(AttributePointsUI::GetAttrIndexByName("ENDURANCE"), 0) << "the fifth is STAMINA here";
}

TEST_F(AttributePoints, APlanGainsOnlyWholeUnitsAndSumsWhatFeedsOneAttribute) {
  auto& convert = ConfigMgr::Inst().AttributeConvert;
  // For the warrior, strength and precision both feed the attack; strength also the critical damage, shown in
  // hundredths.
  convert.Put({.constantID = 11,
               .professionID = 1,
               .attribute_Id = 1,
               .attribute = {{.Type = 9, .Value = 2500}, {.Type = 17, .Value = 1500000}}});
  // Values are in ten-thousandths: 20000 gives 2 attack for a point of precision, while the 2500
  // above gives a quarter for a point of strength.
  convert.Put({.constantID = 16, .professionID = 1, .attribute_Id = 6, .attribute = {{.Type = 9, .Value = 20000}}});
  const auto player = GameData::playerProperty();
  player->SetAttr(P_PROF, 1);
  player->SetAttr(P_POWER, 7);
  player->SetAttr(P_PRECISION, 0);
  // A conversion's type lies 2 below the matching PlayerAttr, so types 9 and 17 are stored under
  // 11 and 19. The 150 set for type 17 is displayed as 1.5.
  player->SetAttr(static_cast<PlayerAttr>(9 + 2), 40);
  player->SetAttr(static_cast<PlayerAttr>(17 + 2), 150);

  EXPECT_THAT(
      AttributePointsUI::GetLeftContentsData(),
      IsSupersetOf({"Strength:  |7|0|0", "Precision:  |0|0|0", "Attack:  |40|0|0", "Critical damage:  |1.5|0|1"}));
  using Points = AttributePointsUI::PointMap;
  // 7 to 8 strength crosses a whole unit of attack (1.75 to 2); 8 to 9 does not.
  EXPECT_THAT(AttributePointsUI::GetLeftContentsData(Points{{"POWER", 1}}, 1),
              ElementsAre("Strength:  |7|1|0", "Attack:  |40|1|0", "Critical damage:  |1.5|1.5|1"));
  // Starting from 8, one more strength moves the attack share from 2 to 2.25. Both round down to
  // 2, so the line stays in the list with a gain of 0.
  player->SetAttr(P_POWER, 8);
  EXPECT_THAT(AttributePointsUI::GetLeftContentsData(Points{{"POWER", 1}}, 1)[1], "Attack:  |40|0|0");
  // Strength from 8 to 12 moves its share from 2 to 3, and precision from 0 to 2 moves its own
  // from 0 to 4. The gains of 1 and 4 meet in a single attack line.
  EXPECT_THAT(AttributePointsUI::GetLeftContentsData(Points{{"POWER", 4}, {"PRECISION", 2}}, 1),
              Contains("Attack:  |40|5|0"))
      << "one of strength's and four of precision's";
  // A profession without a conversion row: the base attribute alone.
  EXPECT_THAT(AttributePointsUI::GetLeftContentsData(Points{{"POWER", 2}}, 9), ElementsAre("Strength:  |8|2|0"));
}

TEST_F(AttributePoints, TheSliderPlansFreePointsAndTheConfirmSendsThemOnce) {
  const OffScreen screen;
  // The figures agree with each other: level 12 earns 63, which is 20 free, 13 on power and 30 on
  // agility. The shares below are all taken of that 63.
  Set(P_LEVEL, 12);
  Set(P_ATTR_POINT, 20);
  Set(P_ATTR_POINT_POWER, 13);
  Set(P_ATTR_POINT_AGILITY, 30);
  // The sandbox leaves this command unanswered but still records it, so the test can count what
  // was sent and give the refusal itself further down.
  server.Mute(kSpend);
  const auto window = Open();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->MaxPoints(), 63u);
  EXPECT_EQ(window->m_RemainderPoint(), 20u);
  EXPECT_EQ(FreeShown(), "20");
  EXPECT_NEAR(Row(window, AttriType::POWER)->m_ScrollBar->Value(), 13.0f / 63, 1e-5) << "at the share spent";
  // The bar of what is spent stands only on a row that has spent something.
  const Ref<ProgressBar> spent = Row(window, AttriType::POWER)->defultBar;
  EXPECT_TRUE(spent->GetNode()->IsActiveInHierarchy());
  EXPECT_NEAR(spent->Value(), 13.0f / 63, 1e-5);
  EXPECT_FALSE(Row(window, AttriType::INTELLIGENCE)->defultBar->GetNode()->IsActiveInHierarchy());

  // Far to the right takes every free point, and the slider stands at the total.
  Slide(window, AttriType::POWER, 1);
  // A share of 1 asks for 63 on power, but only the 20 free points can be added to the 13 spent.
  // The slider is then put back to 33/63.
  EXPECT_EQ(Row(window, AttriType::POWER)->planned(), 20u);
  EXPECT_EQ(window->m_RemainderPoint(), 0u);
  EXPECT_EQ(FreeShown(), "0");
  EXPECT_NEAR(Row(window, AttriType::POWER)->m_ScrollBar->Value(), 33.0f / 63, 1e-5);
  // With nothing free another slider springs back.
  Slide(window, AttriType::INTELLIGENCE, 0.5f);
  // Intelligence has spent nothing, so its resting place is 0, where a row with spent points would
  // return to its spent share.
  EXPECT_EQ(Row(window, AttriType::INTELLIGENCE)->m_ScrollBar->Value(), 0);
  EXPECT_EQ(Row(window, AttriType::INTELLIGENCE)->planned(), 0u);
  // Left of what is spent gives every planned point back.
  Slide(window, AttriType::POWER, 0.1f);
  // A share of 0.1 is about 6 points, below the 13 already spent. Spent points cannot be taken
  // back by sliding, so the plan stops at 0 and the slider returns to 13/63.
  EXPECT_EQ(Row(window, AttriType::POWER)->planned(), 0u);
  EXPECT_EQ(window->m_RemainderPoint(), 20u);
  EXPECT_EQ(window->m_ClickCount(), 0u);
  EXPECT_NEAR(Row(window, AttriType::POWER)->m_ScrollBar->Value(), 13.0f / 63, 1e-5);
  player.Tap("ConfirmPoints");
  EXPECT_EQ(server.Unexpected(kSpend), 0) << "nothing planned, nothing sent";
  EXPECT_EQ(player.Alert(), "Nothing is planned yet: move a slider first.");
  // Waits out the 3 seconds in which a repeated confirm is ignored, so that the next one is sure
  // to be heard.
  LetTimePass(3.1f);

  // Six points on agility; the list shows what they add.
  Slide(window, AttriType::AGILITY, 36.0f / 63);
  // The slider's total of 36 less the 30 spent leaves 6 planned, and 20 free less 6 leaves 14.
  EXPECT_EQ(Row(window, AttriType::AGILITY)->planned(), 6u);
  EXPECT_EQ(window->m_RemainderPoint(), 14u);
  EXPECT_EQ(FreeShown(), "14");
  EXPECT_THAT(player.Texts(), Contains("+6"));
  Photograph("attribute-points");
  Screen::Resize(854, 480);
  RunFrames(2);
  Photograph("attribute-points-small");
  Screen::Resize(1280, 720);
  RunFrames(2);

  // The two taps come with no time between them. Expect takes the first message off the record, so
  // a second one would be counted by Unexpected.
  player.Tap("ConfirmPoints");
  player.Tap("ConfirmPoints");
  const AttrPoint sent = server.Expect<AttrPoint>(kSpend);
  EXPECT_EQ(sent.APoint(), 6u);
  EXPECT_THAT(Entries(sent.PlayerAttrs()), ElementsAre(std::pair{N(P_ATTR_POINT_AGILITY), 6u}));
  EXPECT_EQ(server.Unexpected(kSpend), 0) << "a second confirm within 3 seconds sends nothing";

  // Refused: the plan stays whole, so a row that planned nothing at the first confirm still counts at the next.
  server.Reply(ServerToClientCmd::LOGIC_TO_CLIENT_ADD_POING_RESULT,
               WithReturnCode<AttrAddPointResult>(ERetCode::RET_FAIL));
  EXPECT_THAT(player.Alert(), HasSubstr("could not be done"));
  // The refusal does not shorten the wait between confirms, so the time has to pass before the
  // corrected plan is sent.
  LetTimePass(3.1f);
  Row(window, AttriType::PRECISION)->AddBtnClick();
  RunFrames(1);
  player.Tap("ConfirmPoints");
  const AttrPoint again = server.Expect<AttrPoint>(kSpend);
  // The total is the sum of the entries, 6 kept from the refused plan and 1 new. Rows that plan
  // nothing have no entry at all.
  EXPECT_EQ(again.APoint(), 7u);
  EXPECT_THAT(Entries(again.PlayerAttrs()),
              ElementsAre(std::pair{N(P_ATTR_POINT_AGILITY), 6u}, std::pair{N(P_ATTR_POINT_PRECISION), 1u}));
}

// A row slid to exactly what it has spent and every free point plans them all, and minus then gives one back.
TEST_F(AttributePoints, AllTheFreePointsPlannedAtOnceGoBackOneByOne) {
  Set(P_LEVEL, 12);
  Set(P_ATTR_POINT, 20);
  Set(P_ATTR_POINT_POWER, 13);
  Set(P_ATTR_POINT_AGILITY, 30);
  const auto window = Open();
  ASSERT_EQ(window->MaxPoints(), 63u);
  // 33/63 is precisely the limit, 13 spent and 20 free, whereas the test above overshoots it with
  // 1. The last free point must not be lost at this edge.
  Slide(window, AttriType::POWER, 33.0f / 63);
  EXPECT_EQ(Row(window, AttriType::POWER)->planned(), 20u);
  Row(window, AttriType::POWER)->ReduceBtnClick();
  RunFrames(1);
  EXPECT_EQ(Row(window, AttriType::POWER)->planned(), 19u);
  EXPECT_EQ(window->m_RemainderPoint(), 1u);
}

TEST_F(AttributePoints, ASpendRaisesTheAttributesAndTheSlidersStartAgain) {
  const OffScreen screen;
  Set(P_ATTR_POINT, 5);
  // Read before anything is spent, because the check after the confirm compares against this value
  // and not a fixed one.
  const uint32_t strength = GameData::playerProperty()->GetAttr(P_POWER);
  const auto window = Open();
  // Two presses within one frame must both count; the plan does not wait for a frame to take them
  // in.
  Row(window, AttriType::POWER)->AddBtnClick();
  Row(window, AttriType::POWER)->AddBtnClick();
  RunFrames(1);
  EXPECT_EQ(Row(window, AttriType::POWER)->planned(), 2u);
  // Each row shows what it plans, and a row that plans nothing shows no number.
  const auto shown = [&](AttriType type) { return Row(window, type)->m_AddAttriValue->GetText(); };
  EXPECT_EQ(shown(AttriType::POWER), "+2");
  EXPECT_EQ(shown(AttriType::AGILITY), "");
  Row(window, AttriType::POWER)->ReduceBtnClick();
  RunFrames(1);
  EXPECT_EQ(Row(window, AttriType::POWER)->planned(), 1u);
  EXPECT_EQ(shown(AttriType::POWER), "+1");
  Row(window, AttriType::AGILITY)->AddBtnClick();
  Row(window, AttriType::AGILITY)->ReduceBtnClick();
  RunFrames(1);
  EXPECT_EQ(shown(AttriType::AGILITY), "") << "planned and given back";
  player.Tap("ConfirmPoints");
  server.Settle();
  RunFrames(2);
  const auto me = GameData::playerProperty();
  // Two plus and one minus leave a single point: strength rises by 1, power has 1 spent, and 4 of
  // the 5 points remain free.
  EXPECT_EQ(me->GetAttr(P_POWER), strength + 1);
  EXPECT_EQ(me->GetAttr(P_ATTR_POINT_POWER), 1u);
  EXPECT_EQ(window->m_RemainderPoint(), 4u) << "the window reads the server's points anew";
  EXPECT_THAT(player.Texts(), Contains("Strength:  " + std::to_string(strength + 1))) << "and the list its values";
  EXPECT_EQ(Row(window, AttriType::POWER)->planned(), 0u);
  EXPECT_EQ(shown(AttriType::POWER), "") << "what is spent is no longer planned";
  player.Tap("ConfirmPoints");
  EXPECT_EQ(player.Alert(), "Nothing is planned yet: move a slider first.")
      << "a second confirm says why it sends nothing";
  // Minus on a row that plans nothing, and plus with nothing free, do nothing.
  Row(window, AttriType::AGILITY)->ReduceBtnClick();
  Set(P_ATTR_POINT, 0);
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Point_Update);
  Row(window, AttriType::AGILITY)->AddBtnClick();
  RunFrames(1);
  EXPECT_EQ(Row(window, AttriType::AGILITY)->planned(), 0u);
}

TEST_F(AttributePoints, TheSheetOpensAgainWithThePointsClosed) {
  Set(P_ATTR_POINT, 3);
  const auto window = Open();
  ASSERT_TRUE(window);
  player.Close(WinID::Bag);
  // Opens the sheet directly because Open would tap Add and so bring up the very panel that must
  // stay closed.
  const auto param = New<WinBagParam>();
  param->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
  player.Open(WinID::Bag, param);
  // The reference taken before the close must still hold, as the next check asks that same panel
  // whether it is showing.
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->GetNode()->IsActiveInHierarchy()) << "the points stay closed until asked for again";
}

// A plan left unsent when the points close is forgotten: opened again, each row plans from nothing, and the slider's
// far end takes the free points and no more.
TEST_F(AttributePoints, APlanLeftUnsentIsForgottenWhenThePointsOpenAgain) {
  Set(P_ATTR_POINT, 5);
  auto window = Open();
  ASSERT_TRUE(window);
  for (int i = 0; i < 3; ++i) Row(window, AttriType::POWER)->AddBtnClick();
  RunFrames(1);
  ASSERT_EQ(Row(window, AttriType::POWER)->planned(), 3u);
  player.Close(WinID::Bag);
  window = Open();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->m_RemainderPoint(), 5u);
  EXPECT_EQ(Row(window, AttriType::POWER)->planned(), 0u);
  Row(window, AttriType::POWER)->AddBtnClick();
  RunFrames(1);
  Row(window, AttriType::POWER)->AddBtnClick();
  RunFrames(1);
  EXPECT_EQ(Row(window, AttriType::POWER)->planned(), 2u);
  // Two of the 5 points are already planned, so the far end may add only the 3 left. Counting the
  // free points on top of the plan, or keeping the 3 forgotten ones, would give a different total.
  Slide(window, AttriType::POWER, 1);
  EXPECT_EQ(Row(window, AttriType::POWER)->planned(), 5u) << "every free point, and no more";
  EXPECT_EQ(window->m_RemainderPoint(), 0u);
}

TEST_F(AttributePoints, TheSheetsDotMarksUnspentPoints) {
  Set(P_ATTR_POINT, 3);
  const auto param = New<WinBagParam>();
  param->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
  player.Open(WinID::Bag, param);
  // Finds the node anew each time and treats a missing one as unlit. The checks that expect it
  // lit, first and last, show that the node does exist.
  const auto dot = [&] {
    const Ref<Node> node = player.Window<BagUI>(WinID::Bag)->GetNode()->FindInTree("Dot");
    return node && node->IsActiveInHierarchy();
  };
  EXPECT_TRUE(dot());
  // The attribute update tells of the change.
  Set(P_ATTR_POINT, 0);
  EXPECT_FALSE(dot());
  // A spend's result tells of it too.
  GameData::playerProperty()->SetAttr(P_ATTR_POINT, 2);
  // The client's value was changed without an event, so the dot still shows the old state. Only
  // the dispatch that follows makes it read the 2 points.
  EXPECT_FALSE(dot());
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Point_Update);
  EXPECT_TRUE(dot());
}

TEST_F(AttributePoints, TheAdviceNamesWhatEachBaseAttributeRaises) {
  const auto window = Open();
  player.Tap("Advice");
  // The sandbox's warrior: strength gives attack and critical damage, vigour health and defence.
  EXPECT_THAT(player.Texts(), IsSupersetOf({"Raises Attack/Critical damage", "Raises Health/Defence"}));
  // Each line stands beside the name of the attribute that gives it.
  const Ref<Node> advice = window->GetNode()->FindInTree("Recommendation");
  // Gives the height of the first label whose text matches in full, so a name and its advice can
  // be compared as standing on one line.
  const auto rowOf = [&](std::string_view text) {
    for (const Ref<sp2dUILabel>& label : advice->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->GetText() == text) return label->WorldBounds().center.y;
    }
    ADD_FAILURE() << '"' << text << "\" is not in the advice";
    // ADD_FAILURE records the failure and carries on, so the lambda still needs a value to return.
    return 0.0f;
  };
  EXPECT_NEAR(rowOf("Strength"), rowOf("Raises Attack/Critical damage"), 2);
  EXPECT_NEAR(rowOf("Vigour"), rowOf("Raises Health/Defence"), 2);
  player.Tap("Done");
  // Asks for the panel's own switch, which stays on if merely a parent is hidden; Done must turn
  // off the advice itself.
  EXPECT_FALSE(window->GetNode()->FindInTree("Recommendation")->IsActiveSelf());
}

TEST_F(AttributePoints, TheServerTakesEveryFreePointButNoMore) {
  Set(P_ATTR_POINT, 3);
  // Sends the request straight to the server, past the window, which would never plan more than is
  // free. The total and the single entry agree, so the free points alone decide the answer.
  const auto spend = [&](uint32_t points) {
    AttrPoint request;
    request.set_APoint(points);
    Attr& entry = request.PlayerAttrs().Emplace();
    entry.set_AttrNum(N(P_ATTR_POINT_PRECISION));
    entry.set_Attrvalue(points);
    GameNetWork::Inst().SendDataToLogicServer(kSpend, request);
    server.Settle();
  };
  spend(4);
  EXPECT_THAT(player.Alert(), HasSubstr("could not be done"));
  // A request for 4 with 3 free is refused whole: the server does not take the 3 it could.
  EXPECT_EQ(GameData::playerProperty()->GetAttr(P_ATTR_POINT), 3u);
  spend(3);
  EXPECT_EQ(GameData::playerProperty()->GetAttr(P_ATTR_POINT), 0u);
  EXPECT_EQ(GameData::playerProperty()->GetAttr(P_ATTR_POINT_PRECISION), 3u);
}

TEST_F(AttributePoints, ThePlanStopsAtItsWeightsAndIsSentWhole) {
  Set(P_AUTO_ATTR_POWER, 8);
  Set(P_AUTO_ATTR_ENDURANCE, 1);
  const auto window = Open();
  player.Tap("Auto plan");
  EXPECT_EQ(window->m_AutoCount(), 1) << "ten to give, nine given";
  // Rows are indexed in the order the saved entries show below: power, intelligence, agility,
  // physique, endurance, precision.
  const auto rows = player.Find("AutoPlan")->GetComponentsInChildren<AttributeItemBaseUI>();
  ASSERT_EQ(rows.Count(), 6);
  // The first press uses the last of the ten weights. The second finds none left and changes
  // nothing, which is why intelligence is saved as 1 and not 2.
  rows[1]->AddBtnClick();
  rows[1]->AddBtnClick();
  EXPECT_EQ(window->m_AutoCount(), 0);
  rows[2]->ReduceBtnClick();
  EXPECT_EQ(window->m_AutoCount(), 0) << "a weight of 0 goes no lower";
  // Endurance drops from 1 to 0 and its weight can be given again. The plan is then saved with
  // that one still open, so a plan need not use all ten.
  rows[4]->ReduceBtnClick();
  EXPECT_EQ(window->m_AutoCount(), 1);
  player.Tap("Save");
  const AutoAttrPoint plan = server.Expect<AutoAttrPoint>();
  EXPECT_EQ(plan.setAuto(), 1u);
  // Unlike a spend, a plan lists all six attributes, zeros included, so endurance's old 1 is
  // overwritten with 0.
  EXPECT_THAT(Entries(plan.AutoAttrs()),
              ElementsAre(std::pair{N(P_AUTO_ATTR_POWER), 8u}, std::pair{N(P_AUTO_ATTR_INTELLIGENCE), 1u},
                          std::pair{N(P_AUTO_ATTR_AGILITY), 0u}, std::pair{N(P_AUTO_ATTR_PHYSIQUE), 0u},
                          std::pair{N(P_AUTO_ATTR_ENDURANCE), 0u}, std::pair{N(P_AUTO_ATTR_PRECISION), 0u}));
  server.Settle();
  EXPECT_EQ(GameData::playerProperty()->GetAttr(P_AUTO_ATTR_INTELLIGENCE), 1u) << "the server keeps the plan";
  // More weight than the constant leaves none to give, never less.
  Set(P_AUTO_ATTR_AGILITY, 30);
  player.Tap("Auto plan");
  // The weights now come to 8 + 1 + 30 = 39 against ten, and the count is held at 0 where a plain
  // subtraction would give -29.
  EXPECT_EQ(window->m_AutoCount(), 0);
}

TEST_F(AttributePoints, TheResetNeedsItsScrollAndGivesEveryPointBack) {
  const OffScreen screen;
  Set(P_ATTR_POINT, 5);
  const auto window = Open();
  Row(window, AttriType::PHYSIQUE)->AddBtnClick();
  Row(window, AttriType::PHYSIQUE)->AddBtnClick();
  player.Tap("ConfirmPoints");
  // The two points must be spent on the server before the reset, which lists what is spent and not
  // what is planned. That leaves 3 free and 2 on physique.
  server.Settle();
  RunFrames(2);
  player.Tap("Reset");
  EXPECT_EQ(player.Find("itemCount")->GetComponent<sp2dUILabel>()->GetText(), "[fc5858]0[-]") << "none, in red";
  EXPECT_FALSE(player.CanTap("sure_btn")) << "no scroll, no reset";
  player.Tap("icon");
  EXPECT_TRUE(player.Sees("Scroll of Unlearning")) << "its tips tell where to find one";
  Photograph("attribute-points-reset");
  TipsMgr::Inst().Close();
  player.Tap("Cancel");

  ItemProtoInfo scroll;
  scroll.set_item_id(kResetScroll);
  scroll.set_item_num(1);
  SandboxBag::Of(server).Gain(server, scroll);
  server.Settle();
  player.Tap("Reset");
  EXPECT_EQ(player.Find("itemCount")->GetComponent<sp2dUILabel>()->GetText(), "[2ab46e]1[-]");
  player.Tap("sure_btn");
  const AttrPoint sent = server.Expect<AttrPoint>(kReset);
  // The reset sends back the 2 points on physique. With the 3 still free they make the 5 expected
  // after the server's answer, and the scroll is used up.
  EXPECT_EQ(sent.APoint(), 2u);
  EXPECT_THAT(Entries(sent.PlayerAttrs()), ElementsAre(std::pair{N(P_ATTR_POINT_PHYSIQUE), 2u}));
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("spent anew"));
  EXPECT_EQ(window->m_RemainderPoint(), 5u);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kResetScroll), 0);

  // With nothing spent, a reset asks nothing of the server.
  SandboxBag::Of(server).Gain(server, scroll);
  // A new scroll is needed for the button to be tappable at all. The refusal that follows then
  // comes from having nothing spent, not from a missing scroll.
  server.Settle();
  player.Tap("Reset");
  player.Tap("sure_btn");
  EXPECT_THAT(player.Alert(), HasSubstr("No point is spent yet"));
  EXPECT_EQ(server.Unexpected(kReset), 0);
}

}  // namespace
}  // namespace kelm
