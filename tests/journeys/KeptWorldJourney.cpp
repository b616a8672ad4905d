// The sandbox as a program of its own, which keeps its world in a folder: killed in the middle of a session and
// started again, it gives the player back the role as it was at its last answer.
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "base/Fault.h"
#include "base/Text.h"
#include "core/GlobalSettings.h"
#include "core/time/ServerClock.h"
#include "features/activities/ActivityMgr.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/mail/MailItem.h"
#include "features/mail/MailLibrary.h"
#include "features/mail/MailMgr.h"
#include "features/social/SocialMgr.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "login/RoleData.h"
#include "net/GameNetWork.h"
#include "protocol/Camp.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/Folders.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using enum NetConnectType;

constexpr char kAccount[] = "keeper";
constexpr char kRoleName[] = "Maren";
constexpr int kWarrior = 1;
constexpr int kMale = 1;
constexpr int kHealingDraught = 180101001;

bool IsAtLoginScene() { return SceneMgr::Inst().isInLoginScene() && SceneMgr::Inst().IsLoadComplete(); }

bool IsFree(uint16_t port) {
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const bool free = setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
                    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return free;
}

// Three free ports below the range that the system hands out to outgoing connections (32768 and up). A port that the
// system chose would be free for anyone's connection while the sandbox is down, and the sandbox could not come back
// on it.
SandboxPorts PortsBelowTheLocalRange() {
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> bases(20000, 32000);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto base = static_cast<uint16_t>(bases(random));
    if (IsFree(base) && IsFree(base + 1) && IsFree(base + 2)) {
      return {.login = base, .zone = static_cast<uint16_t>(base + 1), .game = static_cast<uint16_t>(base + 2)};
    }
  }
  Fail("no three free ports in a row below 32000");
}

std::string LastOf(const std::string& path, size_t size) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  const std::string whole = text.str();
  return whole.size() > size ? whole.substr(whole.size() - size) : whole;
}

bool IsInWorld() {
  const SceneMgr& scene = SceneMgr::Inst();
  return !scene.isInLoginScene() && scene.IsLoadComplete() && LogicProcessor::Inst().isRecvAllInfo() &&
         GameNetWork::Inst().GetLogicServerConnection().IsConnected();
}

// kelm-sandbox, started and killed by the test.
class SandboxProcess {
 public:
  SandboxProcess(const std::filesystem::path& data, const std::filesystem::path& content, SandboxPorts ports,
                 bool fresh) {
    int ends[2];
    if (pipe(ends) != 0) Fail("cannot make a pipe");
    const std::string program = (BuildFolder() / "bin/kelm-sandbox").string();
    const std::string log = (data.parent_path() / "sandbox.log").string();
    std::vector<std::string> arguments = {program,
                                          "--data",
                                          data.string(),
                                          "--content",
                                          content.string(),
                                          "--http-port",
                                          "0",
                                          "--login-port",
                                          std::to_string(ports.login),
                                          "--zone-port",
                                          std::to_string(ports.zone),
                                          "--game-port",
                                          std::to_string(ports.game)};
    if (fresh) arguments.push_back("--fresh");
    // The child of a process with threads may only make calls that take no lock until it runs the program.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    m_process = fork();
    if (m_process == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], STDOUT_FILENO);
      const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (logFile >= 0) dup2(logFile, STDERR_FILENO);
      execv(program.c_str(), argv.data());
      _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    m_output = ends[0];
    // "Listening on 127.0.0.1: login 1, zone 2, game 3; ..."
    std::string line;
    for (char c; line.find('\n') == std::string::npos && read(m_output, &c, 1) == 1;) line += c;
    std::smatch found;
    if (!std::regex_search(line, found, std::regex("login (\\d+), zone (\\d+), game (\\d+)"))) {
      Fail("kelm-sandbox did not start: {}; its log ends: {}", line, LastOf(log, 2000));
    }
    m_ports = {.login = static_cast<uint16_t>(std::stoi(found[1])),
               .zone = static_cast<uint16_t>(std::stoi(found[2])),
               .game = static_cast<uint16_t>(std::stoi(found[3]))};
  }
  ~SandboxProcess() { Kill(); }

  SandboxPorts Ports() const { return m_ports; }

  void Kill() {
    if (m_process <= 0) return;
    kill(m_process, SIGKILL);
    waitpid(m_process, nullptr, 0);
    close(m_output);
    m_process = 0;
  }

 private:
  pid_t m_process = 0;
  int m_output = -1;
  SandboxPorts m_ports;
};

class KeptWorld : public ClientTest {
 protected:
  KeptWorld() {
    std::filesystem::remove_all(m_folder);
    Start();
    ResourceService::Serve(http, ServiceFolder(), ResourceService::kCurrent, m_sandbox->Ports());
    GlobalSettings::chosenLoginPort = m_sandbox->Ports().login;
    Launch();
    FinishStartUp();
    Await("the login scene", IsAtLoginScene);
  }

  void Start(bool fresh = false) {
    m_sandbox = std::make_unique<SandboxProcess>(m_folder / "world", ServiceFolder(),
                                                 m_sandbox ? m_sandbox->Ports() : PortsBelowTheLocalRange(), fresh);
  }

  // The sandbox dies as a crash or a kill would end it, and comes back on the same ports.
  void KillAndRestart(bool fresh = false) {
    m_sandbox->Kill();
    Start(fresh);
  }

  void Await(std::string_view what, const std::function<bool()>& done) {
    if (!RunUntilReally(done, 60)) Fail("{} has not come. On screen: {}", what, Join(player.Texts(), " | "));
  }

  // From the login screen into the world as a new warrior of the account; her id.
  uint64_t EnterAsANewWarrior() {
    LoginMgr& login = LoginMgr::Inst();
    login.RequestLogin(kAccount, "");
    Await("the server list", [&] { return static_cast<bool>(login.CurServer()); });
    login._RequestLoginEnter(login.CurServer()->m_srvId);
    Await("the role list", [&] { return !login.isInSrvLogin; });
    login.RequestCreateRole(kRoleName, kWarrior, kMale);
    Await("the world", IsInWorld);
    return login.GetLastSelRoleId();
  }

  // Through the login screen again, up to the account's role list.
  void ToRoleList() {
    LoginMgr& login = LoginMgr::Inst();
    login.ReGoToLoginScene(true);
    Await("the login scene", IsAtLoginScene);
    login.RequestLogin(kAccount, "");
    Await("the server list", [&] { return static_cast<bool>(login.CurServer()); });
    const int serverId = login.CurServer()->m_srvId;
    if (login.RequestLoginEnter(serverId, false)) login._RequestLoginEnter(serverId);
    Await("the role list", [&] { return !login.isInSrvLogin; });
  }

  void Command(std::string_view line) {
    GlobalSettings::ShowLoginChange = true;
    if (!player.Shows(WinID::GM)) player.Open(WinID::GM);
    player.Type("m_Line", line).Tap("Send").Close(WinID::GM);
  }

  static uint32_t Level() { return GameData::playerProperty()->GetAttr(PlayerAttr::P_LEVEL); }
  static bool IsFriend(const std::string& name) {
    const auto& library = SocialMgr::Inst().FriendLibrary();
    for (int i = 0; library && i < library->GetItemCount(); ++i) {
      if (library->GetItemAtIndex(i)->name == name) return true;
    }
    return false;
  }

  std::filesystem::path m_folder = ScratchFolder() / "kept-world";
  std::unique_ptr<SandboxProcess> m_sandbox;
};

JOURNEY(KeptWorld, AKilledSandboxGivesBackTheRoleAsItWasAtItsLastAnswer) {
  LoginMgr& login = LoginMgr::Inst();
  const uint64_t roleId = EnterAsANewWarrior();

  BagMgr& bag = BagMgr::Inst();
  const int draughts = bag.GetBagItemCount(kHealingDraught);
  Command("@level,4");
  Command(fmt::format("@additem,{},3", kHealingDraught));
  Command("@closeness,Ada Brook,40");
  Await("the answers",
        [&] { return Level() == 4 && bag.GetBagItemCount(kHealingDraught) == draughts + 3 && IsFriend("Ada Brook"); });

  KillAndRestart();
  ToRoleList();
  const Ptr<RoleData> kept = login.RoleLibrary()->GetRoleData(roleId);
  ASSERT_TRUE(kept) << "the role is gone";
  EXPECT_EQ(kept->m_name, kRoleName);
  EXPECT_EQ(kept->m_level, 4);
  login.RequestEnterRole(kept);
  Await("the world", IsInWorld);
  Await("the friends", [] { return IsFriend("Ada Brook"); });
  EXPECT_EQ(Level(), 4u);
  EXPECT_EQ(bag.GetBagItemCount(kHealingDraught), draughts + 3);

  // A new world forgets the old one.
  KillAndRestart(true);
  ToRoleList();
  EXPECT_EQ(login.RoleLibrary()->GetItemCount(), 0);
}

// Goods sold by a letter for a price are paid for though the sandbox dies the moment the letter has gone: they have
// left the bag, and the buyer's payment comes after the restart.
JOURNEY(KeptWorld, ALetterThatSellsGoodsIsPaidForThoughTheSandboxDiedAsItWent) {
  LoginMgr& login = LoginMgr::Inst();
  const uint64_t roleId = EnterAsANewWarrior();
  BagMgr& bag = BagMgr::Inst();
  const int draughts = bag.GetBagItemCount(kHealingDraught);
  Command(fmt::format("@additem,{},2", kHealingDraught));
  Await("the draughts", [&] { return bag.GetBagItemCount(kHealingDraught) == draughts + 2; });

  MailItem sale;
  sale.mailType = MailType::Trade;
  sale.destPlayerName = "Ada Brook";
  sale.title = "Two draughts";
  sale.trade = MailTradeType::Gold;
  sale.tradeValue = 3;
  const Ptr<BagItem> held = bag.GetBagItemFromID(kHealingDraught, ItemBindType::NoBind);
  ASSERT_TRUE(held);
  const Ptr<BagItem> sold = bag.NewBagItemFromId(kHealingDraught, 2, ItemBindType::NoBind);
  sold->gid = held->gid;
  sale.Items().Add(sold);
  MailMgr& mail = MailMgr::Inst();
  mail.RequestSendMail(sale);
  Await("the draughts sent", [&] { return bag.GetBagItemCount(kHealingDraught) == draughts; });

  KillAndRestart();
  ToRoleList();
  login.RequestEnterRole(login.RoleLibrary()->GetRoleData(roleId));
  Await("the world", IsInWorld);
  Await("the payment", [&] {
    return mail.MailInfo()->mList.Exists([](const Ptr<MailItem>& letter) {
      return letter->title == "Payment for Two draughts" && letter->mailType == MailType::Pay;
    });
  });
  EXPECT_EQ(bag.GetBagItemCount(kHealingDraught), draughts) << "the draughts went once";
}

// The game master's move of the server's clock is the world's: after a restart the server's dates go on from where
// they stood, not from the machine's, so what counts by the day is still that day's.
JOURNEY(KeptWorld, TheServersClockGoesOnFromWhereTheGameMasterSetItAfterARestart) {
  LoginMgr& login = LoginMgr::Inst();
  const uint64_t roleId = EnterAsANewWarrior();
  const auto realNow = [] {
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  };
  constexpr uint32_t kNearlyADay = 23 * 3600;
  const auto aDayOn = [&] { return ServerClock::CurTime() > realNow() + kNearlyADay; };
  ASSERT_FALSE(aDayOn());
  Command("@clock,24,0");
  // The client hears the server's time with the answer to its next ping.
  Await("the server's clock a day on", aDayOn);

  KillAndRestart();
  // Only what the new sandbox tells counts.
  ServerClock::Synchronize(static_cast<double>(realNow()) * 1000);
  ASSERT_FALSE(aDayOn());
  ToRoleList();
  login.RequestEnterRole(login.RoleLibrary()->GetRoleData(roleId));
  Await("the world", IsInWorld);
  Await("the server's clock a day on after the restart", aDayOn);
}

// A restart in the middle of the camp war gives the role back on the field with the war as it stood: the camps'
// scores, her own kills, and the fighting going on; the field's exit still takes her back.
JOURNEY(KeptWorld, TheCampWarGoesOnAfterARestartOnItsField) {
  constexpr int kWarMap = 210105003;
  const auto onField = [] {
    return IsInWorld() && SceneMgr::Inst().m_sceneID == kWarMap && SceneMgr::Inst().IsLoadComplete();
  };
  LoginMgr& login = LoginMgr::Inst();
  const uint64_t roleId = EnterAsANewWarrior();
  Command("@level,20");
  Command("@joincamp,2");
  Await("the camp", [] { return GameData::playerProperty()->campID() == 2; });
  ActivityMgr& war = ActivityMgr::Inst();
  war.RequestToCampWarScene();
  Await("the field", onField);
  Command("@campwar,kill,2");
  Await("the kills' points", [&] { return war.CampWarDarkScore >= 22; });
  const int dark = war.CampWarDarkScore;

  KillAndRestart();
  war.CampWarBrightScore = war.CampWarDarkScore = 0;
  war.myInfo = nullptr;
  ToRoleList();
  login.RequestEnterRole(login.RoleLibrary()->GetRoleData(roleId));
  Await("the field again", onField);
  Await("the scores as they stood", [&] { return war.CampWarDarkScore >= dark; });
  const int both = war.CampWarBrightScore + war.CampWarDarkScore;
  Await("the war going on", [&] { return war.CampWarBrightScore + war.CampWarDarkScore > both; });
  war.RequestCampWarInfo();
  Await("her own line", [&] { return war.myInfo != nullptr; });
  EXPECT_EQ(war.myInfo->killNum(), 2u);
  war.RequestLeaveCampWar();
  Await("the way back", [] { return IsInWorld() && SceneMgr::Inst().m_sceneID != kWarMap; });
}

}  // namespace
}  // namespace kelm
