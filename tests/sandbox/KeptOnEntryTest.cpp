// What a role keeps between its visits is told to the client when it enters again, not only at the moment it happened.
#include "features/social/SocialItem.h"
#include "features/social/marry/MarryMgr.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxMarriage.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

// A married role comes back married: the Friends window's spouse and the character sheet's both name her.
TEST_F(InWorld, AMarriedRoleIsToldItsSpouseOnEntry) {
  const SandboxPerson& ada = SandboxPeople::Of(server).Get("Ada Brook");
  Role().State<SandboxMarriage>() = {.spouse = ada.id, .marryTime = 1000};
  EnterAgainAs(Role());
  Await("the spouse", [] { return MarryMgr::Inst().spouse != nullptr; });
  EXPECT_EQ(MarryMgr::Inst().spouse->name, "Ada Brook");
  Await("the spouse's name on the sheet", [] { return !GameData::playerProperty()->spauseName.empty(); });
  EXPECT_EQ(GameData::playerProperty()->spauseName, "Ada Brook");

  // A divorce is kept as well: nobody is named on the next entry.
  Role().State<SandboxMarriage>() = {};
  EnterAgainAs(Role());
  RunFrames(30);
  EXPECT_FALSE(MarryMgr::Inst().spouse);
  EXPECT_EQ(GameData::playerProperty()->spauseName, "");
}

}  // namespace
}  // namespace kelm
