// Sweep.Replies/<place>/<share> feeds every reply command that has a handler bodies that no honest server would send:
// empty ones, plausible ones with random values, and absurd ones, at the role list, in the world with a window open or
// during a plot, inside an instance, and inside the arena.
// The client may log what it makes of them, but it must not crash, hang or lose its way. The commands come from the
// handler table and the bodies from the schema, so a new feature's replies join the sweep by themselves.
//
// KELM_SWEEP_ROUNDS=n feeds each command n times as many bodies (CI runs one round), and KELM_SWEEP_SEED=s starts
// their seeds elsewhere, so that runs side by side feed different bodies. scripts/sweep runs long shares outside the
// test runner, whose time limit would cut them short. A share that crashes or stalls says which body it was fed last,
// and one that ends says how much it fed and its resident size at each tenth of its commands.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "base/Format.h"
#include "base/Text.h"
#include "config/quests/TaskMsg.h"
#include "engine/scene/Scene.h"
#include "features/bag/sheet/BagUI.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/camp/CampDupResultWinParam.h"
#include "features/camp/CampWorshipWinParam.h"
#include "features/camp/WinCampParam.h"
#include "features/emblems/EmblemWinparam.h"
#include "features/emblems/GloryParam.h"
#include "features/emblems/points/AttributePointsUI.h"
#include "features/guides/PlotAnimation.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/guild/WPGuild.h"
#include "features/guild/totems/UIGuildTotem.h"
#include "features/guild/war/UIGuildCombatRelive.h"
#include "features/guild/war/UIGuildCombatResult.h"
#include "features/guild/windows/UIGuild.h"
#include "features/guild/windows/cloud/UICloudResult.h"
#include "features/guild/windows/supplies/UIGuildSupplies.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceParam.h"
#include "features/instances/arena/ArenaItem.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/arena/ArenaResultWinParam.h"
#include "features/lifeskills/windows/ByworkUpEffectUIMgr.h"
#include "features/lifeskills/windows/LifeSkillMakeUI.h"
#include "features/lifeskills/windows/ManufacturingSkillUI.h"
#include "features/mounts/surface/UISurface.h"
#include "features/mounts/windows/CompassWinParam.h"
#include "features/mounts/windows/TreasureWinParm.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/trade/CurrencyWinParam.h"
#include "features/trade/NpcShopWinParam.h"
#include "features/trade/SocietyMallWinParam.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/quickbuy/QuickToBuyTipParam.h"
#include "features/trade/windows/WinMallParam.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/festival/UIFestival.h"
#include "features/welfare/offers/UITodayLimit.h"
#include "features/welfare/windows/UIWelfare.h"
#include "login/LoginMgr.h"
#include "net/GameNetWork.h"
#include "net/transport/NetPack.h"
#include "protocol/Catalog.h"
#include "protocol/Instances.h"
#include "sandbox/server/SandboxArena.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/InstanceRows.h"
#include "tests/support/Resident.h"
#include "tests/support/SampleBodies.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertParam.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// The commands are dealt out among this many tests of each place, which run side by side.
constexpr int kShares = 8;
// What a frame can carry, less its header.
constexpr size_t kLargestBody = MAX_NET_PACK_LENGTH - 64;
constexpr double kMostGrowthMegabytes = 50;
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
// A mount card on the mall's mount page.
constexpr int kMountCardOffer = 8600201;

enum class Place { RoleList, World, Instance, Arena };

// In the world the replies meet one of these windows beside the main screen, the next one for each command.
constexpr WinID kOpenWindows[] = {WinID::Package,       WinID::Bag,   WinID::Warehouse, WinID::AutoFightSet,
                                  WinID::SystemSetting, WinID::MapUI, WinID::Chat,      WinID::LifeSkill};

// The task code reaches into these windows, so each task reply is fed once more with each of them open.
constexpr int kSpeaker = 140100004;  // Edda
constexpr int kPotionSeller = 240160011;
constexpr int kSaltworks = 7900201;
constexpr WinID kTaskWindows[] = {WinID::NPC, WinID::Task, WinID::TaskUI_102, WinID::TaskUI_103,
                                  WinID::EmergencyInformation};

// The chat, relation, whisper, marriage, query, firework and mail replies reach into the chat, social and mail
// windows, so each of them is fed once more with each of these open in turn.
constexpr WinID kSocialWindows[] = {WinID::Chat, WinID::Social, WinID::Mail};

bool IsSocialReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return (number >= 311 && number <= 314) || (number >= 351 && number <= 384) || number == 956 || number == 1002 ||
         number == 1655 || number == 60 || (number >= 401 && number <= 408);
}

// The mail replies also reach into the rename window.
constexpr WinID kMailWindows[] = {WinID::ChangeName};

bool IsMailReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 60 || (number >= 401 && number <= 408);
}

// The replies of the life skills, the guides and the plots reach into the life-skill windows, and come while a plot
// holds the screen, so each of them is fed once more with each of these open, and once during a plot.
constexpr WinID kLifeSkillWindows[] = {WinID::LifeSkill, WinID::LifeSkillMake, WinID::MakeSkill, WinID::ByworkUpEffect};
constexpr int kFarmPlot = 950100001;  // Mill Farm's, twelve seconds long

bool IsLifeSkillOrPlotReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 62 || number == 271 || (number >= 551 && number <= 560) || (number >= 600 && number <= 606) ||
         (number >= 1090 && number <= 1092) || number == 1612 || number == 1613 || number == 2000 || number == 2001;
}

// The instance replies reach into the instance's windows, so each is fed once more with each of them open; inside an
// instance, where only they are fed, the windows take turns.
constexpr WinID kInstanceWindows[] = {WinID::InstanceResult, WinID::InstanceDrop, WinID::InstanceRelive};
constexpr int kTowerFloor = 7200211;  // an instance of the sandbox that may be entered without end

bool IsInstanceReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 52 || (number >= 201 && number <= 248);
}

// The activity replies reach into the activity window, so each is fed once more with it open.
bool IsActivityReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return (number >= 1501 && number <= 1506) || (number >= 1602 && number <= 1605) || number == 233 || number == 239;
}

// The welfare, event and festival replies reach into the welfare window, so each is fed once more with it open.
bool IsWelfareReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 30 || number == 32 || number == 34 || number == 35 || (number >= 1301 && number <= 1338) ||
         (number >= 1353 && number <= 1358) || number == 1655 || (number >= 2211 && number <= 2217) || number == 2400;
}

// The single offers' answers and the login greeting's, which their windows bind while shown.
bool IsOfferReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 1319 || number == 1321 || number == 1333 || number == 1314 || number == 1303;
}

// A welfare page's own answers show only while its tab is chosen: the page of each such reply.
int WelfarePageOf(ServerToClientCmd command) {
  switch (static_cast<int>(command)) {
    case 1310:
      return 690102005;  // daily sign-in
    case 1309:
      return 690102004;  // seven-day sign-in
    case 1308:
      return 690102003;  // online gifts
    case 1307:
      return 690102002;  // level gifts
    case 1306:
      return 690102001;  // spending rewards
    case 1356:
      return 690102007;  // growth fund
    case 1323:
      return 690101016;  // world master
    case 1324:
    case 1325:
    case 1326:
    case 1327:
      return 690101017;  // points lottery
    case 34:
      return 690101018;  // gift code
    case 1329:
    case 1330:
      return 690101019;  // experience back
    case 2400:
      return 690104024;  // daily vow
    case 1336:
    case 1337:
    case 1338:
      return 690103023;  // reservations
    default:
      return 0;
  }
}

// The festival replies reach into the page of the festival window on screen, so each is fed once more on each page.
bool IsFestivalReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number >= 2211 && number <= 2217;
}
constexpr int kFestivalPageKinds = 7;

// The seven-day replies reach into the seven-day window, so each is fed once more with it open.
bool IsSevenDaysReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return (number >= 1350 && number <= 1352) || number == 1357;
}

// The auction replies reach into the auction window, so each is fed once more with its buy side and its sale side.
bool IsAuctionReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number >= 932 && number <= 941;
}

// The player-killing and open-world death replies reach into the PK window and the death log.
constexpr WinID kPkWindows[] = {WinID::Pk, WinID::DeathInfo};

// The arena's, the duels', the ladder's and the world bosses' replies reach into the arena, ladder and damage windows.
constexpr WinID kArenaWindows[] = {WinID::Arena, WinID::SingleChallenge, WinID::InstanceHurt};

bool IsArenaReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return (number >= 981 && number <= 985) || number == 234 || (number >= 1821 && number <= 1825) || number == 205 ||
         number == 206 || number == 248 || number == 2420;
}

// Inside the arena its own replies and the instance's are fed, with these windows taking turns.
constexpr WinID kInArenaWindows[] = {WinID::ArenaResult, WinID::InstanceHurt, WinID::InstanceResult,
                                     WinID::InstanceRelive};
constexpr int kArenaMap = 7400101;

bool IsPkReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 62 || number == 104 || number == 108 || (number >= 631 && number <= 634);
}

// The mall's replies reach into the mall and its gift window, so each is fed once more with each of them open.
constexpr WinID kMallWindows[] = {WinID::Mall, WinID::GiftMallTips, WinID::CampShop};
bool IsMallReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number >= 651 && number <= 658;
}

// The guild's replies reach into the guild window, so each is fed once more with it on its list and on its hall.
bool IsGuildReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return (number >= 1051 && number <= 1089) || (number >= 1093 && number <= 1095);
}

// The panels of the guild window that the guild's replies reach into.
const std::function<void(UIGuild&)> kGuildPanels[] = {
    [](UIGuild& window) { window.OpenGuildMemberListView(); },
    [](UIGuild& window) { window.OpenGuildApplyListView(); },
    [](UIGuild& window) { window.OpenGuildCoup(); },
    [](UIGuild& window) { window.OpenGuildUpgrade(1); },
    [](UIGuild& window) { window.OpenGuildSetup(); },
    [](UIGuild& window) { window.OpenGuildChangeBadge(); },
    [](UIGuild& window) { window.OpenGuildDissolveDialog(); },
    [](UIGuild& window) { window.OpenGuildTransferDialog(); },
    [](UIGuild& window) { window.OpenGuildWelfare(); },
};

// The replies of the guild's activities reach into the cloud train's windows, the lost city's board and the
// coffers, so each is fed once more with each of them open.
constexpr int kCloudTrainDungeon = 7200801;
constexpr WinID kGuildActivityWindows[] = {WinID::CloudTrain, WinID::CloudRank, WinID::CloudResult,
                                           WinID::GuildBattleRank, WinID::GuildCoffers};
bool IsGuildActivityReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return (number >= 1087 && number <= 1089) || (number >= 1507 && number <= 1519) ||
         (number >= 1652 && number <= 1654) || number == 202 || number == 203 || number == 212 || number == 242 ||
         number == 244 || number == 1501;
}
// The totem replies reach into each page of the totem window, and the guild war's into its windows.
bool IsTotemReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 58 || (number >= 1096 && number <= 1100) || number == 2231 || number == 2232;
}
bool IsGuildWarReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return (number >= 1540 && number <= 1551) || number == 203 || number == 208 || number == 215;
}
constexpr WinID kGuildWarWindows[] = {WinID::GuildCombatSignup, WinID::GuildCombatEnter, WinID::GuildCombatRank};

// The title, achievement and fame replies reach into the glory window, so each is fed once more with each of its
// pages open.
bool IsGloryReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 59 || number == 531 || number == 532 || number == 534 || number == 535 ||
         (number >= 1252 && number <= 1258);
}

// A mount's expiry reaches into the mall's mount page, and opens the quick-buy tip unless it is shown; so each mount
// reply is fed once more with each of them open.
bool IsMountReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number >= 1403 && number <= 1409;
}

// The emblem replies reach into every panel of the emblem window, so each is fed once more with each module open.
constexpr EmblemLibrary::EModuleType kEmblemModules[] = {
    EmblemLibrary::EModuleType::EInlay, EmblemLibrary::EModuleType::EIntensify,
    EmblemLibrary::EModuleType::EDisintegrate, EmblemLibrary::EModuleType::ERebirth,
    EmblemLibrary::EModuleType::ComposeList};
bool IsEmblemReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number >= 2301 && number <= 2310;
}

// The god replies redraw the godship page of the character window, so each is fed once more with that page open.
bool IsGodshipReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 1661 || number == 1662;
}

// The point replies refresh the attribute point window of the character sheet, so each is fed once more with it open.
bool IsPointReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 51 || number == 109;
}

// The mount, fashion and look replies reach into the appearance window's four pages, so each of them is fed once more
// with each page open.
bool IsSurfaceReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 162 || number == 163 || (number >= 181 && number <= 183) || number == 194 || number == 2380 ||
         (number >= 1403 && number <= 1409);
}

// The compass, treasure and ranking replies reach into their windows, each page of the compass's among them, so each
// is fed once more with each of them open.
bool IsCompassTreasureOrRankingReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 952 || (number >= 962 && number <= 968) || (number >= 1702 && number <= 1711);
}

// The mall's and the trade road's replies also reach into the shops of NPCs and societies and the welfare mall.
constexpr WinID kShopWindows[] = {WinID::NPCShop, WinID::SocietyShop, WinID::AllSocietyMallInfo, WinID::WelfareMall};
bool IsTradeRoadReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number >= 1221 && number <= 1224;
}

// The room replies reach into the instance window and its group list.
constexpr WinID kRoomWindows[] = {WinID::Instance, WinID::InstanceGroup};

bool IsRoomReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number >= 681 && number <= 698;
}

bool IsTaskReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 58 || number == 235 || (number >= 271 && number <= 290) || number == 1553 || number == 1556 ||
         number == 1559 || number == 1651 || (number >= 1851 && number <= 1853);
}

// The team replies reach into the team windows, so each is fed once more with each of them open.
constexpr WinID kTeamWindows[] = {WinID::FindTeam, WinID::CreateTeam, WinID::RecvRoomInvite};

bool IsTeamReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return number == 185 || (number >= 801 && number <= 839);
}

// The camp's and the camp war's replies reach into the choice of a camp, the camp window (on its main page here and
// on its honor page below), and the politics, worship, duel and war windows.
constexpr WinID kCampWindows[] = {
    WinID::CampSelect,    WinID::Camp,          WinID::CampVote,         WinID::CampElecton,    WinID::Worship,
    WinID::CampDupResult, WinID::CampFightInfo, WinID::CampFightRanking, WinID::CampFightResult};
constexpr int kCampStatue = 8000101;
constexpr int kBuriedArea = 240100009;

bool IsCampReply(ServerToClientCmd command) {
  const int number = static_cast<int>(command);
  return (number >= 461 && number <= 479) || number == 986 || (number >= 1524 && number <= 1530);
}

int Rounds() {
  const char* rounds = std::getenv("KELM_SWEEP_ROUNDS");
  return rounds ? std::max(1, std::atoi(rounds)) : 1;
}

int FirstRound() {
  const char* seed = std::getenv("KELM_SWEEP_SEED");
  return seed ? std::atoi(seed) : 0;
}

// The body being fed, for a share that dies on it. Written before each feed; read by the handlers of a crash.
char feeding[128] = "";

void SayWhatWasFed() {
  constexpr char kOpening[] = "\nthe sweep stopped at ";
  (void)!write(STDERR_FILENO, kOpening, sizeof kOpening - 1);
  (void)!write(STDERR_FILENO, feeding, strnlen(feeding, sizeof feeding));
  (void)!write(STDERR_FILENO, "\n", 1);
}

void SayWhatWasFedAndDie(int signal) {
  SayWhatWasFed();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

void WatchForCrashes() {
  // Under the sanitizers their own handlers report a fault, and call back before the end.
  if (__sanitizer_set_death_callback) {
    __sanitizer_set_death_callback(&SayWhatWasFed);
  } else {
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, &SayWhatWasFedAndDie);
  }
  for (const int signal : {SIGABRT, SIGTERM}) std::signal(signal, &SayWhatWasFedAndDie);
}

// Ends the run, naming the body, when no body has been fed for five minutes: a frame that never ends is a stall.
class StallWatch {
 public:
  explicit StallWatch(const std::atomic<int>& fed) : m_fed(fed), m_thread([this] { Watch(); }) {}
  ~StallWatch() {
    {
      const std::lock_guard lock(m_mutex);
      m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
  }

 private:
  void Watch() {
    std::unique_lock lock(m_mutex);
    int last = m_fed.load();
    while (!m_wake.wait_for(lock, std::chrono::minutes(5), [this] { return m_done; })) {
      const int now = m_fed.load();
      if (now == last) {
        SayWhatWasFed();
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
      }
      last = now;
    }
  }

  const std::atomic<int>& m_fed;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_done = false;
  std::thread m_thread;
};

List<ServerToClientCmd> HandledCommands() {
  List<ServerToClientCmd> commands;
  const NetPackHandle& handlers = GameNetWork::Inst().Handlers();
  for (int number = 0; number < static_cast<int>(ServerToClientCmd::LOGIC_TO_CLIENT_PROTOCOL_COUNT); ++number) {
    const auto command = static_cast<ServerToClientCmd>(number);
    if (handlers.GetNetPackHandle(command)) commands.Add(command);
  }
  return commands;
}

class RepliesSweep : public LoggingIn {
 public:
  RepliesSweep(Place place, int share) : LoggingIn(LoginScene::Skipped), m_place(place), m_share(share) {}

  void TestBody() override {
    WatchForCrashes();
    const StallWatch watch(m_fed);
    Arrive();
    const List<ServerToClientCmd> commands = HandledCommands();
    ASSERT_FALSE(commands.IsEmpty()) << "the handler table is empty";
    std::vector<std::string> resident;
    // What a body fills is bounded by its size, so a long run holds little more than a short one. The window manager
    // keeps one of each window that has opened, whatever the bodies, so a long run opens the share's windows once
    // before it measures. The sanitizers keep what is freed for a while, so they are not measured.
    const bool measured = Rounds() > 1 && !kSanitized;
    if (measured && m_place == Place::World) {
      for (const auto windows : {std::span<const WinID>(kOpenWindows), std::span<const WinID>(kTaskWindows),
                                 std::span<const WinID>(kInstanceWindows)}) {
        for (const WinID window : windows) ShowWindow(window);
      }
    }
    const double startMegabytes = ResidentMegabytes();
    for (int i = m_share; i < commands.Count(); i += kShares) {
      if (static_cast<int>(resident.size()) < 10 * i / commands.Count())
        resident.push_back(ToText(ResidentMegabytes(), "F0"));
      if (m_place == Place::Instance) {
        if (!IsInstanceReply(commands[i])) continue;
        ShowWindow(kInstanceWindows[(i / kShares + FirstRound()) % std::size(kInstanceWindows)]);
        Feed(commands[i]);
        continue;
      }
      if (m_place == Place::Arena) {
        if (!IsInstanceReply(commands[i]) && !IsArenaReply(commands[i])) continue;
        ShowWindow(kInArenaWindows[(i / kShares + FirstRound()) % std::size(kInArenaWindows)]);
        Feed(commands[i]);
        continue;
      }
      if (m_place == Place::World) ShowWindow(kOpenWindows[(i / kShares + FirstRound()) % std::size(kOpenWindows)]);
      Feed(commands[i]);
      if (m_place != Place::World) continue;
      if (IsInstanceReply(commands[i])) {
        for (const WinID window : kInstanceWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (IsSocialReply(commands[i])) {
        for (const WinID window : kSocialWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (IsArenaReply(commands[i])) {
        for (const WinID window : kArenaWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (IsPkReply(commands[i])) {
        for (const WinID window : kPkWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (IsRoomReply(commands[i])) {
        for (const WinID window : kRoomWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (IsActivityReply(commands[i])) {
        ShowWindow(WinID::Activity);
        Feed(commands[i]);
      }
      if (IsWelfareReply(commands[i])) {
        for (const WinID window : {WinID::Welfare, WinID::Operate, WinID::Purchase}) {
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (IsOfferReply(commands[i])) {
        for (const WinID window : {WinID::FirstRecharge, WinID::LegendEquip, WinID::TodayLimit}) {
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (const int page = WelfarePageOf(commands[i])) {
        ShowWindow(WinID::Welfare);
        player.Window<UIWelfare>(WinID::Welfare)->ListEvent(0, Any(page));
        server.Settle();
        player.Settle();
        Feed(commands[i]);
      }
      if (IsFestivalReply(commands[i])) {
        for (int kind = 1; kind <= kFestivalPageKinds; ++kind) {
          ShowFestivalPage(kind);
          Feed(commands[i]);
        }
      }
      if (IsSevenDaysReply(commands[i])) {
        ShowWindow(WinID::SevenDays);
        Feed(commands[i]);
      }
      if (IsMailReply(commands[i])) {
        for (const WinID window : kMailWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (IsTeamReply(commands[i])) {
        for (const WinID window : kTeamWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (IsAuctionReply(commands[i])) {
        ShowWindow(WinID::AuctionHouse);
        Feed(commands[i]);
        // An item id of 0 opens the sale side.
        ShowWindow(WinID::AuctionHouse, New<WinMallParam>());
        Feed(commands[i]);
      }
      if (IsMallReply(commands[i])) {
        for (const WinID window : kMallWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (IsGuildReply(commands[i])) {
        for (const auto kind : {WPGuild::OpenType::GUILDLIST, WPGuild::OpenType::HALL}) {
          const auto guild = New<WPGuild>();
          guild->CurrentOpenType = kind;
          ShowWindow(WinID::Guild, guild);
          Feed(commands[i]);
        }
        // And with each of the panels of running the guild over the hall, and the supplies on each tab.
        for (const auto& open : kGuildPanels) {
          const auto guild = New<WPGuild>();
          guild->CurrentOpenType = WPGuild::OpenType::HALL;
          ShowWindow(WinID::Guild, guild);
          if (const Ref<UIGuild> window = UIMgr::Inst().GetWin<UIGuild>(WinID::Guild)) open(*window);
          Feed(commands[i]);
        }
        for (const int tab :
             {UIGuildSupplies::kReceive, UIGuildSupplies::kSend, UIGuildSupplies::kRecords, UIGuildSupplies::kRank}) {
          ShowWindow(WinID::GuildSupplies);
          if (const auto window = UIMgr::Inst().GetWin<UIGuildSupplies>(WinID::GuildSupplies)) window->TabsEvent(tab);
          Feed(commands[i]);
        }
      }
      if (IsGuildActivityReply(commands[i])) {
        for (const WinID window : kGuildActivityWindows) {
          // The result counts down from its dungeon's end time, which a dungeon of no row does not have; a fed
          // result may have named one.
          UICloudResult::Id = kCloudTrainDungeon;
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (IsTotemReply(commands[i])) {
        for (const auto page : {UITotemPage::Power, UITotemPage::Pray, UITotemPage::Exchange, UITotemPage::Reward}) {
          const auto totems = New<UITotemParam>();
          totems->page = page;
          ShowWindow(WinID::GuildTotem, totems);
          Feed(commands[i]);
        }
      }
      if (IsGuildWarReply(commands[i])) {
        for (const WinID window : kGuildWarWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
        const auto relive = New<UIGuildCombatRelive::ReliveParam>();
        relive->time = 5;
        ShowWindow(WinID::GuildWarRelive, relive);
        Feed(commands[i]);
        ShowWindow(WinID::GuildCombatResult, New<UIGuildCombatResult::RetWinParam>());
        Feed(commands[i]);
      }
      if (IsGloryReply(commands[i])) {
        for (const GloryType page : {GloryType::Achievement, GloryType::Fame, GloryType::Title}) {
          const auto glory = New<GloryParam>();
          glory->type = page;
          ShowWindow(WinID::Glory, glory);
          Feed(commands[i]);
        }
      }
      if (IsMountReply(commands[i])) {
        const auto mounts = New<WinMallParam>();
        mounts->m_Type = static_cast<int>(MallTypeIndex::Ride);
        ShowWindow(WinID::Mall, mounts);
        Feed(commands[i]);
        const auto tip = New<QuickToBuyTipParam>();
        tip->item = UIMallMgr::Inst().GetMallInfoByID(kMountCardOffer);
        ShowWindow(WinID::QuickToBuyTip, tip);
        Feed(commands[i]);
      }
      if (IsEmblemReply(commands[i])) {
        for (const auto module : kEmblemModules) {
          const auto emblems = New<EmblemWinparam>();
          emblems->m_moduleType = module;
          ShowWindow(WinID::Emblem, emblems);
          Feed(commands[i]);
        }
      }
      if (IsGodshipReply(commands[i])) {
        const auto godship = New<WinBagParam>();
        godship->m_Type = WinBagParam::ModuleType::Godship;
        ShowWindow(WinID::Bag, godship);
        Feed(commands[i]);
      }
      if (IsPointReply(commands[i])) {
        if (m_window == WinID::Bag) player.Close(WinID::Bag);
        // A body may have left the player below the level that opens the points: a player record of level 0, under
        // an id that the server's own updates no longer find. The client then rightly keeps the points shut, so the
        // level is put back first.
        const Ptr<PlayerProperty> me = GameData::playerProperty();
        const uint32_t level = SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_LEVEL);
        if (me->GetAttr(PlayerAttr::P_LEVEL) < level) {
          me->SetAttr(PlayerAttr::P_LEVEL, level);
          me->SetAttrComplete();
          RunFrames(2);
          TakeErrors();
        }
        const auto points = New<WinBagParam>();
        points->isOpenPoint = true;
        ShowWindow(WinID::Bag, points);
        EXPECT_TRUE(RunUntil([] {
          const auto bag = UIMgr::Inst().GetWin<BagUI>(WinID::Bag);
          const auto window = bag ? bag->GetNode()->GetComponentInChildren<AttributePointsUI>() : nullptr;
          return window && window->GetNode()->IsActiveInHierarchy();
        })) << "the point window does not open";
        Feed(commands[i]);
      }
      if (IsSurfaceReply(commands[i])) {
        for (const int page : {0, 1, 2, 3}) {
          if (m_window == WinID::Surface) player.Close(WinID::Surface);
          UISurface::DefaultIndex = page;
          ShowWindow(WinID::Surface);
          Feed(commands[i]);
        }
      }
      if (IsCompassTreasureOrRankingReply(commands[i])) {
        for (const int tab : {0, 1}) {
          if (m_window == WinID::StarSoul) player.Close(WinID::StarSoul);
          const auto compass = New<CompassWinParam>();
          compass->tabIndex = tab;
          ShowWindow(WinID::StarSoul, compass);
          Feed(commands[i]);
        }
        const auto treasure = New<TreasureWinParm>();
        treasure->treasureID = kBuriedArea;
        ShowWindow(WinID::Treasure, treasure);
        Feed(commands[i]);
        ShowWindow(WinID::Ranking);
        Feed(commands[i]);
        ShowWindow(WinID::StarSoulList);
        Feed(commands[i]);
      }
      if (IsCampReply(commands[i])) {
        for (const WinID window : kCampWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
        const auto honor = New<WinCampParam>();
        honor->page = 1;
        ShowWindow(WinID::Camp, honor);
        Feed(commands[i]);
      }
      if (IsMallReply(commands[i]) || IsTradeRoadReply(commands[i])) {
        for (const WinID window : kShopWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
      }
      if (IsLifeSkillOrPlotReply(commands[i])) {
        for (const WinID window : kLifeSkillWindows) {
          ShowWindow(window);
          Feed(commands[i]);
        }
        FeedDuringAPlot(commands[i]);
      }
      if (!IsTaskReply(commands[i])) continue;
      for (const WinID window : kTaskWindows) {
        ShowWindow(window);
        Feed(commands[i]);
      }
    }
    const double endMegabytes = ResidentMegabytes();
    resident.push_back(ToText(endMegabytes, "F0"));
    if (measured) EXPECT_LT(endMegabytes - startMegabytes, kMostGrowthMegabytes) << "from " << startMegabytes << " MB";
    RecordProperty("bodies", m_fed);
    RecordProperty("resident", Join(resident, " "));
    std::printf("fed %s bodies; resident MB at each tenth: %s\n", Format("{0:N0}", m_fed.load()).c_str(),
                Join(resident, " ").c_str());
  }

 private:
  void Arrive() {
    if (m_place == Place::Instance) {
      EnterWorld();
      InstanceMgr::Inst().RequestEnterInstance(kTowerFloor, 0, 0);
      Await("the tower", [] { return IsInInstance(); });
      if (m_window) player.Open(*m_window, ParamOf(*m_window));
    } else if (m_place == Place::Arena) {
      EnterWorld();
      EnterTheArena();
      if (m_window) player.Open(*m_window, ParamOf(*m_window));
    } else if (m_place == Place::World) {
      EnterWorld();
      if (m_window) player.Open(*m_window, ParamOf(*m_window));
    } else {
      ChooseServer();
    }
    server.ForgetRequests();
    TakeErrors();
  }

  static bool IsInInstance() { return IsInWorld() && SceneMgr::Inst().IsDuplicate(); }
  static bool IsInArena() { return IsInInstance() && SceneMgr::Inst().m_sceneID == kArenaMap; }

  // A challenge of the first opponent, as from the arena window. The fight never starts, so that the stay lasts
  // until a fed reply ends it.
  void EnterTheArena() {
    SandboxArena& arena = SandboxArena::Of(server);
    arena.challengesToday = 0;
    ArenaMgr::Inst().ArenaInfoRequset();
    Await("the opponents", [] { return ArenaMgr::Inst().Lib()->GetItemCount() > 0; });
    ArenaMgr::Inst().ArenaChallRequset(ArenaMgr::Inst().Lib()->mList[0]);
    Await("the arena", [] { return IsInArena() && SceneMgr::Inst().IsLoadComplete(); });
    arena.fighting.reset();
  }

  static Ptr<IWinParam> ParamOf(WinID id) {
    if (id == WinID::CampShop) {
      const auto camp = New<CurrencyWinParam>();
      camp->shopType = 3;
      return camp;
    }
    // The result window counts down from a result, and leaves at once without a fresh one.
    if (id == WinID::InstanceResult) {
      Duplicate_ResultRsp lost;
      lost.set_result(1);
      lost.set_duplicate_id(kTowerFloor);
      InstanceMgr::Inst().InstanceResultRetn(lost);
      return nullptr;
    }
    if (id == WinID::InstanceRelive) {
      const auto relive = New<InstanceReliveParam>();
      relive->instanceid = kTowerFloor;
      return relive;
    }
    // The arena's result shows the fight's outcome.
    if (id == WinID::ArenaResult) {
      const auto result = New<ArenaResultWinParam>();
      result->win = true;
      return result;
    }
    // The instance window on its multi-player groups, where the room panels are.
    if (id == WinID::Instance) {
      KnowInstanceGroups();
      const auto groups = New<InstanceParam>();
      groups->showType = 1;
      groups->groupID = kCryptGroup;
      return groups;
    }
    if (id == WinID::Worship) {
      const auto statue = New<CampWorshipWinParam>();
      statue->npcID = kCampStatue;
      return statue;
    }
    // Long enough not to leave during the feed.
    if (id == WinID::CampDupResult) {
      const auto result = New<CampDupResultWinParam>();
      result->backTime = 3600;
      return result;
    }
    if (id == WinID::NPCShop) {
      const auto potions = New<NpcShopWinParam>();
      potions->m_npcId = kPotionSeller;
      potions->m_Type = 1;
      return potions;
    }
    if (id == WinID::SocietyShop) {
      const auto society = New<SocietyMallWinParam>();
      society->m_npcId = kSaltworks;
      return society;
    }
    if (id == WinID::LifeSkillMake) {
      const auto cooking = New<WinLifeSkillParam>();
      cooking->m_Type = 4;
      return cooking;
    }
    if (id == WinID::MakeSkill) {
      const auto high = New<WinMakeSkillParam>();
      high->truingType = 2;
      return high;
    }
    if (id == WinID::ByworkUpEffect) {
      const auto herbs = New<BywokParam>();
      herbs->m_classification = 1;
      herbs->m_ByWorkType = 1;
      return herbs;
    }
    if (id != WinID::Bag) return nullptr;
    const auto page = New<WinBagParam>();
    page->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
    return page;
  }

  // Opened again whether or not a reply closed it.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param = nullptr) {
    if (m_window && *m_window != id) player.Close(*m_window);
    m_window = id;
    // The guild activities' replies open windows of their own, which would keep another pop-up from opening.
    for (const WinID opened : kGuildActivityWindows) {
      if (opened != id && UIMgr::Inst().GetWinShow(opened)) player.Close(opened);
    }
    // The NPC window shows only while there is something to say.
    if (id == WinID::NPC) {
      const auto line = New<TaskMsg>();
      line->id = kSpeaker;
      line->msg = "The vale road is safe by day.";
      NpcLogic::Inst().effectTalk = {line, line};
      NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::effectTalk, false);
    }
    player.Open(id, param ? param : ParamOf(id));
    // Today's offer keeps itself hidden when it opens; shown by hand, it binds its answers.
    if (id == WinID::TodayLimit) UIMgr::Inst().GetWin<UITodayLimit>(id)->SetActive(true);
    EXPECT_TRUE(UIMgr::Inst().GetWinShow(id)) << "window " << static_cast<int>(id) << " does not open";
    server.ForgetRequests();
  }

  // The reply is fed while Mill Farm's plot plays; whatever it does, the plot must still end and give the screen back.
  void FeedDuringAPlot(ServerToClientCmd command) {
    if (m_window) player.Close(*m_window);
    m_window.reset();
    PlotAnimation::Inst().EnterPA(kFarmPlot, "millfarm", true, 0, 1);
    EXPECT_TRUE(RunUntil([] { return PlotTimeLine::IsRun; })) << "the plot does not start";
    Feed(command);
    if (const Ref<Node> plot = Scene::FindNode(Format("plot-{0}", kFarmPlot))) {
      if (const Ref<PlotTimeLine> line = plot->GetComponent<PlotTimeLine>()) line->Dispose();
    }
    EXPECT_TRUE(RunUntil([] { return !PlotTimeLine::IsRun; })) << "the plot does not end";
    server.ForgetRequests();
  }

  // The running festival's window on one of its pages, with the state the server gives; a reply fed before may
  // have closed it, or left a state of its own.
  void ShowFestivalPage(int kind) {
    if (m_window && *m_window != WinID::Festival) player.Close(*m_window);
    m_window = WinID::Festival;
    FestivalMgr& festivals = FestivalMgr::Inst();
    festivals.OnInitInfoEvent = nullptr;
    festivals.OnFestivalInfoReq(kRunningFestival);
    server.Settle();
    player.Settle();
    const Ref<UIFestival> window = UIMgr::Inst().GetWin<UIFestival>(WinID::Festival);
    ASSERT_TRUE(window && UIMgr::Inst().GetWinShow(WinID::Festival)) << "the festival window does not open";
    window->ShowPanel(kind);
    player.Settle();
    server.ForgetRequests();
  }
  static constexpr int kRunningFestival = 700100001;

  bool IsWhereItWas() const {
    if (!server.Peer() || !server.Peer()->IsOpen()) return false;
    if (m_place == Place::Instance) return IsInInstance();
    if (m_place == Place::Arena) return IsInArena();
    return m_place == Place::World ? IsInWorld() : !LoginMgr::Inst().isInSrvLogin && IsAtLoginScene();
  }

  // The bodies are made one at a time as they are fed, so that a long run holds no more of them than a short one.
  void Feed(ServerToClientCmd command) {
    const ProtoBuf::MessageType* type = ProtoBuf::TypeOf(command);
    Feed(command, 0, "");
    if (!type) return;
    for (int round = FirstRound(); round < FirstRound() + Rounds(); ++round) {
      const auto seed = static_cast<uint32_t>(static_cast<int>(command) * 7919 + round * 2);
      Feed(command, 4 * round + 1, SampleBody(type->Name(), seed));
      Feed(command, 4 * round + 2, SampleBody(type->Name(), seed + 1));
      Feed(command, 4 * round + 3, ExtremeBody(type->Name(), seed, kLargestBody));
      Feed(command, 4 * round + 4, ExtremeBody(type->Name(), seed + 1, kLargestBody));
    }
  }

  // Body n of a command is that of round (n - 1) / 4 from the seed of the run, the sample or extreme one of its kind.
  void Feed(ServerToClientCmd command, int n, const std::string& body) {
    const std::string what =
        Format("command {0} ({1}), body {2} of {3:N0} bytes", static_cast<int>(command), command, n, body.size());
    SCOPED_TRACE(what);
    std::snprintf(feeding, sizeof feeding, "%s", what.c_str());
    server.PushBody(command, body);
    RunFrames(2);
    TakeErrors();
    if (!IsWhereItWas()) ComeBack();
    server.ForgetRequests();
    ++m_fed;
  }

  // A reply may end the session or move the player on: that is the client's right, as long as the way back works.
  void ComeBack() {
    LetTimePass(1);
    TakeErrors();
    if (IsWhereItWas()) return;
    LoginMgr::Inst().ReGoToLoginScene(true);
    Await("the login scene after a reply that ended the session", IsAtLoginScene);
    Arrive();
  }

  Place m_place;
  int m_share;
  std::atomic<int> m_fed = 0;
  std::optional<WinID> m_window;
};

const bool kRegistered = [] {
  for (const Place place : {Place::RoleList, Place::World, Place::Instance, Place::Arena}) {
    for (int share = 0; share < kShares; ++share) {
      const char* where = place == Place::World      ? "World"
                          : place == Place::Instance ? "Instance"
                          : place == Place::Arena    ? "Arena"
                                                     : "RoleList";
      const std::string name = Format("Replies/{0}/{1}", where, share);
      testing::RegisterTest("Sweep", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [place, share]() -> testing::Test* { return new RepliesSweep(place, share); });
    }
  }
  return true;
}();

}  // namespace
}  // namespace kelm
