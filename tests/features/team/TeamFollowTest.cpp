#include <gmock/gmock.h>

#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/ClippedSprite.h"

#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/TeamFollowMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Team.h"
#include "protocol/World.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// The player leads, and members stand beside it in view.
class Leading : public InWorld {
 protected:
  void Lead(const List<float>& distances) {
    const uint64_t self = GameData::playerProperty()->id;
    TeamInfo& info = notice.mutable_teamInfo();
    info.set_id(9);
    info.set_leaderId(self);
    TeamMemberInfo& own = info.memberList().Emplace();
    own.set_playerId(self);
    own.set_online(true);
    SandboxWorld& world = SandboxWorld::Of(server);
    for (int i = 0; i < distances.Count(); ++i) {
      const uint64_t id = kFirst + static_cast<uint64_t>(i);
      world.AddPlayer("Member " + std::to_string(i), 2, 1, world.PlayerPosition() + Vec3(distances[i], 0, 0), id);
      TeamMemberInfo& member = info.memberList().Emplace();
      member.set_playerId(id);
      member.set_joinTime(static_cast<uint32_t>(i + 1));
      member.set_online(true);
      ids.Add(id);
    }
    server.Push(notice);
    ASSERT_TRUE(RunUntil([&] { return !ids.Exists([](uint64_t id) { return !ActorMgr::Inst().FindActor(id); }); }));
    for (const uint64_t id : ids) UITeamMgr::Inst().TeamInfoLib()->GetItemByID(id)->set_isFollow(true);
    server.ForgetRequests();
  }

  static constexpr uint64_t kFirst = 810001;
  TeamFollowMgr& follow = TeamFollowMgr::Inst();
  WCUpdateTeamInfoNotify notice;  // the team as the server last gave it
  List<uint64_t> ids;
};

// Each stands between its stop and its start distance (1 and 2.5 times its place), so nobody needs a move.
TEST_F(Leading, AnIdleLeadersFramesSendNothingWithFourFollowers) {
  Lead({1.5f, 3, 4.5f, 6});
  EXPECT_EQ(follow.Followers().Count(), 4);
  RunFrames(30);
  EXPECT_EQ(server.Unexpected<TeamMove>(), 0);
}

// 10 away is beyond 5 for the first and 7.5 for the second: both are sent on, faster than they walk, in one message.
TEST_F(Leading, FollowersFarBehindAreSentOnTogether) {
  Lead({10, -10});
  RunFrames(1);
  const TeamMove moves = server.Expect<TeamMove>();
  ASSERT_EQ(moves.movedate().Count(), 2);
  for (const ActorMove& move : moves.movedate()) {
    const Ref<Actor> follower = ActorMgr::Inst().FindActor(move.cid());
    EXPECT_GT(move.speed(), follower->GetProperty()->mspeed());
    EXPECT_FALSE(move.path().IsEmpty());
  }
}

// The first follower rests within 2.5 of the leader, walks at the leader's pace beyond that and hurries at twice it
// beyond 5; one already under way walks on down to 1.1 and hurries again only past 5.1. The second has twice each
// distance. A leader's new path sends on at once whoever is beyond the start.
TEST_F(Leading, EachFollowerRestsWalksOnOrHurriesByItsDistanceAndWhatItWasDoing) {
  using enum LockFollowState;
  enum Answer { Rests, Walks, Hurries, HurriesOn };
  struct Case {
    float distance;
    LockFollowState before;
    int place;
    bool newPath;
    Answer answer;
  };
  const List<Case> cases = {
      {2.f, NONE, 0, false, Rests},      {3.f, NONE, 0, false, Walks},   {6.f, NONE, 0, false, Hurries},
      {4.f, ACCE, 0, false, Walks},      {2.8f, ACCE, 0, false, Walks},  {5.05f, ACCE, 0, false, HurriesOn},
      {5.3f, NORMAL, 0, false, Hurries}, {2.f, NORMAL, 0, false, Walks}, {1.05f, NORMAL, 0, false, Rests},
      {4.f, NONE, 1, false, Rests},      {6.f, NONE, 1, false, Walks},   {11.f, NONE, 1, false, Hurries},
      {3.f, NONE, 0, true, Hurries},     {2.f, NONE, 0, true, Rests},    {2.f, NORMAL, 0, true, Rests},
  };
  List<float> distances;
  for (const Case& c : cases) distances.Add(c.distance);
  Lead(distances);
  const float pace = GameData::player()->GetMoveSpeed();
  for (int i = 0; i < cases.Count(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << c.distance << " away, state " << static_cast<int>(c.before) << ", place "
                                    << c.place << (c.newPath ? ", new path" : ""));
    const Ref<Actor> follower = ActorMgr::Inst().FindActor(ids[i]);
    ASSERT_NEAR(Distance(follower->GetPosition(), GameData::player()->GetPosition()), c.distance, 0.01f);
    const float ownPace = follower->GetMoveSpeed();
    FollowItem item;
    item.cid = ids[i];
    item.lockState = c.before;
    const bool moved = item.Follow(*follower, 5, 3, 2.5f, 1, c.place, c.newPath);
    EXPECT_EQ(moved, c.answer == Walks || c.answer == Hurries);
    const float expected = c.answer == Walks ? pace : c.answer == Hurries ? 2 * pace : ownPace;
    EXPECT_FLOAT_EQ(follower->GetMoveSpeed(), expected);
    // One left to rest by a new path goes on resting after it, whatever it was doing before.
    if (c.newPath && c.answer == Rests) EXPECT_FALSE(item.Follow(*follower, 5, 3, 2.5f, 1, c.place, false));
  }
}

TEST_F(Leading, AFollowerWhoStopsFollowingIsStoppedAndLeftOut) {
  Lead({1.5f, 3});
  UITeamMgr::Inst().TeamInfoLib()->GetItemByID(kFirst)->set_isFollow(false);
  const TeamRockerMove stop = server.Expect<TeamRockerMove>();
  ASSERT_EQ(stop.movedate().Count(), 1);
  EXPECT_EQ(stop.movedate()[0].cid(), kFirst);
  EXPECT_FALSE(follow.Followers().Contains(kFirst));
}

// The team's data again with the same leader leaves everyone following; with another, the player's followers are
// stopped where they stand and the player steers nobody any more.
TEST_F(Leading, FollowersAreStoppedWhenTheLeadPassesToAnother) {
  Lead({1.5f, 3});
  for (TeamMemberInfo& member : notice.mutable_teamInfo().memberList()) {
    if (ids.Contains(member.playerId())) member.set_isFollow(1);
  }
  server.Push(notice);
  EXPECT_EQ(server.Unexpected<TeamRockerMove>(), 0);
  EXPECT_EQ(follow.Followers().Count(), 2);

  notice.mutable_teamInfo().set_leaderId(kFirst);
  server.Push(notice);
  const TeamRockerMove stops = server.Expect<TeamRockerMove>();
  ASSERT_EQ(stops.movedate().Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const ActorRockerMove& stop = stops.movedate()[i];
    EXPECT_EQ(stop.cid(), ids[i]);
    EXPECT_EQ(stop.moveType(), ActorRockerMove::Type::Stop);
    EXPECT_EQ(stop.sceneid(), static_cast<uint32_t>(SceneMgr::Inst().m_sceneID));
    const Ref<Actor> follower = ActorMgr::Inst().FindActor(ids[i]);
    EXPECT_NEAR(Distance(ActorStatic::ToVector3(stop.currentPos()), follower->GetPosition()), 0, 0.01f);
    EXPECT_FLOAT_EQ(stop.speed(), follower->GetMoveSpeed());
  }
  EXPECT_EQ(follow.Followers().Count(), 0);
  RunFrames(10);
  EXPECT_EQ(server.Unexpected<TeamMove>(), 0);
}

// The leader's client moves only the followers it sees: one that walks out of sight is let go without a stop, and
// is taken along again when it comes back.
TEST_F(Leading, AFollowerOutOfSightIsLetGoAndTakenAlongWhenItComesBack) {
  Lead({1.5f});
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Remove(world.Find(kFirst));
  ASSERT_TRUE(RunUntil([] { return !ActorMgr::Inst().FindActor(kFirst); }));
  EXPECT_FALSE(follow.Followers().Contains(kFirst));
  EXPECT_EQ(server.Unexpected<TeamRockerMove>(), 0) << "nobody to stop";

  world.AddPlayer("Member 0", 2, 1, world.PlayerPosition() + Vec3(10, 0, 0), kFirst);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ActorMgr::Inst().FindActor(kFirst)); }));
  EXPECT_TRUE(follow.Followers().Contains(kFirst));
  RunFrames(1);
  const TeamMove moves = server.Expect<TeamMove>();
  ASSERT_EQ(moves.movedate().Count(), 1);
  EXPECT_EQ(moves.movedate()[0].cid(), kFirst);
}

// The leader calls the following off: each follower is stopped, and every card says it no longer follows.
TEST_F(Leading, TheLeadersCallingOffStopsEveryFollower) {
  Lead({1.5f, 3});
  WCCancelFollowNotify off;
  off.set_leaderId(GameData::playerProperty()->id);
  server.Push(off);
  const TeamRockerMove stops = server.Expect<TeamRockerMove>();
  EXPECT_EQ(stops.movedate().Count(), 2);
  EXPECT_EQ(follow.Followers().Count(), 0);
  for (const uint64_t id : ids) EXPECT_FALSE(UITeamMgr::Inst().TeamInfoLib()->GetItemByID(id)->isFollow());
  EXPECT_EQ(server.Unexpected<TeamRockerMove>(), 0) << "one stop for all";
}

// Followers under way when the following is called off stand where the stop finds them.
TEST_F(Leading, FollowersUnderWayStandWhereTheyAreCalledOff) {
  Lead({10, -10});
  RunFrames(3);
  const Ref<Actor> first = ActorMgr::Inst().FindActor(ids[0]);
  const Vec3 before = first->GetPosition();
  RunFrames(3);
  ASSERT_GT(Distance(first->GetPosition(), before), 0.01f) << "the follower walks";
  WCCancelFollowNotify off;
  off.set_leaderId(GameData::playerProperty()->id);
  server.Push(off);
  server.Expect<TeamRockerMove>();
  for (const uint64_t id : ids) {
    const Ref<Actor> follower = ActorMgr::Inst().FindActor(id);
    const Vec3 stopped = follower->GetPosition();
    RunFrames(10);
    EXPECT_NEAR(Distance(follower->GetPosition(), stopped), 0, 0.01f) << id;
  }
}

TEST_F(Leading, AMapPathOfTheLeaderIsRecordedFromWhereItStands) {
  Lead({1.5f});
  const Vec3 here = GameData::player()->GetPosition();
  ActorMoveMgr::Inst().Map_Search(here + Vec3(4, 0, 0), GameData::player());
  ASSERT_FALSE(follow.MoveList().IsEmpty()) << "the leader's own walk is recorded";
  EXPECT_EQ(follow.MoveList()[0], here);
  follow.SendMove({here + Vec3(1, 0, 0), here + Vec3(2, 0, 0), here + Vec3(3, 0, 0)}, 2);
  ASSERT_EQ(follow.MoveList().Count(), 3) << "the position, then the first two points";
  EXPECT_EQ(follow.MoveList()[0], here);
  follow.SendPos();
  const auto report = server.Expect<ActorPosUpDate>(ClientToServerCmd::CLIENT_TO_LOGIC_TEAM_POS_UPDATE);
  EXPECT_EQ(report.isend(), 1u);
}

// A follower whom the leader has left behind walks on at the leader's pace along the leader's own way: up to where
// the leader stands, and on along the rest of the leader's path, to stop short of its end.
TEST_F(Leading, AFollowerLeftBehindWalksOnAlongTheLeadersWay) {
  Lead({1.5f});
  const Ref<Player> leader = GameData::player();
  const Vec3 end = leader->GetPosition() + Vec3(-10, 0, 0);
  ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(end, leader));
  ASSERT_TRUE(RunUntil([&] { return server.Unexpected<TeamMove>() > 0; }, 3));
  const TeamMove moves = server.Expect<TeamMove>();
  ASSERT_EQ(moves.movedate().Count(), 1);
  const ActorMove& move = moves.movedate()[0];
  EXPECT_FLOAT_EQ(move.speed(), leader->GetMoveSpeed()) << "at the leader's pace";
  ASSERT_GE(move.path().Count(), 2);
  EXPECT_NEAR(Distance(ActorStatic::ToVector3(move.path().Last()), end), 1, 0.05f) << "one short of the leader's end";
}

// A follower already walking at the leader's pace is left on its way, until the leader sets out on a new path: then
// it is sent on at once, at the leader's pace while it is within its start distance.
TEST_F(Leading, ALeadersNewPathSendsAWalkingFollowerOnAtOnce) {
  Lead({3.f});
  RunFrames(1);
  const float pace = GameData::player()->GetMoveSpeed();
  EXPECT_FLOAT_EQ(server.Expect<TeamMove>().movedate()[0].speed(), pace) << "3 away: it walks";
  RunFrames(3);
  EXPECT_EQ(server.Unexpected<TeamMove>(), 0) << "on its way, it is left be";

  const Vec3 here = GameData::player()->GetPosition();
  follow.SendMove({here + Vec3(-1, 0, 0), here + Vec3(-2, 0, 0)}, 2);
  RunFrames(1);
  const TeamMove moves = server.Expect<TeamMove>();
  ASSERT_EQ(moves.movedate().Count(), 1);
  EXPECT_FLOAT_EQ(moves.movedate()[0].speed(), pace) << "sent on at once";
}

// A member in sight wears the team's health bar while in the team, and loses it as it leaves.
TEST_F(Leading, AMembersPlateShowsTheTeamWhileItIsInIt) {
  Lead({3.f});
  const Ptr<sp2dTopInfo> plate = ActorMgr::Inst().FindActor(kFirst)->GetTopInfo();
  plate->set_visible(true);
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(plate->view()); }));
  const auto fill = [&] {
    RunFrames();
    return plate->view()->hpProgressBar->fill->SpriteName();
  };
  const std::string inTeam = fill();
  WCMemberQuitNotify quit;
  quit.set_playerId(kFirst);
  server.Push(quit);
  player.Settle();
  EXPECT_NE(fill(), inTeam);
}

// A member is moved by the leader's client: its own reports stop until it no longer follows.
TEST_F(InWorld, ARelayedMoveOfAFollowerHoldsBackItsOwnReports) {
  TeamFollowMgr& follow = TeamFollowMgr::Inst();
  follow.set_IsInTeamMemFollow(true);
  EXPECT_FALSE(follow.IsInTeamMemFollow()) << "only while following";
  follow.SetFollowState(GameData::playerProperty()->id, 1);
  EXPECT_TRUE(follow.IsFollow());
  follow.set_IsInTeamMemFollow(true);
  EXPECT_TRUE(follow.IsInTeamMemFollow());
  const Ref<Player> self = GameData::player();
  // A relayed place far from where the member stands puts it there at once.
  const Vec3 told = self->GetPosition() + Vec3(6, 0, 0);
  ActorMove move;
  move.set_cid(self->GetActorId());
  move.set_sceneid(static_cast<uint32_t>(SceneMgr::Inst().m_sceneID));
  move.set_currentPos(ActorStatic::ToVector3PB(told));
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_ACTOR_MOVE, move);
  EXPECT_LT(Length(Flat(self->GetPosition() - told)), 0.1f);
  const float ownSpeed = self->GetMoveSpeed();
  self->speedRatio = 3;  // as a relayed move hurries a member on
  follow.SetFollowState(GameData::playerProperty()->id, 0);
  EXPECT_FALSE(follow.IsInTeamMemFollow());
  EXPECT_EQ(self->GetMoveSpeed(), ownSpeed) << "the player walks at its own pace again";
}

}  // namespace
}  // namespace kelm
