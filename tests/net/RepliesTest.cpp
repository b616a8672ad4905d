/*
 * Checks that a message pushed by the test server reaches the handler registered for its command,
 * and what the table of handlers does with a second or an out-of-range registration. Handlers are
 * declared at file scope with macros or registered by hand in a test, and each appends what it got
 * to one shared list. The tests then compare that list whole, so the order of the pushes matters.
 */
#include "net/Replies.h"

#include "protocol/Bag.h"
#include "protocol/Login.h"
#include "tests/support/NetTest.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// Nothing here empties it, so a test that compares it must start in a process where it is still
// empty.
std::vector<std::string> heard;

struct Keeper : ISingleton<Keeper> {
  void OnSorted(PackageSortRet reply) { heard.push_back(fmt::format("kept {}", reply.retcode())); }
};

// These register in every test process, so they take ids that no server sends: the markers of the pet range.
ON_REPLY_TO(SERVER_TO_CLIENT_PET_BEGIN, OnGuarded, CenterToClientQavoPreLoginRsp) {
  if (Refused(reply.result())) return;
  heard.push_back(reply.data());
}

HANDLER_SET(Keeper) { handle.Regist(ServerToClientCmd::SERVER_TO_CLIENT_PET_END, &Keeper::Inst(), &Keeper::OnSorted); }

using Replies = NetTest;

TEST_F(Replies, DeclaredHandlersGetTheirMessagesAndRefusalsAreShown) {
  ASSERT_TRUE(net.Init());
  Connect();
  CenterToClientQavoPreLoginRsp reply;
  reply.set_data("granted");
  server.Push(ServerToClientCmd::SERVER_TO_CLIENT_PET_BEGIN, reply);

  // Until showAlert is set a refusal shows only in the log. Set after this push, it turns the next
  // one into "alert 3".
  reply.set_result(3);
  server.Push(ServerToClientCmd::SERVER_TO_CLIENT_PET_BEGIN, reply);
  EXPECT_TRUE(Logged("refused with RET_MONEY_LACK"));
  Refusal::showAlert = [](int32_t code) { heard.push_back(fmt::format("alert {}", code)); };
  server.Push(ServerToClientCmd::SERVER_TO_CLIENT_PET_BEGIN, reply);

  server.Push(ServerToClientCmd::SERVER_TO_CLIENT_PET_END, WithReturnCode<PackageSortRet>(ERetCode::RET_FAIL));
  EXPECT_THAT(heard, ElementsAre("granted", "alert 3", "kept 1"));
}

TEST_F(Replies, TheFirstRegistrationStandsAndTheTableHasAnEnd) {
  NetPackHandle& table = net.Handlers();
  EXPECT_TRUE(table.Regist(&Keeper::Inst(), &Keeper::OnSorted));
  EXPECT_FALSE(table.RegistNetPackHandle(PackageSortRet::kReply, [] { heard.push_back("second"); }));
  EXPECT_TRUE(Logged("command:153 has regist"));
  // The table has room for commands 0 to 2499, so 2500 is the first one refused.
  EXPECT_TRUE(table.RegistNetPackHandle(ServerToClientCmd{2499}, [] {}));
  EXPECT_FALSE(table.RegistNetPackHandle(ServerToClientCmd{2500}, [] {}));
  EXPECT_TRUE(Logged("command:2500 out of range 2500"));

  Connect();
  // A command outside the table costs two log lines but not the connection: the next push still
  // arrives, and at the first handler.
  server.PushBody(ServerToClientCmd{65535}, "");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("command:65535 out of range 2500", "handle net pack command:65535 out off range"));
  server.Push(PackageSortRet());
  EXPECT_THAT(heard, ElementsAre("kept 0"));
}

}  // namespace
}  // namespace kelm
