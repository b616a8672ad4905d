// The camp war as the client keeps and shows it: the ranking's order, the end of a war with its rewards and banners,
// the kill streaks, the count-down out of the field, and the duel's result window.
#include <gmock/gmock.h>

#include <regex>

#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/activities/ActivityMgr.h"
#include "features/bag/BagItem.h"
#include "features/camp/CampDupResultWinParam.h"
#include "features/camp/CampFightComboInst.h"
#include "features/camp/CampMgr.h"
#include "features/camp/war/CampFightComboUI.h"
#include "features/camp/war/CampFightDuplicateUI.h"
#include "features/camp/war/CampFightInfoItem.h"
#include "features/camp/war/CampFightResult.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "protocol/Character.h"
#include "protocol/Instances.h"
#include "protocol/Records.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/IWin.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/overlays/UIprefab.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using ProtoBuf::CampWarMember;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr int kSpoils = 8000401;
constexpr int kWarMedal = 180111001;

CampWarMember Member(uint64_t id, uint32_t camp, uint32_t score, uint32_t kills = 0, uint32_t deaths = 0) {
  CampWarMember member;
  member.set_charId(id);
  member.set_campId(camp);
  member.set_charName("Fighter " + std::to_string(id));
  member.set_score(score);
  member.set_killNum(kills);
  member.set_deathNum(deaths);
  return member;
}

ProtoBuf::ItemProtoInfo Stack(uint32_t id, int count) {
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(id);
  stack.set_item_num(count);
  return stack;
}

// A Dark fighter.
class CampWar : public LoggingIn {
 protected:
  CampWar() : LoggingIn(LoginScene::Skipped) {
    Role().JoinCamp(2);
    EnterWorld();
    server.ForgetRequests();
  }

  ProtoBuf::CampWarFinishNotify Finish(uint32_t winner, uint32_t place) {
    ProtoBuf::CampWarFinishNotify notice;
    notice.set_winnerCampId(winner);
    notice.topList().Add(Member(1, 1, 40));
    notice.topList().Add(Member(2, 2, 70));
    notice.mutable_selfInfo() = Member(2, 2, 70);
    notice.set_selfTopIndex(place);
    notice.mutable_selfRankReward().itemList().Add(Stack(kSpoils, 1));
    notice.mutable_selfWinnerReward().itemList().Add(Stack(kSpoils, 2));
    notice.mutable_selfWinnerReward().itemList().Add(Stack(180101001, 3));
    return notice;
  }

  std::string Effect() {
    const Ref<UIEffect> effect = player.Window<CampFightResult>(WinID::CampFightResult)->effect;
    return effect ? effect->m_path : "";
  }

  static List<uint64_t> RankedIds() {
    List<uint64_t> ids;
    for (const auto& member : ActivityMgr::Inst().CampWarMemberInfo()) ids.Add(member->charId());
    return ids;
  }

  static std::vector<std::string> ComboTexts() {
    std::vector<std::string> texts;
    for (const Ref<TextMesh>& mesh : UIprefab::root()->GetComponentsInChildren<TextMesh>()) {
      if (mesh->IsShown() && !mesh->GetText().empty()) texts.push_back(mesh->GetText());
    }
    return texts;
  }
};

TEST_F(CampWar, TheRankingGoesByScoreKillsFewerDeathsThenTheOwnCamp) {
  ProtoBuf::CampWarInfoRsp info;
  info.memberList().Add(Member(1, 1, 40, 9));
  info.memberList().Add(Member(2, 1, 50, 3, 1));
  info.memberList().Add(Member(3, 1, 50, 4, 2));
  info.memberList()[2].set_maxContinuousKill(6);
  info.memberList().Add(Member(4, 1, 50, 3, 0));
  info.memberList().Add(Member(5, 2, 50, 3, 0));  // the own camp's, as 4 in all else
  info.mutable_selfInfo() = Member(5, 2, 50, 3, 0);
  server.Push(info);
  EXPECT_THAT(RankedIds(), ElementsAre(3, 5, 4, 2, 1));
  ASSERT_TRUE(ActivityMgr::Inst().myInfo);
  EXPECT_EQ(ActivityMgr::Inst().myInfo->charId(), 5u);

  // The ranking window shows that order, with the player's own line above it; a score push changes none of it.
  player.Open(WinID::CampFightRanking);
  EXPECT_THAT(player.Texts(WinID::CampFightRanking), IsSupersetOf({"Fighter 3", "Fighter 5", "Fighter 1", "40"}));
  // Each line wears its camp's head; the rules open and close beside the list.
  for (const Ref<CampFightInfoItem>& row :
       player.Find("UICampFightInfo")->GetComponentsInChildren<CampFightInfoItem>()) {
    const std::string name = row->GetNode()->FindChild("playerName")->GetComponent<sp2dUILabel>()->GetText();
    if (name.empty()) continue;
    const std::string head = row->GetNode()->FindChild("campIcon")->GetComponent<Sprite>()->SpriteName();
    EXPECT_EQ(head, name == "Fighter 5" ? CampFightInfoItem::darkIconName : CampFightInfoItem::brightIconName) << name;
  }
  // A line's figures, and its camp's colour behind it.
  int seen = 0;
  for (const Ref<CampFightInfoItem>& row :
       player.Find("UICampFightInfo")->GetComponentsInChildren<CampFightInfoItem>()) {
    const Ref<Node> line = row->GetNode();
    const auto text = [&](std::string_view part) {
      return line->FindChild(part)->GetComponent<sp2dUILabel>()->GetText();
    };
    if (text("playerName") != "Fighter 3") continue;
    ++seen;
    EXPECT_EQ(text("score"), "50");
    EXPECT_EQ(text("killNum"), "4");
    EXPECT_EQ(text("deadNum"), "2");
    EXPECT_EQ(text("combo"), "6");
    EXPECT_TRUE(line->FindChild("brightBg")->IsActiveSelf());
    EXPECT_FALSE(line->FindChild("darkBg")->IsActiveSelf());
  }
  EXPECT_EQ(seen, 1);
  const Ref<Node> rules = player.Window<IWin>(WinID::CampFightRanking)->GetNode()->FindChild("Rules");
  player.Tap("Rules");
  EXPECT_TRUE(rules->IsActiveSelf());
  player.Tap(rules->FindInTree("Close"));
  EXPECT_FALSE(rules->IsActiveSelf());
  ProtoBuf::CampWarTotalScoreRefresh scores;
  scores.set_campLightScore(300);
  scores.set_campDarkScore(250);
  server.Push(scores);
  EXPECT_EQ(ActivityMgr::Inst().CampWarBrightScore, 300);
  EXPECT_EQ(ActivityMgr::Inst().CampWarDarkScore, 250);
  EXPECT_THAT(RankedIds(), ElementsAre(3, 5, 4, 2, 1));
}

TEST_F(CampWar, TheEndOfTheWarMergesTheRewardsAndShowsWhoWon) {
  server.Push(Finish(2, 10));
  ASSERT_TRUE(player.Shows(WinID::CampFightResult));
  const auto& rewards = ActivityMgr::Inst().CampWarReward();
  ASSERT_EQ(rewards.Count(), 3);
  EXPECT_EQ(rewards[0]->id(), kSpoils);
  EXPECT_EQ(rewards[0]->num, 3);  // one for the place and two for the win, on one line
  EXPECT_EQ(rewards[1]->id(), 180101001);
  EXPECT_EQ(rewards[2]->id(), kWarMedal);  // the tenth place still earns the medal
  EXPECT_EQ(rewards[2]->num, 0);

  // A Dark player whose camp won: the victory banner and effect, the Bright picture grey, the Dark highlight.
  EXPECT_TRUE(player.Find("winObj"));
  EXPECT_FALSE(player.Find("failObj"));
  EXPECT_TRUE(player.Find("darkEffect"));
  EXPECT_FALSE(player.Find("brightEffect"));
  EXPECT_TRUE(player.Find("brightPic")->GetComponent<PicLoadUI>()->IsGray());
  EXPECT_FALSE(player.Find("darkPic")->GetComponent<PicLoadUI>()->IsGray());
  EXPECT_EQ(Effect(), "efx_150010");
  player.Shot("camp-war-result");

  // Leaving asks first; only yes leaves.
  player.Tap("Leave");
  EXPECT_THAT(player.Alert(), HasSubstr("Leave the Embattled Field?"));
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<ProtoBuf::CampWarLeaveReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::CampFightResult));
  player.Tap("Leave").Tap("OK");
  server.Expect<ProtoBuf::CampWarLeaveReq>();
  EXPECT_FALSE(player.Shows(WinID::CampFightResult));

  // The eleventh place earns no medal, and a war with no winner shows the player's camp as the loser.
  server.Push(Finish(0, 11));
  EXPECT_EQ(ActivityMgr::Inst().CampWarReward().Count(), 2);
  EXPECT_TRUE(player.Find("failObj"));
  EXPECT_TRUE(player.Find("brightEffect"));
  EXPECT_TRUE(player.Find("darkPic")->GetComponent<PicLoadUI>()->IsGray());
  EXPECT_EQ(Effect(), "efx_150011");

  // The other camp's win is the player's defeat.
  player.Tap("Leave").Tap("OK");
  server.Push(Finish(1, 3));
  ASSERT_TRUE(player.Shows(WinID::CampFightResult));
  EXPECT_TRUE(player.Find("failObj"));
  EXPECT_FALSE(player.Find("winObj"));
  EXPECT_TRUE(player.Find("brightEffect"));
  EXPECT_TRUE(player.Find("darkPic")->GetComponent<PicLoadUI>()->IsGray());
  EXPECT_EQ(Effect(), "efx_150011");
}

// The war's row opens at midnight for 1439 minutes: its panel counts down to a minute before the next day.
// The sandbox's verb sets both camps' scores, and the client is told them at once.
TEST_F(CampWar, TheSandboxsScoreVerbSetsBothCampsScores) {
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "campwar", {"score", "120", "80"}), 0u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(ActivityMgr::Inst().CampWarBrightScore, 120);
  EXPECT_EQ(ActivityMgr::Inst().CampWarDarkScore, 80);
}

TEST_F(CampWar, TheScorePanelCountsDownToTheEndOfTodaysWar) {
  const auto end = CampFightDuplicateUI::WarEnd();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->ToString(), GameData::Inst().CurDateTime().Date().AddMinutes(1439).ToString());
}

TEST_F(CampWar, TheResultCountsDownAndTakesThePlayerOut) {
  server.Push(Finish(1, 3));
  EXPECT_TRUE(RunUntil([&] { return player.Sees("14"); }, 0.5f));  // 15 at once, 14 on the first tick
  LetTimePass(13.5f);
  EXPECT_EQ(server.Unexpected<ProtoBuf::CampWarLeaveReq>(), 0);
  LetTimePass(0.75f);
  EXPECT_FALSE(player.Find("timeObj")) << "the tick that reaches nought hides the count";
  EXPECT_EQ(server.Unexpected<ProtoBuf::CampWarLeaveReq>(), 1);
  server.Expect<ProtoBuf::CampWarLeaveReq>();
}

TEST_F(CampWar, OnlyAStreakAboveOnePopsUp) {
  ASSERT_TRUE(RunUntil([] { return bool(CampFightComboInst::Inst().script()); }, 5));
  ProtoBuf::CampWarContinuousKiLL streak;
  streak.set_count(1);
  server.Push(streak);
  EXPECT_TRUE(ComboTexts().empty());
  streak.set_count(2);
  server.Push(streak);
  ASSERT_TRUE(RunUntil([] { return ComboTexts() == std::vector<std::string>{"2"}; }, 1));
  streak.set_count(3);
  server.Push(streak);
  ASSERT_TRUE(RunUntil([] { return ComboTexts() == std::vector<std::string>{"3"}; }, 1));  // in the first slot again
  EXPECT_TRUE(RunUntil([] { return ComboTexts().empty(); }, 2));  // a second's hold and a tenth's fade
}

// A number pops in from half size within a tenth of a second, holds at full colour for a second, fades over a tenth,
// and leaves its slot empty and at its normal size.
TEST_F(CampWar, AStreakPopsInHoldsAndFades) {
  ASSERT_TRUE(RunUntil([] { return bool(CampFightComboInst::Inst().script()); }, 5));
  CampFightComboInst::addText("4");
  RunSeconds(0.02f);
  const Ref<Node> slot = UIprefab::root()->FindInTree("Slot1");
  ASSERT_TRUE(slot);
  const Ref<TextMesh> label = slot->GetComponent<TextMesh>();
  EXPECT_EQ(label->GetText(), "4");
  EXPECT_TRUE(slot->IsActiveSelf());
  EXPECT_GE(slot->LocalScale().x, 0.5f);
  EXPECT_LT(slot->LocalScale().x, 0.9f) << "popping in";
  RunSeconds(0.12f);
  EXPECT_NEAR(slot->LocalScale().x, 1.0f, 0.2f) << "full size";
  RunSeconds(0.9f);  // near the end of the hold
  EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
  EXPECT_EQ(label->GetText(), "4");
  RunSeconds(0.1f);  // into the fade
  EXPECT_LT(label->GetColor().a, 1.0f);
  EXPECT_EQ(label->GetText(), "4");
  RunSeconds(0.15f);
  EXPECT_EQ(label->GetText(), "");
  EXPECT_FALSE(slot->IsActiveSelf());
  EXPECT_FLOAT_EQ(slot->LocalScale().x, 1.0f);
  // The next number starts at full colour again.
  CampFightComboInst::addText("5");
  RunSeconds(0.02f);
  EXPECT_EQ(label->GetText(), "5");
  EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
}

TEST_F(CampWar, NumbersOfOneFrameTakeTheSlotsInTurn) {
  ASSERT_TRUE(RunUntil([] { return bool(CampFightComboInst::Inst().script()); }, 5));
  for (const char* number : {"2", "3", "4", "5"}) CampFightComboInst::addText(number);
  ASSERT_TRUE(RunUntil([] { return ComboTexts().size() == 3; }, 1));
  EXPECT_THAT(ComboTexts(), ElementsAre("2", "3", "4"));
  ASSERT_TRUE(RunUntil([] { return ComboTexts() == std::vector<std::string>{"5", "3", "4"}; }, 1));
  // A scene load drops what waits and what shows; a number afterwards shows again.
  CampFightComboInst::addText("6");
  CampFightComboInst::TryClose();
  player.Settle();
  EXPECT_TRUE(ComboTexts().empty());
  CampFightComboInst::addText("7");
  EXPECT_TRUE(RunUntil([] { return ComboTexts() == std::vector<std::string>{"7"}; }, 1));
}

// A free relive on the field gets up on the fighter's own camp's side, not among the other camp's tents.
TEST_F(CampWar, AFreeReliveOnTheFieldGetsUpOnTheOwnCampsSide) {
  SandboxWorld& world = SandboxWorld::Of(server);
  ActivityMgr::Inst().RequestToCampWarScene();
  server.Settle();
  ASSERT_EQ(Role().info.mapId(), 210105003u);
  world.CorrectPlayer({30, 0, 20});
  world.SetPlayerHealth(0);
  server.Settle();
  ProtoBuf::PlayerReliveRequest request;
  request.set_reliveType(ProtoBuf::PlayerReliveRequest::Type::enRelive_free);
  GameNetWork::Inst().SendDataToLogicServer(request);
  server.Settle();
  EXPECT_EQ(world.PlayerPosition(), Vec3(24, 0, 36)) << "the Dusk's side";
  EXPECT_GT(world.PlayerAttribute(PlayerAttr::P_HP), 0u);
}

// A kill on the field is one of the kills that the camp's honour page counts.
TEST_F(CampWar, AKillOnTheFieldCountsInTheCampsHonour) {
  ActivityMgr::Inst().RequestToCampWarScene();
  server.Settle();
  const uint32_t before = Role().Attribute(PlayerAttr::P_CAMP_KILLERS);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "campwar", {"kill", "2"}), 0u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_CAMP_KILLERS), before + 2);
  EXPECT_EQ(CampMgr::Inst().HonorInfo().killNum, static_cast<int>(before + 2));
}

TEST_F(CampWar, RefusedEntriesAndLeavesShowTheirCode) {
  ProtoBuf::CampWarLeaveRsp leave;
  leave.set_result(0);
  server.Push(leave);
  EXPECT_EQ(player.Alert(), "");
  leave.set_result(3518);
  server.Push(leave);
  EXPECT_EQ(player.Alert(), "The camp war is over for today.");
  ProtoBuf::CampWarEnterRsp enter;
  enter.set_result(3519);
  server.Push(enter);
  EXPECT_EQ(player.Alert(), "The camp war is not open at this hour.");
}

class CampDuel : public InWorld {
 protected:
  // Leaving would take the player to the town again, behind the loading screen.
  CampDuel() { server.Mute<ProtoBuf::Duplicate_LeaveReq>(); }

  void ShowResult(bool win, int backTime) {
    const auto param = New<CampDupResultWinParam>();
    param->win = win;
    param->backTime = backTime;
    player.Open(WinID::CampDupResult, param);
  }
};

TEST_F(CampDuel, TheResultCountsFromFifteenAndLeavesAtNought) {
  ShowResult(true, 0);
  EXPECT_TRUE(player.Sees("Leaving in 15 s"));
  EXPECT_TRUE(RunUntil([&] { return player.Sees("Leaving in 14 s"); }, 0.5f));  // the first tick comes at once
  EXPECT_TRUE(player.Find("winChildTxt"));
  LetTimePass(13.5f);
  EXPECT_TRUE(player.Shows(WinID::CampDupResult));
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_LeaveReq>(), 0);
  LetTimePass(0.75f);
  EXPECT_FALSE(player.Shows(WinID::CampDupResult));
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_LeaveReq>(), 1);
  server.Expect<ProtoBuf::Duplicate_LeaveReq>();
}

TEST_F(CampDuel, OneSecondLeavesAtOnceAndAPressLeavesAnyTime) {
  ShowResult(false, 1);
  LetTimePass(0.5f);
  EXPECT_FALSE(player.Shows(WinID::CampDupResult));
  server.Expect<ProtoBuf::Duplicate_LeaveReq>();
  ShowResult(false, 0);
  EXPECT_TRUE(player.Find("Lost"));
  EXPECT_TRUE(player.Sees("The leader was too strong this time."));
  player.Tap("LeaveLost");
  EXPECT_FALSE(player.Shows(WinID::CampDupResult));
  server.Expect<ProtoBuf::Duplicate_LeaveReq>();
  // The war's result leaves the war, not an instance.
  const auto param = New<CampDupResultWinParam>();
  param->resultType = 1;
  param->win = true;
  player.Open(WinID::CampDupResult, param);
  EXPECT_FALSE(player.Find("winChildTxt"));
  EXPECT_TRUE(player.Sees("Your camp carried the field!"));
  player.Tap("LeaveWon");
  server.Expect<ProtoBuf::CampWarLeaveReq>();
}

SWEEP_WINDOW(CampDupResult) {
  const auto param = New<CampDupResultWinParam>();
  param->win = true;
  param->backTime = 600;
  return param;
}

SWEEP_WINDOW(CampFightResult) {
  ProtoBuf::CampWarFinishNotify notice;
  notice.set_winnerCampId(1);
  for (uint64_t id = 1; id <= 6; ++id) notice.topList().Add(Member(id, id % 2 + 1, 100 - 10 * id, 7 - id, id));
  notice.mutable_selfInfo() = Member(3, 2, 70, 4, 3);
  notice.set_selfTopIndex(3);
  notice.mutable_selfRankReward().itemList().Add(Stack(kSpoils, 2));
  ActivityMgr::Inst().CampWarFinishNotify(notice);
  return nullptr;
}

SWEEP_WINDOW(CampFightRanking) {
  ProtoBuf::CampWarInfoRsp info;
  for (uint64_t id = 1; id <= 12; ++id) info.memberList().Add(Member(id, id % 2 + 1, 200 - 10 * id, 13 - id, id));
  info.mutable_selfInfo() = Member(4, 1, 160, 9, 4);
  ActivityMgr::Inst().ResponseCampWarInfo(info);
  return nullptr;
}

}  // namespace
}  // namespace kelm
