// Friends from the player's side: the social window from the main screen, adding a friend found by name, answering
// applications, giving and collecting physical power up to the gift box, and the blacklist and the enemies.
#include <gmock/gmock.h>

#include "engine/platform/Input.h"
#include "engine/scene/Clock.h"

#include "features/social/SocialMgr.h"
#include "features/social/windows/SocialUI.h"
#include "protocol/Social.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Plays the social window against the sandbox: the player taps, the request is expected at the
// server, and the server and then the player are settled before the answer is looked for on the
// screen or in SocialMgr's libraries. Bots act through GM verbs, which stand in for other players'
// deeds. Answers that come only after a while, such as a bot's consent, are awaited instead. Each
// journey opens the window for itself and builds on its own earlier steps.
class SocialTrip : public InWorld {
 protected:
  // Opening has to send both requests, or the Expect calls fail. The server is settled before the
  // player, so that the replies are on their way to the window when it is settled in turn.
  Ref<SocialUI> OpenFromTheMainScreen() {
    player.Tap("Chat/Friends");
    server.Expect<ProtoBuf::CWOneKeyFriendReq>();
    server.Expect<ProtoBuf::CWRelationInfoReq>();
    server.Settle();
    player.Settle();
    return player.Window<SocialUI>(WinID::Social);
  }
  // What a bot does, as the sandbox's GM verbs make it.
  void Bot(const std::string& verb, const std::string& name) {
    // The verb must return 0. A failed ASSERT_EQ leaves only this helper, so the journey itself
    // runs on after it.
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, {name}), 0u) << verb;
    server.Settle();
    player.Settle();
  }
  uint64_t Id(const std::string& name) { return SandboxPeople::Of(server).Get(name).id; }
  bool IsFriend(const std::string& name) { return social.FriendLibrary()->Contains(Id(name)); }
  // Hides the base class's two-argument form, which is why that one is called by its qualified
  // name.
  void Await(const std::function<bool()>& done) { LoggingIn::Await("the sandbox's answer", done); }

  SocialMgr& social = SocialMgr::Inst();
};

JOURNEY(SocialTrip, SocialFriendsFromTheMainScreen) {
  OpenFromTheMainScreen();
  EXPECT_TRUE(player.Sees("3/100"));
  // A reference to the library's own list, not a copy. Friends who are online are sorted ahead of
  // the others.
  const auto& friends = social.FriendLibrary()->mList;
  ASSERT_EQ(friends.Count(), 3);
  EXPECT_TRUE(friends[0]->online);
  EXPECT_FALSE(friends[2]->online) << "the one who is offline comes last";
  EXPECT_TRUE(player.Sees("Offline 3 h")) << "counted from the clock the client was given";
  player.Shot("social-friends");

  // A bot found by name, asked, and a moment later a friend.
  player.Tap("AddTab");
  player.Type("SearchName", "Ivy Marsh");
  player.Tap("Search");
  server.Expect<ProtoBuf::CWSearchUserReq>();
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Ivy Marsh"));
  player.Tap("add");
  EXPECT_THAT(player.Alert(), HasSubstr("Friend request sent"));
  // The player found is held in the system library, the same one that holds the suggestions, and
  // is marked there as asked.
  EXPECT_TRUE(social.SystemLibrary()->GetItemById(Id("Ivy Marsh"))->apply);
  player.Shot("social-search");
  // The bot agrees some time after the request, so settling once would not be enough.
  Await([&] { return IsFriend("Ivy Marsh"); });
  EXPECT_THAT(player.Alert(), HasSubstr("Ivy Marsh is now your friend"));
}

JOURNEY(SocialTrip, SocialApplicationsAnsweredOneAndAll) {
  // The order matters: Tomas applies last and so stands first, where "agree" reaches him, and Ben
  // is left for "RefuseAll".
  Bot("apply", "Ben Alder");
  Bot("apply", "Tomas Reed");
  EXPECT_TRUE(player.Find("FriendsDot/Dot")) << "the main screen's social dot is lit";
  OpenFromTheMainScreen();
  player.Tap("AddTab");
  // Opening the add tab leaves the red point lit; only going on to the applications puts it out.
  EXPECT_TRUE(social.ApplyRed());
  EXPECT_TRUE(player.Find("ApplicationsDot")) << "the applications' red point is shown";
  player.Tap("ApplicationsTab");
  EXPECT_FALSE(social.ApplyRed());
  EXPECT_FALSE(player.Find("ApplicationsDot"));
  EXPECT_TRUE(player.Sees("Tomas Reed"));
  player.Shot("social-applications");
  player.Tap("agree");  // the newest first
  Await([&] { return IsFriend("Tomas Reed"); });
  player.Tap("RefuseAll");
  server.Expect<ProtoBuf::CWClearApplyListReq>();
  server.Settle();
  player.Settle();
  // Refusing empties the list without making a friend, so Ben must be missing from both libraries.
  EXPECT_EQ(social.ApplyLibrary()->GetItemCount(), 0);
  EXPECT_TRUE(player.Sees("No applications"));
  EXPECT_FALSE(IsFriend("Ben Alder"));
}

JOURNEY(SocialTrip, SocialGiftsUpToTheBox) {
  OpenFromTheMainScreen();
  player.Tap("Give");
  server.Expect<ProtoBuf::CWGivePhyscialReq>();
  EXPECT_THAT(player.Alert(), HasSubstr("19 more"));
  EXPECT_TRUE(player.Find("Given"));
  server.Settle();
  player.Settle();

  player.Tap("GiftsTab");
  // The gift just given already counts as 1 of 10 towards the box.
  EXPECT_TRUE(player.Sees("1/10"));
  Bot("givepower", "Oskar Vane");
  player.Tap("CollectTab");
  EXPECT_TRUE(player.Sees("Oskar Vane"));
  player.Tap("Collect");
  server.Expect<ProtoBuf::CWGetPhyscialReq>();
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Find("Collected"));
  // The button is still found under its new name, but it no longer takes a tap.
  EXPECT_FALSE(player.CanTap("Collected")) << "a collected gift's button is grey";
  player.Shot("social-gifts");

  // Nine more given elsewhere today: the box is ready.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "giftsleft", {"10"}), 0u);
  player.Tap("ContactsTab");  // the friend list's reply brings the counters
  server.Expect<ProtoBuf::CWRelationInfoReq>();
  server.Settle();
  player.Settle();
  player.Tap("GiftsTab");
  server.Settle();
  player.Settle();
  // The state is 2 while the box waits to be opened and 3 once it has been, so a second opening
  // can be told from the first.
  EXPECT_EQ(social.HasRecieve(), 2);
  EXPECT_TRUE(player.Find("Pointer"));
  player.Tap("OpenBox");
  server.Expect<ProtoBuf::CWGetPhysicalGiftReq>();
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("You opened the gift box"));
  EXPECT_TRUE(player.Find("Opened"));
  EXPECT_EQ(social.HasRecieve(), 3);
  player.Shot("social-box");
}

JOURNEY(SocialTrip, SocialBlacklistAndEnemies) {
  OpenFromTheMainScreen();
  player.Tap("BlacklistTab");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("1/50"));
  EXPECT_TRUE(player.Sees("Nora Pike"));
  // Nora Pike is the only one on the list, so lifting her takes the count from 1/50 to 0/50.
  player.Tap("Lift");
  server.Expect<ProtoBuf::CWDeleteRelationReq>();
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("0/50"));
  EXPECT_FALSE(player.Sees("Nora Pike")) << "the list is drawn again";

  // The kill comes before the enemies tab is opened, so that the list fetched for the tab has Ben
  // in it.
  Bot("kill", "Ben Alder");
  player.Tap("EnemiesTab");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Ben Alder"));
  // Read from the client's library, where the count stands at 4 after this one verb.
  EXPECT_EQ(social.EnemyLibrary()->GetItemById(Id("Ben Alder"))->killNum, 4);
  player.Shot("social-enemies");
  player.Tap("UISocialAll/Close");
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Social));
}

// The asked player leaves the suggestions at once, and the next one moves up under the finger.
JOURNEY(SocialTrip, SocialADoubleTapOnAddAsksOnePlayer) {
  OpenFromTheMainScreen();
  player.Tap("AddTab").Tap("Other players");
  server.Settle();
  player.Settle();
  // With a single suggestion nobody would move up, and the second click would prove nothing.
  ASSERT_GE(social.SystemLibrary()->GetItemCount(), 2);
  // Taken once, before the first click, so that the second lands on the same spot whoever is there
  // by then. Looking the button up again would lose the point of the test.
  const Vec2 add = ScreenPointOf(*player.Find("add"));
  const double start = Clock::UnscaledTime();
  Input::PostClick(add);
  RunFrames(2);
  // Brings the first answer in between the clicks, so that the list has moved before the second
  // one falls.
  server.Settle();
  RunFrames(2);
  Input::PostClick(add);
  RunFrames(2);
  // Guards the test itself: if the frames above took half a second or more, the clicks would no
  // longer be a double tap.
  ASSERT_LT(Clock::UnscaledTime() - start, 0.5) << "a double tap";
  server.Settle();
  EXPECT_EQ(social.HasAddLibrary()->GetItemCount(), 1);
  // Waits past the double tap's time, so that the next tap counts as a new one.
  RunSeconds(1);
  player.Tap("add");
  EXPECT_EQ(social.HasAddLibrary()->GetItemCount(), 2) << "a later tap asks the next one";
}

}  // namespace
}  // namespace kelm
