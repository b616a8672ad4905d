// What a player sees between starting the program and the login screen.
#include <atomic>
#include <future>

#include "app/Game.h"
#include "base/Files.h"
#include "config/tables/Login.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "protocol/Login.h"
#include "resources/ResMgr.h"
#include "sandbox/server/Accounts.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Journey.h"
#include "tests/support/NetTest.h"
#include "tests/support/Resources.h"
#include "update/DynUpdate.h"
#include "update/SubPackageMgr.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::MatchesRegex;

// Serves the downloads in the service's place, and holds one of them back until the test lets it go.
class Turnstile {
 public:
  // The members are set up before this body runs, so the handler can take its own hold on them
  // here. A promise yields its future only once, hence the shared one kept in the handler.
  Turnstile(HttpServer& http, const std::filesystem::path& service, int heldRequest) {
    http.Route("/sandbox/android/",
               [=, state = m_state, opened = m_open.get_future().share()](const HttpRequest& asked) {
                 // The count goes up before the wait, so Requests() already includes the held
                 // request. With heldRequest 4 the first three pass, the fourth waits, and a fifth
                 // would pass again, as only the equal number is stopped.
                 if (++*state == heldRequest) opened.wait();
                 // Only "/sandbox/" is cut off, so "/sandbox/android/x" is read from android/x
                 // below the service folder.
                 return HttpReply{Files::ReadText(service / asked.path.substr(std::string_view("/sandbox/").size()))};
               });
  }

  int Requests() const { return *m_state; }
  // Call it once at most: a promise takes one value, and a second set_value throws.
  void Open() { m_open.set_value(); }

 private:
  // Shared with the handler, which copies the pointer, so the count lives as long as either needs
  // it.
  std::shared_ptr<std::atomic<int>> m_state = std::make_shared<std::atomic<int>>(0);
  std::promise<void> m_open;  // Breaking it opens the way too.
};

class StartUp : public ClientTest {
 protected:
  // Follows DynUpdate::msInst without a check, so it needs a launched client. Being static, it can
  // be handed to RunUntil as it is.
  static bool IsAlertShown() { return DynUpdate::msInst->dlAlertUI->IsActiveSelf(); }

  // However large the sandbox's content is.
  bool AgreeToDownloadsUntil(const std::function<bool()>& done) {
    // Looks again on each pass, so several download questions in a row are all agreed to. An alert
    // without a "Download" button is left alone, which lets a caller wait for "Retry".
    return RunUntilReally([&] {
      if (IsAlertShown() && player.CanTap("Download")) player.Tap("Download");
      return done();
    });
  }
};

JOURNEY(StartUp, StartUpUpdatesWithProgressAndLoadsTheTables) {
  ResourceService::Serve(http, ServiceFolder(), ResourceService::kNewer);
  // The first package and the list pass, and then the second bundle is held.
  Turnstile line(http, ServiceFolder(), 4);
  Launch(Install::Minimum);
  EXPECT_TRUE(player.Sees("Connecting"));
  // At least four, not exactly four: only the fourth is held, so a later request could slip past
  // it.
  ASSERT_TRUE(AgreeToDownloadsUntil([&] { return line.Requests() >= 4; }));
  RunSeconds(1);
  line.Open();
  // "/S)" covers both K/S and M/S, while plain bytes are written in small letters.
  ASSERT_TRUE(RunUntilReally([&] { return player.Sees("/S)") || player.Sees("b/s)"); }));
  EXPECT_TRUE(player.Sees("Downloading the update"));
  // The whole text must match, as "512K/3.4M(56K/S)" does. The amount so far may lack a unit, as
  // in "0/3.4M(0b/s)", but the total may not.
  EXPECT_THAT(player.Texts(), Contains(MatchesRegex("[0-9.]+[KM]?/[0-9.]+[KM]\\([0-9.]+(b/s|K/S|M/S)\\)")));
  player.Shot("startup/update");

  ASSERT_TRUE(RunUntilReally([] { return Game::Instance->isInited; }));
  EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"Preparing the world…", "100%"}));
  EXPECT_THAT(player.Texts(), testing::Not(Contains(MatchesRegex(".*\\(.*(b/s|K/S|M/S)\\)"))))
      << "the download's size and speed go with it";
  FinishStartUp();
  EXPECT_TRUE(ConfigMgr::GetLoginTipsCfg(1));
  EXPECT_EQ(Cast<TextAsset>(LoadAndWait("Edition", ABType::JSON))->text, "1.0.1");
  EXPECT_TRUE(RunUntilReally([] { return static_cast<bool>(ResMgr::Inst().m_unknown); }));
}

JOURNEY(StartUp, StartUpRetriesOnceTheServiceIsBack) {
  // Injected before the launch, so the first attempt already meets it. It stays until ClearFaults,
  // which is why the first Retry ends in an alert again.
  http.Inject("/ncf", HttpFault::NotFound);
  Launch();
  ASSERT_TRUE(RunUntil(IsAlertShown));
  EXPECT_TRUE(player.Sees("cannot be reached"));
  player.Shot("startup/service-down");
  player.Tap("Retry");
  ASSERT_TRUE(RunUntil(IsAlertShown));

  // Now the version is known, and its bundle is damaged on the way.
  http.ClearFaults();
  ResourceService::Serve(http, ServiceFolder(), ResourceService::kNewer);
  // Spoils one answer only, so the Retry further down gets a sound bundle and start-up can finish.
  http.Inject("r.vlist.zip.", HttpFault::WrongBytes, 1);
  player.Tap("Retry");
  ASSERT_TRUE(RunUntil(IsAlertShown));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is damaged or cut short")));
  EXPECT_FALSE(Game::Instance->isInited);
  player.Tap("Retry");
  FinishStartUp();
  EXPECT_FALSE(Application::IsQuitRequested());
}

JOURNEY(StartUp, StartUpStillOffersRetryWhenTheBundlesOfAMinimumInstallFail) {
  ResourceService::Serve(http, ServiceFolder(), ResourceService::kNewer);
  // These two come before the "/nn/" faults and keep the package and the list whole, so that it is
  // the bundles that fail.
  http.Inject("_pk.zip", HttpFault::None);
  http.Inject("r.vlist.zip.", HttpFault::None);
  // Enough to spoil all three attempts on both connections. Whatever comes after them finds the service gone.
  http.Inject("/nn/", HttpFault::WrongBytes, 6);
  http.Inject("/nn/", HttpFault::NotFound);
  Launch(Install::Minimum);
  // The helper never taps "Retry", so the alert is still up for the next check.
  ASSERT_TRUE(AgreeToDownloadsUntil([&] { return player.CanTap("Retry"); }));
  // A wait that is meant to run out: for half a second "Retry" must stay tappable.
  EXPECT_FALSE(RunUntilReally([&] { return !player.CanTap("Retry"); }, 0.5f)) << "another alert took its place";
  EXPECT_THAT(TakeErrors(), Contains(testing::HasSubstr("download ab failed")));
}

JOURNEY(StartUp, StartUpQuitsFromTheAlert) {
  http.Inject("/ncf", HttpFault::NotFound);
  Launch();
  // 1024 by 768 is 4:3, and the size is changed before the alert is awaited, so the picture shows
  // it on that screen.
  Screen::Resize(1024, 768);
  ASSERT_TRUE(RunUntil(IsAlertShown));
  player.Shot("startup/service-down-4x3");
  player.Tap("Quit");
  EXPECT_TRUE(Application::IsQuitRequested());
}

JOURNEY(StartUp, StartUpOfAMinimumInstallOffersPausesAndResumesItsSubPackage) {
  Launch(Install::Minimum);
  DynUpdate& network = *DynUpdate::msInst;
  // Poses as a phone on 3G without wifi before the downloads are agreed to. The paused package and
  // the question about wifi below rest on it.
  network.outTest = true;
  network.wifi = false;
  network.is3G = true;
  ASSERT_TRUE(AgreeToDownloadsUntil([] { return Game::Instance->isStartedUp; }));
  RunSeconds(3);
  SubPackageMgr& package = SubPackageMgr::Inst();
  package.PlayerFirstEnterScene();
  RunFrames();
  EXPECT_TRUE(package.isPause());
  EXPECT_TRUE(package.isShowDownOnMain());

  // Keeps every answer, so comparing with a list of one true shows that the callback ran once and
  // said yes.
  List<bool> answers;
  package.Check3G([&](bool goOn) { answers.Add(goOn); });
  EXPECT_TRUE(player.Sees("More to download"));
  player.Shot("startup/sub-package-offer");
  player.Tap("Take a look").Tap("Continue");
  EXPECT_TRUE(player.Sees("not on wifi"));
  // Made after start-up and before "OK", so its count starts at nought and covers the
  // sub-package's requests alone.
  Turnstile line(http, ServiceFolder(), 2);
  player.Tap("OK");
  EXPECT_EQ(answers, List<bool>{true});
  ASSERT_TRUE(RunUntilReally([&] { return line.Requests() == 2; }, 20));

  const auto rewardView = New<SubPackageParam>();
  rewardView->type = SubPackageParam::Type::Reward;
  package.OpenPackageUI(rewardView);
  // Paused while the second request is still held. Once the line opens, that one may finish, but a
  // third must not begin.
  player.Tap("Pause");
  line.Open();
  // Wifi does not undo the player's own pause.
  network.wifi = true;
  network.is3G = false;
  // Meant to time out: the count has to stay at 2 although wifi is back.
  EXPECT_FALSE(RunUntilReally([&] { return line.Requests() > 2; }, 0.2f));
  player.Shot("startup/sub-package-paused");
  player.Tap("Continue");
  ASSERT_TRUE(RunUntilReally([&] { return package.isDownLoaded(); }));
  EXPECT_EQ(Preferences::GetInt("kelm_downloadPref"), 1);

  // The login is carried out by hand through Accounts below, so this request is muted before the
  // connection is made.
  server.Mute<ClientLoginGateReq>();
  Connection& game = ClientConnection(NetConnectType::NET_CONNECT_GAME_SERVER);
  game.Connect(SandboxServer::kHost, server.Port(NetConnectType::NET_CONNECT_GAME_SERVER));
  // Both ends must be ready, since server.Peer() is dereferenced in the steps that follow.
  ASSERT_TRUE(RunUntil([&] { return game.IsConnected() && server.Peer(); }));
  // The reward is a role's, so the sandbox answers a connection that has entered one.
  Accounts& accounts = server.State<Accounts>();
  const Ptr<SandboxAccount> account = accounts.Named("tester");
  accounts.LogIn(*server.Peer(), account);
  accounts.Enter(*server.Peer(), accounts.AddRole(*account, "Aldric", 1, 1));
  player.Tap("Receive");
  server.Expect<ClientToCenterLoadRewardReq>();
  server.Settle();
  EXPECT_FALSE(player.CanTap("Receive"));
  // It was true when the package was first offered, and turns false once the reward has been
  // received.
  EXPECT_FALSE(package.isShowDownOnMain());
  player.Tap("Close");
  EXPECT_FALSE(package.IsOpenPackage());
}

}  // namespace
}  // namespace kelm
