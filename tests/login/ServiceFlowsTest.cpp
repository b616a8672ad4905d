// The platform services as a player meets them, from the tap to the server.
#include "app/ModuleList.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Role.h"
#include "config/tables/Share.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "login/LoginRet.h"
#include "login/qr/QRCode.h"
#include "login/qr/QRExchange.h"
#include "login/sdk/Channel.h"
#include "login/sdk/SDKService.h"
#include "login/sdk/SDKService_PC.h"
#include "login/sdk/ServiceSettings.h"
#include "login/sdk/UIVorskLogin.h"
#include "login/sdk/VorskSDKManager.h"
#include "protocol/Attributes.h"
#include "protocol/Login.h"
#include "protocol/Trade.h"
#include "sandbox/server/AccountService.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxStore.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Recorded.h"
#include "tests/support/ScriptedPhone.h"
#include "ui/framework/WinID.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"

namespace kelm {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// What a kit says of its login reaches the login server: on the channels whose logins only the server reads, as the kit
// gave it, unless a link waits for it; on the others only with an account. A change of account, or a link made at
// the login, logs in anew.
// The platform layer starts once: a login window made again, as at each return to the login, leaves it alone.
TEST_F(LoggingIn, TheLoginWindowMadeAgainDoesNotStartThePlatformLayerAgain) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  player.Close(WinID::UILogin).Open(WinID::UILogin);
  Await("the login window", [&] { return player.Sees("Play"); });
  EXPECT_TRUE(phone->CallsOf("Start").empty());
}

TEST_F(LoggingIn, AKitsLoginReachesTheLoginServer) {
  SDKService& kits = SDKService::Instance();
  const auto noLogin = [&] {
    RunFrames(3);
    server.Settle();
    return server.Unexpected<ClientLoginReq>() == 0;
  };
  GlobalSettings::platformType = 10;
  kits.OnLoginCallback(R"({"sid":"s1"})");
  const ClientLoginReq raw = server.Expect<ClientLoginReq>();
  EXPECT_EQ(raw.sdkString(), R"({"sid":"s1"})");
  EXPECT_EQ(raw.channelId(), 10);

  int links = 0;
  kits.LoginBindCallback = [&] { ++links; };
  GlobalSettings::platformType = 24;
  kits.OnLoginCallback(R"({"sid":"s2"})");
  EXPECT_EQ(links, 1);
  EXPECT_TRUE(noLogin()) << "the link logs in when it is made";
  kits.curLinkType = 1;
  kits.OnLinkingCallback("createlinksuccess");
  EXPECT_EQ(server.Expect<ClientLoginReq>().sdkString(), R"({"sid":"s2"})");
  EXPECT_FALSE(kits.LoginBindCallback);
  EXPECT_FALSE(player.Sees(Utility::getMsgContentFromId(101010))) << "at the login, nothing to tell";
  EXPECT_EQ(Preferences::GetInt(VorskSDKManager::kLoginPlatformKey), 2);

  GlobalSettings::platformType = 2;
  kits.OnLoginCallback(R"({"userid":"","username":"nobody"})");
  kits.OnChangeLoginCallback(R"({"userid":"","username":"nobody"})");
  EXPECT_TRUE(noLogin()) << "no account";
  kits.OnChangeLoginCallback(R"({"userid":"8","username":"bea","token":"t"})");
  EXPECT_EQ(Json::Parse(server.Expect<ClientLoginReq>().sdkString())["userid"].AsString(), "8");
  // Where only the server reads the logins, any change goes to it as it came.
  GlobalSettings::platformType = 11;
  kits.OnChangeLoginCallback(R"({"sid":"s3"})");
  EXPECT_EQ(server.Expect<ClientLoginReq>().sdkString(), R"({"sid":"s3"})");
}

// On the desktop, the launcher hands the client its token on the command line; without it the client cannot log in,
// says so, and ends.
TEST_F(LoggingIn, TheDesktopLauncherHandsItsTokenToTheLogin) {
  SDKService& desktop = *Node::Create("desktop")->AddComponent<SDKService_PC>();
  GlobalSettings::platformType = 2;
  Application::SetCommandLine({"kelm", "launcher-token-9"});
  desktop.Init();
  EXPECT_EQ(GlobalSettings::platformType, Channel::kDesktopLauncher);
  desktop.Login(0);
  const ClientLoginReq asked = server.Expect<ClientLoginReq>();
  EXPECT_EQ(Json::Parse(asked.sdkString())["token"].AsString(), "launcher-token-9");
  EXPECT_EQ(asked.channelId(), Channel::kDesktopLauncher);

  GlobalSettings::platformType = 2;
  Application::SetCommandLine({"kelm"});
  desktop.Init();
  EXPECT_EQ(GlobalSettings::platformType, 2) << "no launcher, no channel of its own";
  desktop.Login(0);
  EXPECT_EQ(player.Alert(), "Please log in through the Kivrane launcher.");
  EXPECT_EQ(server.Unexpected<ClientLoginReq>(), 0);
  player.Tap("OK");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(LoggingIn, APublisherAccountIsMadeAndUsedWithoutLeavingASecret) {
  AccountService::Serve(http);
  ServiceSettings::accountService = http.Url();
  std::string written;
  const LogSink sink([&](LogLevel, std::string_view line) { written += line; });
  SetLogPrinting(false);
  GlobalSettings::logLevel = 3;

  player.Find("noticeObj")->SetActive(false);
  VorskSDKManager::Inst().ShowUI();
  EXPECT_TRUE(player.Sees("Google"));
  EXPECT_FALSE(player.Sees("iOS account"));
  player.Shot("publisher_login");
  player.Tap("Register").Type("r_uid", "ann").Type("r_pwd", "hunter2").Type("r_rpwd", "hunter2");
  player.Shot("publisher_register");
  player.Tap("Create account");
  Await("the account", [&] { return player.Sees("Register Success."); });
  player.Type("l_uid", "ann").Type("l_pwd", "hunter2").Press(Key::Return);
  Await("the server list", [] { return static_cast<bool>(LoginMgr::Inst().CurServer()); });
  // As a kit would, which brings a token of its own.
  SDKService::Instance().OnLoginCallback(R"({"userid":"7","username":"ann","token":"kit-secret"})");
  Await("the server list", [] { return static_cast<bool>(LoginMgr::Inst().CurServer()); });

  Preferences::Save();
  for (const auto& file : std::filesystem::recursive_directory_iterator(Application::ConfigFolder())) {
    if (file.is_regular_file()) written += Files::ReadText(file);
  }
  EXPECT_THAT(written, AllOf(HasSubstr("start login"), HasSubstr("vorskuid")));
  EXPECT_THAT(written, AllOf(Not(HasSubstr("hunter2")), Not(HasSubstr("kit-secret"))));
}

// The publisher's service refuses a taken name and an unknown address, each in its own words, and a known address
// gets a new password.
TEST_F(LoggingIn, ThePublishersRefusalsAreToldInTheirOwnWords) {
  AccountService::Serve(http);
  ServiceSettings::accountService = http.Url();
  player.Find("noticeObj")->SetActive(false);
  VorskSDKManager::Inst().ShowUI();
  const auto told = [&](const std::string& text) { Await(text, [&] { return player.Sees(text); }); };
  for (const char* outcome : {"Register Success.", "Register fail: that name is taken."}) {
    player.Tap("Register").Type("r_uid", "ann").Type("r_email", "ann@example.com");
    player.Type("r_pwd", "hunter2").Type("r_rpwd", "hunter2").Tap("Create account");
    told(outcome);
    RunSeconds(4);
  }
  player.Tap("Close");
  VorskSDKManager::Inst().ShowUI();
  for (const auto [address, outcome] : {std::pair("bob@example.com", "Email is not register."),
                                        {"ann@example.com", "Check your email for new password."}}) {
    if (player.CanTap("Forgot password")) player.Tap("Forgot password");
    player.Type("f_email", address).Tap("Send a new password");
    told(outcome);
    RunSeconds(4);
  }
}

// The publisher's login says how it went: refused in the service's words, failed when the service cannot be reached,
// or a success that closes the panel.
TEST_F(LoggingIn, ThePublishersLoginSaysHowItWent) {
  AccountService::Serve(http);
  ServiceSettings::accountService = http.Url();
  player.Find("noticeObj")->SetActive(false);
  VorskSDKManager& publisher = VorskSDKManager::Inst();
  const auto told = [&](const std::string& text) {
    Await(text, [&] { return player.Sees(text); });
    RunSeconds(4);
  };
  const auto logIn = [&](const char* password) {
    publisher.ShowUI();
    Await("the panel", [&] { return player.CanTap("Facebook"); });
    player.Type("l_uid", "ann").Type("l_pwd", password).Press(Key::Return);
  };
  publisher.ShowUI();
  Await("the panel", [&] { return player.CanTap("Facebook"); });
  player.Tap("Register").Type("r_uid", "ann").Type("r_email", "ann@example.com");
  player.Type("r_pwd", "hunter2").Type("r_rpwd", "hunter2").Tap("Create account");
  told("Register Success.");
  player.Tap("Close");

  logIn("wrong");
  told("Login fail: the name or the password is wrong.");
  EXPECT_TRUE(publisher.uid.empty());

  http.Inject("/api/Account", HttpFault::NotFound);
  logIn("hunter2");
  told("Login fail.");
  EXPECT_TRUE(publisher.uid.empty());
  publisher.ShowUI();
  player.Tap("Register").Type("r_uid", "bob").Type("r_pwd", "pw").Type("r_rpwd", "pw").Tap("Create account");
  told("Register fail.");
  player.Tap("Close").Tap("Forgot password").Type("f_email", "ann@example.com").Tap("Send a new password");
  told("Operation fail.");
  player.Tap("Close").Tap("Close");
  http.ClearFaults();

  logIn("hunter2");
  told("Login success.");
  EXPECT_EQ(publisher.uid, "ann");
  EXPECT_FALSE(player.CanTap("Facebook"));
}

// The publisher's panel logs in only with a name and a password, its other panels lead back to it, and it offers the
// account that logged in last.
TEST_F(LoggingIn, ThePublishersPanelNeedsBothFieldsAndOffersTheLastAccount) {
  AccountService::Serve(http);
  ServiceSettings::accountService = http.Url();
  player.Find("noticeObj")->SetActive(false);
  VorskSDKManager& publisher = VorskSDKManager::Inst();
  publisher.ShowUI();
  player.Type("l_pwd", "hunter2").Press(Key::Return);
  RunFrames(3);
  EXPECT_TRUE(player.CanTap("Forgot password")) << "no name, no login";
  for (const char* other : {"Register", "Forgot password"}) {
    player.Tap(other);
    EXPECT_FALSE(player.CanTap("Facebook")) << other;
    player.Tap("Close");
    EXPECT_TRUE(player.CanTap("Facebook")) << other;
  }
  player.Tap("Register").Type("r_uid", "ann").Type("r_pwd", "hunter2").Type("r_rpwd", "hunter2").Tap("Create account");
  Await("the account", [&] { return player.Sees("Register Success."); });
  EXPECT_TRUE(player.CanTap("Facebook")) << "back at the login panel";
  player.Type("l_uid", "ann").Type("l_pwd", "hunter2").Press(Key::Return);
  Await("the login", [&] { return !publisher.uid.empty(); });
  EXPECT_FALSE(player.CanTap("Facebook"));

  // A new panel, as at the next start.
  publisher.Logout();
  publisher.vorsklogin->GetNode()->Destroy();
  publisher.vorsklogin = nullptr;
  publisher.ShowUI();
  Await("the panel", [&] { return player.CanTap("Facebook"); });
  EXPECT_EQ(player.Find("l_uid")->GetComponent<TextInput>()->GetText(), "ann");
  EXPECT_EQ(player.Find("l_pwd")->GetComponent<TextInput>()->GetText(), "hunter2");
}

// The publisher's service hears of a login through a social site, with the kit's profile, and of each new role, with
// the account that the service named.
TEST_F(LoggingIn, ThePublishersServiceHearsOfASocialLoginAndOfANewRole) {
  ServiceSettings::accountService = http.Url();
  const Recorded<std::multimap<std::string, std::string>> profiles;
  const Recorded<std::string> roles;
  http.Route("/api/Account/SocialMediaLogin", [profiles](const HttpRequest& request) {
    profiles.Add(request.parameters);
    return HttpReply{R"({"IsSuccess":true,"Data":{"user_id":"u42"}})"};
  });
  http.Route("/api/Account/registerrole", [roles](const HttpRequest& request) {
    roles.Add(request.body);
    return HttpReply{"ok"};
  });
  GlobalSettings::LoginDetailInfo = LoginRet::CreateFromJson(R"({"userid":"7","username":"ann","token":"t"})");
  VorskSDKManager& publisher = VorskSDKManager::Inst();
  publisher.Submit(R"({"user_email":"ann@example.com","user_name":"Ann","user_gender":"f"})");
  Await("the social login", [&] { return publisher.uid == "u42"; });
  ASSERT_EQ(profiles.Count(), 1u);
  const auto profile = profiles.Items()[0];
  ASSERT_TRUE(profile.contains("user_name") && profile.contains("user_gender"));
  EXPECT_EQ(profile.find("user_name")->second, "7|ann@example.com|Ann");
  EXPECT_EQ(profile.find("user_gender")->second, "f");

  publisher.SendRole(42);
  Await("the role", [&] { return !roles.IsEmpty(); });
  const Json sent = Json::Parse(roles.Items()[0]);
  EXPECT_EQ(sent["roleId"].AsString(), "42");
  EXPECT_EQ(sent["userId"].AsString(), "u42");
  EXPECT_EQ(sent["token"].AsString(), ServiceSettings::accountServiceToken);
}

// A login through another site leaves the publisher's panel for that site's own.
TEST_F(LoggingIn, AnOutsideAccountClosesThePublisherPanel) {
  player.Find("noticeObj")->SetActive(false);
  for (const char* site : {"Facebook", "Google"}) {
    VorskSDKManager::Inst().ShowUI();
    ASSERT_TRUE(player.CanTap(site));
    player.Tap(site);
    EXPECT_FALSE(player.CanTap("Forgot password")) << site;
  }
}

TEST_F(InWorld, APurchaseWhoseConfirmationWasLostIsConfirmedAtTheNextEntry) {
  SDKService::Instance().OnPayCallback(R"({"result":"success","myorder":"o1","productid":"gems60"})");
  server.Expect<GamePayReq>();
  server.Peer()->Cut();
  LogicProcessor::Inst().ApplyPingServer();
  EXPECT_EQ(server.Expect<GamePayReq>().myoder(), "o1");
  TakeErrors();  // Those of the lost connection.
}

// With no store kit of its own, the client leaves the payment to the store outside it; the player is told that it
// waits there, and the diamonds come once the store has paid.
TEST_F(InWorld, APaymentLeftToTheStoreSaysThatItWaits) {
  server.State<SandboxStore>().confirmAtOnce = false;
  const uint32_t before = SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND);
  player.Open(WinID::Purchase);
  server.Settle();
  player.Tap("package690301001/Buy");
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("waits for the store"));
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), before);

  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "pay", {}), 0u);
  server.Settle();
  player.Settle();
  EXPECT_GT(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), before);
}

TEST_F(InWorld, ALevelIsReportedToTheChannelAndOfferedForSharing) {
  ConfigMgr::Inst().ShareShare.Put(
      {.id = 1, .type = 1, .desc = "Day xxx: level xxx!", .pic = "share_card", .param = "10,5", .ifOpen = 1});
  LoginMgr& login = LoginMgr::Inst();
  // After a login lent by a phone the report is kept, to be handed over.
  login.AccountLogin(ClientLoginRsp().Encode(), "", nullptr, true);
  // From level 10 on, every fifth level.
  for (const auto [level, offered] : {std::pair(5, false), {10, true}, {12, false}}) {
    ModuleList::LevelChange(level, level - 1);
    RunFrames(2);
    EXPECT_EQ(player.Sees(fmt::format("level {}!", level)), offered) << level;
    player.Close(WinID::Share);
  }
  ModuleList::LevelChange(15, 14);
  EXPECT_THAT(login.SDKExtentParam(), HasSubstr(kRoleName));
  Await("the picture", [&] { return player.Sees("Save"); });
  EXPECT_TRUE(player.Sees("level 15!"));
  // The card under it names the hero, its level and its server.
  ASSERT_FALSE(login.CurSrvName().empty());
  EXPECT_TRUE(player.Sees(kRoleName));
  EXPECT_TRUE(player.Sees(Format("Lv {0}", GameData::playerProperty()->level())));
  EXPECT_TRUE(player.Sees("Server " + login.CurSrvName())) << "named as the server, not as a place";
  EXPECT_EQ(player.Find("icon")->GetComponent<Sprite>()->SpriteName(), GameData::playerProperty()->config()->icons);
  player.Shot("share_offer");
}

// After a login lent by a phone, what the channel is told of the role is handed to that phone instead: the role's
// fields after "1;", or the fuller report as JSON after "2;".
TEST_F(InWorld, TheRoleIsReportedToThePhoneThatLentTheLogin) {
  LoginMgr& login = LoginMgr::Inst();
  List<std::string> handed;
  login.AccountLogin(ClientLoginRsp().Encode(), "", [&](const std::string& report) { handed.Add(report); }, true);
  const auto& me = GameData::playerProperty();
  login.SDKInfoChg();
  ASSERT_EQ(handed.Count(), 1);
  const List<std::string> fields(Split(handed[0], ';'));
  ASSERT_EQ(fields.Count(), 8) << handed[0];
  EXPECT_EQ(fields[0], "1");
  EXPECT_EQ(fields[1], ToText(login.mRoleId));
  EXPECT_EQ(fields[2], me->name);
  EXPECT_EQ(fields[3], ToText(me->level()));
  EXPECT_EQ(fields[4], ToText(login.mCurSrvId));
  EXPECT_EQ(fields[5], login.CurSrvName());
  EXPECT_EQ(fields[7], ToText(me->createTime));
  EXPECT_EQ(login.SDKExtentParam(), handed[0]);

  login.ZUVUzuduvOzud_360("levelUp");
  ASSERT_EQ(handed.Count(), 2);
  ASSERT_TRUE(handed[1].starts_with("2;"));
  const Json report = Json::Parse(handed[1].substr(2));
  EXPECT_EQ(report["type"].AsString(), "levelUp");
  EXPECT_EQ(report["roleid"].AsString(), ToText(login.mRoleId));
  EXPECT_EQ(report["rolename"].AsString(), me->name);
  EXPECT_EQ(report["rolelevel"].AsString(), ToText(me->level()));
  EXPECT_EQ(report["zoneid"].AsString(), ToText(login.mCurSrvId));
  EXPECT_EQ(report["professionid"].AsString(), ToText(me->prof()));
  EXPECT_EQ(report["gender"].AsString(), me->sex() == 1 ? "男" : "女");
  EXPECT_EQ(report["partyname"].AsString(), "无") << "no guild";
  const auto& friends = SocialMgr::Inst().FriendLibrary()->mList;
  const Json listed = Json::Parse(report["friendlist"].AsString());
  ASSERT_EQ(listed.Items().size(), static_cast<size_t>(friends.Count()));
  EXPECT_EQ(listed.Items()[0]["roleid"].AsString(), ToText(friends[0]->actorID));
  EXPECT_EQ(listed.Items()[0]["nexusname"].AsString(), "好友");
}

TEST_F(InWorld, APhotographIsTakenSharedAndTheCameraPutBack) {
  const Ref<SceneLookAction> orbit = SceneCameraMgr::Inst().action();
  const float distance = orbit->_distance;
  const float heading = orbit->looker->LocalEuler().y;
  player.Open(WinID::Share);
  RunSeconds(1);
  EXPECT_LT(orbit->_distance, distance);
  EXPECT_NEAR(DeltaAngle(orbit->looker->LocalEuler().y, orbit->target->LocalEuler().y + 180), 0, 1)
      << "the camera goes round to the hero's face";
  // The slider moves the camera away, as far as the slider goes.
  const float near = orbit->_distance;
  player.Drag("viewBar/Rail/Thumb", {120, 0});
  const float slid = player.Find("viewBar")->GetComponent<ScrollBar>()->Value();
  EXPECT_GT(orbit->_distance, near);
  EXPECT_NEAR(orbit->_distance, orbit->minDistance + (orbit->maxDistance - orbit->minDistance) * slid, 0.01f);
  player.Shot("share_capture");
  player.Tap("Take picture");
  EXPECT_TRUE(player.Find("captureLogo") && player.Find("playerInfo")) << "the mark and the card are in the picture";
  RunFrames(3);
  player.Shot("share_preview");
  EXPECT_FALSE(player.CanTap("Take picture")) << "the preview stands in its place";
  EXPECT_FALSE(player.Find("playerInfo")) << "the hero's card is in the picture, not over it";
  EXPECT_FALSE(player.Find("captureLogo"));
  player.Tap("Close");
  EXPECT_FALSE(player.CanTap("Share"));
  player.Tap("Take picture");
  RunFrames(3);
  player.Tap("Share");
  // The photograph is shared whole, as it was taken: the whole screen.
  const std::string shared = Files::ReadText(Application::DataFolder() + "/kelmscreenshot.png");
  const Ptr<Texture> picture = Texture::TryDecode(AsBytes(shared));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), Screen::Width());
  EXPECT_EQ(picture->Height(), Screen::Height());
  // A desktop has no gallery: the picture is kept among the client's files, and the player is told its name, not the
  // whole path.
  player.Tap("Save");
  const std::string folder = Application::DataFolder() + "/Pictures";
  ASSERT_TRUE(std::filesystem::exists(folder));
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  const std::string name = std::filesystem::directory_iterator(folder)->path().filename().string();
  EXPECT_EQ(player.Alert(), "The picture is saved in the Pictures folder as " + name + ".");
  player.Close(WinID::Share);
  EXPECT_EQ(orbit->_distance, distance);
  RunSeconds(1);
  EXPECT_NEAR(DeltaAngle(orbit->looker->LocalEuler().y, heading), 0, 1);
}

TEST_F(InWorld, TheScannerComesWithItsFirstUseAndGoesAtATap) {
  QRCode::scan_qrcode();
  Await("the scanner", [&] { return player.Sees("Hold the code"); });
  player.Shot("scanner");
  player.TapAt({0, 0});
  EXPECT_FALSE(player.Sees("Hold the code"));
}

// A scanned code that is not ours is said so, and OK scans again; a login code of another server is refused.
TEST_F(InWorld, AScannedCodeNotOfOursIsRefusedInItsOwnWords) {
  QRCode::OnScanned("https://example.com/");
  EXPECT_THAT(player.Alert(), HasSubstr(Utility::getMsgContentFromId(100808)));
  player.Tap("OK");
  Await("the scanner", [&] { return player.Sees("Hold the code"); });
  player.TapAt({0, 0});

  QRCode::OnScanned("l:session7|http://elsewhere.example:9000");
  EXPECT_THAT(player.Alert(), HasSubstr(Utility::getMsgContentFromId(100937)));
}

// A login code of this server, scanned in the world, hands the account to the desktop that shows it, once the player
// agrees.
TEST_F(InWorld, AScannedLoginCodeHandsTheAccountOverWhenThePlayerAgrees) {
  const Recorded<std::string> handed;
  http.Route("/ssd", [handed](const HttpRequest& request) {
    handed.Add(request.body);
    return HttpReply{"ok"};
  });
  QRCode::OnScanned("l:session7|" + QRCode::url());
  EXPECT_EQ(player.Alert(), "Log in on the computer that shows this code?");
  player.Tap("OK");
  Await("the hand-over", [&] { return !handed.IsEmpty(); });
  const LoginHandOver login = LoginHandOver::decode_login_data(handed.Items()[0]);
  EXPECT_EQ(login.session, "session7");
  EXPECT_TRUE(login.handOverText.starts_with(Format("{0};", LoginMgr::Inst().mCurSrvId))) << login.handOverText;
  EXPECT_FALSE(login.accountReply.empty());
}

}  // namespace
}  // namespace kelm
