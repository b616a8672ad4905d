// The player's dealings with another player: the menu on a player in the town, the details of that player, and a
// proposal of marriage.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "core/GlobalSettings.h"
#include "features/social/MarryMgr.h"
#include "features/social/interact/SocialInteractUI.h"
#include "protocol/Social.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"

namespace kelm {
namespace {

using IT = InteractType;

JOURNEY(InWorld, SocialMenuAndDetailsOfAPlayerInTown) {
  const SandboxPerson& tomas = SandboxPeople::Of(server).Get("Tomas Reed");
  Await("Tomas in the square",
        [&] { return bool(ActorMgr::Inst().FindActor(tomas.id, enumSceneSpriteType::REMOTEPLAYER)); });
  ActorMgr::Inst().FindActor(tomas.id, enumSceneSpriteType::REMOTEPLAYER)->Selected(false);
  Await("his head on the target panel", [&] { return player.CanTap("TargetPortrait"); });
  player.Tap("TargetPortrait");
  Await("the menu on him", [&] { return player.Shows(WinID::SocialInteract) && player.Sees(ToText(tomas.id)); });
  EXPECT_TRUE(player.Sees("28"));
  // He is of another camp than a new role's, online, in no team; mail is never offered.
  EXPECT_EQ(player.Window<SocialInteractUI>(WinID::SocialInteract)->ShownTypes(),
            (List<IT>{IT::Chat, IT::View, IT::JoinTeam, IT::AddFriend, IT::AddBlacklist}));
  player.Shot("journey-social-menu");

  player.Tap("View details");
  Await("his sheet", [&] { return player.Shows(WinID::Query) && player.Sees("Tomas Reed"); });
  EXPECT_FALSE(player.Shows(WinID::SocialInteract));
  EXPECT_TRUE(player.Sees("Magician"));
  player.Shot("journey-social-details");
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::Query));
}

// The sandbox's people act on the game master's commands, which a developer types into the console.
void Command(TestPlayer& player, std::string_view line) {
  GlobalSettings::ShowLoginChange = true;
  if (!player.Shows(WinID::GM)) player.Open(WinID::GM);
  player.Type("m_Line", line).Tap("Send").Close(WinID::GM);
}

JOURNEY(InWorld, SocialProposalRefusedInTime) {
  Command(player, "@propose,Lina Holt");
  Await("the proposal", [&] { return player.Shows(WinID::Marry); });
  EXPECT_TRUE(player.Sees("Lina Holt asks for your hand in marriage. Do you accept?"));
  player.Shot("journey-social-proposal");
  player.Tap("Refuse");
  EXPECT_EQ(server.Expect<CWMarryEchoRsp>().retcode(), CWMarryEchoRsp::EChoType::Reject);
  EXPECT_FALSE(player.Shows(WinID::Marry));
  server.Settle();
  EXPECT_FALSE(MarryMgr::Inst().spouse);
}

}  // namespace
}  // namespace kelm
