// The client as a program: what a run that cannot start says, where, and how it ends.
#include "app/ClientProgram.h"

#include "engine/platform/HostWindow.h"
#include "tests/support/ClientTest.h"
#include "tests/support/VirtualDesktop.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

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

}  // namespace
}  // namespace kelm
