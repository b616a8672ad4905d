// The client as a program: what a run that cannot start says, where, and how it ends.
#include "app/ClientProgram.h"

#include "base/Files.h"
#include "base/Format.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostWindow.h"
#include "engine/scene/FrameLoop.h"
#include "login/sdk/ServiceSettings.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Resources.h"
#include "tests/support/VirtualDesktop.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// A run that waits for what never comes ends with this after a minute.
constexpr int kTimedOut = 99;
std::chrono::steady_clock::time_point deadline;
void QuitAtTheDeadline() {
  if (std::chrono::steady_clock::now() > deadline) Application::Quit(kTimedOut);
}

class ClientProgramTest : public ClientTest {
 protected:
  ClientProgramTest() {
    std::filesystem::create_directories(m_emptyPackage);
    HostWindow::SetErrorShower(
        [this](const std::string& title, const std::string& text) { shown.emplace_back(title, text); });
  }

  // The program's exit code for these arguments.
  static int Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "kelm");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return ClientProgram::Main(static_cast<int>(arguments.size()), argv.data());
  }

  const std::string m_emptyPackage = (ScratchFolder() / "empty package").string();
  std::vector<std::pair<std::string, std::string>> shown;  // the desktop's messages
};

// Whatever stops the run before the game is under way ends it with a failure and one line that says why; with no
// desktop, nothing waits for the player.
TEST_F(ClientProgramTest, ARunThatCannotStartEndsWithAFailureAndALine) {
  const struct {
    std::vector<std::string> arguments;
    std::string why;
  } cases[] = {
      {{"--headless", "--package", m_emptyPackage}, m_emptyPackage + " holds no content"},
      {{"--package", m_emptyPackage}, "There is no display to open a window on"},
  };
  for (const auto& [arguments, why] : cases) {
    SCOPED_TRACE(why);
    EXPECT_EQ(Run(arguments), EXIT_FAILURE);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Kelm cannot run: " + why)));
  }
  EXPECT_THAT(shown, testing::IsEmpty());
}

// On the desktop, a game that cannot be launched says so in a message of the desktop's, with what the player can do.
TEST_F(ClientProgramTest, OnTheDesktopAGameThatCannotLaunchSaysWhyInAMessage) {
  const VirtualDesktop desktop;
  EXPECT_EQ(Run({"--package", m_emptyPackage, "--size", "854,480"}), EXIT_FAILURE);
  const std::string why = m_emptyPackage + " holds no content";
  EXPECT_THAT(TakeErrors(), ElementsAre("Kelm cannot run: " + why));
  EXPECT_THAT(shown, ElementsAre(Pair("Kelm cannot start", why + ".\n\nPlease install the game again.")));
}

// A size asked for on the command line stands as asked, though it reaches past the screen's edges; the window of a
// run that asks none is fitted to the screen.
TEST_F(ClientProgramTest, AnAskedSizeStandsAndTheDefaultOneFitsTheScreen) {
  const VirtualDesktop desktop(VirtualDesktop::Fonts::Installed, {854, 480});
  std::vector<glm::ivec2> opened;
  HostWindow::SetErrorShower(
      [&opened](const std::string&, const std::string&) { opened.push_back(HostWindow::OnDesktop()->PixelSize()); });
  EXPECT_EQ(Run({"--package", m_emptyPackage, "--size", "1280,720"}), EXIT_FAILURE);
  EXPECT_EQ(Run({"--package", m_emptyPackage}), EXIT_FAILURE);
  TakeErrors();
  EXPECT_THAT(opened, ElementsAre(glm::ivec2(1280, 720), glm::ivec2(854, 480)));
}

// Told where to log in, the program logs in and enters by itself, and ends with success once in the world. Headless,
// a question that only a player could answer (here the refusal of a role named after the account) ends it with a
// failure and a line, instead of waiting for ever. One run a process: the game outlasts its run.
class EnteringByItself : public ClientProgramTest, public testing::WithParamInterface<const char*> {};

TEST_P(EnteringByItself, AHeadlessRunEndsOnceInTheWorldOrAtAQuestion) {
  UsePackage(BuildFolder() / "content" / "package", ResourceService::UrlList(http.Url()));
  const std::string loginServer =
      Format("{0}:{1}", SandboxServer::kHost, server.Port(NetConnectType::NET_CONNECT_LOGIN_SERVER));
  const std::string package = (ScratchFolder() / "installed").string();
  GlobalSettings::chosenLoginPort = 1;  // only the option's port leads anywhere
  deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  FrameLoop::At(FramePhase::EndOfFrame) += &QuitAtTheDeadline;
  const bool refused = std::string_view(GetParam()) == "a<b>";
  EXPECT_EQ(Run({"--headless", "--package", package, "--login-server", loginServer, "--account", GetParam(), "--enter",
                 "--quit-in-world"}),
            refused ? EXIT_FAILURE : EXIT_SUCCESS);
  EXPECT_EQ(GlobalSettings::chosenLoginHost, SandboxServer::kHost);
  if (refused) EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nobody is there to answer, so the run ends")));
}

INSTANTIATE_TEST_SUITE_P(ClientProgram, EnteringByItself, testing::Values("ann", "a<b>"),
                         [](const auto& account) { return account.index == 0 ? "AsANewRole" : "AsARefusedName"; });

// The writable folders, and the log with them, go where --home or --data says.
TEST_F(ClientProgramTest, TheRunKeepsItsFilesWhereItIsTold) {
  for (const char* option : {"--home", "--data"}) {
    SCOPED_TRACE(option);
    const std::filesystem::path home = ScratchFolder() / (std::string("given") + option);
    EXPECT_EQ(Run({"--headless", option, home.string(), "--package", m_emptyPackage}), EXIT_FAILURE);
    EXPECT_THAT(Application::DataFolder(), testing::StartsWith(home.string()));
    EXPECT_THAT(Files::ReadText(Application::DataFolder() + "/kelm.log"), HasSubstr("Kelm cannot run"));
    TakeErrors();
  }
}

// A login server that is not a host and a port is refused before anything starts.
TEST_F(ClientProgramTest, ALoginServerMustBeAHostAndAPort) {
  for (const char* address : {"127.0.0.1", ":17001", "127.0.0.1:", "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:x"}) {
    SCOPED_TRACE(address);
    GlobalSettings::chosenLoginHost = "unchanged";
    EXPECT_NE(Run({"--headless", "--package", m_emptyPackage, "--login-server", address}), EXIT_SUCCESS);
    EXPECT_EQ(GlobalSettings::chosenLoginHost, "unchanged");
  }
  EXPECT_EQ(Run({"--headless", "--package", m_emptyPackage, "--login-server", "example.org:65535"}), EXIT_FAILURE);
  EXPECT_EQ(GlobalSettings::chosenLoginHost, "example.org");
  EXPECT_EQ(GlobalSettings::chosenLoginPort, 65535);
  TakeErrors();
}

// Each option of the game's settings reaches the setting it names, before the run is under way.
TEST_F(ClientProgramTest, EachOptionReachesItsSetting) {
  const uint8_t scrambling = GlobalSettings::scramblingByte;
  const int32_t channel = GlobalSettings::platformType;
  const int level = GlobalSettings::logLevel;
  const bool developer = GlobalSettings::ShowLoginChange;
  const std::string voice = ServiceSettings::voiceService;
  const std::string endpoint = GlobalSettings::logEndpoint;
  const std::string uploads = ServiceSettings::logUploadHost;
  EXPECT_EQ(Run({"--headless", "--package", m_emptyPackage, "--scrambling-byte", "7", "--channel", "3", "--log-level",
                 "2", "--developer", "--voice-service", "http://127.0.0.1:9", "--log-endpoint", "127.0.0.1:9",
                 "--log-upload-host", "logs.invalid"}),
            EXIT_FAILURE);
  TakeErrors();
  EXPECT_EQ(GlobalSettings::scramblingByte, 7);
  EXPECT_EQ(GlobalSettings::platformType, 3);
  EXPECT_EQ(GlobalSettings::logLevel, 2);
  EXPECT_TRUE(GlobalSettings::ShowLoginChange);
  EXPECT_EQ(ServiceSettings::voiceService, "http://127.0.0.1:9");
  EXPECT_EQ(GlobalSettings::logEndpoint, "127.0.0.1:9");
  EXPECT_EQ(ServiceSettings::logUploadHost, "logs.invalid");
  GlobalSettings::logEndpoint = endpoint;
  ServiceSettings::logUploadHost = uploads;
  GlobalSettings::scramblingByte = scrambling;
  GlobalSettings::platformType = channel;
  GlobalSettings::logLevel = level;
  GlobalSettings::ShowLoginChange = developer;
  ServiceSettings::voiceService = voice;
}

}  // namespace
}  // namespace kelm
