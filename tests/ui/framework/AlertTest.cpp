/*
 * Drives the game's alerts through the interface: dialogs, floating messages, the travel question
 * and the area banner. Most tests ask AlertMgr to show something, let the window settle, tap by
 * caption or node name, and then read the recorded answers and the texts left on the screen. Those
 * on Alerts need the interface alone, while those on InWorld also have a player in a map and a
 * server that sees the requests. Singletons and static flags carry state from one step to the
 * next, so several tests set or clear them first.
 */
#include "app/ModuleList.h"
#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "config/tables/Msg.h"
#include "core/GlobalStatic.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/camp/CampMgr.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/World.h"
#include "tests/support/InWorld.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Resources.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/alerts/AlertMapNav.h"
#include "ui/framework/alerts/AlertMapNavUI.h"
#include "ui/framework/alerts/AlertParam.h"
#include "ui/framework/alerts/AreaTipUIMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "update/SubPackageMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneLogic.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Puts the player into an area by setting SceneLogic's current area directly, without a map. The
// row is new at each call, so a test may change its showType afterwards without touching the
// tables. The value 1 stands for nobody's land.
void EnterArea(const std::string& name) {
  const auto row = New<AreaAreaConfig>();
  row->name = name;
  row->showType = 1;
  SceneLogic::Inst().nowArea = New<PlacedArea>(PlacedArea{.conf = row});
}

// Turns on two buttons, the close button and the reshow toggle together with a long text, so that
// the dialog is seen at its fullest.
SWEEP_WINDOW(Alert) {
  const auto param = New<AlertParam>();
  param->title = "Leave the team";
  param->content = "Your share of the reward stays behind if you leave now. Do you really want to leave the team?";
  param->alertType1 = AlertReturnType::CANCEL;
  param->alertType2 = AlertReturnType::OK;
  param->isShowClose = true;
  param->reshowTip = true;
  return param;
}

// The message is shown by the manager itself, so there is no parameter to hand over.
SWEEP_WINDOW(Msg) {
  AlertMgr::Inst().Show(AlertType::MSG, "There is no room in your bag.");
  return nullptr;
}

SWEEP_WINDOW(AreaTip) {
  EnterArea("Miller's Ford");
  // Gives the taller form of the banner, the one for a map just entered.
  AreaTipUIMgr::intoNewMap = true;
  return nullptr;
}

class Alerts : public InterfaceTest {
 protected:
  AlertMgr& alerts = AlertMgr::Inst();
  std::vector<AlertReturnType> answers;
  // Holds a reference to `answers`, so each copy of the callback that a dialog keeps adds to the
  // same list. `answers` must stay declared before it, as members are initialised in that order.
  AlertCallback record = [&answers = answers](AlertReturnType answer) { answers.push_back(answer); };
};

TEST_F(Alerts, OnlyTheLatestDialogIsAnswered) {
  // Each "xxx" takes the next argument in turn: "the bow", then 30.
  ConfigMgr::Inst().MsgMsg.Put({.id = 1, .title = "Sale", .content = "Sell xxx for xxx?"});
  // This dialog is replaced before it is answered, so its callback must never run, not even when
  // the next one closes.
  alerts.Show(AlertType::OK, "First", [] { ADD_FAILURE(); });
  player.Settle();
  alerts.Show(AlertType::CANCELPAY, 1, record, "the bow", 30);
  EXPECT_THAT(player.Texts(WinID::Alert), ElementsAre("Sale", "Sell the bow for 30?", "Cancel", "Pay"));
  player.Tap("Pay");
  EXPECT_THAT(answers, ElementsAre(AlertReturnType::PAY));
  EXPECT_EQ(player.Alert(), "");
}

// A message that has a sound is heard as it shows; one without is silent.
TEST_F(InWorld, AMessageIsHeardOnlyIfItHasASound) {
  AlertMgr& alerts = AlertMgr::Inst();
  const auto uiSounds = [] { return AudioMgr::Inst().group(AudioMgr::Type0_ui)._list.Count(); };
  ConfigMgr::Inst().MsgMsg.Put({.id = 2, .content = "A bell", .audio = "580140037"});
  ConfigMgr::Inst().MsgMsg.Put({.id = 3, .content = "Quiet"});
  // Compared as a difference, since the world may already have sounds of its own in this group.
  const int before = uiSounds();
  alerts.ShowMsg(2);
  EXPECT_EQ(uiSounds(), before + 1);
  alerts.ShowMsg(3);
  EXPECT_EQ(uiSounds(), before + 1);
}

// Callers tap by caption, so only the places tell a swapped pair.
TEST_F(Alerts, EachPairOfAnswersStandsInItsOrder) {
  using enum AlertReturnType;
  struct Case {
    AlertType type;
    const char* left;
    const char* right;
    AlertReturnType leftAnswer;
  };
  for (const Case& pair : {Case{AlertType::OKANDCANCEL, "OK", "Cancel", OK},
                           {AlertType::CANCELANDOK, "Cancel", "OK", CANCEL},
                           {AlertType::CANCELPAY, "Cancel", "Pay", CANCEL},
                           {AlertType::NOANDYES, "No", "Yes", NO},
                           {AlertType::YESANDNO, "Yes", "No", YES}}) {
    alerts.Show(pair.type, "Which?", record);
    player.Settle();
    EXPECT_LT(player.Find(pair.left)->Position().x, player.Find(pair.right)->Position().x) << pair.left;
    player.Tap(pair.left);
    // The list grows with each pair, so only its last entry belongs to this one.
    EXPECT_EQ(answers.back(), pair.leftAnswer) << pair.left;
  }
}

TEST_F(Alerts, AnInsistentDialogOutlastsOthersAndItsCloseButtonGivesNoAnswer) {
  alerts.Show(AlertReturnType::OK, AlertReturnType::NONE, 100222, record, true, false);
  player.Settle();
  // Would close an ordinary dialog; this one must still be there for the tap on "Close" that
  // follows.
  UIMgr::Inst().ExitAllAlert();
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::Alert));
  EXPECT_TRUE(answers.empty());
  // The flag lives in the manager and outlasts the dialog. Left false, it would make the next
  // dialog insistent as well.
  EXPECT_TRUE(alerts.CanCloseByOther);
}

TEST_F(Alerts, ARefusalCountsDownAndItsAnswerMayOpenTheNextDialog) {
  // The callback opens a dialog while the first is still being answered, so closing the first must
  // not take the second with it.
  alerts.Show(AlertType::REFUSE_AGREE, "Duel?", [&](AlertReturnType answer) {
    record(answer);
    alerts.Show(AlertType::OK, "Too late");
  });
  player.Settle();
  // The count starts at 15 and has dropped three times after 3.2 seconds. The 30 seconds that
  // follow let it run out, which answers NONE and not a refusal.
  RunSeconds(3.2f);
  EXPECT_THAT(player.Texts(), Contains("Refuse (12)"));
  RunSeconds(30);
  EXPECT_THAT(answers, ElementsAre(AlertReturnType::NONE));
  EXPECT_EQ(player.Alert(), "Too late");
}

TEST_F(Alerts, TheReshowToggleTellsOnlyTheCurrentCaller) {
  List<int> flips;
  for (const int caller : {1, 2}) {
    const auto param = New<AlertParam>();
    param->alertType1 = AlertReturnType::OK;
    param->reshowTip = true;
    // Adds the caller's number when switched on and 0 when switched off. The result {1, 2} thus
    // proves two things: the second tap reaches the second caller, and the toggle starts switched
    // off again. A toggle left on would have given {1, 0}.
    param->reshowcallback = [&flips, caller](bool on) { flips.Add(on ? caller : 0); };
    player.Open(WinID::Alert, param).Tap("reshowTip");
  }
  EXPECT_EQ(flips, (List{1, 2}));
}

TEST_F(Alerts, AReturnCodeIsShownAsItsRowSays) {
  // Codes -5 and -6 have rows, -7 has none on purpose and falls back to the dialog "error:-7". The
  // row for 0 is added only further down, to show that RefusedWithMessage stays silent on a
  // success even if the table has words for it, whereas RefusedOrDone tells them.
  ConfigMgr::Inst().MsgError.Put({.id = -5, .content = "Wait xxx s"});
  ConfigMgr::Inst().MsgError.Put({.id = -6, .content = "Banned", .alertType = 3});
  EXPECT_EQ(alerts.ShowSrvRtnError(-5, 9), "Wait 9 s");
  EXPECT_THAT(player.Texts(WinID::Msg), ElementsAre("Wait 9 s"));
  EXPECT_TRUE(RefusedWithMessage(-6));
  EXPECT_THAT(player.Texts(WinID::Msg), ElementsAre("Banned"));
  ConfigMgr::Inst().MsgError.Put({.id = 0, .content = "Done."});
  EXPECT_FALSE(RefusedWithMessage(0));
  EXPECT_THAT(player.Texts(WinID::Msg), ElementsAre("Banned")) << "a success is no refusal";
  EXPECT_FALSE(RefusedOrDone(0));
  EXPECT_THAT(player.Texts(WinID::Msg), ElementsAre("Done.")) << "where the table words a success, it is told";
  EXPECT_TRUE(RefusedOrDone(-6));
  EXPECT_THAT(player.Texts(WinID::Msg), ElementsAre("Banned"));
  EXPECT_TRUE(Refused(-7));
  EXPECT_THAT(player.Texts(WinID::Alert), ElementsAre("error:-7", "OK"));
  // With a callback, the same code -6 is shown as a dialog that can be answered, where before it
  // was a floating message.
  alerts.ShowSrvRtnError(-6, record);
  player.Tap("OK");
  EXPECT_THAT(answers, ElementsAre(AlertReturnType::OK));
}

TEST_F(Alerts, AMessageFitsItsTextFadesAndLivesLongEnoughToBeRead) {
  // Pairs a text length with the width expected of the background, which grows with the text: 30
  // letters take 340, 100 take 840.
  for (const auto& [bytes, width] : {std::pair{10, 200}, {30, 340}, {100, 840}}) {
    alerts.Show(AlertType::MSG, std::string(bytes, 'i'));
    const auto background = player.Find("damageSpriteObj")->GetComponent<Sprite>();
    const auto text = player.Find("damageSpriteObj")->Parent()->GetComponentInChildren<sp2dUILabel>();
    EXPECT_EQ(background->Dimensions().x, width);
    // Read before any time has passed, so this is the start of the fade.
    EXPECT_LT(background->Alpha(), 0.2f);
    EXPECT_LT(text->Alpha(), 0.2f) << "the text fades in with its background";
    RunSeconds(0.7f);
    EXPECT_EQ(background->Alpha(), 1);
    EXPECT_EQ(text->Alpha(), 1);
  }
  // Ends the last of the wide messages, so that its remaining time does not mix with those
  // measured below.
  UIMgr::Inst().ExitAllAlert();
  // A short one is seen whole for two seconds of its three; a long one, as a rule for a name, longer, to be read.
  const std::string rule = "A guild's name has 4 to 14 letters or digits, and no spaces or marks such as . / [ ].";
  for (const auto& [message, life] : {std::pair<std::string, float>{"Not yet.", 3}, {rule, 5.25f}}) {
    alerts.Show(AlertType::MSG, message);
    const auto background = player.Find("damageSpriteObj")->GetComponent<Sprite>();
    // The three waits straddle the end of the message's life: 0.65 s before it the message is
    // still opaque, 0.25 s before it still open, and 0.1 s after it gone. For a life of 3 s that
    // is 2.35, 2.75 and 3.1 s.
    RunSeconds(life - 0.65f);
    EXPECT_EQ(background->Alpha(), 1) << message;
    RunSeconds(0.4f);
    EXPECT_TRUE(player.Shows(WinID::Msg)) << message;
    RunSeconds(0.35f);
    EXPECT_FALSE(player.Shows(WinID::Msg)) << message;
  }
}

// A refusal that comes with a slow frame, as the first one that loads the message, is still seen: one frame carries
// the message no further than a third of a second into its fade, and its three seconds are counted by the frames that
// show it.
TEST_F(Alerts, AMessageThatASlowFrameFirstShowsStillFadesInAndLivesItsTime) {
  alerts.Show(AlertType::MSG, "That name is taken.");
  const auto background = player.Find("damageSpriteObj")->GetComponent<Sprite>();
  // One frame of two seconds, of which the message counts a third of a second at most. It then
  // stands at about 0.33 + 0.4 + 2 = 2.73 s at the next check that it is open, and past 3 s at the
  // last. Counted in full, the slow frame would have ended it before then.
  FrameLoop::Step(2);
  EXPECT_TRUE(player.Shows(WinID::Msg));
  EXPECT_GT(background->Alpha(), 0.5f) << "half faded in after the slow frame";
  RunSeconds(0.4f);
  EXPECT_EQ(background->Alpha(), 1);
  RunSeconds(2);
  EXPECT_TRUE(player.Shows(WinID::Msg));
  RunSeconds(0.4f);
  EXPECT_FALSE(player.Shows(WinID::Msg));
}

// Where a part is drawn on the screen, seen by the camera of its layer.
Bounds OnScreen(const Graphic& part) {
  const Bounds world = part.WorldBounds();
  const Ref<Camera> camera = Camera::ForLayer(part.GetNode()->GetLayer());
  const Vec3 one = camera->WorldToScreenPoint(world.Min());
  const Vec3 other = camera->WorldToScreenPoint(world.Max());
  // Sorts the corners, since a camera may swap them, and drops the depth: two parts drawn by
  // different cameras could otherwise miss each other in z and never count as overlapping.
  return Bounds::FromMinMax({glm::min(Vec2(one), Vec2(other)), 0}, {glm::max(Vec2(one), Vec2(other)), 0});
}

// The message of a step into a safe zone or out of it comes as the player walks: it must not cover the plate over
// the player's head.
TEST_F(InWorld, AMessageLeavesTheNameOverThePlayersHeadInSight) {
  const Ref<Player> hero = GameData::player();
  // The plate's view is there only some time after the player, so the test waits for it before
  // taking the reference.
  ASSERT_TRUE(RunUntil([&] { return hero->GetTopInfo() && hero->GetTopInfo()->view(); }));
  const Ref<PlayerTopInfo> plate = hero->GetTopInfo()->view();
  AlertMgr::Inst().Show(AlertType::MSG, "You are in a safe zone.");
  // Long enough for the message to have faded in and to stand in its place.
  RunSeconds(0.7f);
  const Bounds message = OnScreen(*player.Find("damageSpriteObj")->GetComponent<Sprite>());
  const Bounds name = OnScreen(*plate->nameObj);
  EXPECT_FALSE(name.Intersects(message)) << "the name at " << name.center.y << ", the message at " << message.center.y;
  player.Shot("message-over-the-town");
}

TEST_F(Alerts, ARoleIsDeletedOnlyAfterTheExactWord) {
  alerts.ShowRoleDel("Delete Ada", "Ada and all that she owns will be gone for good.", "Ada", record);
  // The word must match in case as well: "delete" leaves the button dead, "DELETE" frees it.
  player.Type("inputObj", "delete").Shot("alerts/role-deletion");
  player.Tap("Delete Ada");
  EXPECT_FALSE(player.CanTap("confirmBtn"));
  player.Type("inputObj", "DELETE").Tap("confirmBtn");
  alerts.ShowRoleDel("Delete Bo", "", "Bo", record);
  // The second dialog must start with an empty field; the word left over from Ada would let Bo be
  // deleted at once.
  EXPECT_FALSE(player.CanTap("confirmBtn"));
  player.Tap("Close");
  // Closing this dialog answers CANCEL, unlike the insistent dialog above, whose close button
  // gives no answer.
  EXPECT_THAT(answers, ElementsAre(AlertReturnType::OK, AlertReturnType::CANCEL));
}

TEST_F(Alerts, MissingMoneyIsToldByItsKind) {
  // A kind without a text of its own shows nothing. Kind 1 gives a floating message, kinds 2 and 3
  // a dialog with the icon of the currency in its text.
  alerts.ShowMoneyNoEnough(4);
  EXPECT_EQ(player.Alert(), "");
  alerts.ShowMoneyNoEnough(1);
  EXPECT_THAT(player.Texts(WinID::Msg), ElementsAre(HasSubstr("enough gold")));
  alerts.ShowMoneyNoEnough(2);
  EXPECT_THAT(player.Alert(), HasSubstr("/ig998"));
  player.Tap("Cancel");
  alerts.ShowMoneyNoEnough(3);
  EXPECT_THAT(player.Alert(), HasSubstr("/ig992"));
  player.Shot("alerts/money");
}

TEST_F(Alerts, TravelAsksAboutTheLatestMap) {
  // The second question comes before the first is answered or has even settled, and must replace
  // it.
  for (const char* map : {"Marsh", "Harbour"}) alerts.ShowMapNav(map, 1, kZero, {}, ThroughType::MAPNAV, 0);
  EXPECT_EQ(player.Alert(), "Set out for Harbour?");
}

TEST_F(Alerts, TheTravelPanelStaysDuringAFlight) {
  const auto route = New<AlertMapNavParam>();
  route->mapName = "Harbour";
  route->callback = record;
  const Ref<Node> panel = As<Node>(LoadAndWait("UI/Prefab/Common/MapNavPanel"));
  panel->GetComponent<AlertMapNavUI>()->Show(route);
  player.Shot("alerts/travel");
  // "Fly" answers OK at once, but the panel ignores "Close" as long as the flight lasts.
  player.Tap("Fly").Tap("Close");
  EXPECT_THAT(answers, ElementsAre(AlertReturnType::OK));
  EXPECT_TRUE(player.Sees("Taking off"));
  // Ends the flight by hand, as nothing in this test lands it. The flag is static and would
  // otherwise also reach later tests.
  GlobalStatic::IsFlight = false;
  player.Tap("Close");
  EXPECT_FALSE(panel->IsActiveSelf());
}

// Short of a currency, the player is told so; for the diamonds, and for the gold of a shop, the dialog leads to where
// more is got, and cancelled it leads nowhere.
TEST_F(InWorld, ShortOfMoneyThePlayerIsLedToWhereMoreIsGot) {
  AlertMgr& alerts = AlertMgr::Inst();
  alerts.ShowMoneyNoEnough(static_cast<int>(CurrencyType::Gold));
  EXPECT_EQ(player.Alert(), "You do not have enough gold.");
  EXPECT_FALSE(player.Shows(WinID::Alert)) << "a floating message only";

  struct Case {
    std::function<void()> show;
    WinID leadsTo;
  };
  // Gold appears here as an icon and leads to the mall, whereas gold as a currency number, above,
  // gave only a message. The two overloads differ in this.
  for (const Case& short_ :
       {Case{[&] { alerts.ShowMoneyNoEnough(static_cast<int>(CurrencyType::Diamond)); }, WinID::Purchase},
        {[&] { alerts.ShowMoneyNoEnough(static_cast<int>(CurrencyType::BindDiamond)); }, WinID::Purchase},
        {[&] { alerts.ShowMoneyNoEnough(RichTextSpecialIcon::Diamond); }, WinID::Purchase},
        {[&] { alerts.ShowMoneyNoEnough(RichTextSpecialIcon::Gold); }, WinID::Mall}}) {
    SCOPED_TRACE(static_cast<int>(short_.leadsTo));
    short_.show();
    player.Settle();
    EXPECT_THAT(player.Texts(WinID::Alert), Contains(testing::StartsWith("You do not have enough")));
    player.Tap("Cancel");
    EXPECT_FALSE(player.Shows(short_.leadsTo));
    // The cancelled dialog is asked for again, so each case tries both ways out of the same
    // question.
    short_.show();
    // The button that leads on has the last text of the window, so the loop need not know its
    // caption in each case.
    player.Tap(player.Texts(WinID::Alert).back());
    // The window may need the server's reply before it shows.
    server.Settle();
    EXPECT_TRUE(player.Shows(short_.leadsTo));
    player.Close(short_.leadsTo);
  }
}

// The travel question sets out for the map's arrival only when answered yes, and closes the map window.
TEST_F(InWorld, TheTravelQuestionSetsOutOnlyWhenAnsweredYes) {
  constexpr int kVale = 100002;
  MapFindCross& route = MapFindCross::Inst();
  // The route is a singleton, so an earlier target is cleared first. "Cancel" must come before
  // "OK": once accepted, the target stays set, and a 0 would prove nothing.
  route.targetMapId = 0;
  for (const char* answer : {"Cancel", "OK"}) {
    SCOPED_TRACE(answer);
    // Opened anew on each turn, as the answer "OK" closes it.
    player.Open(WinID::MapUI);
    AlertMgr::Inst().ShowMapNav("Boarwood Vale", kVale, kZero, enumMapFindCrossType::MapPoint, ThroughType::None, 0);
    player.Settle();
    EXPECT_EQ(player.Alert(), "Set out for Boarwood Vale?");
    player.Tap(answer);
    const bool yes = answer == std::string("OK");
    EXPECT_EQ(route.targetMapId, yes ? kVale : 0);
    EXPECT_EQ(player.Shows(WinID::MapUI), !yes);
  }
}

// A new map's banner says whose land the area is: the player's camp's, the other camp's, or nobody's.
TEST_F(Alerts, TheBannerSaysWhoseLandTheAreaIs) {
  struct Case {
    int areaCamp;  // 0 for nobody's
    int ownCamp;   // 0 for none yet
    const char* words;
    const char* line;
  };
  // The last case is the least obvious: as long as the player has no camp, the land of a camp is
  // neutral and not hostile.
  for (const Case& c : {Case{1, 1, "(Friendly land)", "Own"},
                        {2, 1, "(Enemy land)", "Enemy"},
                        {0, 1, "(Neutral land)", "Neutral"},
                        {2, 0, "(Neutral land)", "Neutral"}}) {
    SCOPED_TRACE(c.words);
    GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_CAMP_ID, static_cast<uint32_t>(c.ownCamp));
    // Takes the camp over from the attribute just set, so it must come after it.
    CampMgr::Inst().SetCampID();
    // Set on each turn, since only the banner of a new map names the owner and showing it uses the
    // flag up.
    AreaTipUIMgr::intoNewMap = true;
    EnterArea("Ford");
    // The table counts from one: 1 for nobody's land, 2 and 3 for camps 1 and 2. A 0 would hide
    // the banner.
    SceneLogic::Inst().nowArea->conf->showType = c.areaCamp + 1;
    player.Open(WinID::AreaTip);
    EXPECT_THAT(player.Texts(), Contains(c.words));
    // Checks all three lines, so a line left over from the previous case fails as well.
    for (const char* line : {"Own", "Enemy", "Neutral"}) EXPECT_EQ(!!player.Find(line), line == std::string(c.line));
    player.Close(WinID::AreaTip);
  }
}

TEST_F(Alerts, TheFirstBannerOfAMapIsTallAndTheNextStartsAfresh) {
  AreaTipUIMgr::intoNewMap = true;
  EnterArea("Ford");
  player.Open(WinID::AreaTip);
  EXPECT_THAT(player.Texts(), ElementsAre("Ford", "(Neutral land)"));
  EXPECT_TRUE(player.Find("Neutral") && !player.Find("Own") && !player.Find("Enemy"))
      << "the neutral land's line alone";
  const auto background = player.Find("m_bgRight")->GetComponent<Sprite>();
  EXPECT_EQ(background->Dimensions().y, 134);
  RunSeconds(3);
  // After three seconds the banner is halfway through its fade, which is the moment the next one
  // has to cut into.
  EXPECT_NEAR(background->Alpha(), 0.45f, 0.1f);

  // The flag is not set again, so this is a lower banner without the owner's words.
  EnterArea("Mill");
  player.Open(WinID::AreaTip);
  EXPECT_THAT(player.Texts(), ElementsAre("Mill"));
  EXPECT_EQ(background->Dimensions().y, 80);
  // The same background as before: opening again must undo the half-finished fade as well as the
  // height.
  EXPECT_EQ(background->Alpha(), 1);
  // Counted from the second opening. Had the time of the first gone on, the banner would have
  // closed long before these 3.8 seconds.
  RunSeconds(3.8f);
  EXPECT_TRUE(player.Shows(WinID::AreaTip));
  RunSeconds(0.5f);
  EXPECT_FALSE(player.Shows(WinID::AreaTip));

  // An area that the table marks as shown to nobody has no banner, nor has a place outside every area.
  EnterArea("Cellar");
  // Changed on this area's own row, before the window reads it.
  SceneLogic::Inst().nowArea->conf->showType = 0;
  player.Open(WinID::AreaTip);
  EXPECT_FALSE(player.Shows(WinID::AreaTip));
  SceneLogic::Inst().nowArea = nullptr;
  player.Open(WinID::AreaTip);
  EXPECT_FALSE(player.Shows(WinID::AreaTip));
}

// The travel question's flight takes off at once and teleports a second later to the map's arrival; a flight called
// off before then goes nowhere.
TEST_F(InWorld, TheTravelFlightTeleportsASecondLaterUnlessItIsCalledOff) {
  constexpr int kVale = 100002;
  const auto route = New<AlertMapNavParam>();
  route->mapName = "Boarwood Vale";
  route->sceneId = kVale;
  const auto travel = New<AlertMapNav>(route);
  travel->FlyToPoint();
  EXPECT_TRUE(GlobalStatic::IsFlight);
  // Clearing the flag within the second is what calls the flight off; the wait of 1.5 s then
  // passes the moment at which it would have teleported.
  GlobalStatic::IsFlight = false;
  LetTimePass(1.5f);
  EXPECT_EQ(server.Unexpected<TransSceneReq>(), 0);

  // The same object flies again, so a flight called off must leave nothing behind that stops or
  // doubles the next one. The checks stand at 0.5 s, before the teleport, and at 1.5 s, after it.
  travel->FlyToPoint();
  LetTimePass(0.5f);
  EXPECT_EQ(server.Unexpected<TransSceneReq>(), 0);
  EXPECT_TRUE(GlobalStatic::IsFlight);
  LetTimePass(1);
  const auto request = server.Expect<TransSceneReq>();
  EXPECT_EQ(request.typeId(), static_cast<uint32_t>(TransferType::Free));
  EXPECT_EQ(request.instanceId(), static_cast<uint32_t>(kVale));
  // This time the flag is cleared by the teleport and not by the test.
  EXPECT_FALSE(GlobalStatic::IsFlight);
  // The overlays of the main screen are loaded once, not again with the new map.
  Await("the vale", [] {
    // Waits for the new map to be in place and the loading to be over, so that the test does not
    // end in the middle of the change.
    const SceneMgr& scene = SceneMgr::Inst();
    return scene.mapConfig && scene.mapConfig->mapId == kVale && IsInWorld() && !IsBusy();
  });
}

// The dialog's buttons close it also while the download window, which has a panel of the dialog's kind, is open.
TEST_F(InWorld, ADialogAnsweredWhileTheDownloadWindowIsOpenCloses) {
  SubPackageMgr& package = SubPackageMgr::Inst();
  package.isMiniPackage = true;
  package.Clear();
  // The change of level opens the download window.
  ModuleList::LevelChange(30, 29);
  // Asserted, because without the open window the rest would pass and prove nothing.
  ASSERT_TRUE(package.IsOpenPackage());
  AlertMgr::Inst().ShowMapNav("Boarwood Vale", 100002, kZero, enumMapFindCrossType::MapPoint, ThroughType::None, 0);
  player.Settle();
  ASSERT_EQ(player.Alert(), "Set out for Boarwood Vale?");
  player.Tap("Cancel");
  EXPECT_FALSE(player.Shows(WinID::Alert));
  // The tap must close the dialog alone and leave the download window as it was.
  EXPECT_TRUE(package.IsOpenPackage());
}

}  // namespace
}  // namespace kelm
