// The game server answers each connection for the account that logged in on it, and for no other: a stranger's
// connection, another account's, or a login that a newer one has replaced.
#include <sqlite3.h>
#include <sys/mount.h>

#include <fstream>

#include "base/Files.h"
#include "protocol/Bag.h"
#include "protocol/Combat.h"
#include "protocol/Login.h"
#include "protocol/Trade.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxStore.h"
#include "sandbox/server/WorldFile.h"
#include "tests/support/BareLine.h"
#include "tests/support/Errors.h"
#include "tests/support/Folders.h"
#include "tests/support/Namespaces.h"
#include "tests/support/NetTest.h"
#include "tests/support/Tables.h"

namespace kelm {
namespace {

using enum ERetCode;
using enum NetConnectType;

constexpr uint32_t kRenameScroll = 8400001;
constexpr ServerToClientCmd kBagUpdate = PackageUpdateRet::kReply;

class Logins : public NetTest {
 protected:
  Logins() { LoadSandboxTables(); }

  struct Ticket {
    uint32_t uid;
    std::string token;
    uint64_t time;
  };

  // As the login server answers the account.
  Ticket LogIn(const std::string& account) {
    BareLine login(server, NET_CONNECT_LOGIN_SERVER);
    ClientLoginReq request;
    request.set_sdkString(account);
    login.Send(request);
    const auto reply = login.Await<ClientLoginRsp>();
    if (!reply) Fail("no login reply");
    return {reply->uid(), reply->token(), reply->tokenTime()};
  }

  // The code that the game server's gate answers.
  static std::optional<int> Gate(BareLine& line, const Ticket& ticket) {
    ClientLoginGateReq request;
    request.set_uid(ticket.uid);
    request.set_token(ticket.token);
    request.set_loginTimeStamp(ticket.time);
    line.Send(request);
    const auto reply = line.Await<ClientLoginGateRsp>();
    return reply ? std::optional(reply->ret()) : std::nullopt;
  }

  static void Create(BareLine& line, const std::string& name) {
    ClientCreateCharacterReq request;
    request.set_name(name);
    request.set_prof(1);
    request.set_sex(1);
    line.Send(request);
  }

  // Whether the role's information came back; otherwise the code of the refusal, or nothing at all.
  static std::optional<int> Enter(BareLine& line, uint64_t role) {
    EnterGame request;
    request.set_charId(role);
    line.Send(request);
    if (line.Gets(ServerToClientCmd::LOGIC_TO_CLIENT_PLAYERINFO)) return 0;
    const auto refusal = line.Await<CenterToClientEnterRsp>();
    return refusal ? std::optional(refusal->result()) : std::nullopt;
  }

  static int Delete(BareLine& line, uint64_t role) {
    ClientDelCharacterReq request;
    request.set_charid(role);
    line.Send(request);
    const auto reply = line.Await<ClientDelCharacterRsp>();
    if (!reply) Fail("no answer to the deletion");
    return reply->retcode();
  }

  // The role that plays now holds a rename scroll.
  void GiveScroll() {
    ItemProtoInfo scroll;
    scroll.set_item_id(kRenameScroll);
    scroll.set_item_num(1);
    SandboxBag::Of(server).Gain(server, scroll);
  }

  // The code of the reconnection's answer; 0 has the role's information come after it.
  static std::optional<int> Reconnect(BareLine& line, const Ticket& ticket, uint64_t role) {
    ClientReConnectReq request;
    request.set_uid(ticket.uid);
    request.set_cid(role);
    request.set_token(ticket.token);
    line.Send(request);
    const auto reply = line.Await<CenterToClientReconnctResultRsp>();
    return reply ? std::optional(reply->result()) : std::nullopt;
  }

  static bool IsToldReplaced(BareLine& line) {
    const auto notice = line.Await<NotifyLogoutGame>();
    return notice && notice->flag() == LOGOUT_FLAG::LOGOUT_FLAG_REPLACE;
  }

  Accounts& accounts = server.State<Accounts>();
};

// Entry, deletion and creation act only for the account of their own connection.
TEST_F(Logins, NoConnectionReachesTheRolesOfAnotherAccount) {
  const Ptr<SandboxRole> victims = accounts.AddRole(*accounts.Named("victim"), "Victim", 1, 1);
  const Ticket victim = LogIn("victim");
  BareLine own(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(own, victim), 0);

  BareLine stranger(server, NET_CONNECT_GAME_SERVER);
  EXPECT_EQ(Enter(stranger, victims->info.playerId()), static_cast<int>(RET_LOGIN_ILLEGAL_REQUEST));
  EXPECT_EQ(Delete(stranger, victims->info.playerId()), static_cast<int>(RET_LOGIN_ILLEGAL_REQUEST));

  BareLine mallory(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(mallory, LogIn("mallory")), 0);
  ASSERT_EQ(Gate(own, victim), 0);  // the victim passed the gate last
  EXPECT_EQ(Enter(mallory, victims->info.playerId()), static_cast<int>(RET_LOGIN_CHARACTER_NOT_ACCOUNT));
  EXPECT_EQ(Delete(mallory, victims->info.playerId()), static_cast<int>(RET_LOGIN_CHARACTER_NOT_ACCOUNT));
  EXPECT_EQ(victims->deletedAt, 0u);
  Create(mallory, "Mallory");
  ASSERT_TRUE(mallory.Await<ClientCreateCharacterResponse>());
  EXPECT_EQ(accounts.Named("victim")->roles.Count(), 1);
  EXPECT_EQ(accounts.Named("mallory")->roles.Count(), 1);

  EXPECT_EQ(Enter(own, victims->info.playerId()), 0);
}

// Before a login, the way in is refused with a code, and the rest of the game is not answered at all.
TEST_F(Logins, AConnectionThatHasNotLoggedInIsRefused) {
  const Ptr<SandboxRole> victims = accounts.AddRole(*accounts.Named("victim"), "Victim", 1, 1);
  BareLine own(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(own, LogIn("victim")), 0);
  ASSERT_EQ(Enter(own, victims->info.playerId()), 0);
  GiveScroll();

  BareLine stranger(server, NET_CONNECT_GAME_SERVER);
  stranger.Send(ClientQueueIndexReq());
  const auto queue = stranger.Await<ClientLoginGateRsp>();
  ASSERT_TRUE(queue);
  EXPECT_EQ(queue->ret(), static_cast<int>(RET_LOGIN_ILLEGAL_REQUEST));
  Create(stranger, "Stranger");
  const auto made = stranger.Await<ClientCreateCharacterResponse>();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->result(), static_cast<int>(RET_LOGIN_ILLEGAL_REQUEST));
  EXPECT_FALSE(accounts.IsNameTaken("Stranger"));
  // Nor may it delete an account or take a deletion back: it is told so, and is not told that it did.
  ClientToCenterDeleteAccountReq deleteAccount;
  deleteAccount.set_state(ClientToCenterDeleteAccountReq::enDeleteState::enDeleteState_Yes);
  stranger.Send(deleteAccount);
  const auto deletion = stranger.Await<CenterToClientDeleteAccountRsp>();
  ASSERT_TRUE(deletion);
  EXPECT_EQ(deletion->result(), static_cast<int>(RET_LOGIN_ILLEGAL_REQUEST));
  BareLine strangerAtLogin(server, NET_CONNECT_LOGIN_SERVER);
  strangerAtLogin.Send(ClientToLoginDeleteAccountCancleReq());
  const auto cancel = strangerAtLogin.Await<LoginToClientDeleteAccountCancleRsp>();
  ASSERT_TRUE(cancel);
  EXPECT_EQ(cancel->result(), static_cast<int>(RET_LOGIN_ILLEGAL_REQUEST));

  // A rename acts on the role that plays: the stranger's would have renamed the victim's.
  ChangeNameReq rename;
  rename.set_type(ChangeNameReq::ChangeNameType::ChangeNameType_Player);
  rename.set_name("Pwned");
  stranger.Send(rename);
  EXPECT_FALSE(stranger.Gets(ChangeNameRsp::kReply));
  EXPECT_EQ(victims->info.playername(), "Victim");
}

// A refused entry brings nothing of the role that it named, though that role is in the world and asked last: neither
// its welcome nor what it has unlocked.
TEST_F(Logins, ARefusedEntryBringsNothingOfTheRole) {
  const Ptr<SandboxRole> victims = accounts.AddRole(*accounts.Named("victim"), "Victim", 1, 1);
  BareLine own(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(own, LogIn("victim")), 0);
  ASSERT_EQ(Enter(own, victims->info.playerId()), 0);

  BareLine stranger(server, NET_CONNECT_GAME_SERVER);
  EXPECT_EQ(Enter(stranger, victims->info.playerId()), static_cast<int>(RET_LOGIN_ILLEGAL_REQUEST));
  EXPECT_FALSE(stranger.Gets(ServerToClientCmd::LOGIC_TO_CLIENT_SYSTEMCHATMSGNOTIFY));

  BareLine mallory(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(mallory, LogIn("mallory")), 0);
  EXPECT_EQ(Enter(mallory, victims->info.playerId()), static_cast<int>(RET_LOGIN_CHARACTER_NOT_ACCOUNT));
  EXPECT_FALSE(mallory.Gets(ServerToClientCmd::LOGIC_TO_CLIENT_FUNCTIONUNLOCK_NOTIFY));
  EXPECT_EQ(accounts.playing.Get(), victims.Get());
}

// Of two accounts in the world, each request acts on the role of its own connection, whichever entered last.
TEST_F(Logins, EachRequestActsForTheRoleOfItsOwnConnection) {
  const Ptr<SandboxRole> first = accounts.AddRole(*accounts.Named("ann"), "Ann", 1, 1);
  const Ptr<SandboxRole> second = accounts.AddRole(*accounts.Named("bob"), "Bob", 1, 1);
  BareLine ann(server, NET_CONNECT_GAME_SERVER);
  BareLine bob(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(ann, LogIn("ann")), 0);
  ASSERT_EQ(Enter(ann, first->info.playerId()), 0);
  GiveScroll();
  ASSERT_TRUE(ann.Gets(kBagUpdate)) << "what the server sends unasked goes to the connection of the role that plays";
  ASSERT_EQ(Gate(bob, LogIn("bob")), 0);
  ASSERT_EQ(Enter(bob, second->info.playerId()), 0);
  // Bob's login connection is open too, and newer: what is sent unasked still goes to his game connection.
  BareLine bobsLogin(server, NET_CONNECT_LOGIN_SERVER);
  ClientLoginReq login;
  login.set_sdkString("bob");
  bobsLogin.Send(login);
  ASSERT_TRUE(bobsLogin.Await<ClientLoginRsp>());
  GiveScroll();
  ASSERT_TRUE(bob.Gets(kBagUpdate));
  EXPECT_FALSE(bobsLogin.Gets(kBagUpdate));

  ChangeNameReq rename;
  rename.set_type(ChangeNameReq::ChangeNameType::ChangeNameType_Player);
  rename.set_name("Annabel");
  ann.Send(rename);
  const auto renamed = ann.Await<ChangeNameRsp>();
  ASSERT_TRUE(renamed);
  EXPECT_EQ(renamed->resutl(), 0);
  EXPECT_EQ(first->info.playername(), "Annabel");
  EXPECT_EQ(second->info.playername(), "Bob");
  EXPECT_TRUE(ann.Gets(kBagUpdate)) << "the scroll is gone from Ann's bag";
  EXPECT_FALSE(bob.Gets(kBagUpdate));
}

// A step that the server takes later acts for the role that asked for it, and reaches that role's connection, though
// another account has asked since; once that role has left the world, it acts for the one that plays.
TEST_F(Logins, AStepForLaterActsForTheRoleThatSetIt) {
  const Ptr<SandboxRole> first = accounts.AddRole(*accounts.Named("ann"), "Ann", 1, 1);
  const Ptr<SandboxRole> second = accounts.AddRole(*accounts.Named("bob"), "Bob", 1, 1);
  auto ann = std::make_unique<BareLine>(server, NET_CONNECT_GAME_SERVER);
  BareLine bob(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(*ann, LogIn("ann")), 0);
  ASSERT_EQ(Enter(*ann, first->info.playerId()), 0);

  struct Acted {
    Ptr<SandboxRole> role;
    Ptr<SandboxRole> reached;  // the role of the connection that was reached
  };
  std::vector<Acted> acted;
  const auto step = [&] {
    const Ptr<SandboxPeer> peer = server.Peer();
    acted.push_back({accounts.playing, peer ? accounts.RoleOn(*peer) : nullptr});
  };
  server.Later(1, step);
  server.Later(1, [&] { server.Later(1, step); });
  ASSERT_EQ(Gate(bob, LogIn("bob")), 0);
  ASSERT_EQ(Enter(bob, second->info.playerId()), 0);
  RunSeconds(2.5f);
  ASSERT_EQ(acted.size(), 2u);
  for (const Acted& each : acted) {
    EXPECT_EQ(each.role, first);
    EXPECT_EQ(each.reached, first);
  }
  EXPECT_EQ(accounts.playing, second) << "between requests, the role that asked last plays";

  acted.clear();
  ASSERT_EQ(Enter(*ann, first->info.playerId()), 0);
  server.Later(1, step);
  ann.reset();
  ASSERT_EQ(Enter(bob, second->info.playerId()), 0);
  RunSeconds(1.5f);
  ASSERT_EQ(acted.size(), 1u);
  EXPECT_EQ(acted[0].role, second);
  EXPECT_EQ(acted[0].reached, second);
}

// A payment confirmed later is for the role that ordered it, though another account has asked since.
TEST_F(Logins, APaymentConfirmedLaterGoesToTheRoleThatOrdered) {
  const Ptr<SandboxRole> first = accounts.AddRole(*accounts.Named("ann"), "Ann", 1, 1);
  const Ptr<SandboxRole> second = accounts.AddRole(*accounts.Named("bob"), "Bob", 1, 1);
  BareLine ann(server, NET_CONNECT_GAME_SERVER);
  BareLine bob(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(ann, LogIn("ann")), 0);
  ASSERT_EQ(Enter(ann, first->info.playerId()), 0);
  SandboxStore& store = server.State<SandboxStore>();
  store.confirmAtOnce = false;
  ProtoBuf::GamePayOrderReq order;
  order.set_productId("kelm.diamonds.60");
  ann.Send(order);
  const auto ordered = ann.Await<ProtoBuf::GamePayOrderRsp>();
  ASSERT_TRUE(ordered && ordered->retCode() == 0);
  ASSERT_EQ(Gate(bob, LogIn("bob")), 0);
  ASSERT_EQ(Enter(bob, second->info.playerId()), 0);

  const uint32_t annHad = first->Attribute(PlayerAttr::P_DIAMOND);
  const uint32_t bobHad = second->Attribute(PlayerAttr::P_DIAMOND);
  SandboxStore::Pay(server, store.waiting.at(0).id);
  EXPECT_TRUE(ann.Gets(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK));
  EXPECT_FALSE(bob.Gets(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK));
  EXPECT_GT(first->Attribute(PlayerAttr::P_DIAMOND), annHad);
  EXPECT_EQ(second->Attribute(PlayerAttr::P_DIAMOND), bobHad);
  EXPECT_EQ(accounts.playing, second);
  // Paid once: the order waits no more.
  EXPECT_TRUE(store.waiting.empty());
}

// The queue and the limit of roles are the account's own.
TEST_F(Logins, TheQueueMovesAndTheRolesStopAtFour) {
  BareLine waiting(server, NET_CONNECT_GAME_SERVER);
  waiting.Send([&] {
    ClientLoginGateReq request;
    const Ticket ticket = LogIn("queue");
    request.set_uid(ticket.uid);
    request.set_token(ticket.token);
    return request;
  }());
  const auto place = waiting.Await<ServerToClientQueue_RSP>();
  ASSERT_TRUE(place);
  waiting.Send(ClientQueueIndexReq());
  const auto next = waiting.Await<ServerToClientQueue_RSP>();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->nNum(), place->nNum() - 1);

  const Ptr<SandboxAccount> full = accounts.Named("full");
  for (const char* name : {"One", "Two", "Three", "Four"}) accounts.AddRole(*full, name, 1, 1);
  BareLine line(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(line, LogIn("full")), 0);
  Create(line, "Five");
  const auto made = line.Await<ClientCreateCharacterResponse>();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->result(), static_cast<int>(RET_LOGIN_CHARACTER_NUM_LIMIT));
}

// A name is refused unless it shows all that it holds, as the client's own rule would refuse it: an account's, and a
// role's, made or renamed, which every other player is shown.
TEST_F(Logins, ANameThatDoesNotShowAllItHoldsIsRefused) {
  const struct {
    std::string name;
    bool taken;
  } cases[] = {
      {"Ada", true},
      {"Zo\u00e9", true},
      {"\xff\xfe"
       "Ab\xc3",
       false},
      {"Ab\u202e", false},
      {"A\u200bda", false},
      {"A\x01"
       "da",
       false},
      {"Ada Brook", false},
  };
  const auto code = [](bool taken) { return taken ? 0 : static_cast<int>(RET_LOGIN_CHARACTER_ILLEGAL); };
  for (const auto& c : cases) {
    BareLine login(server, NET_CONNECT_LOGIN_SERVER);
    ClientLoginReq request;
    request.set_sdkString("account " + c.name);
    login.Send(request);
    const auto answer = login.Await<ClientLoginRsp>();
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(static_cast<int>(answer->err()), c.name == "Ada Brook" ? 0 : code(c.taken)) << c.name;
  }
  const Ptr<SandboxRole> role = accounts.AddRole(*accounts.Named("maker"), "Maker", 1, 1);
  BareLine line(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(line, LogIn("maker")), 0);
  for (const auto& c : cases) {
    Create(line, c.name);
    const auto made = line.Await<ClientCreateCharacterResponse>();
    ASSERT_TRUE(made) << c.name;
    EXPECT_EQ(made->result(), code(c.taken)) << c.name;
  }
  ASSERT_EQ(Enter(line, role->info.playerId()), 0);
  for (const auto& c : cases) {
    GiveScroll();
    ChangeNameReq rename;
    rename.set_type(ChangeNameReq::ChangeNameType::ChangeNameType_Player);
    rename.set_name(c.name + "2");
    line.Send(rename);
    const auto renamed = line.Await<ChangeNameRsp>();
    ASSERT_TRUE(renamed) << c.name;
    EXPECT_EQ(renamed->resutl(), code(c.taken)) << c.name;
  }
  EXPECT_EQ(role->info.playername(), "Zo\u00e92");
}

// On a disk with no room left, a new account or role is refused with a code that the client shows, rather than taken
// and lost at the stop; the log says why in one line, and what the file kept before stays whole. Once there is room
// again, the next one is taken.
TEST_F(Logins, AFullDiskRefusesNewAccountsAndRolesAndSaysWhy) {
  const std::filesystem::path folder = ScratchFolder() / "small";
  std::filesystem::create_directories(folder);
  const int result = InNamespacesOfItsOwn(CLONE_NEWNS, [&] {
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0) {
      return kCannotIsolate;
    }
    server.KeepIn(folder);
    const auto loginCode = [&](const std::string& name) {
      BareLine login(server, NET_CONNECT_LOGIN_SERVER);
      ClientLoginReq request;
      request.set_sdkString(name);
      login.Send(request);
      const auto reply = login.Await<ClientLoginRsp>();
      return reply ? static_cast<int>(reply->err()) : -1;
    };
    const auto createCode = [&](BareLine& line, const std::string& name) {
      Create(line, name);
      const auto made = line.Await<ClientCreateCharacterResponse>();
      return made ? made->result() : -1;
    };
    BareLine line(server, NET_CONNECT_GAME_SERVER);
    if (Gate(line, LogIn("keeper")) != 0 || createCode(line, "Keeper") != 0) return 3;
    {
      std::ofstream filler(folder / "filler", std::ios::binary);
      const std::string block(4096, 'f');
      while (filler.write(block.data(), block.size()) && filler.flush()) {
      }
    }
    constexpr int kCannotKeep = static_cast<int>(RET_LOGIN_CHARACTER_CREATE_FAILED);
    if (loginCode("newcomer") != kCannotKeep || accounts.Exists("newcomer")) return 4;
    if (createCode(line, "Second") != kCannotKeep || accounts.IsNameTaken("Second")) return 5;
    if (!Logged("the world was not kept, and no new account or role is taken until it is: the world file cannot "
                "grow: the disk that holds it is full")) {
      return 6;
    }
    for (const std::string& error : TakeErrors()) {
      if (error.find("rollback") != std::string::npos) return 7;
    }
    sqlite3* file = nullptr;
    sqlite3_open_v2((folder / WorldFile::kName).c_str(), &file, SQLITE_OPEN_READONLY, nullptr);
    std::string check;
    sqlite3_exec(
        file, "PRAGMA integrity_check",
        [](void* answer, int, char** values, char**) {
          *static_cast<std::string*>(answer) += values[0];
          return 0;
        },
        &check, nullptr);
    const bool whole = check == "ok";
    sqlite3_close(file);
    if (!whole) return 8;

    std::filesystem::remove(folder / "filler");
    if (loginCode("newcomer") != 0 || createCode(line, "Second") != 0) return 9;
    return 0;
  });
  ASSERT_NE(result, kCannotIsolate) << "this machine gives no mounts of one's own";
  EXPECT_EQ(result, 0) << "the check that failed";
}

// A stranger's failed gate is the stranger's own: the player it names still enters.
TEST_F(Logins, AWrongTokenElsewhereLeavesThePlayerIn) {
  const Ptr<SandboxRole> victims = accounts.AddRole(*accounts.Named("victim"), "Victim", 1, 1);
  const Ticket victim = LogIn("victim");
  BareLine own(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(own, victim), 0);

  BareLine stranger(server, NET_CONNECT_GAME_SERVER);
  EXPECT_EQ(Gate(stranger, {victim.uid, "wrong", 0}), static_cast<int>(RET_LOGIN_ILLEGAL_REQUEST));
  EXPECT_EQ(Enter(own, victims->info.playerId()), 0);
}

// A role marked for deletion comes back into the world by no way, the reconnection's included, until the mark is
// taken back.
TEST_F(Logins, ARoleMarkedForDeletionNeitherEntersNorReconnects) {
  const Ptr<SandboxRole> role = accounts.AddRole(*accounts.Named("ann"), "Ann", 1, 1);
  const uint64_t id = role->info.playerId();
  const Ticket ticket = LogIn("ann");
  BareLine first(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(first, ticket), 0);
  ASSERT_EQ(Enter(first, id), 0);
  ASSERT_EQ(Delete(first, id), 0);

  const int marked = static_cast<int>(RET_LOGIN_HAS_DELETE_CHAR);
  BareLine cut(server, NET_CONNECT_GAME_SERVER);
  EXPECT_EQ(Reconnect(cut, ticket, id), marked);
  EXPECT_FALSE(cut.Gets(ServerToClientCmd::LOGIC_TO_CLIENT_PLAYERINFO));
  EXPECT_FALSE(first.Gets(NotifyLogoutGame::kReply)) << "a refused reconnection replaces no login";
  EXPECT_EQ(Enter(first, id), marked);

  first.Send([&] {
    ClientDelCharacterCancelReq cancel;
    cancel.set_charid(id);
    return cancel;
  }());
  ASSERT_TRUE(first.Await<ClientDelCharacterCancelRsp>());
  BareLine back(server, NET_CONNECT_GAME_SERVER);
  EXPECT_EQ(Reconnect(back, ticket, id), 0);
  EXPECT_TRUE(back.Gets(ServerToClientCmd::LOGIC_TO_CLIENT_PLAYERINFO));
}

// A second login of an account replaces the first, which is told and closed; its requests are no longer answered.
// Two at the same moment end the same way: one role in the world, and the other client told.
TEST_F(Logins, ASecondLoginReplacesTheFirst) {
  const Ptr<SandboxRole> role = accounts.AddRole(*accounts.Named("twin"), "Twin", 1, 1);
  BareLine first(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(first, LogIn("twin")), 0);
  ASSERT_EQ(Enter(first, role->info.playerId()), 0);

  BareLine second(server, NET_CONNECT_GAME_SERVER);
  ASSERT_EQ(Gate(second, LogIn("twin")), 0);
  EXPECT_TRUE(IsToldReplaced(first));
  EXPECT_TRUE(RunUntil([&] { return first.IsClosed(); }, 1));
  EXPECT_EQ(Enter(second, role->info.playerId()), 0);
}

TEST_F(Logins, OfTwoLoginsAtOnceOneEntersAndTheOtherIsTold) {
  // Each client logs in, passes the gate and makes its role: the one in the logins' order, the other interleaved.
  for (const bool interleaved : {false, true}) {
    const std::string name = interleaved ? "twins" : "pair";
    BareLine a(server, NET_CONNECT_GAME_SERVER);
    BareLine b(server, NET_CONNECT_GAME_SERVER);
    const Ticket ticketA = LogIn(name);
    std::optional<int> gateA;
    if (!interleaved) gateA = Gate(a, ticketA);
    const Ticket ticketB = LogIn(name);
    if (interleaved) gateA = Gate(a, ticketA);
    const std::optional<int> gateB = Gate(b, ticketB);
    ASSERT_EQ(gateB, 0);
    Create(a, name);
    Create(b, name);
    const auto refused = a.Await<ClientCreateCharacterResponse>();
    EXPECT_FALSE(refused && refused->result() == 0) << name;
    const auto made = b.Await<ClientCreateCharacterResponse>();
    ASSERT_TRUE(made && made->result() == 0) << name;

    EXPECT_EQ(Enter(b, made->newCharacterInfo().charId()), 0) << name;
    EXPECT_EQ(accounts.Named(name)->roles.Count(), 1) << name;
    // A learns why it cannot go on: its token is stale, or its login was replaced.
    if (interleaved) {
      EXPECT_EQ(gateA, static_cast<int>(RET_LOGIN_ILLEGAL_REQUEST));
    } else {
      EXPECT_EQ(gateA, 0);
      EXPECT_TRUE(IsToldReplaced(a));
    }
  }
}

}  // namespace
}  // namespace kelm
