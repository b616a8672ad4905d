// The server list that an account login leads to, and what the device remembers between logins.
#include "core/GlobalSettings.h"
#include "core/time/ServerClock.h"
#include "engine/platform/Preferences.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/LoginRet.h"
#include "login/wwwLoad.h"
#include "protocol/Login.h"
#include "tests/support/InterfaceTest.h"
#include "ui/widgets/utility/Formats.h"
#include "update/SubPackageMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kSoon = 5;
constexpr int kFarAhead = 6;
constexpr int kReserve = 7;
constexpr int kOpensNow = 8;
constexpr int kOpensNext = 9;
// 15 * 86400 seconds, the edge of what counts as opening soon: kSoon lies one second inside it and
// kFarAhead exactly on it, and the two are refused in different words.
constexpr int kFifteenDays = 1'296'000;

struct Offer {
  List<int> running;
  List<uint32_t> recommended;
  List<int> characters;
};

// Servers 1 to 4 opened long ago.
class ServerList : public InterfaceTest {
 protected:
  ServerList() {
    GlobalSettings::platformType = 1;
    for (int id = 1; id <= 4; ++id) AddServer(id, -1000);
    AddServer(kSoon, kFifteenDays - 1);
    AddServer(kFarAhead, kFifteenDays);
    AddServer(kReserve, -1000)->bakServer = 1;
  }

  // The opening is given in seconds from the server clock's present, negative for the past, and
  // stored as text. The returned row can still be changed, as the constructor does for the
  // reserve.
  static Row<LoginServicerConfig> AddServer(int id, int opensIn) {
    const std::string opening = UIUtility::getStringFromTime(ServerClock::CurTime() + opensIn);
    return ConfigMgr::Inst().LoginServicer.Put(
        {.servicerId = id, .realName = Format("Realm {0}", id), .group_id = 1, .openTime = opening});
  }

  void Receive(const Offer& offer) {
    ClientLoginRsp reply;
    for (const int id : offer.running) reply.zones().Emplace().set_zid(id);
    for (const int id : offer.characters) reply.characters().Emplace().set_zid(id);
    reply.recommendZoneIds() = offer.recommended;
    login.AccountLoginCB(reply);
  }

  List<int> Area(int index) {
    List<int> ids;
    for (const auto& server : *login.LoginAreaLibaray()->GetItemAtIndex(index)->m_lib) ids.Add(server->m_srvId);
    return ids;
  }

  // The record takes its server from mCurSrvId, so that has to be set before SetLastSrvId is
  // called.
  void Play(int server) {
    login.mCurSrvId = server;
    login.SetLastSrvId(1, 2, 30);
  }

  LoginMgr& login = LoginMgr::Inst();
};

// The account login tells whether the reward of the whole download has been taken, on this device or another.
TEST_F(ServerList, TheAccountLoginTellsWhetherTheDownloadsRewardIsTaken) {
  // False comes second, so a reply has to clear the flag as well as set it.
  for (const bool taken : {true, false}) {
    ClientLoginRsp reply;
    reply.set_isLoadReward(taken);
    login.AccountLoginCB(reply);
    EXPECT_EQ(SubPackageMgr::Inst().isRecvReward, taken);
  }
}

TEST_F(ServerList, TheFirstAreaHoldsTheBestChoice) {
  // In the first case 3, 4 and 1 are recommended while 1, 2 and 3 run: 4 drops out, and the rest
  // keep the order of the recommendation, which gives 3, 1.
  const std::tuple<const char*, Offer, List<int>> cases[] = {
      {"recommended and running, by rank", {{1, 2, 3}, {3, 4, 1}, {}}, {3, 1}},
      {"else the last that runs", {{1, 2}, {4}, {}}, {2}},
      {"else one that opens soon", {}, {kSoon}},
      {"own servers, the one played last first", {{1, 2, 3, 4}, {4}, {1, 2, 3}}, {2, 3, 1}},
      {"each once", {{1, 3}, {}, {1, 3, 1}}, {1, 3}},
      {"a hidden reserve is nobody's own", {{1}, {}, {kReserve}}, {1}},
  };
  // Server 2 stays the one played last through all cases, yet it leads only where the account has
  // a character on it.
  Play(2);
  for (const auto& [name, offer, expected] : cases) {
    Receive(offer);
    EXPECT_EQ(Area(0), expected) << name;
  }
}

TEST_F(ServerList, OnlyRunningServersCanBeEntered) {
  // A server opens soon from the second after now on; one whose opening is now is closed like any other.
  AddServer(kOpensNow, 0);
  AddServer(kOpensNext, 1);
  Receive({.running = {1}});
  // The second area lists closed servers too; the reserve, 7, is missing while it does not run.
  EXPECT_EQ(Area(1), List({1, 2, 3, 4, kSoon, kFarAhead, kOpensNow, kOpensNext}));
  EXPECT_FALSE(login.RequestLoginEnter(kOpensNow, false));
  EXPECT_THAT(player.Alert(), HasSubstr("maintenance"));
  EXPECT_FALSE(login.RequestLoginEnter(kOpensNext, false));
  EXPECT_THAT(player.Alert(), HasSubstr("opens on"));
  EXPECT_TRUE(login.RequestLoginEnter(1, false));
  // Server 2 opened long ago but is not among the running ones, and kFarAhead opens a full fifteen
  // days ahead, one second too late to be announced.
  for (const int closed : {2, kFarAhead}) {
    EXPECT_FALSE(login.RequestLoginEnter(closed, false));
    EXPECT_THAT(player.Alert(), HasSubstr("maintenance"));
  }
  EXPECT_FALSE(login.RequestLoginEnter(kSoon, false));
  EXPECT_THAT(player.Alert(), HasSubstr("opens on " + login.GetCurSrv(kSoon)->openTime.substr(0, 16)));
  // The clock is set in milliseconds. It lands one second after kSoon's opening, and the server
  // can then be entered without a new reply that names it as running.
  ServerClock::Synchronize(1000.0 * (ServerClock::CurTime() + kFifteenDays));
  EXPECT_TRUE(login.RequestLoginEnter(kSoon, false));

  Receive({.running = {kReserve}});
  EXPECT_TRUE(login.RequestLoginEnter(kReserve, false));
}

TEST_F(ServerList, TheLastServersAndRoleBelongToOneAccount) {
  login.sname = "ann";
  // Playing 12 again moves it to the end instead of adding it twice, so the newest entry stands
  // last: 13, 12.
  for (const int server : {12, 13, 12}) Play(server);
  const std::string rest = Format(";1;2;30;{0};127.0.0.1_17001_CHANNEL_1ann", ServerClock::CurTime());
  EXPECT_EQ(Preferences::GetString("srvprefstring"), "13" + rest + ",12" + rest);

  login.SetSelRoleId(345);
  EXPECT_EQ(login.GetLastSelRoleId(), 345u);
  Play(13);
  EXPECT_EQ(login.GetLastSelRoleId(), 0u);

  // Three damaged entries are passed over: one whose server is no number, one with too few fields
  // and an empty one. Server 9 alone remains.
  Preferences::SetString("srvprefstring", "x" + rest + ",7;1,,9" + rest);
  EXPECT_EQ(login.GetLastSrvIdList().Count(), 1);
  login.sname = "bob";
  EXPECT_FALSE(login.GetLastSrvId());

  // Without a typed name the account is the platform's user, or else the account's number.
  login.sname = "";
  GlobalSettings::LoginDetailInfo = LoginRet::CreateFromJson(R"({"userid":"p7","username":"Ann","token":"t"})");
  // Saving for another account drops the entries of the earlier one, so 14 stands alone.
  Play(14);
  EXPECT_EQ(Preferences::GetString("srvprefstring"),
            Format("14;1;2;30;{0};127.0.0.1_17001_CHANNEL_1p7", ServerClock::CurTime()));
  GlobalSettings::LoginDetailInfo = nullptr;
  // The number follows the channel without a separator: CHANNEL_1 and 99 are written as
  // CHANNEL_199.
  LoginProcessor::Inst().m_accountUID = 99;
  Play(15);
  EXPECT_EQ(Preferences::GetString("srvprefstring"),
            Format("15;1;2;30;{0};127.0.0.1_17001_CHANNEL_199", ServerClock::CurTime()));
}

TEST_F(ServerList, ADeletedRoleLastsAWeek) {
  RoleLibaray roles;
  const uint32_t now = ServerClock::CurTime();
  // In order: never deleted, deleted in the clock's future, one second of grace left, and grace
  // just used up. Only the last is cleared, and the future one's time left is capped at the whole
  // grace.
  for (const uint32_t deletedAt : {0u, now + 50, now - RoleData::kGraceSeconds + 1, now - RoleData::kGraceSeconds}) {
    roles.NewItemToEnd()->delelteCharTime = deletedAt;
  }
  EXPECT_EQ(roles.mList[1]->leftTime(), RoleData::kGraceSeconds);
  EXPECT_TRUE(roles.ClearOutTime());
  EXPECT_EQ(roles.GetItemCount(), 3);
  EXPECT_FALSE(roles.ClearOutTime());
}

TEST(LoginRet, ADamagedAnswerIsLoggedWithoutItsToken) {
  EXPECT_EQ(LoginRet::CreateFromJson(R"({"userid":"7","username":"Ann","token":"t"}trailing)")->userName, "Ann");
  // The token's text never closes, so nothing of the answer is kept. The error must not quote it,
  // while text after a complete object, as above, costs nothing.
  EXPECT_EQ(LoginRet::CreateFromJson(R"({"userid":"7","token":"secret})")->jsonStr, "");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace kelm
