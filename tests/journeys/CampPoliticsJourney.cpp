// Camp politics and war from the player's side: standing for the lead at the leader (its requirements and the
// challenge, whose duel result counts down and closes), the election and the vote, worship at the gods' statues, the
// change of camp at the administrator, and a camp war from the herald's entrance to its result.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "combat/GameHelper.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "features/activities/ActivityMgr.h"
#include "features/camp/CampFightComboInst.h"
#include "features/camp/CampMgr.h"
#include "features/camp/WorshipData.h"
#include "features/camp/politics/Campaign.h"
#include "features/camp/war/CampFightComboUI.h"
#include "features/instances/pk/PkMode.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/social/SocialItem.h"
#include "features/social/marry/MarryMgr.h"
#include "features/tasks/npc/NpcCameraMgr.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "protocol/Combat.h"
#include "protocol/Instances.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxActivities.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/camp/DawnMember.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr int kHerald = 8000110;
constexpr int kTown = 100001;
constexpr int kWarMap = 210105003;
constexpr uint32_t kChangeToken = 180112006;

class CampPolitics : public DawnMember {
 protected:
  CampPolitics() : DawnMember(kKnight, {{PlayerAttr::P_CAMP_PRESTIGE, 400}, {PlayerAttr::P_DIAMOND, 500}}) {}

  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }
};

JOURNEY(CampPolitics, CampStandForTheLeadAndChallenge) {
  // 1. The leader of the own camp offers the candidacy, the vote and the peerage during the election.
  TalkTo(kDawnLeader);
  EXPECT_THAT(player.Texts(WinID::NPC),
              IsSupersetOf({"Farewell", "Stand as\nLeader of the Dawn", "Vote", "Raise my peerage"}));
  player.Shot("journey/camp-1-leader");

  // The requirements page marks the unmet peerage in red; pressing on names it and closes the talk.
  player.Tap("Stand as\nLeader of the Dawn");
  EXPECT_TRUE(player.Sees("Knight")) << "not yet a Baronet";
  EXPECT_THAT(Written("peerage"), HasSubstr("Baronet"));
  EXPECT_THAT(Written("peerage"), HasSubstr("[fc5858]"));
  EXPECT_THAT(Written("level"), Not(HasSubstr("[")));
  player.Shot("journey/camp-1-requirements");
  player.Tap("I meet the requirements");
  EXPECT_EQ(player.Alert(), "Earn the peerage of Baronet first.");
  EXPECT_FALSE(player.Shows(WinID::NPC));

  // With the peerage, the challenge follows; the duel's result counts down from 15 and closes itself.
  World().SetPlayerAttribute(PlayerAttr::P_KNIGHT, kBaronet);
  server.Settle();
  server.Mute<Duplicate_LeaveReq>();
  TalkTo(kDawnLeader);
  player.Tap("Stand as\nLeader of the Dawn").Tap("I meet the requirements");
  player.Tap("Challenge the\nLeader of the Dawn");
  server.Expect<Camp_ChallengeReq>();
  Await("the duel's result", [&] { return player.Shows(WinID::CampDupResult); });
  EXPECT_TRUE(player.Sees("You beat the leader!"));
  EXPECT_TRUE(player.Sees("Leaving in 14 s") || player.Sees("Leaving in 15 s"));
  player.Shot("journey/camp-6-duel-result");
  LetTimePass(15.5f);
  EXPECT_FALSE(player.Shows(WinID::CampDupResult));
  server.Expect<Duplicate_LeaveReq>();
  EXPECT_TRUE(CampMgr::Inst().challengeLeader);
}

JOURNEY(CampPolitics, CampElectionAndVote) {
  Role().SetAttribute(PlayerAttr::P_KNIGHT, kBaronet);
  Gm("campleader", {});
  EnterAgainAs(Role());
  // 2. The leader opens the election: the total turns red against too little coin, green against enough.
  TalkTo(kDawnLeader);
  player.Tap("Open the election");
  ASSERT_TRUE(player.Shows(WinID::CampElecton));
  World().SetPlayerAttribute(PlayerAttr::P_GOLD, 599'999);
  server.Settle();
  for (int i = 0; i < 3; ++i) player.Tap("+");
  player.Tap("+10").Tap("+10");
  EXPECT_THAT(Written("total"), HasSubstr("60"));
  EXPECT_THAT(Written("total"), HasSubstr("[FF0000]"));
  World().SetPlayerAttribute(PlayerAttr::P_GOLD, 600'000);
  server.Settle();
  player.Tap("+10").Tap("-10");
  EXPECT_THAT(Written("total"), HasSubstr("[00FF00]"));
  player.Type("declaration", "Safe roads for every caravan.");
  player.Shot("journey/camp-2-election");
  player.Tap("Stand");
  const auto stand = server.Expect<Camp_ElectionReq>();
  EXPECT_EQ(stand.votes_gain(), 30'000);
  EXPECT_EQ(stand.num(), 20u);
  server.Settle();
  EXPECT_EQ(player.Alert(), "You stand as Leader of the Dawn. May the camp choose well!");
  EXPECT_FALSE(player.Shows(WinID::CampElecton));

  // The vote lists the candidates with the most votes first; a vote marks its candidate.
  TalkTo(kDawnLeader);
  player.Tap("Vote");
  Await("the candidates", [&] { return player.Shows(WinID::CampVote) && player.Sees("Votes"); });
  const auto& candidates = CampMgr::Inst().VoteLibrary()->mList;
  ASSERT_GE(candidates.Count(), 2);
  for (int i = 1; i < candidates.Count(); ++i) EXPECT_GE(candidates[i - 1]->voteNum, candidates[i]->voteNum);
  player.Shot("journey/camp-2-vote");
  player.Tap("Vote");
  server.Expect<Camp_VoteReq>();
  server.Settle();
  EXPECT_TRUE(player.Sees("Voted"));

  // The leader may not challenge the lead he holds, asked as a client that skipped its own checks would.
  LetTimePass(4);
  CampMgr::Inst().CampChallengeRequest();
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "A leader may not leave the camp.");
  EXPECT_FALSE(player.Shows(WinID::CampDupResult));
}

JOURNEY(CampPolitics, CampWorshipAtTheStatues) {
  Give(kIncense, 5);
  // 3. A statue of the own camp opens its worship, and the camera turns to it.
  TalkTo(kSolenne);
  player.Tap("Worship Solenne");
  Await("the worship", [&] { return player.Shows(WinID::Worship); });
  EXPECT_TRUE(NpcCameraMgr::isLooking);
  EXPECT_TRUE(player.Sees("Solenne"));
  EXPECT_TRUE(player.Sees("10%"));
  player.Tap("Worship");
  server.Expect<Camp_PrayReq>();
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Devotion +"));
  EXPECT_TRUE(player.Sees("(+")) << "the attribute rows";
  // The camp's data, asked for again, holds each god's devotion as the worship left it.
  std::map<uint32_t, uint32_t> devotion;
  for (const auto& god : CampMgr::Inst().WorshipList()) devotion[god->godsID] = god->devout;
  ASSERT_TRUE(std::ranges::any_of(devotion, [](const auto& god) { return god.second > 0; }));
  CampMgr::Inst().CampBaseInfoRequest();
  server.Settle();
  player.Settle();
  for (const auto& [god, devout] : devotion) EXPECT_EQ(CampMgr::Inst().DevotionOf(god), devout) << god;
  player.Shot("journey/camp-3-worship");
  player.Tap("Close");
  EXPECT_FALSE(NpcCameraMgr::isLooking);

  // Another god of the camp waits for the refresh.
  TalkTo(kAurin);
  player.Tap("Worship Aurin");
  Await("the worship", [&] { return player.Shows(WinID::Worship); });
  EXPECT_TRUE(player.Sees("You have worshipped another god today."));
  player.Shot("journey/camp-3-another-god");
}

JOURNEY(CampPolitics, CampChangeAtTheAdministrator) {
  // 4. Married, the change is refused; unmarried, with a token, it goes through and the camp window opens anew.
  MarryMgr::Inst().spouse = New<SocialItem>();
  TalkTo(kDawnAdministrator);
  player.Tap("Change camp");
  EXPECT_TRUE(player.Sees("A change of camp costs 1 Camp Change Token"));
  player.Shot("journey/camp-4-administrator");
  player.Tap("Change for good");
  EXPECT_EQ(player.Alert(), "You may not change camp while you are married.");
  EXPECT_EQ(server.Unexpected<Camp_ChangeReq>(), 0);

  MarryMgr::Inst().spouse = nullptr;
  Give(kChangeToken, 1);
  TalkTo(kDawnAdministrator);
  player.Tap("Change camp").Tap("Change for good");
  server.Expect<Camp_ChangeReq>();
  Await("the camp window", [&] { return player.Shows(WinID::Camp); });
  EXPECT_EQ(CampMgr::Inst().CampID(), 2);
  EXPECT_EQ(player.Alert(), "Done.");
  player.Shot("journey/camp-4-changed");
}

// On the field the camps fight, whatever mode the player came in: a fighter of the other camp is an enemy whom the
// attack strikes, one of the own camp a friend.
JOURNEY(CampPolitics, CampWarTheOtherCampIsTheEnemy) {
  World().SetPlayerAttribute(PlayerAttr::P_LEVEL, 20);
  server.Settle();
  player.Settle();
  // She comes in another mode than the camp's.
  UIPkMgr::Inst().RequestPkMode(PkMode::Kill);
  Await("the kill mode", [] { return GameData::playerProperty()->pkModeId == 3; });
  ActivityMgr::Inst().RequestToCampWarScene();
  Await("the field",
        [] { return IsInWorld() && SceneMgr::Inst().m_sceneID == kWarMap && SceneMgr::Inst().IsLoadComplete(); });
  const auto ofCamp = [](uint32_t camp) -> Ref<Actor> {
    for (const Ref<Actor>& actor : ActorMgr::Inst().GetActorList(enumSceneSpriteType::REMOTEPLAYER)) {
      if (!actor->IsMain() && actor->GetProperty()->campID() == camp) return actor;
    }
    return nullptr;
  };
  Await("both camps' fighters", [&] { return ofCamp(1) && ofCamp(2); });
  const uint32_t mine = CampMgr::Inst().CampID();
  const Ref<Actor> me = ActorMgr::Inst().GetPlayerMain();
  const Ref<Actor> foe = ofCamp(mine == 1 ? 2 : 1);
  EXPECT_EQ(GameHelper::Relation(me, foe), GameHelper::RelationType::Enemy);
  EXPECT_EQ(GameHelper::Relation(me, ofCamp(mine)), GameHelper::RelationType::Friendly);
  me->CurrentSelectedActorId = 0;
  foe->SelectedEvent();
  server.ForgetRequests();
  player.Tap("Attack");
  Await("a blow at the foe", [&] { return server.Unexpected<UseSkillReq>() > 0; });
  EXPECT_THAT(server.Expect<UseSkillReq>().targetCids(), Contains(foe->GetActorId()));

  // Her kill counts for her, in the ranking.
  SandboxWorld::Of(server).SetHealth(SandboxWorld::Of(server).Find(foe->GetActorId()), 1);
  server.Settle();
  player.Tap("Attack");
  Await("the foe's fall", [&] { return foe->IsDead(); });
  player.Tap("Ranking");
  server.Expect<CampWarInfoReq>();
  server.Settle();
  ASSERT_TRUE(ActivityMgr::Inst().myInfo);
  EXPECT_EQ(ActivityMgr::Inst().myInfo->killNum(), 1u);
  int foeDeaths = -1;
  for (const auto& member : ActivityMgr::Inst().CampWarMemberInfo()) {
    if (member->charId() == foe->GetActorId()) foeDeaths = static_cast<int>(member->deathNum());
  }
  EXPECT_GE(foeDeaths, 1) << "the fallen foe's death";
  // Everyone else on the field fights for the camp that the rankings and the guilds show her in.
  int others = 0;
  for (const auto& member : ActivityMgr::Inst().CampWarMemberInfo()) {
    if (member->charId() == GameData::player()->GetActorId()) continue;
    EXPECT_EQ(member->campId(), SandboxPeople::Of(server).Get(member->charName()).camp) << member->charName();
    ++others;
  }
  EXPECT_GT(others, 0);
  player.Close(WinID::CampFightRanking);

  // Leaving, she has the mode she came in with back.
  EXPECT_EQ(GameData::playerProperty()->pkModeId, 1) << "the camp's mode on the field";
  ActivityMgr::Inst().RequestLeaveCampWar();
  Await("the way back", [] { return IsInWorld() && SceneMgr::Inst().m_sceneID != kWarMap; });
  EXPECT_EQ(GameData::playerProperty()->pkModeId, 3) << "the kill mode, as she came";
}

JOURNEY(CampPolitics, CampWarFromTheHerald) {
  // 5. The herald's entrance shows the rules and takes the player to the field.
  TalkTo(kHerald);
  player.Tap("The camp war");
  ASSERT_TRUE(player.Shows(WinID::CampFightInfo));
  EXPECT_TRUE(player.Sees("Embattled Field"));
  player.Shot("journey/camp-5-entrance");
  // The rules open over the entrance, and close again.
  const Ref<Node> rules = player.Window<IWin>(WinID::CampFightInfo)->GetNode()->FindChild("Rules");
  EXPECT_FALSE(player.Sees("Every kill earns your camp points"));
  player.Tap("Rules");
  EXPECT_TRUE(player.Sees("Every kill earns your camp points"));
  const Ref<Node> popup = rules->FindInTree("Close")->Parent();
  const Bounds cover = popup->GetComponent<Graphic>()->GetMesh()->LocalBounds();
  EXPECT_LE(cover.Min().y, SubtreeBounds(*player.Find("Enter the war")->Parent(), *popup).Min().y)
      << "the entrance's buttons peek out below the rules";
  player.Shot("journey/camp-5-rules");
  player.Tap(rules->FindInTree("Close"));
  EXPECT_FALSE(rules->IsActiveSelf());
  player.Tap("Enter the war");
  server.Expect<CampWarEnterReq>();
  Await("the field",
        [] { return IsInWorld() && SceneMgr::Inst().m_sceneID == kWarMap && SceneMgr::Inst().IsLoadComplete(); });
  ASSERT_TRUE(ActivityMgr::Inst().IsInCampWarScene());
  EXPECT_EQ(SandboxActivities::Of(server).progress[SandboxActivities::kCampWarDeed], 1u)
      << "going onto the field is the day's camp war deed";
  // Each camp comes in on its own side of the field.
  ASSERT_NE(CampMgr::Inst().CampID(), 0);
  EXPECT_NEAR(GameData::player()->GetPosition().z, CampMgr::Inst().CampID() == 1 ? 12 : 36, 2);
  Await("the scores", [&] { return player.Sees("/1000"); });
  RunSeconds(2);  // the loading screen fades
  // The fight mark under the leave button stands over the sky, and is outlined to stay legible there.
  const auto marks = Scene::FindNode("FightMarks")->GetComponentsInChildren<sp2dUILabel>();
  ASSERT_EQ(marks.Count(), 1);
  EXPECT_EQ(marks[0]->GetText(), "") << "the instance has no fight mode of its own, and the mark says nothing";
  EXPECT_EQ(marks[0]->EffectStyle(), sp2dUILabel::Effect::Outline);
  player.Shot("journey/camp-5-field");

  // Kills in a row pop their streak.
  ASSERT_TRUE(RunUntil([] { return bool(CampFightComboInst::Inst().script()); }, 5));
  Gm("campwar", {"kill", "3"});
  EXPECT_GE(ActivityMgr::Inst().CampWarBrightScore, 36);
  player.Shot("journey/camp-5-streak");
  player.Tap("Ranking");
  server.Expect<CampWarInfoReq>();
  server.Settle();
  EXPECT_THAT(player.Texts(WinID::CampFightRanking), testing::Contains(Role().info.playername())) << "the own row";
  ASSERT_TRUE(ActivityMgr::Inst().myInfo);
  EXPECT_EQ(ActivityMgr::Inst().myInfo->killNum(), 3u);
  EXPECT_EQ(ActivityMgr::Inst().myInfo->score(), 10u + 12u + 14u) << "each kill in a row is worth two more";
  player.Close(WinID::CampFightRanking);

  // The war ends: the victory banner and the rewards; leaving asks first.
  Gm("campwar", {"end", "1"});
  ASSERT_TRUE(player.Shows(WinID::CampFightResult));
  EXPECT_TRUE(player.Sees("Victory"));
  EXPECT_FALSE(ActivityMgr::Inst().CampWarReward().IsEmpty());
  player.Shot("journey/camp-5-result");
  player.Tap("Leave");
  EXPECT_THAT(player.Alert(), HasSubstr("Leave the Embattled Field?"));
  player.Tap("OK");
  server.Expect<CampWarLeaveReq>();
  Await("the town",
        [] { return IsInWorld() && SceneMgr::Inst().m_sceneID == kTown && SceneMgr::Inst().IsLoadComplete(); });
}

}  // namespace
}  // namespace kelm
