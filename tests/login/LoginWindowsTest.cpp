// The login window's panels, and the terms.
#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Login.h"
#include "core/GlobalSettings.h"
#include "core/time/ServerClock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Clock.h"

#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/settings/SettingData.h"
#include "login/LoginAreaData.h"
#include "login/LoginEventParam.h"
#include "login/LoginMgr.h"
#include "login/sdk/SDKService.h"
#include "login/windows/LoginTermUIMgr.h"
#include "login/windows/LoginUI.h"
#include "login/wwwLoad.h"
#include "protocol/Login.h"
#include "resources/ABResMgr.h"
#include "sandbox/server/LoginSite.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"
#include "update/DynUpdate.h"

namespace kelm {
namespace {

using testing::HasSubstr;

class LoginWindows : public LoggingIn {
 protected:
  LoginWindows() {
    Await("the news", [&] { return player.CanTap("Close"); });
    player.Tap("Close");
  }

  void AwaitText(std::string_view text) {
    Await(text, [&] { return player.Sees(text); });
  }

  void ReachServerPanel() {
    LogIn();
    Await("the server panel", [&] { return player.CanTap("Play"); });
  }

  Ref<LoginUI> Window() { return player.Window<LoginUI>(WinID::UILogin); }
};

TEST_F(LoginWindows, EachChannelHasItsOwnButtons) {
  const std::pair<int, std::string> buttonOfChannel[] = {{2, "sdkLoginBtn"}, {13, "WeChat"}, {24, "Naver"}};
  for (const auto& [channel, own] : buttonOfChannel) {
    GlobalSettings::platformType = channel;
    Window()->SetUI(true);
    for (const auto& [other, button] : buttonOfChannel) EXPECT_EQ(player.CanTap(button), other == channel) << button;
    EXPECT_FALSE(player.CanTap("Account"));
  }
  // The messengers' buttons remember which was chosen.
  GlobalSettings::platformType = 13;
  for (const auto& [button, kind] : {std::pair("WeChat", 2), {"QQ", 1}}) {
    Window()->SetUI(true);
    player.Tap(button);
    EXPECT_EQ(Preferences::GetInt(LoginUI::loginPlatform), kind) << button;
  }
  // The version stands in its corner.
  EXPECT_EQ(player.Find("curVersionObj")->GetComponent<sp2dUILabel>()->GetText(), ABResMgr::inst->gamever_url);
  EXPECT_EQ(player.Find("newVersionObj")->GetComponent<sp2dUILabel>()->GetText(), ABResMgr::inst->gamever_url);
}

// Where only the server reads a kit's logins, the kit's login still counts as one: the login window opened again
// stands at the server panel, not at the kit's button.
TEST_F(LoginWindows, AfterAKitsLoginForTheServerAloneTheWindowOpensAtTheServerPanel) {
  GlobalSettings::platformType = 10;
  Window()->SetUI(true);
  ASSERT_TRUE(player.CanTap("sdkLoginBtn"));
  SDKService::Instance().OnLoginCallback(R"({"sid":"s1"})");
  server.Expect<ClientLoginReq>();
  player.Close(WinID::UILogin).Open(WinID::UILogin);
  Await("the server panel", [&] { return player.Sees("Play"); });
  EXPECT_FALSE(player.Find("sdkLoginBtn"));
}

// On a channel with a kit, closing the news at the start lets the kit log in as the last time.
TEST_F(LoggingIn, ClosingTheNewsLetsAChannelsKitLogIn) {
  Await("the news", [&] { return player.CanTap("Close"); });
  GlobalSettings::platformType = 2;
  player.Window<LoginUI>(WinID::UILogin)->SetUI(true);
  ASSERT_FALSE(player.CanTap("Account"));
  player.Tap("Close");
  RunFrames(2);
  EXPECT_TRUE(player.CanTap("Account")) << "the desktop's kit hands its login to the account panel";
}

// Back at the login, a channel's kit logs in by itself: its own way, or on some channels only the way that the player
// chose before, and not at all after a switch of account.
TEST_F(LoginWindows, BackAtTheLoginAChannelLogsInAsTheLastTime) {
  const struct {
    int channel;
    int lastKind;
    bool switched;
    bool logsIn;
  } cases[] = {
      {2, 0, false, true},  {13, 0, false, false}, {13, 1, false, true}, {24, 0, false, false},
      {24, 2, false, true}, {24, 3, false, true},  {2, 0, true, false},  {24, 4, false, false},
  };
  for (const auto& [channel, lastKind, switched, logsIn] : cases) {
    GlobalSettings::platformType = channel;
    Window()->SetUI(true);
    Preferences::SetInt(LoginUI::loginPlatform, lastKind);
    SDKService::Instance().isChangeLogin = switched;
    ASSERT_FALSE(player.CanTap("Account"));
    LoginEventParam::Dispatch(LoginEventType::RetnToLogin);
    RunFrames(2);
    // The desktop's kit hands every login to the account panel.
    EXPECT_EQ(player.CanTap("Account"), logsIn) << channel << " " << lastKind << " " << switched;
    EXPECT_FALSE(SDKService::Instance().isChangeLogin);
  }
  // Where no way was chosen before, the player chooses, and the kit's login, when it comes, goes to the server.
  SDKService::Instance().LoginBindCallback = nullptr;
  GlobalSettings::platformType = 24;
  Window()->SetUI(true);
  Preferences::SetInt(LoginUI::loginPlatform, 0);
  LoginEventParam::Dispatch(LoginEventType::RetnToLogin);
  RunFrames(2);
  SDKService::Instance().OnLoginCallback(R"({"sid":"k1"})");
  EXPECT_EQ(server.Expect<ClientLoginReq>().sdkString(), R"({"sid":"k1"})");
}

TEST_F(LoginWindows, AGuestIsWarnedAndLaterOfferedALink) {
  GlobalSettings::platformType = 24;
  Window()->SetUI(true);
  player.Tap("Play as a guest");
  EXPECT_TRUE(player.CanTap("Account")) << "the kit was asked, and the desktop's hands it to the account panel";
  SDKService::Instance().LoginBindCallback();
  EXPECT_THAT(player.Alert(), HasSubstr("Play as a guest all the same?"));
  EXPECT_EQ(Preferences::GetInt(LoginUI::loginPlatform), 1);
  player.Tap("Cancel");

  Window()->Login(2);
  EXPECT_THAT(player.Alert(), HasSubstr("to Google?"));
  player.Tap("Cancel");
  EXPECT_FALSE(SDKService::Instance().LoginBindCallback);
}

// Once the platform has answered, a login through the channel's last platform goes on to the server.
TEST_F(LoginWindows, NaversAnswerTakesTheLoginOnToTheServer) {
  GlobalSettings::platformType = 24;
  Window()->SetUI(true);
  player.Tap("Naver");
  SDKService::Instance().LoginBindCallback();
  EXPECT_EQ(Preferences::GetInt(LoginUI::loginPlatform), 3);
  server.Expect<ClientLoginReq>();
}

TEST_F(LoginWindows, TheLoginPanelsBackHidesTheAccountPanelAndTheRegistrationsGoesBackToIt) {
  player.Tap("New account");
  ASSERT_TRUE(player.CanTap("Register"));
  player.Tap("Close");
  EXPECT_FALSE(player.CanTap("Register"));
  ASSERT_TRUE(player.CanTap("Log in")) << "back at the login panel";
  player.Tap("Close");
  EXPECT_FALSE(player.CanTap("Log in"));
  EXPECT_FALSE(player.CanTap("Account"));
  player.Tap("Use an account");
  EXPECT_TRUE(player.CanTap("Log in"));
}

// Without a platform's login there is no guest play: the tap says so, and leaves the way to an account open.
TEST_F(LoginWindows, GuestSaysThatAnAccountIsTheWayIn) {
  player.Tap("Close").Tap("Guest");
  EXPECT_EQ(player.Alert(), "There is no guest play here. Use an account: it needs only a name.");
  EXPECT_TRUE(player.CanTap("Use an account"));
}

// On the registration, Escape goes back to the login panel, as its close button does, and asks nothing.
TEST_F(LoginWindows, EscapeOnTheRegistrationGoesBackToTheLoginPanel) {
  player.Tap("New account");
  ASSERT_TRUE(player.CanTap("Register"));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.CanTap("Register"));
  EXPECT_TRUE(player.CanTap("Log in"));
  EXPECT_FALSE(player.CanTap("Stay"));
}

// A name typed on the login panel is already in the registration's field; blanks there leave that field as it was.
TEST_F(LoginWindows, NewAccountCarriesTheNameTypedOnTheLoginPanel) {
  const auto typed = [&] { return player.Find("Account")->GetComponent<TextInput>()->GetText(); };
  player.Type("Account", "quillan8").Tap("New account");
  ASSERT_TRUE(player.CanTap("Register"));
  EXPECT_EQ(typed(), "quillan8");
  player.Type("Account", "quillan9").Tap("Close");
  player.Type("Account", "  ").Tap("New account");
  EXPECT_EQ(typed(), "quillan9");
}

TEST_F(LoginWindows, NeitherABlankAccountNorTheCodeWordLogsIn) {
  player.Type("Account", "   ").Tap("Log in");
  EXPECT_EQ(player.Alert(), "Type an account name first.");
  ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); }));
  player.Tap("New account").Type("Account", "").Tap("Register");
  EXPECT_EQ(player.Alert(), "Type an account name first.") << "the registration asks for it too";
  ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); }));
  player.Type("Account", "xSRVCHG").Tap("Register").Shot("login-register");
  EXPECT_TRUE(LoginMgr::Inst().SrvChg());
  player.Tap("localBtn").Tap("Sandbox");

  player.Type("Account", "srvchg=0").Tap("Register");
  EXPECT_FALSE(player.CanTap("localBtn"));
  EXPECT_FALSE(LoginMgr::Inst().SrvChg());
  EXPECT_EQ(LoginMgr::Inst().sname, "");
}

// The refusal of a name floats clear of the form's buttons at each size, so that both are read.
TEST_F(LoginWindows, ARefusalOfTheNameLeavesTheFormsButtonsSeen) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}}) {
    Screen::Resize(width, height);
    player.Type("Account", "Zo O'Brien").Tap("Log in");
    ASSERT_TRUE(player.Shows(WinID::Msg));
    RunSeconds(0.7f);  // fully faded in
    player.Shot(Format("login-refusal-{0}x{1}", width, height));
    const Ref<Node> message = player.Window<IWin>(WinID::Msg)->GetNode()->FindChild("damageSpriteObj");
    ASSERT_TRUE(message);
    for (const Ref<Button>& button : Window()->GetNode()->GetComponentsInChildren<Button>()) {
      if (!button->IsShown()) continue;
      EXPECT_FALSE(LiesOver(*message, *button->GetNode())) << button->GetNode()->Name() << " at " << width;
    }
    ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); }));
  }
}

// An account is found by its name as typed, so a name is held to the rule of hero names and to its length, and one
// against them is refused with both, not changed or cut. After a log-out the form starts empty.
TEST_F(LoginWindows, AnAccountNameKeepsTheRuleOfNamesAndTheFormIsEmptyAfterALogOut) {
  const auto typed = [&] { return player.Find("Account")->GetComponent<TextInput>()->GetText(); };
  for (const std::string& refused :
       {std::string("Zo O'Brien"), std::string("Zo<b>[ff0000]"), std::string("Zo\U0001F600"), std::string(65, 'z')}) {
    player.Type("Account", refused).Tap("Log in");
    EXPECT_EQ(player.Alert(), "An account name has up to 64 letters or digits, and no spaces or marks such as . / [ ].")
        << refused;
    EXPECT_EQ(typed(), refused) << "kept whole";
    ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); }));
  }
  EXPECT_FALSE(player.CanTap("Play") && LoginMgr::Inst().isOwnUser()) << "nothing logged in";

  player.Type("Account", std::string(kAccount)).Tap("Log in");
  Await("the server panel", [&] { return player.CanTap("Log out"); });
  player.Tap("Log out");
  Await("the login panel", [&] { return player.CanTap("Log in"); });
  EXPECT_EQ(typed(), "");
}

// The own-account login sends the name alone, so neither panel asks for a password that nothing would check.
TEST_F(LoginWindows, TheAccountPanelsAskForNoPassword) {
  EXPECT_FALSE(player.CanTap("Password"));
  EXPECT_TRUE(player.Sees("No password is needed"));
  player.Tap("New account");
  EXPECT_FALSE(player.CanTap("Password"));
  EXPECT_TRUE(player.Sees("No password is needed"));
  EXPECT_FALSE(player.Sees("I accept the terms")) << "no agreement to terms that cannot be read";
}

// The server panel stands beside the account panel from the start; before a login it has no server to enter, no
// list to choose from and no login to end: it says so, and offers no "Log out".
TEST_F(LoginWindows, BeforeALoginThePanelAsksForOne) {
  EXPECT_TRUE(player.Sees("Log in first"));
  EXPECT_FALSE(player.Sees("No server yet"));
  EXPECT_FALSE(player.CanTap("Log out"));
  const auto playLooksGrey = [&] { return player.Find("m_enterBtn")->GetComponent<Sprite>()->IsGrey(); };
  EXPECT_TRUE(playLooksGrey());
  player.Tap("Play");
  EXPECT_EQ(player.Alert(), "Log in first.");
  EXPECT_EQ(LoginMgr::Inst().mCurSrvId, 0) << "no game server is asked";
  RunSeconds(3);
  player.Tap("m_selSrvBtn");
  EXPECT_EQ(player.Alert(), "Log in first.");
  EXPECT_FALSE(player.Sees("Quiet")) << "the empty list of servers";
  EXPECT_TRUE(player.CanTap("Log in"));

  // A kit that hands its login to the account panel hides the server's until the login is through.
  SDKService::Instance().ToLocalLogin();
  EXPECT_FALSE(player.CanTap("m_selSrvBtn"));
  ReachServerPanel();
  EXPECT_FALSE(player.CanTap("Use an account")) << "the login's own panel gives way to the server's";
  EXPECT_FALSE(player.CanTap("Log in"));
  ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); }));
  EXPECT_FALSE(player.Sees("Log in first")) << "the label that asks for a login";
  EXPECT_EQ(player.Find("m_srvName")->GetComponent<sp2dUILabel>()->GetText(), "Kelmford");
  EXPECT_EQ(player.Find("m_arenaName")->GetComponent<sp2dUILabel>()->GetText(), ToText(LoginSite::kMainServer));
  EXPECT_FALSE(playLooksGrey());
  EXPECT_TRUE(player.CanTap("Log out"));
}

// While the game server is asked for the entry, the busy indicator holds every press.
TEST_F(LoginWindows, EnteringAServerHoldsThePressesWhileItIsAsked) {
  ReachServerPanel();
  server.Mute<ClientLoginGateReq>();
  player.Tap("Play");
  server.Expect<ClientLoginGateReq>();
  EXPECT_TRUE(IsBusy());
}

// A list whose first group came empty puts no server on the panel, and a server with neither a number nor an address
// cannot be entered: Play then asks for nothing.
TEST_F(LoginWindows, PlayWithNoServerToEnterAsksForNothing) {
  ReachServerPanel();
  LoginMgr& login = LoginMgr::Inst();
  const Ptr<LoginSrvLibaray> first = login.LoginAreaLibaray()->GetItemAtIndex(0)->m_lib;
  first->ClearAllToCache();
  login.SetCurServer(nullptr);
  ASSERT_TRUE(player.Sees("No server yet"));
  player.Tap("Play");
  EXPECT_FALSE(IsBusy());

  const auto nowhere = New<LoginSrvData>();
  nowhere->m_srvName = "Nowhere";
  first->AddItem(nowhere);
  login.SetCurServer(nowhere);
  ASSERT_TRUE(player.Sees("Nowhere"));
  player.Tap("Play");
  EXPECT_FALSE(IsBusy());
}

// The news lists each announcement with its kind and its mark, and shows the chosen one's title, time and sections.
TEST_F(LoggingIn, TheNewsShowsTheChosenAnnouncement) {
  Await("the news", [&] { return player.Sees("Its gates are open"); });
  const auto heading = [&] { return player.Find("heading")->GetComponent<sp2dUILabel>()->GetText(); };
  const auto cellOf = [&](std::string_view title) { return player.Find(title)->Parent()->Parent(); };
  const auto iconOf = [&](std::string_view title, std::string_view part) {
    const Ref<Node> icon = cellOf(title)->FindChild(part);
    return icon && icon->IsActiveSelf() ? icon->GetComponent<Sprite>()->SpriteName() : "";
  };
  EXPECT_EQ(heading(), "Welcome to Kelmford");
  for (const char* shown : {"Today", "The town", "Its gates are open to every traveller.", "The vale",
                            "Boars roam beyond the teleporter."}) {
    EXPECT_TRUE(player.Sees(shown)) << shown;
  }
  EXPECT_EQ(player.Find("Welcome to Kelmford")->Parent()->Name(), "selObj");
  EXPECT_EQ(iconOf("Welcome to Kelmford", "typeObj"), "denglu_jiaob1");
  EXPECT_EQ(iconOf("Welcome to Kelmford", "stateObj"), "denglu_you1");
  EXPECT_EQ(iconOf("Things to try", "typeObj"), "denglu_jiaob2");
  EXPECT_EQ(iconOf("Things to try", "stateObj"), "denglu_you2");

  player.Tap("Things to try");
  EXPECT_EQ(heading(), "Things to try");
  EXPECT_TRUE(player.Sees("The queue") && player.Sees("A refusal"));
  EXPECT_FALSE(player.Sees("The town"));
  EXPECT_EQ(player.Find("Things to try")->Parent()->Name(), "selObj");
  EXPECT_EQ(player.Find("Welcome to Kelmford")->Parent()->Name(), "unSelObj");
}

// "NEW" marks an announcement not yet read: once it has been shown, the next showing, and the next start, leave it off.
TEST_F(LoggingIn, AnAnnouncementReadIsNoLongerNew) {
  Await("the news", [&] { return player.Sees("Its gates are open"); });
  const auto badgeOf = [&](std::string_view title) {
    const Ref<Node> badge = player.Find(title)->Parent()->Parent()->FindChild("stateObj");
    return badge && badge->IsActiveSelf() ? badge->GetComponent<Sprite>()->SpriteName() : "";
  };
  EXPECT_EQ(badgeOf("Welcome to Kelmford"), "denglu_you1") << "new at its first showing";
  // Another mark says something that reading does not change.
  EXPECT_EQ(badgeOf("Things to try"), "denglu_you2");
  player.Tap("Things to try");
  EXPECT_EQ(badgeOf("Welcome to Kelmford"), "") << "read and left";
  player.Tap("Close");
  player.Tap("News");
  Await("the news again", [&] { return player.Sees("Its gates are open"); });
  EXPECT_EQ(badgeOf("Welcome to Kelmford"), "");
  EXPECT_EQ(badgeOf("Things to try"), "denglu_you2") << "still hot once read";
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();
  player.Tap("Close");
  player.Tap("News");
  Await("the news after a start", [&] { return player.Sees("Its gates are open"); });
  EXPECT_EQ(badgeOf("Welcome to Kelmford"), "");
}

// Escape closes the login screen's panels one by one, and only then asks to quit.
TEST_F(LoggingIn, EscapeClosesTheNewsAndTheServerListBeforeAskingToQuit) {
  Await("the news", [&] { return player.Sees("Its gates are open"); });
  player.Press(Key::Escape);
  EXPECT_FALSE(player.Sees("Its gates are open"));
  EXPECT_FALSE(player.CanTap("Stay"));
  LogIn();
  Await("the server panel", [&] { return player.CanTap("Play"); });
  player.Tap("m_selSrvBtn");
  ASSERT_TRUE(player.Sees("Quiet"));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.Sees("Quiet"));
  EXPECT_FALSE(player.CanTap("Stay"));
  player.Press(Key::Escape).Tap("Stay");
  EXPECT_TRUE(player.CanTap("Play"));
}

// A server shows the head and level of the account's role there, and none where it has no role.
TEST_F(LoginWindows, AServerShowsTheAccountsRoleThereOnly) {
  Account().roles.Clear();
  ReachServerPanel();
  player.Tap("m_selSrvBtn");
  ASSERT_TRUE(player.Sees("Kelmford"));
  EXPECT_FALSE(player.Find("headObj"));
}

// A server where the account has a role shows that role's square head and its level.
TEST_F(LoginWindows, AServerWithARoleShowsItsSquareHeadAndLevel) {
  const CharacterDBSimpleInfo role = Role().Summary();
  ReachServerPanel();
  player.Tap("m_selSrvBtn");
  ASSERT_TRUE(player.Sees("Kelmford"));
  const Ref<Node> head = player.Find("headObj");
  ASSERT_TRUE(head);
  EXPECT_EQ(
      head->GetComponent<Sprite>()->SpriteName(),
      UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(role.prof()), static_cast<int>(role.sex()), true));
  EXPECT_EQ(player.Find("lvObj")->GetComponent<sp2dUILabel>()->GetText(), ToText(role.level()));
}

// The list names each group of servers; a group shows its servers with their state, and the server chosen there stands
// on the panel.
TEST_F(LoginWindows, AServerChosenInTheListStandsOnThePanel) {
  ReachServerPanel();
  player.Tap("m_selSrvBtn");
  EXPECT_TRUE(player.Sees("Heartland") && player.Sees("Frontier"));
  // A server's cell: its state's light, and the mark of a recommended one.
  const auto cellOf = [&](std::string_view name) { return player.Find(name)->Parent(); };
  const auto light = [&](std::string_view name) {
    return cellOf(name)->FindChild("stateObj")->GetComponent<Sprite>()->SpriteName();
  };
  const auto marked = [&](std::string_view name) { return cellOf(name)->FindChild("newObj")->IsActiveSelf(); };
  // The chosen group's tab is lit.
  const auto lit = [&](std::string_view group) { return player.Find(group)->Parent()->Name() == "selObj"; };
  player.Tap("Frontier");
  EXPECT_TRUE(lit("Frontier"));
  EXPECT_FALSE(lit("Heartland"));
  EXPECT_EQ(light("Greymere"), "server_closed");
  EXPECT_TRUE(player.Sees("Dawnreach"));
  player.Tap("Heartland");
  EXPECT_EQ(light("Boarwood"), "server_full");
  EXPECT_FALSE(marked("Boarwood"));
  player.Tap("Boarwood");
  EXPECT_FALSE(player.Sees("Quiet")) << "the list closes";
  EXPECT_EQ(player.Find("m_srvName")->GetComponent<sp2dUILabel>()->GetText(), "Boarwood");
  // The list opens on the recommended servers.
  player.Tap("m_selSrvBtn");
  EXPECT_EQ(light("Kelmford"), "server_smooth");
  EXPECT_TRUE(marked("Kelmford"));
}

TEST_F(LoginWindows, AComingServerCountsDown) {
  ReachServerPanel();
  const Ptr<LoginSrvData> coming = LoginMgr::Inst().CurServer();
  coming->openTime = ServerClock::CurTime() + 100 * 3600 + 125;
  player.Tap("m_selSrvBtn");
  EXPECT_TRUE(player.Sees("100:02:0"));
  LetTimePass(10);
  EXPECT_TRUE(player.Sees("100:01:5"));

  // A cell that counted for one server and then shows another whose hour has passed keeps nothing of the count.
  const Ptr<LoginAreaLibaray> areas = LoginMgr::Inst().LoginAreaLibaray();
  const auto passed = New<LoginSrvData>();
  passed->m_srvName = "Dawnhold";
  passed->openTime = ServerClock::CurTime() - 1;
  areas->GetItemAtIndex(1)->m_lib->mList.Insert(0, passed);
  player.Tap("Heartland");
  ASSERT_TRUE(player.Sees("Dawnhold"));
  const Ref<Node> count = player.Find("Dawnhold")->Parent()->FindChild("willOpenTimeObj");
  EXPECT_EQ(count->GetComponent<sp2dUILabel>()->GetText(), "");
}

TEST_F(LoginWindows, TheQueueIsShownAndAskedAgainUntilThereIsRoom) {
  Account().queuePlace = 2;
  ReachServerPanel();
  player.Tap("Play");
  AwaitText("number 2 in the queue");
  EXPECT_TRUE(player.Sees("Kelmford is full at the moment."));
  player.Shot("login-queue");
  server.ForgetRequests();
  LetTimePass(119);
  EXPECT_EQ(server.Unexpected<ClientQueueIndexReq>(), 0) << "not before two minutes";
  LetTimePass(1);
  EXPECT_EQ(server.Expect<ClientQueueIndexReq>().uid(), Account().uid);
  AwaitText("number 1 in the queue");

  player.Tap("Leave the queue");
  Await("the login screen", [&] { return IsAtLoginScene() && player.CanTap("Play"); });
  EXPECT_FALSE(player.Sees("in the queue"));
}

TEST_F(LoginWindows, ALateEntryChecksTheVersionFirst) {
  LetTimePass(601);
  ReachServerPanel();
  http.Inject("ncf", HttpFault::Empty, 1);
  player.Tap("Play");
  Await("an alert", [&] { return !player.Alert().empty(); });
  EXPECT_EQ(player.Alert(), "There is a new version. The game will close: start it again to update.");
  EXPECT_TRUE(LoginMgr::Inst().isInSrvLogin);
  TakeErrors();

  player.Tap("OK").Tap("Play");
  AwaitText("Choose your calling");
}

// A login marks the session as a new one, so even an entry soon after the start asks whether the client is current.
TEST_F(LoginWindows, AnEarlyEntryAfterALoginChecksTheVersionToo) {
  ReachServerPanel();
  ASSERT_LT(Clock::RealTime(), 600);
  http.Inject("ncf", HttpFault::Empty, 1);
  player.Tap("Play");
  Await("an alert", [&] { return !player.Alert().empty(); });
  EXPECT_EQ(player.Alert(), "There is a new version. The game will close: start it again to update.");
  EXPECT_FALSE(player.Sees("Choose your calling"));
  TakeErrors();

  // A check that cannot reach the version service says so and goes no further.
  player.Tap("OK");
  http.Inject("ncf", HttpFault::NotFound, 1);
  player.Tap("Play");
  Await("an alert", [&] { return !player.Alert().empty(); });
  EXPECT_EQ(player.Alert(), DynUpdate::msInst->ErrorText(errcode::load_version_file_failed));
  TakeErrors();
  player.Tap("OK");
  LetTimePass(1);
  EXPECT_FALSE(player.Sees("Choose your calling"));
}

TEST_F(LoginWindows, TheServerPanelsNewsAndLogOutLeadWhereTheySay) {
  ReachServerPanel();
  EXPECT_FALSE(player.CanTap("Close"));
  player.Tap("News");
  Await("the news", [&] { return player.CanTap("Close"); });
  player.Tap("Close");
  EXPECT_FALSE(player.CanTap("Log in"));
  player.Tap("Log out");
  Await("the login panel", [&] { return player.CanTap("Log in"); });
  // The server panel beside it forgets the account's servers with its login.
  EXPECT_FALSE(player.CanTap("Log out"));
  EXPECT_TRUE(player.Sees("Log in first"));
  EXPECT_TRUE(player.Find("m_enterBtn")->GetComponent<Sprite>()->IsGrey());
}

TEST_F(LoginWindows, TheTermsNeedBothRequiredChoices) {
  const Ptr<LoginTermIndexParam> param = New<LoginTermIndexParam>();
  int accountKind = 0;
  param->index = 3;
  param->callBack = [&](const Any& kind) { accountKind = Cast<int>(kind); };
  player.Open(WinID::LoginTerm, param).Tap("Agree to all");
  EXPECT_FALSE(player.CanTap("Agree to all"));

  player.Tap("Close").Open(WinID::LoginTerm, param).Tap("Terms of service");
  EXPECT_FALSE(player.CanTap("Start"));
  player.Tap("m_serviceArrow").Shot("login-terms-text");
  EXPECT_TRUE(player.Sees("This is a sandbox") && player.Sees("Any account name will do"));
  EXPECT_FALSE(player.Sees("The sandbox keeps your account"));
  player.Tap("Back").Tap("m_personalArrow");
  EXPECT_TRUE(player.Sees("The sandbox keeps your account"));
  EXPECT_FALSE(player.Sees("This is a sandbox"));
  EXPECT_FALSE(player.Sees("Use of my personal information")) << "the terms stand in the choices' place";
  // The notifications have no terms of their own: their page is empty.
  for (const char* arrow : {"m_pushArrow", "m_nightPushArrow"}) {
    player.Tap("Back").Tap(arrow);
    EXPECT_FALSE(player.Sees("Use of my personal information")) << arrow;
    EXPECT_FALSE(player.Sees("The sandbox keeps your account")) << arrow;
  }
  player.Tap("Back").Tap("Use of my personal information").Tap("Notifications (optional)").Shot("login-terms");
  player.Tap("Start");

  EXPECT_EQ(accountKind, 3);
  const SettingData& settings = SettingData::Inst();
  EXPECT_TRUE(settings.readLoginTerm && settings.pushEnable && !settings.nightPushEnable);
  EXPECT_FALSE(player.Shows(WinID::LoginTerm));
}

// The terms have a scroll bar only when they are longer than their page.
TEST_F(LoginWindows, TheTermsScrollOnlyWhenTheyAreLongerThanThePage) {
  const Ptr<LoginTermIndexParam> param = New<LoginTermIndexParam>();
  param->callBack = [](const Any&) {};
  player.Open(WinID::LoginTerm, param).Tap("m_personalArrow");
  EXPECT_TRUE(player.Sees("The sandbox keeps your account"));
  EXPECT_FALSE(player.Find("m_contentListContainer/Bar")) << "a short text fits its page";
  // The site's privacy text grows longer than its page.
  List<std::string> lines;
  for (int i = 0; i < 30; ++i) lines.Add(Format("Line {0} of the privacy text.", i));
  wwwLoad::msInst->loginErrorTable->Put({.id = 10001, .content = Join(lines, "\n")});
  player.Tap("Back").Tap("m_personalArrow");
  EXPECT_TRUE(player.Find("m_contentListContainer/Bar"));
}

}  // namespace
}  // namespace kelm
