/*
 * Checks marriage from proposal and application through the wedding to the spouse's calls and
 * divorce. Some tests push a server message and look at the window, the alert and the events that
 * MarryMgr sends; others act through the windows and check the request that goes out; a few let
 * the sandbox server judge the whole exchange. MarryMgr is shared by all of them, and its fields,
 * such as spouse and requestTime, are often set directly to reach a state quickly. The spouse is
 * looked up in the friend list, so tests that expect one put the friend there first. Several
 * checks depend on time and sit just before and just after a limit.
 */
#include <gmock/gmock.h>

#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Duplicate.h"
#include "core/events/GameEvent.h"
#include "features/camp/CampMgr.h"
#include "features/chat/broadcast/FireworkMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/marry/MarryDlgUI.h"
#include "features/social/marry/MarryItemData.h"
#include "features/social/marry/MarryMainUI.h"
#include "features/social/marry/MarryMgr.h"
#include "features/team/UITeamMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Social.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxMarriage.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr uint64_t kLina = 500003;
constexpr int kMarriageNpc = 240170038;
// Worn through P_USE_TITLE; the text over the head is then "Beloved of" followed by the spouse's
// name in the wearer's record.
constexpr int kBelovedOf = 3100109;
constexpr uint32_t kWeddingRing = 180183001;  // what a marriage costs
// This is the key that ConfigMgrEx::GetConstant looks the time up by, not the number of seconds
// itself.
constexpr int kApplyHold = 130100263;         // seconds before a second application
constexpr int kCloudTrial = 7200801;          // the title "Beloved of" and the spouse's name

// The name appears in the window's question, and the id has to come back in the answer.
WCMarryEchoReq Proposal() {
  WCMarryEchoReq proposal;
  proposal.set_charId(kLina);
  proposal.set_charName("Lina Holt");
  return proposal;
}

class Marriage : public InWorld {
 protected:
  // The singleton itself and not a copy, so a test that sets a field here changes what the windows
  // and the matchmaker see.
  MarryMgr& marry = MarryMgr::Inst();
  // The kinds of UI_Marry events in the order they came. Tests compare the whole list, so an extra
  // event fails them as well as a missing one.
  List<MarryMgr::MarryRetnType> told;

  // Registered in the constructor, which GoogleTest runs before SetUp, so events sent during the
  // set-up are recorded too. Events with another payload are passed over.
  Marriage() {
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_Marry, [this](const Any& data) {
      if (const auto change = As<MarryMgr::MarryRetnObj>(data)) told.Add(change->type);
    });
  }

  // The player leads a team of two whose follower, Tomas, stands in sight; gives his figure's record.
  Property& LeadTomasInSight() {
    tomas = SandboxPeople::Of(server).Get("Tomas Reed").id;
    const auto inSight = [&] { return ActorMgr::Inst().FindActor(tomas, enumSceneSpriteType::REMOTEPLAYER); };
    // Waiting comes first, because the last line of this method reads the actor's record without
    // checking that he is there.
    Await("Tomas in the square", [&] { return bool(inSight()); });
    auto& team = UITeamMgr::Inst();
    const uint64_t self = GameData::playerProperty()->id;
    // Any id other than zero would do: it is what makes the two entries below count as a team.
    team.TeamId = 9;
    team.LeaderId = self;
    const auto leader = New<InstanceCharInfoItem>();
    leader->cid = self;
    leader->isLeader = true;
    const auto follower = New<InstanceCharInfoItem>();
    follower->cid = tomas;
    // The third condition is judged on the follower, so Tomas needs this mark as well as his place
    // in the list.
    follower->set_isFollow(true);
    team.TeamInfoLib()->AddItem(leader);
    team.TeamInfoLib()->AddItem(follower);
    // A reference to the live record, so a test changes his sex, camp or spouse by writing to it.
    // It is good as long as he stays in the scene.
    return *inSight()->GetProperty();
  }

  // Zero until LeadTomasInSight has run; tests compare requests with it afterwards.
  uint64_t tomas = 0;
};

TEST_F(Marriage, AProposalCountsDownFromThirtyAndRefusesByItselfWhenItShowsNought) {
  server.Push(Proposal());
  ASSERT_TRUE(player.Shows(WinID::Marry));
  EXPECT_TRUE(player.Sees("Lina Holt asks for your hand in marriage. Do you accept?"));
  EXPECT_TRUE(player.Sees("Refuse (30)"));
  player.Shot("proposal");
  // Half a second is left here and the label still shows 1, so the remaining time is rounded up.
  // The next second carries the countdown past zero, and the refusal goes out without a tap.
  RunSeconds(29.5f);
  EXPECT_TRUE(player.Sees("Refuse (1)"));
  EXPECT_EQ(server.Unexpected<CWMarryEchoRsp>(), 0);
  RunSeconds(1);
  const auto answer = server.Expect<CWMarryEchoRsp>();
  EXPECT_EQ(answer.charId(), kLina);
  EXPECT_EQ(answer.retcode(), CWMarryEchoRsp::EChoType::Reject);
  EXPECT_FALSE(player.Shows(WinID::Marry));
}

TEST_F(Marriage, AcceptingAnswersAgreeAndTheCountdownStopsWithTheWindow) {
  server.Push(Proposal());
  player.Tap("Accept");
  EXPECT_EQ(server.Expect<CWMarryEchoRsp>().retcode(), CWMarryEchoRsp::EChoType::Agree);
  EXPECT_FALSE(player.Shows(WinID::Marry));
  // Longer than the whole countdown of thirty seconds. A timer that outlived the window would send
  // a Reject after the Agree within this time.
  RunSeconds(35);
  EXPECT_EQ(server.Unexpected<CWMarryEchoRsp>(), 0);
}

// Outside a team nothing can be judged: marks left from an earlier team must not let an application through.
TEST_F(Marriage, OutsideATeamEveryConditionIsUnmetAndConfirmingSendsNothing) {
  auto member = New<InstanceCharInfoItem>();
  // The list gets two members but TeamId is left alone, so it looks like a team of two while the
  // player is in none.
  UITeamMgr::Inst().TeamInfoLib()->AddItem(New<InstanceCharInfoItem>());
  member->cid = kLina;
  UITeamMgr::Inst().TeamInfoLib()->AddItem(member);
  // Marks every condition as met by hand; opening the window has to judge them again and turn them
  // back.
  for (const auto& condition : marry.GetMarryInfo()) condition->showtrue = MarryItemData::kMet;

  player.Open(WinID::MarryMsg);
  EXPECT_TRUE(player.Sees("Your closeness is at least 100"));
  player.Shot("conditions");
  for (const auto& condition : marry.GetMarryInfo()) EXPECT_EQ(condition->showtrue, MarryItemData::kNotMet);
  // Set once more after the window has opened, so the tap on "Apply" can't rely on the marks and
  // has to judge for itself.
  for (const auto& condition : marry.GetMarryInfo()) condition->showtrue = MarryItemData::kMet;
  player.Tap("Apply");
  EXPECT_THAT(player.Alert(), HasSubstr("Not every condition is met"));
  EXPECT_EQ(server.Unexpected<CWMarryApplyReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::MarryMsg));
}

// In a team of two the third condition wants the follower in sight to be of the other sex and unmarried.
TEST_F(Marriage, TheFollowerInSightMustBeOfTheOtherSexAndUnmarried) {
  Property& partner = LeadTomasInSight();
  const uint32_t own = GameData::playerProperty()->sex();
  // The sexes are 1 and 2 here, so whichever the player has, this is the other one.
  const uint32_t other = own == 1 ? 2 : 1;
  struct Case {
    uint32_t sex;
    std::string spouse;
    int shown;
  };
  // The first case meets the condition and each of the others spoils one thing: the sex in the
  // second, an existing spouse in the third.
  for (const Case& c : {Case{other, "", MarryItemData::kMet}, Case{own, "", MarryItemData::kNotMet},
                        Case{other, "Lina Holt", MarryItemData::kNotMet}}) {
    partner.SetAttr(PlayerAttr::P_GENDER, c.sex);
    partner.spauseName = c.spouse;
    // No window is open, so the mark read through GetMarryInfo has to follow the changed record
    // without one.
    EXPECT_EQ(marry.GetMarryInfo()[2]->showtrue, c.shown) << c.sex << " " << c.spouse;
  }
}

// With every condition met the application still wants the ring in the bag; then it names the follower and closes.
TEST_F(Marriage, WithEveryConditionMetAnApplicationNeedsTheRingAndNamesTheFollower) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  // The camp is set on the server, so it has to reach the client before CampMgr takes it up on the
  // next line.
  server.Settle();
  CampMgr::Inst().SetCampID();
  Property& partner = LeadTomasInSight();
  partner.SetAttr(PlayerAttr::P_GENDER, GameData::playerProperty()->sex() == 1 ? 2 : 1);
  // The same camp as the player's, which was set to 1 above.
  partner.SetAttr(PlayerAttr::P_CAMP_ID, 1);
  partner.spauseName = "";
  const auto close = New<SocialItem>();
  close->actorID = tomas;
  close->name = "Tomas Reed";
  // Exactly the closeness that the condition asks for, "at least 100", so the limit itself has to
  // count as met.
  close->intimacy = 100;
  SocialMgr::Inst().FriendLibrary()->AddItem(close);

  player.Open(WinID::MarryMsg);
  for (const auto& condition : marry.GetMarryInfo()) EXPECT_EQ(condition->showtrue, MarryItemData::kMet);
  player.Tap("Apply");
  // The ring is not among the listed conditions: all of them are met and the tap still sends
  // nothing. The player is asked about the shop instead, and a cancel keeps the window open for
  // the second try.
  EXPECT_EQ(server.Unexpected<CWMarryApplyReq>(), 0) << "no ring in the bag";
  EXPECT_EQ(player.Alert(), "You have no Wedding Ring. Look for one in the shop?");
  player.Tap("Cancel");
  EXPECT_TRUE(player.Shows(WinID::MarryMsg));

  ItemProtoInfo ring;
  ring.set_item_id(kWeddingRing);
  ring.set_item_num(1);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, ring));
  // The ring goes into the server's bag, and the window looks at the client's, so the news has to
  // arrive before the next tap.
  server.Settle();
  player.Tap("Apply");
  EXPECT_EQ(server.Expect<CWMarryApplyReq>().charId(), tomas);
  EXPECT_FALSE(player.Shows(WinID::MarryMsg));
}

TEST_F(Marriage, TheNpcOffersMarriageAndHoldsASecondApplicationBackForAWhile) {
  const Ref<NPC> matchmaker = ActorMgr::Inst().GetNPCbyId(kMarriageNpc);
  ASSERT_TRUE(matchmaker);
  matchmaker->Selected(true);
  Await("the matchmaker's strip", [&] { return player.Shows(WinID::NPC) && player.CanTap("We wish to marry."); });
  EXPECT_TRUE(player.Sees("Two hearts, one road."));
  player.Shot("matchmaker");
  player.Tap("We wish to marry.");
  EXPECT_TRUE(player.Shows(WinID::MarryMsg));
  EXPECT_FALSE(player.Shows(WinID::NPC));

  player.Close(WinID::MarryMsg);
  // Stands in for an application sent this very second, without sending one.
  marry.requestTime = GameData::Inst().CurTime();
  matchmaker->Selected(true);
  Await("the matchmaker's strip again", [&] { return player.Shows(WinID::NPC) && player.CanTap("We wish to marry."); });
  player.Tap("We wish to marry.");
  EXPECT_THAT(player.Alert(), HasSubstr("applied not long ago"));
  EXPECT_FALSE(player.Shows(WinID::MarryMsg));

  // The hold lasts its configured time to the second. The option is chosen in the same second as the time is set.
  const uint32_t hold = static_cast<uint32_t>(ConfigMgrEx::GetConstant(kApplyHold));
  // The strip's handler is called directly below, because a tap could let the clock move on
  // between setting the time and checking it.
  const Ref<MarryDlgUI> strip = player.Find("UIMarryDlg")->GetComponent<MarryDlgUI>();
  ASSERT_TRUE(strip);
  // Leaves hold - 1 seconds elapsed: with a hold of 60, 59 have passed and the application is
  // refused. Without the + 1, all 60 have passed and it goes through, so the limit itself counts
  // as over.
  marry.requestTime = GameData::Inst().CurTime() - hold + 1;
  strip->ButtonMarryApply(nullptr);
  EXPECT_FALSE(player.Shows(WinID::MarryMsg)) << "a second before the hold ends";
  // The refusal must leave the strip and its option in place, since the second try uses the same
  // strip.
  ASSERT_TRUE(player.CanTap("We wish to marry."));
  marry.requestTime = GameData::Inst().CurTime() - hold;
  strip->ButtonMarryApply(nullptr);
  EXPECT_TRUE(player.Shows(WinID::MarryMsg)) << "as the hold ends";
}

// A married player is offered a divorce instead, which asks first; "Goodbye." only closes the strip.
TEST_F(Marriage, TheNpcOffersTheMarriedADivorceThatAsksFirst) {
  const Ref<NPC> matchmaker = ActorMgr::Inst().GetNPCbyId(kMarriageNpc);
  ASSERT_TRUE(matchmaker);
  // Set on the client alone; the matchmaker's words and options follow from this field.
  marry.spouse = New<SocialItem>();
  marry.spouse->actorID = kLina;
  matchmaker->Selected(true);
  Await("the matchmaker's strip", [&] { return player.Shows(WinID::NPC) && player.CanTap("I wish to divorce."); });
  EXPECT_TRUE(player.Sees("You are married. Has something come between you?"));
  EXPECT_FALSE(player.CanTap("We wish to marry."));
  player.Tap("I wish to divorce.");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_THAT(player.Alert(), HasSubstr("Do you really want to divorce?"));
  player.Tap("Cancel");
  // The cancel must not send anything. The same path is then taken again with "OK", which does.
  EXPECT_EQ(server.Unexpected<CWDivorceApplyReq>(), 0);

  matchmaker->Selected(true);
  Await("the strip again", [&] { return player.Shows(WinID::NPC) && player.CanTap("I wish to divorce."); });
  player.Tap("I wish to divorce.").Tap("OK");
  server.Expect<CWDivorceApplyReq>();

  matchmaker->Selected(true);
  Await("the strip once more", [&] { return player.Shows(WinID::NPC) && player.CanTap("Goodbye."); });
  player.Tap("Goodbye.");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  // An empty alert shows that "Goodbye." raised no question of its own.
  EXPECT_EQ(player.Alert(), "");
}

TEST_F(Marriage, ADivorceForgetsTheSpouseAndARefusalOnlyShowsWhy) {
  WCDivorceApplyRsp refused;
  // The server's code picks the text of the alert. With a refusal, no event may reach the windows,
  // so the list stays empty.
  refused.set_retcode(832);
  server.Push(refused);
  EXPECT_THAT(player.Alert(), HasSubstr("not married"));
  EXPECT_TRUE(told.IsEmpty());

  // A reply with no code set reads as zero, which is success: the spouse is cleared and one
  // Divorce event goes out.
  server.Push(WCDivorceApplyRsp());
  EXPECT_THAT(player.Alert(), HasSubstr("You are divorced"));
  EXPECT_FALSE(marry.spouse);
  EXPECT_EQ(told, List<MarryMgr::MarryRetnType>{MarryMgr::MarryRetnType::Divorce});
}

// The server holds an application to the conditions it can judge, whatever the window let through: the partner is a
// friend, close enough, and the applicant brings the ring, which the marriage takes.
TEST_F(Marriage, TheServerMarriesOnlyACloseFriendForTheRing) {
  const SandboxPerson& lina = SandboxPeople::Of(server).Get("Lina Holt");
  SandboxBag& bag = SandboxBag::Of(server);
  // Calls MarryMgr directly and so passes by the window's own conditions, which means that the
  // alert it returns holds the server's verdict.
  const auto apply = [&] {
    player.Settle();
    marry.RequestApply(lina.id);
    server.Settle();
    player.Settle();
    return player.Alert();
  };
  EXPECT_EQ(apply(), "You are not friends.");
  // Each step removes one obstacle and runs into the next: friendship, then closeness, then the
  // ring. After this verb the server no longer complains about friendship, and 40 is still too
  // little.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "closeness", {"Lina Holt", "40"}), 0u);
  EXPECT_EQ(apply(), "You and your partner are not close enough yet.");
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "closeness", {"Lina Holt", "100"}), 0u);
  EXPECT_EQ(apply(), "That item is no longer in your bag.");
  EXPECT_EQ(Role().State<SandboxMarriage>().spouse, 0u);

  // Two rings and a second application before the wedding: one wedding, for one ring.
  ItemProtoInfo ring;
  ring.set_item_id(kWeddingRing);
  // With two rings a second wedding could be paid for, so a repeated application would show in the
  // count: one has to be left.
  ring.set_item_num(2);
  ASSERT_TRUE(bag.Gain(server, ring));
  apply();
  apply();
  Await("the wedding", [&] { return Role().State<SandboxMarriage>().spouse == lina.id; });
  // Gives the second application time to take effect before the rings are counted.
  LetTimePass(2);
  EXPECT_EQ(bag.Held(kWeddingRing), 1);
}

// A refused application, call or answer shows the server's reason; only the application is told to the windows.
TEST_F(Marriage, RefusedApplicationsAndCallsShowWhy) {
  using Told = MarryMgr::MarryRetnType;
  WCMarryApplyRsp apply;
  apply.set_retcode(828);
  server.Push(apply);
  EXPECT_THAT(player.Alert(), HasSubstr("That player cannot be found."));
  EXPECT_EQ(told, List<Told>{Told::Apply});
  WCCallSpouseRsp call;
  call.set_retcode(828);
  server.Push(call);
  LCEchoSpouseCallRsp echo;
  echo.set_retcode(828);
  server.Push(echo);
  // The refused call and the refused answer add nothing to the list, so it still holds the single
  // Apply from before.
  EXPECT_EQ(told, List<Told>{Told::Apply});
  server.Push(WCCallSpouseRsp());
  server.Push(LCEchoSpouseCallRsp());
  // The extra parentheses keep the commas inside the braces from being read as further arguments
  // of the macro.
  EXPECT_EQ(told, (List<Told>{Told::Apply, Told::CallSpouse, Told::EchoCall}));
}

TEST_F(Marriage, ASpousesCallOffersTheButtonForThirtySecondsAndAnswersWithItsPlace) {
  // Carries the caller's map and place. The answer has to repeat these numbers, and not the place
  // of the player who answers.
  WCECallSpouseNotify call;
  call.set_mapId(100002);
  Vector3PB pos;
  pos.set_x(12);
  pos.set_y(1);
  pos.set_z(30);
  call.set_pos(pos);
  // In the cloud trial, as in a prison, a dungeon or the camp war, a call offers nothing.
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = kCloudTrial, .duplicateType = static_cast<int>(InstanceMgr::DuplicateType::CloudTrain)});
  // The place is recognised by looking up the type of the current instance, so the table needs the
  // row added above.
  InstanceMgr::Inst().curInstanceId = kCloudTrial;
  server.Push(call);
  EXPECT_NE(MainTipsMgr::Inst().btnId(), MainBtnType::MarrySend);
  InstanceMgr::Inst().curInstanceId = 0;

  server.Push(call);
  EXPECT_EQ(MainTipsMgr::Inst().btnId(), MainBtnType::MarrySend);
  // Calls the handler with the state of a completed press, so the test doesn't depend on where the
  // button is drawn.
  marry.MainBtnCallback({}, MainBtnState::Complete);
  const auto answer = server.Expect<CLEchoSpouseCallReq>();
  EXPECT_EQ(answer.mapId(), 100002u);
  EXPECT_FLOAT_EQ(answer.pos().x(), 12);
  EXPECT_FLOAT_EQ(answer.pos().y(), 1);
  EXPECT_FLOAT_EQ(answer.pos().z(), 30);

  server.Push(call);
  // At 29 seconds the button is still there, and two seconds later, at 31, it is gone, which puts
  // the limit of thirty between the two checks.
  RunSeconds(29);
  EXPECT_EQ(MainTipsMgr::Inst().btnId(), MainBtnType::MarrySend);
  RunSeconds(2);
  EXPECT_NE(MainTipsMgr::Inst().btnId(), MainBtnType::MarrySend);

  // A call put aside is not answered.
  server.Push(call);
  marry.MainBtnCallback({}, MainBtnState::Break);
  EXPECT_EQ(server.Unexpected<CLEchoSpouseCallReq>(), 0);
}

// A call to the spouse holds the next back for a minute: sixty seconds on it is refused, a second later it goes.
TEST_F(Marriage, TheSpouseIsCalledAtMostOnceAMinute) {
  // The waits below count whole seconds of game time; starting on a fresh one keeps the second
  // from turning between the call and the checks.
  BeginOnAFreshSecond();
  const SandboxPerson& lina = SandboxPeople::Of(server).Get("Lina Holt");
  // Friendship comes before the wedding, because a spouse who is not in the friend list reads as
  // none.
  SocialMgr::Inst().ApplyRelationRequest(lina.id, SocialGroupType::Friend, "");
  Await("Lina's friendship", [&] { return SocialMgr::Inst().FriendLibrary()->Contains(lina.id); });
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "propose", {"Lina Holt"}), 0u);
  Await("the proposal", [&] { return player.Shows(WinID::Marry); });
  player.Tap("Accept");
  Await("the wedding", [&] { return marry.spouse && player.Shows(WinID::Social); });
  EXPECT_FALSE(player.Sees("Find the matchmaker")) << "the married are not sent to the matchmaker";
  EXPECT_TRUE(player.Sees("Call your spouse"));
  player.Tap("Call");
  const auto sent = server.Expect<CWCallSpouseReq>();
  const Vec3 here = GameData::Inst().m_playerProperty->position;
  EXPECT_FLOAT_EQ(sent.pos().x(), here.x) << "the call says where the player stands";
  EXPECT_FLOAT_EQ(sent.pos().z(), here.z);
  // The time noted for the call that was just sent; the waits below count from it and not from the
  // test's own clock.
  const int64_t called = marry.lastSendTime;
  // Moves on in quarters of a second, so it stops soon after the wanted second begins and the
  // label still shows that second. The extra frame lets the button redraw.
  const auto waitUntil = [&](int64_t seconds) {
    while (static_cast<int64_t>(GameData::Inst().CurTime()) - called < seconds) LetTimePass(0.25f);
    RunFrames(1);
  };
  // While the call cools, its button counts down in place of its label and shades what is left of the minute.
  const auto part = [&](const char* name) { return player.Find("spouseList")->FindInTree(name); };
  waitUntil(15);
  EXPECT_TRUE(part("Timer")->IsActiveSelf());
  // Fifteen of the sixty seconds are gone: 60 - 15 leaves "00:45", and the shade covers 45 / 60 =
  // 0.75 of the button.
  EXPECT_EQ(part("Timer")->GetComponent<sp2dUILabel>()->GetText(), "00:45");
  EXPECT_EQ(part("CallText")->GetComponent<sp2dUILabel>()->GetText(), "");
  EXPECT_TRUE(part("Cooldown")->IsActiveSelf());
  EXPECT_NEAR(part("Cooldown")->GetComponent<sp2dFilledSprite>()->FillAmount(), 0.75f, 0.001f);
  waitUntil(60);
  EXPECT_TRUE(part("Cooldown")->IsActiveSelf());
  // At exactly sixty seconds the shade is still on and the call is refused, so more than a minute
  // has to pass. One second later the label is back and the call goes out.
  player.Tap("Call");
  EXPECT_EQ(player.Alert(), "You called your spouse a moment ago.");
  EXPECT_EQ(server.Unexpected<CWCallSpouseReq>(), 0);
  waitUntil(61);
  EXPECT_FALSE(part("Cooldown")->IsActiveSelf());
  EXPECT_EQ(part("CallText")->GetComponent<sp2dUILabel>()->GetText(), "Call your spouse");
  player.Tap("Call");
  server.Expect<CWCallSpouseReq>();

  // In the cloud trial, as in a prison, a dungeon or the camp war, the call's icon is not shown.
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = kCloudTrial, .duplicateType = static_cast<int>(InstanceMgr::DuplicateType::CloudTrain)});
  InstanceMgr::Inst().curInstanceId = kCloudTrial;
  // Tapping the tab again makes the page draw its list anew, with the instance that is current by
  // then.
  player.Tap("MarriageTab");
  EXPECT_FALSE(player.Find("CallIcon"));
  InstanceMgr::Inst().curInstanceId = 0;
  player.Tap("MarriageTab");
  EXPECT_TRUE(player.Find("CallIcon"));
}

TEST_F(Marriage, TheWeddingOpensTheMarriageTabAndPlaysItsFireworkForItsTime) {
  List<FireworkMgr::FireworkRetnType> shown;
  // Collects the firework events apart from told, which holds the UI_Marry ones.
  GameEvent::Inst().AddEventListener(enumGameEvent::Firework, [&](const Any& data) {
    if (const auto change = As<FireworkMgr::FireworkRetnObj>(data)) shown.Add(change->type);
  });
  WCMarryNotify wedding;
  wedding.set_charId(kLina);
  server.Push(wedding);
  EXPECT_EQ(told, List<MarryMgr::MarryRetnType>{MarryMgr::MarryRetnType::ApplyNotify});
  EXPECT_EQ(shown, List<FireworkMgr::FireworkRetnType>{FireworkMgr::FireworkRetnType::ShowFirework});
  // Long enough for the firework to run out; the closing event has to follow by itself, after the
  // single opening one.
  RunSeconds(12);
  EXPECT_EQ(shown, (List<FireworkMgr::FireworkRetnType>{FireworkMgr::FireworkRetnType::ShowFirework,
                                                        FireworkMgr::FireworkRetnType::CloseFirework}));
}

// Hands back the same entry that it puts into the friend list. Tests change its online state
// afterwards, and compare it with marry.spouse to see that the spouse is the friend's own entry.
Ptr<SocialItem> Friend(uint64_t id, bool online) {
  const auto entry = New<SocialItem>();
  entry->actorID = id;
  entry->name = "Lina Holt";
  entry->online = online;
  SocialMgr::Inst().FriendLibrary()->AddItem(entry);
  return entry;
}

// Each list of relations that arrives asks again who the spouse is, so that the spouse is known among new friends.
TEST_F(Marriage, EachListOfRelationsAsksWhoTheSpouseIs) {
  // Anything asked while logging in is dropped, so each question found below was caused by a list
  // pushed in the loop.
  server.ForgetRequests();
  for (const uint32_t group : {0u, 1u, 2u}) {
    SCOPED_TRACE(group);
    WCRelationInfoRsp reply;
    reply.set_groupIndex(group);
    server.Push(reply);
    server.Expect<CWSpouseInfoReq>();
  }
}

TEST_F(Marriage, TheSpouseOnlineIsAnnouncedOnlyAtTheFirstSpouseInformationOfALogin) {
  const auto lina = Friend(kLina, false);
  WCSpouseInfoRsp info;
  info.set_spouseCharId(kLina);
  server.Push(info);
  EXPECT_EQ(marry.spouse, lina);
  EXPECT_EQ(player.Alert(), "");
  // Changes the entry that the friend list already holds, so the second message finds the spouse
  // online. The alert stays empty, since the announcement belongs to the first information of the
  // login.
  lina->online = true;
  server.Push(info);
  EXPECT_EQ(player.Alert(), "") << "the first information of the login found the spouse offline";
  // Makes the next information count as the first one again, as after a new login.
  marry.Reset();
  server.Push(info);
  EXPECT_THAT(player.Alert(), HasSubstr("Your spouse Lina Holt is online"));
  // Nobody with this id is in the friend list, so the spouse found before has to be dropped and
  // not kept.
  info.set_spouseCharId(424242);
  server.Push(info);
  EXPECT_FALSE(marry.spouse) << "a spouse who is no friend reads as none";
}

TEST_F(Marriage, ASpouseChangeNamesTheSpouseOverAPlayerInSightAndOfThePlayer) {
  const SandboxPerson& tomas = SandboxPeople::Of(server).Get("Tomas Reed");
  ASSERT_TRUE(RunUntil([&] { return bool(ActorMgr::Inst().FindActor(tomas.id, enumSceneSpriteType::REMOTEPLAYER)); }));
  const Ref<Actor> him = ActorMgr::Inst().FindActor(tomas.id, enumSceneSpriteType::REMOTEPLAYER);
  // He wears the title that names his spouse over his head.
  him->GetProperty()->SetAttr(PlayerAttr::P_USE_TITLE, kBelovedOf);
  him->GetProperty()->Update();
  RunFrames(2);
  const auto overHead = [&] { return him->GetTopInfo()->view()->titleName->GetText(); };
  // The title has to be over his head before the change arrives; otherwise the later check could
  // not show that the change renewed the text.
  ASSERT_THAT(overHead(), HasSubstr("Beloved of"));
  LCSpouseChange change;
  change.set_playerId(tomas.id);
  change.set_spouseId(500001);
  change.set_spouseName("Ada Brook");
  server.Push(change);
  EXPECT_EQ(him->GetProperty()->spauseName, "Ada Brook");
  EXPECT_THAT(overHead(), HasSubstr("Beloved of Ada Brook"));
  // The change was about someone else, so the player's own spouse must stay unset.
  EXPECT_FALSE(marry.spouse);

  // The second half tells the player of his own spouse. She is put among the friends first, as
  // marry.spouse is expected to be her entry there.
  const auto lina = Friend(kLina, true);
  const Ref<Actor> self = GameData::player();
  self->GetProperty()->SetAttr(PlayerAttr::P_USE_TITLE, kBelovedOf);
  self->GetProperty()->Update();
  RunFrames(2);
  // The same message now names the player's own id, and this is what makes MarryMgr set the spouse
  // as well as the name in the record.
  change.set_playerId(GameData::Inst().m_playerProperty->id);
  change.set_spouseId(kLina);
  change.set_spouseName("Lina Holt");
  server.Push(change);
  EXPECT_EQ(marry.spouse, lina);
  EXPECT_EQ(self->GetProperty()->spauseName, "Lina Holt");
  EXPECT_THAT(self->GetTopInfo()->view()->titleName->GetText(), HasSubstr("Beloved of Lina Holt"));
}

}  // namespace

SWEEP_WINDOW(Marry) {
  // The window takes the name for its question from MarryMgr, so the sweep sets it there and opens
  // the window without a parameter.
  MarryMgr::Inst().proposeName = "Lina Holt";
  return nullptr;
}

}  // namespace kelm
