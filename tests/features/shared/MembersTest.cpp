// The lists of players that teams, instances and invitations share.
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/social/SocialItem.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

// A member is found by its own character id, and the first one marked as leader leads.
TEST(Members, AreFoundByTheirOwnIdAndTheLeaderByItsMark) {
  InstanceCharInfoLibrary members;
  for (const uint64_t cid : {11u, 12u, 13u}) {
    const auto member = New<InstanceCharInfoItem>();
    member->cid = cid;
    member->isLeader = cid == 12;
    members.mList.Add(member);
  }
  ASSERT_TRUE(members.GetItemByID(13));
  EXPECT_EQ(members.GetItemByID(13)->cid, 13u);
  EXPECT_FALSE(members.GetItemByID(14));
  EXPECT_EQ(members.GetLeader()->cid, 12u);
  EXPECT_EQ(members.MemberIds(), (List<uint64_t>{11, 12, 13}));
}

// A friend offered for an invitation comes with its figures, and a member who goes offline follows no more.
TEST(Members, AFriendComesWithItsFiguresAndAnOfflineMemberStopsFollowing) {
  SocialItem friendItem;
  friendItem.actorID = 31;
  friendItem.name = "Ada Brook";
  friendItem.level = 24;
  friendItem.fightForce = 5120;
  friendItem.campID = 2;
  friendItem.online = true;
  InstanceCharInfoItem member;
  member.InitNetData(friendItem);
  EXPECT_EQ(member.cid, 31u);
  EXPECT_EQ(member.name, "Ada Brook");
  EXPECT_EQ(member.level, 24);
  EXPECT_EQ(member.comat, 5120u);
  EXPECT_EQ(member.campid, 2u);
  EXPECT_TRUE(member.isOnline());

  member.set_isFollow(true);
  member.set_isOnline(false);
  EXPECT_FALSE(member.isOnline());
  EXPECT_FALSE(member.isFollow());
}

}  // namespace
}  // namespace kelm
