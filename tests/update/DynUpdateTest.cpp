#include "update/DynUpdate.h"

#include <future>

#include "app/Game.h"
#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "sandbox/server/ResourceService.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ScriptedPhone.h"
#include "update/SubPackageMgr.h"
#include "update/subpackage/SubPackageUI.h"

namespace kelm {
namespace {

constexpr int64_t kFiveMebibytes = 5'242'880;

TEST(DynUpdateTest, WritesSizesAndSpeeds) {
  const std::pair<std::string, std::string> cases[] = {{DynUpdate::GetFileSize(1023), "1023"},
                                                       {DynUpdate::GetFileSize(1536), "1.50K"},
                                                       {DynUpdate::GetFileSize(1152), "1.12K"},
                                                       {DynUpdate::GetFileSize(2'359'296), "2.25M"},
                                                       {DynUpdate::GetSpeed(100), "100.0b/s"},
                                                       {DynUpdate::GetSpeed(1024), "1.00K/S"},
                                                       {DynUpdate::GetDLSizeDesc(512'000), "500.00k"},
                                                       {DynUpdate::GetDLSizeDesc(kFiveMebibytes), "5.00m"},
                                                       // A mebibyte is written as one, not as 1024 of the unit below.
                                                       {DynUpdate::GetFileSize(1'048'576), "1.00M"},
                                                       {DynUpdate::GetSpeed(1'048'576), "1.00M/S"},
                                                       {DynUpdate::GetDLSizeDesc(1'048'576), "1.00m"},
                                                       {DynUpdate::GetFileSize(1024), "1.00K"}};
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST_F(StartedClient, ALargeDownloadWaitsForConsentOnCarrierData) {
  DynUpdate& update = *DynUpdate::msInst;
  SubPackageDownloadLsn& download = *update.firstPackageDLLsn;
  const auto useCarrier = [&](bool carrier) {
    update.outTest = true;
    update.is3G = carrier;
    update.wifi = !carrier;
  };

  download.OutBegin(4 * kFiveMebibytes);
  download.on_progress(0.5f);
  EXPECT_FALSE(download.IsPaused());
  useCarrier(true);
  RunFrames();
  EXPECT_TRUE(download.IsPaused());
  EXPECT_TRUE(player.Sees("Download 10.00m"));
  useCarrier(false);
  RunFrames();
  EXPECT_TRUE(download.IsPaused()) << "the question is still open";
  player.Tap("Download");
  EXPECT_FALSE(download.IsPaused());

  useCarrier(true);
  download.OutBegin(kFiveMebibytes - 1);
  EXPECT_FALSE(download.IsPaused());
  download.OutBegin(kFiveMebibytes);
  EXPECT_TRUE(download.IsPaused());
  player.Tap("Quit");
  EXPECT_TRUE(Application::IsQuitRequested());
}

// A failed download held back on the local network goes on by itself there, and carrier data afterwards asks again.
TEST_F(StartedClient, ADownloadThatFailedOnTheLocalNetworkGoesOnAndCarrierDataAsksAgain) {
  DynUpdate& update = *DynUpdate::msInst;
  SubPackageDownloadLsn& download = *update.firstPackageDLLsn;
  const auto useCarrier = [&](bool carrier) {
    update.outTest = true;
    update.is3G = carrier;
    update.wifi = !carrier;
    RunFrames();
  };
  download.OutBegin(4 * kFiveMebibytes);
  useCarrier(true);
  player.Tap("Download");
  ASSERT_FALSE(download.IsPaused());

  useCarrier(false);
  download.on_download_err_check_if_retry();
  EXPECT_TRUE(download.IsPaused());
  RunFrames();
  EXPECT_FALSE(download.IsPaused());
  useCarrier(true);
  EXPECT_TRUE(download.IsPaused());
  EXPECT_TRUE(player.Sees("Download 20.00m"));
}

// While the first maps are on their way, the loading screen counts their bytes up from none.
TEST_F(ClientTest, TheFirstMapsAreCountedFromNoneWhileTheyAreHeldBack) {
  std::promise<void> release;  // Breaking it lets the download go too.
  http.Route("/sandbox/android/", [held = release.get_future().share()](const HttpRequest& asked) {
    if (asked.path.ends_with("_pk.zip")) held.wait();
    return HttpReply{Files::ReadText(ServiceFolder() / asked.path.substr(std::string_view("/sandbox/").size()))};
  });
  Launch(Install::Minimum);
  const auto sizeText = [&]() -> std::string {
    for (const std::string& text : player.Texts()) {
      if (testing::Value(text, testing::MatchesRegex("[0-9.]+[KM]?/[0-9.]+[KM]?\\(.*\\)"))) return text;
    }
    return "";
  };
  ASSERT_TRUE(RunUntilReally([&] {
    if (player.CanTap("Download")) player.Tap("Download");
    return !sizeText().empty();
  }));
  EXPECT_THAT(sizeText(), testing::StartsWith("0/"));
  release.set_value();
  FinishStartUp();
}

// A damaged first package fails its check, and the loading screen still names the check.
TEST_F(ClientTest, ADamagedFirstPackageFailsWhileItIsVerified) {
  http.Inject("_pk.zip", HttpFault::WrongBytes, 1);
  Launch(Install::Minimum);
  ASSERT_TRUE(RunUntilReally([&] {
    if (player.CanTap("Download")) player.Tap("Download");
    return player.Sees("Retry");
  }));
  EXPECT_TRUE(player.Sees("Verifying the download"));
  EXPECT_FALSE(player.Sees("Unpacking"));
}

// The alert names the fault: a damaged version list from the server is not a connection that failed.
TEST_F(ClientTest, AVersionListThatCameDamagedIsNotCalledUnreachable) {
  ResourceService::Serve(http, ServiceFolder(), ResourceService::kNewer, server.Ports());
  http.Inject("r.vlist", HttpFault::WrongBytes);
  Launch();
  ASSERT_TRUE(RunUntilReally([&] { return player.Sees("Retry"); }));
  EXPECT_TRUE(player.Sees("A file from the update server is damaged."));
  EXPECT_FALSE(player.Sees("cannot be reached"));
  EXPECT_TRUE(Logged("is damaged or cut short"));

  http.ClearFaults();
  http.Inject("r.vlist", HttpFault::NotFound);
  player.Tap("Retry");
  ASSERT_TRUE(RunUntilReally([&] { return player.Sees("cannot be reached"); }));
  EXPECT_TRUE(Logged("the version list did not arrive"));
}

// Before the sub-package's window is there, a failed download is told in the start's own alert.
TEST_F(StartedClient, ADownloadThatFailsBeforeItsWindowIsThereSaysSo) {
  const std::string& failed = DynUpdate::msInst->errorContent[DynUpdate::kDownloadFailed];
  // The sub-package's window is made once the update is over; a background download may fail before.
  for (const Ref<Node>& root : Scene::AllRoots()) {
    if (const Ref<SubPackageUI> window = root->GetComponentInChildren<SubPackageUI>()) window->GetNode()->Destroy();
  }
  RunFrames(2);
  SubPackageMgr::Inst().allPackageDLLsn->on_download_err_check_if_retry();
  RunFrames(2);
  EXPECT_TRUE(DynUpdate::msInst->dlAlertUI->IsActiveSelf());
  EXPECT_TRUE(player.Sees(failed));
}

TEST_F(StartedClient, AnIosDeviceWithTheLeastMemoryGoesOn) {
  ScriptedPhone::Install(PlatformKind::Ios);
  Device::Pretend(DeviceFacts{.memoryMegabytes = 1945});
  DynUpdate::msInst->CheckVersion(true);
  RunFrames();
  EXPECT_FALSE(player.Sees("Not enough memory"));
}

TEST_F(StartedClient, AnIosDeviceWithTooLittleMemoryIsTurnedAway) {
  ScriptedPhone::Install(PlatformKind::Ios);
  Device::Pretend(DeviceFacts{.memoryMegabytes = 1944});
  DynUpdate::msInst->CheckVersion(true);
  EXPECT_TRUE(player.Sees("Not enough memory"));
  player.Tap("Quit");
  EXPECT_TRUE(Application::IsQuitRequested()) << "no second question";
}

TEST_F(StartedClient, AnAlertWithoutButtonsClosesItselfEveryTime) {
  List<int> answers;
  for (int showing = 0; showing < 2; ++showing) {
    DynUpdate::msInst->dlAlertUI->Show(DLAlertUI::DLAlertType::DownloadSuccess,
                                       [&](DLAlertUI::DLAlertType, int button) { answers.Add(button); });
    RunSeconds(2.1f);
  }
  EXPECT_EQ(answers, (List<int>{-1, -1}));
  EXPECT_FALSE(DynUpdate::msInst->dlAlertUI->IsActiveSelf());
}

// Shown again before it has closed, a notice stays its whole time from the second showing.
TEST_F(StartedClient, ANoticeShownAgainStaysItsWholeTimeAgain) {
  DLAlertUI& alerts = *DynUpdate::msInst->dlAlertUI;
  List<int> answers;
  const auto show = [&] {
    alerts.Show(DLAlertUI::DLAlertType::DownloadSuccess,
                [&](DLAlertUI::DLAlertType, int button) { answers.Add(button); });
  };
  show();
  RunSeconds(1.5f);
  show();
  RunSeconds(1);
  EXPECT_TRUE(alerts.Shows(DLAlertUI::DLAlertType::DownloadSuccess));
  EXPECT_TRUE(answers.IsEmpty());
  RunSeconds(1.1f);
  EXPECT_FALSE(alerts.Shows(DLAlertUI::DLAlertType::DownloadSuccess));
  EXPECT_EQ(answers, (List<int>{-1}));
}

TEST_F(StartedClient, AnAnswerReachesOnlyTheAlertShownAndOnlyOnce) {
  using Kind = DLAlertUI::DLAlertType;
  DLAlertUI& alerts = *DynUpdate::msInst->dlAlertUI;
  List<int> answers;
  alerts.Show(Kind::ExitGame, [&](Kind, int button) { answers.Add(button); });
  EXPECT_FALSE(alerts.Answer(Kind::DLError, 0)) << "that alert is hidden";
  EXPECT_TRUE(alerts.Answer(Kind::ExitGame, 1));
  EXPECT_FALSE(alerts.Answer(Kind::ExitGame, 0)) << "it has been answered";
  EXPECT_EQ(answers, (List<int>{1}));
}

// The start-up's loads run their frames back to back; a question shown among them waits at the display's beat.
TEST_F(StartedClient, AQuestionWaitsAtTheDisplaysBeat) {
  Application::SetUnpaced(true);
  DynUpdate::msInst->dlAlertUI->Show(DLAlertUI::DLAlertType::ExitGame, [](DLAlertUI::DLAlertType, int) {});
  EXPECT_FALSE(Application::IsUnpaced());
}

// An installer that the phone refuses is reported, and reported as failed.
TEST_F(StartedClient, InstallingAPackageSaysWhetherThePhoneTookIt) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  EXPECT_TRUE(DynUpdate::InstallAPK("/sdcard/kelm.apk"));
  ASSERT_EQ(phone->CallsOf("startActivity").size(), 1U);

  phone->On("startActivity", [](const NativeCall&) -> NativeValue { throw NativeError("no installer"); });
  EXPECT_FALSE(DynUpdate::InstallAPK("/sdcard/kelm.apk"));
  EXPECT_TRUE(Logged("no installer"));
}

// A phone's network is sampled every few seconds; a desktop counts as on its local network.
TEST_F(StartedClient, OnlyAPhoneAsksForItsNetworkAndNotEveryFrame) {
  DynUpdate& update = *DynUpdate::msInst;
  update.outTest = false;
  Device::Pretend(Reachability::ReachableViaCarrierDataNetwork);
  update.ob_netstat(true);
  EXPECT_TRUE(update.isInWifi());

  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  phone->Answer("getWindowVisibleDisplayFrame", int64_t{Screen::Height()});
  update.ob_netstat(true);
  EXPECT_TRUE(update.isIn3G());
  Device::Pretend(Reachability::ReachableViaLocalAreaNetwork);
  RunFrames();
  EXPECT_TRUE(update.isIn3G()) << "asked again too soon";
  RunSeconds(6);
  EXPECT_TRUE(update.isInWifi());

  // A download that begins asks afresh, however lately the network was sampled: off the local network, a large one
  // waits for consent.
  Device::Pretend(Reachability::ReachableViaCarrierDataNetwork);
  update.firstPackageDLLsn->OutBegin(kFiveMebibytes);
  EXPECT_TRUE(update.firstPackageDLLsn->IsPaused());
  EXPECT_TRUE(player.Sees("Download 5.00m"));
}

}  // namespace
}  // namespace kelm
