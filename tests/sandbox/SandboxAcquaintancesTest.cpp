// A new role in the sandbox program knows nobody yet: the friends, contacts and enemies that tests of relations
// start from are theirs alone.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

class NewRole : public LoggingIn, public testing::WithParamInterface<bool> {
 protected:
  NewRole() {
    server.State<Accounts>().newRolesHaveAcquaintances = GetParam();
    EnterWorld();
  }
};

TEST_P(NewRole, KnowsThePeopleThatTheSandboxGivesItAndNobodyElse) {
  const SocialMgr& social = SocialMgr::Inst();
  const bool acquainted = GetParam();
  EXPECT_EQ(social.FriendLibrary()->mList.Count(), acquainted ? 3 : 0);
  std::set<std::string> online;
  for (const auto& friendOf : social.FriendLibrary()->mList) {
    if (friendOf->online) online.insert(friendOf->name);
  }
  if (acquainted) EXPECT_THAT(online, testing::ElementsAre("Ada Brook", "Oskar Vane")) << "Mara Quill is away";
  EXPECT_EQ(social.BlacklistLibrary()->mList.Count(), acquainted ? 1 : 0);
  SocialMgr::Inst().RecentChatListRequest();
  server.Settle();
  player.Settle();
  EXPECT_EQ(social.TemporaryLibrary()->mList.Count(), acquainted ? 1 : 0) << "recent contacts";
}

INSTANTIATE_TEST_SUITE_P(Sandbox, NewRole, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Acquainted" : "AsInTheProgram"; });

}  // namespace
}  // namespace kelm
