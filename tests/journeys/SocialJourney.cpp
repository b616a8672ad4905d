// The player's dealings with another player: the menu on a player in the town, the details of that player, and a
// proposal of marriage.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "core/GlobalSettings.h"
#include "features/chat/ChatLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/social/interact/SocialInteractUI.h"
#include "features/social/marry/MarryMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "login/LoginMgr.h"
#include "protocol/Social.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using IT = InteractType;

JOURNEY(InWorld, SocialMenuAndDetailsOfAPlayerInTown) {
  const SandboxPerson& tomas = SandboxPeople::Of(server).Get("Tomas Reed");
  // Other players appear some time after the world is entered, so the actor is waited for before
  // it is used.
  Await("Tomas in the square",
        [&] { return bool(ActorMgr::Inst().FindActor(tomas.id, enumSceneSpriteType::REMOTEPLAYER)); });
  // Selects the actor directly instead of tapping the figure, whose place on the screen the test
  // would have to work out.
  ActorMgr::Inst().FindActor(tomas.id, enumSceneSpriteType::REMOTEPLAYER)->Selected(false);
  Await("his head on the target panel", [&] { return player.CanTap("TargetPortrait"); });
  player.Tap("TargetPortrait");
  // Waits for the id as well as for the window, so that the checks below read a menu that is
  // filled for this player.
  Await("the menu on him", [&] { return player.Shows(WinID::SocialInteract) && player.Sees(ToText(tomas.id)); });
  EXPECT_TRUE(player.Sees("28"));
  // He is of another camp than a new role's, online, in no team; mail is never offered.
  EXPECT_EQ(player.Window<SocialInteractUI>(WinID::SocialInteract)->ShownTypes(),
            (List<IT>{IT::Chat, IT::View, IT::JoinTeam, IT::AddFriend, IT::AddBlacklist}));
  player.Shot("journey-social-menu");

  player.Tap("View details");
  Await("his sheet", [&] { return player.Shows(WinID::Query) && player.Sees("Tomas Reed"); });
  // Choosing an entry closes the menu; the sheet takes its place.
  EXPECT_FALSE(player.Shows(WinID::SocialInteract));
  EXPECT_TRUE(player.Sees("Magician"));
  player.Shot("journey-social-details");
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::Query));
}

// The sandbox's people act on the game master's commands, which a developer types into the console.
void Command(TestPlayer& player, std::string_view line) {
  // The switch is set before the console is opened. A command is typed, sent and the console
  // closed again without waiting for its outcome, so a caller that needs the outcome has to await
  // it.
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
  // The refusal must reach the server as an answer of its own; closing the window alone would
  // leave the proposal open there.
  EXPECT_EQ(server.Expect<CWMarryEchoRsp>().retcode(), CWMarryEchoRsp::EChoType::Reject);
  EXPECT_FALSE(player.Shows(WinID::Marry));
  // Lets the server's reaction arrive first, so that an empty spouse means that none was set and
  // not that the news is still on its way.
  server.Settle();
  EXPECT_FALSE(MarryMgr::Inst().spouse);
}

JOURNEY(InWorld, SocialOfflineWhispersWaitForTheNextLogin) {
  // The whispers are prepared before the player leaves, two from a friend and one from a stranger,
  // so that the next login finds all three.
  Command(player, "@offline,Ada Brook,Are you there?");
  Command(player, "@offline,Ada Brook,Call me back.");
  Command(player, "@offline,Nora Pike,We never met.");
  LoginMgr::Inst().ReGoToLoginScene(true);
  Await("the login scene", IsAtLoginScene);
  EnterWorld();
  server.Settle();
  const SandboxPerson& ada = SandboxPeople::Of(server).Get("Ada Brook");
  Await("Ada's whispers", [&] {
    // The checks go from the entry to its library to the count, and each guards the next: until
    // the friend list has arrived there is no entry to ask. Both whispers must be there, so the
    // wait does not end on the first.
    const auto entry = SocialMgr::Inst().FriendLibrary()->GetItemById(ada.id);
    return entry && entry->HasLibrary() && entry->library()->GetItemCount() == 2;
  });
  const auto entry = SocialMgr::Inst().FriendLibrary()->GetItemById(ada.id);
  EXPECT_TRUE(entry->redShow);
  EXPECT_EQ(entry->library()->GetItemAtIndex(0)->name, "Ada Brook");
  EXPECT_FALSE(SocialMgr::Inst().TemporaryLibrary()->GetItemById(SandboxPeople::Of(server).Get("Nora Pike").id))
      << "a stranger's offline whisper has no conversation to go to";
  // The stranger's whisper is dropped without an error being logged.
  EXPECT_TRUE(TakeErrors().empty());
  player.Open(WinID::Social);
  player.Shot("journey-social-offline");
}

JOURNEY(InWorld, SocialTrackAnEnemy) {
  Command(player, "@additem,180109030,1");
  player.Open(WinID::Social).Tap("EnemiesTab");
  const SandboxPerson& ben = SandboxPeople::Of(server).Get("Ben Alder");
  // The enemy's entry can be there before the position is, and the position is what this wait is
  // for.
  Await("Ben's place", [&] {
    const auto entry = SocialMgr::Inst().EnemyLibrary()->GetItemById(ben.id);
    return entry && !entry->posInfo.empty();
  });
  EXPECT_TRUE(SocialMgr::Inst().EnemyLibrary()->GetItemById(ben.id)->canTrack);
  player.Shot("journey-social-enemies");
  player.Tap("Track");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("Tracking Scroll"));
  player.Tap("OK");
  // The confirmed tracking both records the enemy's id and closes the window, and either may come
  // last, so both are awaited.
  Await("the tracking", [&] { return SocialMgr::Inst().trackEnemyID == ben.id && !player.Shows(WinID::Social); });
  EXPECT_NE(SocialMgr::Inst().startTrackByCustom, 0u);
  player.Shot("journey-social-tracking");
  Command(player, "@trackstop");
  // An id of 0 stands for no tracking.
  Await("the end of the tracking", [&] { return SocialMgr::Inst().trackEnemyID == 0; });
}

JOURNEY(InWorld, SocialMarriageAcceptedAndCalls) {
  const SandboxPerson& lina = SandboxPeople::Of(server).Get("Lina Holt");
  // Friendship comes before the proposal here, and each step waits for the one before it to take
  // effect.
  SocialMgr::Inst().ApplyRelationRequest(lina.id, SocialGroupType::Friend, "");
  Await("Lina's friendship", [&] { return SocialMgr::Inst().FriendLibrary()->Contains(lina.id); });

  Command(player, "@propose,Lina Holt");
  Await("the proposal", [&] { return player.Shows(WinID::Marry); });
  player.Tap("Accept");
  Await("the wedding", [&] { return MarryMgr::Inst().spouse && player.Shows(WinID::Social); });
  // The spouse is checked in two places, the marriage manager's record and the player's own
  // property, because the wedding must update both.
  EXPECT_EQ(MarryMgr::Inst().spouse->actorID, lina.id);
  EXPECT_EQ(GameData::playerProperty()->spauseName, "Lina Holt") << "the character sheet names the spouse";
  EXPECT_TRUE(player.Sees("Lina Holt"));
  player.Shot("journey-social-wedding");

  player.Tap("Call");
  EXPECT_TRUE(server.Expect<CWCallSpouseReq>().has_pos());
  // The countdown is read after the server has dealt with the call, and by then its first second
  // has begun: 00:59, then 00:58 after one more second.
  server.Settle();
  // The next call waits a minute, counted down on the button.
  EXPECT_TRUE(player.Sees("00:59"));
  LetTimePass(1);
  EXPECT_TRUE(player.Sees("00:58"));
  player.Shot("journey-social-call");
  // With the window closed, the spouse's call has to announce itself through the prompt on the
  // main screen.
  player.Close(WinID::Social);

  Command(player, "@spousecall");
  Await("the spouse's call", [] { return MainTipsMgr::Inst().btnId() == MainBtnType::MarrySend; });
  player.Shot("journey-social-called");
  player.Tap("Prompt");
  // The answer carries the map on which the called player stands, here the town.
  EXPECT_EQ(server.Expect<CLEchoSpouseCallReq>().mapId(), 100001u) << "the prompt's progress answers the call";
}

}  // namespace
}  // namespace kelm
