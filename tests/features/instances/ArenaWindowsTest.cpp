#include <gmock/gmock.h>

#include "config/tables/Arena.h"
#include "config/tables/Constant.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/arena/ArenaResultWinParam.h"
#include "features/instances/arena/CompetitionParam.h"
#include "features/instances/arena/UICompeteResult.h"
#include "features/instances/arena/windows/ArenaHelpUI.h"
#include "features/instances/arena/windows/ArenaItemUI.h"
#include "features/instances/arena/windows/UICompetitionReady.h"
#include "net/GameNetWork.h"
#include "protocol/Arena.h"
#include "protocol/Instances.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxArena.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/InWorld.h"
#include "tests/support/Resources.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/FacadeProp.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/blocks/BlockMgr.h"
#include "world/presentation/model/ActorRes.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr uint64_t kTomas = 500002;
constexpr int kFreeChallenges = 130100053;  // constant
constexpr uint32_t kTicket = 180120007;
constexpr int kArenaMap = 7400101;

ProtoBuf::CompeteReadyNotify Ready(bool ensure) {
  ProtoBuf::CompeteReadyNotify notice;
  notice.mutable_charInfo().set_dstId(kTomas);
  notice.mutable_charInfo().set_dstName("Tomas Reed");
  notice.mutable_charInfo().set_lv(12);
  notice.mutable_charInfo().set_fight(5300);
  notice.set_ensure(ensure);
  return notice;
}

class ArenaWindows : public InWorld {
 protected:
  void HoldRank(uint32_t rank) {
    ProtoBuf::WCArenaUpdateOpponentInfoRsp reply;
    reply.set_rank(rank);
    arena.ArenaRefreshOppResponse(reply);
  }
  void ShowResult(bool win, int rank) {
    const auto param = New<ArenaResultWinParam>();
    param->win = win;
    param->rank = rank;
    param->point = 30;
    player.Open(WinID::ArenaResult, param);
  }
  std::string Digit() { return player.Find("countdown")->GetComponent<Sprite>()->SpriteName(); }

  ArenaMgr& arena = ArenaMgr::Inst();
};

// A robot's card dresses a figure in the robot's weapon and clothes; a piece without a look leaves it out.
TEST_F(ArenaWindows, EveryRobotIsDressedInClothesThatHaveALook) {
  ProtoBuf::WCArenaUpdateOpponentInfoRsp reply;
  for (const auto& robot : ConfigMgr::Inst().ArenaRobot.configs()) {
    ProtoBuf::ArenaRankInfo& entry = reply.arenaRankInfo().Emplace();
    entry.set_dstId(static_cast<uint64_t>(robot->arenaId));
    entry.set_type(2);
  }
  arena.ArenaRefreshOppResponse(reply);
  ASSERT_FALSE(arena.Lib()->mList.IsEmpty());
  for (const Ptr<ArenaItem>& card : arena.Lib()->mList) {
    const auto prof = static_cast<uint32_t>(card->vocation);
    const auto sex = static_cast<uint32_t>(card->sex);
    FacadePropItem body;
    FacadePropItem weapon;
    ActorStatic::GetCloth(card->facade->clothes_id(), prof, sex, body);
    ActorStatic::GetWeapon(card->facade->weapon_id(), prof, sex, weapon);
    EXPECT_FALSE(body.res.empty()) << card->name;
    EXPECT_FALSE(weapon.res.empty()) << card->name;
  }
}

TEST_F(ArenaWindows, TheResultComparesTheNewRankWithTheOneBeforeTheFight) {
  HoldRank(15);
  ShowResult(true, 12);
  EXPECT_THAT(player.Texts(WinID::ArenaResult), IsSupersetOf({"You rose in the ranks!", "12", "+30"}));
  EXPECT_TRUE(player.Find("rankUp"));
  player.Close(WinID::ArenaResult);
  ShowResult(false, 15);
  EXPECT_TRUE(player.Sees("Your rank stays as it was."));
  EXPECT_FALSE(player.Find("rankUp"));
}

// An arena fight already decided when the enter reply comes (the server's 1 a win, 2 a loss) shows its result at
// once; 0 is a fight still to be fought.
TEST_F(ArenaWindows, AnEnterReplyWithAnOutcomeShowsTheResult) {
  constexpr uint32_t kRingOfAsh = 7400201;
  HoldRank(15);
  for (const auto& [outcome, said] : {std::pair{0u, ""}, {1u, "You rose in the ranks!"}, {2u, "Your rank stays"}}) {
    ProtoBuf::Duplicate_EnterRsp entered;
    entered.set_duplicate_id(kRingOfAsh);
    entered.mutable_arena().set_result(outcome);
    entered.mutable_arena().set_rankId(outcome == 1 ? 12 : 15);
    entered.mutable_arena().set_score(30);
    server.Push(entered);
    EXPECT_EQ(player.Shows(WinID::ArenaResult), outcome != 0) << outcome;
    if (outcome == 0) continue;
    EXPECT_TRUE(player.Sees(said)) << outcome;
    EXPECT_THAT(player.Texts(WinID::ArenaResult), testing::Contains("+30"));
    player.Close(WinID::ArenaResult);
  }
}

// The server's own result of an arena fight: a win shows the new rank, the arena points it brought and the streak of
// wins; a loss shows its own panel, with the points it brought all the same and no streak.
TEST_F(ArenaWindows, TheServersResultShowsAWinsStreakAndALossApart) {
  HoldRank(15);
  ProtoBuf::WCArenaChallResult won;
  won.set_ret(ProtoBuf::ARENA_CHALL_RESULT_E::ACRE_WIN);
  won.set_rankId(12);
  won.set_score(30);
  won.set_continue_win(3);
  server.Push(won);
  ASSERT_TRUE(player.Shows(WinID::ArenaResult));
  EXPECT_THAT(player.Texts(WinID::ArenaResult),
              IsSupersetOf({"Victory", "You rose in the ranks!", "12", "Arena points", "+30", "3-win streak"}));
  EXPECT_FALSE(player.Sees("Defeat"));
  player.Close(WinID::ArenaResult);

  ProtoBuf::WCArenaChallResult lost;
  lost.set_ret(ProtoBuf::ARENA_CHALL_RESULT_E::ACRE_LOSE);
  lost.set_rankId(15);
  lost.set_score(5);
  server.Push(lost);
  ASSERT_TRUE(player.Shows(WinID::ArenaResult));
  EXPECT_THAT(player.Texts(WinID::ArenaResult),
              IsSupersetOf({"Defeat", "Your rank stays as it was.", "15", "Arena points", "+5"}));
  EXPECT_FALSE(player.Sees("Victory"));
  EXPECT_FALSE(player.Sees("win streak"));
}

// New opponents bring the own rank as the server has it now.
TEST_F(ArenaWindows, NewOpponentsBringTheOwnRankAsItStandsNow) {
  ProtoBuf::WCArenaRankInfoRsp info;
  info.set_rankId(30);
  server.Push(info);
  ASSERT_TRUE(player.Shows(WinID::Arena));
  const auto rank = [this] { return player.Find("ranking")->GetComponent<sp2dUILabel>()->GetText(); };
  EXPECT_EQ(rank(), "30");
  HoldRank(25);
  EXPECT_EQ(rank(), "25");
}

TEST_F(ArenaWindows, TheResultLeavesTheInstanceAfterItsCountDown) {
  HoldRank(15);
  ShowResult(true, 12);
  EXPECT_TRUE(player.Sees("Leaving in 15 s"));
  LetTimePass(14.5f);
  EXPECT_TRUE(player.Shows(WinID::ArenaResult));
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_LeaveReq>(), 0);
  LetTimePass(0.75f);
  EXPECT_FALSE(player.Shows(WinID::ArenaResult));
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_LeaveReq>(), 1);
}

// The back key over the result of a fight neither closes it, which would leave the hero in the ring with nothing to
// take her out, nor asks to quit: its count-down still ends in leaving the arena.
TEST_F(ArenaWindows, EscapeOverTheResultLeavesItToItsCountDown) {
  HoldRank(15);
  ShowResult(false, 15);
  ASSERT_TRUE(player.Shows(WinID::ArenaResult));
  player.Press(Key::Escape);
  RunSeconds(0.5f);
  EXPECT_TRUE(player.Shows(WinID::ArenaResult));
  EXPECT_FALSE(player.CanTap("Stay")) << "the question whether to quit";
  EXPECT_FALSE(player.Window<IWin>(WinID::ArenaResult)->GetNode()->FindInTree("Close"))
      << "no close to strand her with";
  LetTimePass(15);
  EXPECT_FALSE(player.Shows(WinID::ArenaResult));
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_LeaveReq>(), 1);
}

// On the window's first opening every rival is drawn at once with the weapon in hand, though the town's people have
// filled the load queue: a figure's pieces do not wait their turn one after another there.
TEST_F(ArenaWindows, TheFirstOpeningDrawsEveryRivalAtOnce) {
  player.Tap("Arena");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Arena));
  const Ref<ItemContainer> cards =
      player.Window<IWin>(WinID::Arena)->GetNode()->FindInTree("container")->GetComponent<ItemContainer>();
  const auto drawn = [&] {
    for (int i = 0; i < 3; ++i) {
      const Ref<ArenaItemUI> cell = cards->CellAt<ArenaItemUI>(i);
      const auto figure = cell ? As<Actor>(UIModelToTextureMgr::Inst().GetActorByIndex(cell->ModelIndex())) : nullptr;
      if (!figure || !figure->loadGameObject()) return false;
      const Ptr<ActorRes>& parts = figure->GetRes();
      if (!parts->GetActorAsset(enumActorPos::WEAPON_R)->source() &&
          !parts->GetActorAsset(enumActorPos::WEAPON_L)->source()) {
        return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(RunUntil(drawn, 0.2f));
}

// The window's own buttons: the arena's shop, the arena's ranking in its place, and a ticket from the mall, which
// sells none here.
TEST_F(ArenaWindows, TheShopTheRankingAndTheTicketButtons) {
  ProtoBuf::WCArenaRankInfoRsp info;
  info.set_rankId(30);
  info.set_times(5);  // the ticket row shows once the free ones are used
  server.Push(info);
  ASSERT_TRUE(player.Shows(WinID::Arena));
  player.Tap("+");
  EXPECT_EQ(player.Alert(), "This is not the map you are following.");
  EXPECT_FALSE(player.Shows(WinID::Mall));
  player.Tap("Shop");
  EXPECT_TRUE(player.Shows(WinID::CampShop));
  player.Close(WinID::CampShop);
  player.Tap("Ranking");
  EXPECT_FALSE(player.Shows(WinID::Arena));
  ASSERT_TRUE(player.Shows(WinID::Ranking));
}

// The window tells the reward of the rank held, bracket by bracket: its gold (in gold, silver and copper) and its
// arena points; and, once the free challenges are used, the tickets held.
TEST_F(ArenaWindows, TheRewardOfTheRankHeldAndTheTicketsLeft) {
  const struct {
    uint32_t rank;
    std::vector<std::string> reward;  // empty: none
  } cases[] = {
      {3, {"2", "0", "0", "300"}},  {4, {"1", "0", "0", "200"}}, {10, {"1", "0", "0", "200"}}, {11, {}}, {20, {}},
      {21, {"0", "40", "0", "100"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    ProtoBuf::WCArenaRankInfoRsp info;
    info.set_rankId(c.rank);
    info.set_times(0);
    server.Push(info);
    ASSERT_TRUE(player.Shows(WinID::Arena));
    EXPECT_EQ(player.Sees("No reward at this rank"), c.reward.empty());
    if (!c.reward.empty()) {
      const std::vector<std::string> texts = player.Texts(WinID::Arena);
      const auto caption = std::ranges::find(texts, "Today's reward");
      ASSERT_LE(caption + 5, texts.end());
      EXPECT_EQ(std::vector<std::string>(caption + 1, caption + 5), c.reward);
    }
    EXPECT_FALSE(player.Sees("Tickets")) << "free challenges are left";
    player.Close(WinID::Arena);
  }
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {"180120007", "3"}), 0u);
  server.Settle();
  ProtoBuf::WCArenaRankInfoRsp info;
  info.set_rankId(30);
  info.set_times(5);
  server.Push(info);
  ASSERT_TRUE(player.Shows(WinID::Arena));
  EXPECT_TRUE(player.Sees("Tickets"));
  EXPECT_THAT(player.Texts(WinID::Arena), testing::Contains("3"));
}

// The server keeps its own count of the day's challenges: beyond the free ones each takes a ticket from the bag, and
// one without a ticket is refused, whatever the window let through.
TEST_F(ArenaWindows, BeyondTheFreeChallengesTheServerTakesATicketForEach) {
  SandboxArena& ranks = SandboxArena::Of(server);
  GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::CWArenaRankInfoReq());
  server.Settle();
  const auto rival = ranks.Opponents(GameData::playerProperty()->id, ranks.shift)[0];
  ProtoBuf::CWArenaChallReq challenge;
  challenge.set_dstId(rival.id);
  challenge.set_type(rival.type);
  challenge.set_rankId(rival.rank);
  const int free = ConfigMgr::GetConstantConstantCfg(kFreeChallenges)->constantdata;
  ranks.challengesToday = free;

  GameNetWork::Inst().SendDataToLogicServer(challenge);
  server.Settle();
  EXPECT_EQ(player.Alert(), "You need an arena ticket.");
  EXPECT_FALSE(ranks.fighting);
  EXPECT_EQ(ranks.challengesToday, free);

  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {std::to_string(kTicket), "2"}), 0u);
  server.Settle();
  GameNetWork::Inst().SendDataToLogicServer(challenge);
  server.Settle();
  EXPECT_TRUE(ranks.fighting) << "a ticket pays for the challenge";
  EXPECT_EQ(ranks.challengesToday, free + 1);
  EXPECT_EQ(SandboxBag::Of(server).Held(kTicket), 1);
  Await("the arena", [] { return SceneMgr::Inst().m_sceneID == kArenaMap && SceneMgr::Inst().IsLoadComplete(); });
}

// The rank rewards list every bracket with its diamonds, gold and points, in stripes, and mark the bracket of the rank
// held. The opponents step aside while the list is up and come back when it closes.
TEST_F(ArenaWindows, TheRankRewardsListEveryBracketAndMarkTheOneHeld) {
  ProtoBuf::WCArenaRankInfoRsp info;
  info.set_rankId(7);
  info.set_times(0);
  server.Push(info);
  ASSERT_TRUE(player.Shows(WinID::Arena));
  ASSERT_TRUE(player.CanTap("New opponents"));
  player.Tap("Rewards");
  EXPECT_FALSE(player.Find("Opponents")) << "the opponents step aside";
  const std::vector<std::string> texts = player.Texts(WinID::Arena);
  const auto caption = std::ranges::find(texts, "Your rank");
  ASSERT_NE(caption, texts.end());
  ASSERT_NE(caption + 1, texts.end());
  EXPECT_EQ(*(caption + 1), "7");

  auto rows = Scene::FindComponents<ArenaHelpItemUI>().Where(
      [](const Ref<ArenaHelpItemUI>& row) { return row->GetNode()->IsActiveInHierarchy(); });
  rows.Sort([](const Ref<ArenaHelpItemUI>& x, const Ref<ArenaHelpItemUI>& y) { return x->m_Index - y->m_Index; });
  const auto shown = [](const Ref<ArenaHelpItemUI>& row, std::string_view part) {
    const Ref<Node> node = row->GetNode()->FindInTree(part);
    return node && node->IsActiveInHierarchy();
  };
  const auto said = [](const Ref<ArenaHelpItemUI>& row) {
    std::vector<std::string> out;
    for (const auto& label : row->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->GetNode()->IsActiveInHierarchy()) out.push_back(label->GetText());
    }
    return out;
  };
  // The player holds no arena points: every row's points take the colour of what is not met.
  const struct {
    std::vector<std::string> texts;
    bool held;
  } expected[] = {{{"1~3", "50", "2", "[FF0000]300[-]"}, false},
                  {{"4~10", "20", "1", "[FF0000]200[-]"}, true},
                  {{"21~100", "40", "[FF0000]100[-]"}, false}};
  ASSERT_EQ(rows.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_THAT(said(rows[i]), IsSupersetOf(expected[i].texts));
    EXPECT_EQ(shown(rows[i], "sel"), expected[i].held);
    EXPECT_EQ(shown(rows[i], "bg1"), i % 2 == 0) << "every other row is striped";
  }

  player.Tap(Scene::FindComponents<ArenaHelpUI>().First()->GetNode()->FindInTree("Close"));
  EXPECT_TRUE(player.CanTap("New opponents")) << "the opponents are back";
}

TEST_F(ArenaWindows, ChallengingNeedsAFreeChallengeOrATicket) {
  ProtoBuf::WCArenaRankInfoRsp info;
  info.set_rankId(30);
  info.set_times(5);  // all five free ones used
  ProtoBuf::ArenaRankInfo other;
  other.set_dstId(7400601);
  other.set_type(2);
  other.set_rankId(20);
  info.arenaRankInfo().Add(other);
  server.Push(info);
  ASSERT_TRUE(player.Shows(WinID::Arena));
  const Ref<Node> profession = player.Find("vocation");
  ASSERT_TRUE(profession);
  EXPECT_FALSE(profession->GetComponent<Sprite>()->IsGrey()) << "the own card's profession";
  // The rival's card: its name, rank, level and power from the robot's row; the own card's rank, with no free
  // challenge left to count.
  const Ref<ArenaItemUI> card = Scene::FindComponents<ArenaItemUI>().Find(
      [](const Ref<ArenaItemUI>& cell) { return cell->GetNode()->IsActiveInHierarchy(); });
  ASSERT_TRUE(card);
  std::vector<std::string> said;
  for (const auto& label : card->GetNode()->GetComponentsInChildren<sp2dUILabel>()) said.push_back(label->GetText());
  EXPECT_THAT(said, IsSupersetOf({"Sparring Dummy", "20", "8", "420"}));
  EXPECT_THAT(player.Texts(WinID::Arena), testing::Contains("30"));
  EXPECT_FALSE(player.Find("FreeLeft")) << "none left";
  // The ticket row shows that none is held, and the card's button finds no mall page.
  EXPECT_TRUE(player.Sees("Tickets"));
  player.Tap("Challenge");
  EXPECT_EQ(player.Alert(), "This is not the map you are following.");
  EXPECT_EQ(server.Unexpected<ProtoBuf::CWArenaChallReq>(), 0);

  info.set_times(4);
  server.Push(info);
  player.Tap("Challenge");
  const auto challenge = server.Expect<ProtoBuf::CWArenaChallReq>();
  EXPECT_EQ(challenge.dstId(), 7400601u);
  EXPECT_EQ(challenge.rankId(), 20u);
  EXPECT_EQ(challenge.type(), 2u) << "a robot";
}

// A challenge turns the busy wheel until the server answers it.
TEST_F(ArenaWindows, AChallengeTurnsTheBusyWheelUntilItsAnswer) {
  server.Mute<ProtoBuf::CWArenaChallReq>();
  ProtoBuf::WCArenaRankInfoRsp info;
  info.set_rankId(30);
  ProtoBuf::ArenaRankInfo other;
  other.set_dstId(7400601);
  other.set_type(2);
  other.set_rankId(20);
  info.arenaRankInfo().Add(other);
  server.Push(info);
  player.Tap("Challenge");
  server.Expect<ProtoBuf::CWArenaChallReq>();
  RunSeconds(0.4f);
  EXPECT_TRUE(player.Find("m_ChrysanthemumObj"));
  server.Push(ProtoBuf::WCArenaChallRsp());
  EXPECT_FALSE(player.Find("m_ChrysanthemumObj"));
}

TEST_F(ArenaWindows, TheCountDownOpensTheBarriersAndAsksForTheFightOnce) {
  server.Mute<ProtoBuf::Duplicate_StartChallengeReq>();
  const Ref<Node> panel = As<Node>(LoadAndWait("UI/Prefab/Arena/ArenaLeftTime"));
  ASSERT_TRUE(panel);
  // Shown with nothing to count, it starts no timer and asks for nothing.
  panel->SetActive(false);
  arena.LeftTime = 0;
  panel->SetActive(true);
  LetTimePass(2);
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_StartChallengeReq>(), 0);

  panel->SetActive(false);
  BlockMgr::Inst().isOpenArenaUI = true;
  arena.LeftTime = GameData::Inst().CurTime() + 3;
  panel->SetActive(true);
  std::vector<std::string> shown;
  const Ref<sp2dUILabel> seconds = panel->FindInTree("timeObj")->GetComponent<sp2dUILabel>();
  for (int i = 0; i < 5; ++i) {
    if (seconds->GetNode()->IsActiveInHierarchy()) shown.push_back(seconds->GetText());
    RunSeconds(1);
  }
  EXPECT_THAT(shown, testing::ElementsAre("3", "2", "1", "0"));
  EXPECT_EQ(arena.LeftTime, 0u);
  LetTimePass(3);
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_StartChallengeReq>(), 1);

  // The server's start shows the marker and ends the wait for barriers; the fight's time limit counts from it.
  const Ptr<InstanceData> run = InstanceMgr::Inst().CurInstanceData();
  ASSERT_TRUE(run);
  run->setInstanceLeftTime(90);
  run->dataTime = GameData::Inst().CurTime() - 30;
  arena.SendStartMessage();
  EXPECT_EQ(run->instanceLeftTime(), 90) << "the whole time is left at the start";
  EXPECT_TRUE(panel->FindInTree("downObj")->IsActiveSelf());
  EXPECT_FALSE(BlockMgr::Inst().isOpenArenaUI);
  panel->Destroy();
}

TEST_F(ArenaWindows, AReadyNoticeForTheOtherSideCountsDownButDoesNotConfirm) {
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = 130100195, .constantdata = 12});
  server.Push(Ready(false));
  // The two cards slide in from above and below; the versus mark and the count-down wait for them.
  const auto window = [] { return UIMgr::Inst().GetWin<UICompetitionReady>(WinID::Compete); };
  ASSERT_TRUE(RunUntil([&] { return window() && window()->GetNode()->IsActiveInHierarchy(); }));
  const Ref<Node> root = window()->GetNode();
  EXPECT_GT(root->FindChild("Left")->LocalPosition().y, 100);
  EXPECT_LT(root->FindChild("Right")->LocalPosition().y, -100);
  EXPECT_FALSE(root->FindChild("Count")->IsActiveSelf());
  EXPECT_THAT(player.Alert(), HasSubstr("Tomas Reed accepted your challenge"));
  ASSERT_TRUE(player.Shows(WinID::Compete));
  EXPECT_THAT(player.Texts(WinID::Compete), IsSupersetOf({"Tomas Reed", "12", "5300"})) << "the rival's card";
  LetTimePass(1.5f);
  EXPECT_NEAR(root->FindChild("Left")->LocalPosition().y, 0, 0.01f);
  EXPECT_NEAR(root->FindChild("Right")->LocalPosition().y, 0, 0.01f);
  EXPECT_TRUE(root->FindChild("Count")->IsActiveSelf());
  EXPECT_EQ(Digit(), "qiecuo_sz9") << "a count above 9 shows 9";
  // The two figures stand at one size: the view of each model slot.
  const auto cards = root->GetComponentsInChildren<ArenaItemUI>();
  ASSERT_EQ(cards.Count(), 2);
  const auto view = [](const Ref<ArenaItemUI>& card) {
    return UIModelToTextureMgr::Inst().GetModelItemUIByIndex(card->ModelIndex())->modelCamera->orthographicSize;
  };
  EXPECT_FLOAT_EQ(view(cards[0]), view(cards[1]));
  LetTimePass(12);
  EXPECT_EQ(Digit(), "qiecuo_sz1");
  EXPECT_EQ(server.Unexpected<ProtoBuf::CompeteEnsureReq>(), 0);
  EXPECT_FALSE(arena.isCompeteChallenger);
  EXPECT_EQ(arena.competerName, "Tomas Reed");
}

TEST_F(ArenaWindows, TheChallengerConfirmsASecondAfterTheCountDown) {
  server.Mute<ProtoBuf::CompeteEnsureReq>();
  server.Push(Ready(true));
  LetTimePass(5.5f);
  EXPECT_EQ(server.Unexpected<ProtoBuf::CompeteEnsureReq>(), 0);
  LetTimePass(1);
  const auto ensure = server.Expect<ProtoBuf::CompeteEnsureReq>();
  EXPECT_EQ(ensure.charid(), kTomas);
  // A refused confirmation closes the ready window.
  server.Reply<ProtoBuf::CompeteEnsureRsp>(ERetCode::RET_COMPETE_INVALID);
  TakeErrors();
  EXPECT_FALSE(player.Shows(WinID::Compete));
}

// In a duel the outcome stands in front of every window, with the picture of its kind.
TEST_F(ArenaWindows, ADuelsOutcomeStandsInFrontWithItsPicture) {
  // In the Circle, where duels are fought.
  const auto field = SceneMgr::Inst().mapConfig;
  SceneMgr::Inst().mapConfig = ConfigMgr::GetMapMapCfg(7400102);
  InstanceMgr::Inst().curInstanceId = 7400202;
  for (const auto& [outcome, picture] :
       {std::pair{1, "jingji_zhansheng"}, {2, "jingji_shibai"}, {0, "jingji_pingju"}}) {
    SCOPED_TRACE(outcome);
    ProtoBuf::CompeteResult told;
    told.set_result(outcome);
    server.Push(told);
    Ref<UICompeteResult> shown;
    ASSERT_TRUE(RunUntil([&] {
      shown = Scene::FindComponents<UICompeteResult>().Find(
          [](const Ref<UICompeteResult>& result) { return result->GetNode()->IsActiveInHierarchy(); });
      return bool(shown);
    }));
    EXPECT_EQ(shown->GetNode()->LocalPosition().z, InterfaceDepth::kPopups);
    EXPECT_THAT(shown->GetNode()->GetComponentInChildren<PicLoadUI>()->loadPath, HasSubstr(picture));
    shown->GetNode()->Destroy();
    RunFrames(1);
  }
  InstanceMgr::Inst().curInstanceId = 0;
  SceneMgr::Inst().mapConfig = field;
}

// Answering a challenge to a duel stops what the player was doing, fighting on his own among it, and names the
// challenger to the server.
TEST_F(ArenaWindows, AnsweringADuelStopsThePlayerAndNamesTheChallenger) {
  server.Mute<ProtoBuf::CompeteReplyReq>();
  GameData::player()->set_AutoFight(true);
  ASSERT_TRUE(GameData::player()->AutoFight());
  arena.CompeteReplyReq(kTomas);
  EXPECT_FALSE(GameData::player()->AutoFight());
  EXPECT_EQ(server.Expect<ProtoBuf::CompeteReplyReq>().charid(), kTomas);
}

// A duel's outcome stays fifteen seconds, to the end of its last one, then leaves the duel.
TEST_F(ArenaWindows, ADuelsOutcomeLeavesAfterFifteenSeconds) {
  server.Mute<ProtoBuf::Duplicate_LeaveReq>();
  const auto field = SceneMgr::Inst().mapConfig;
  SceneMgr::Inst().mapConfig = ConfigMgr::GetMapMapCfg(7400102);
  InstanceMgr::Inst().curInstanceId = 7400202;
  ProtoBuf::CompeteResult told;
  told.set_result(1);
  server.Push(told);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("You won the duel."); }));
  LetTimePass(14.5f);
  EXPECT_TRUE(player.Sees("You won the duel.")) << "its last second";
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_LeaveReq>(), 0);
  LetTimePass(1);
  EXPECT_FALSE(player.Sees("You won the duel."));
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_LeaveReq>(), 1);
  InstanceMgr::Inst().curInstanceId = 0;
  SceneMgr::Inst().mapConfig = field;
}

TEST_F(ArenaWindows, AnOutcomeOutsideADuelIsDropped) {
  ProtoBuf::CompeteResult outcome;
  outcome.set_result(1);
  server.Push(outcome);
  LetTimePass(1);
  EXPECT_FALSE(player.Sees("You won the duel."));
}

SWEEP_WINDOW(ArenaResult) {
  const auto param = New<ArenaResultWinParam>();
  param->win = true;
  param->rank = 3;
  param->point = 30;
  return param;
}

SWEEP_WINDOW(Arena) {
  ProtoBuf::WCArenaUpdateOpponentInfoRsp reply;
  reply.set_rank(12);
  for (const uint64_t robot : {7400601, 7400602, 7400603, 7400604}) {
    ProtoBuf::ArenaRankInfo entry;
    entry.set_dstId(robot);
    entry.set_type(2);
    entry.set_rankId(static_cast<uint32_t>(robot - 7400600 + 7));
    reply.arenaRankInfo().Add(entry);
  }
  ArenaMgr::Inst().ArenaRefreshOppResponse(reply);
  return nullptr;
}

SWEEP_WINDOW(Compete) {
  const auto param = New<CompetitionParam>();
  param->otherInfo = New<ArenaItem>();
  param->otherInfo->name = "Tomas Reed";
  param->otherInfo->level = 12;
  param->otherInfo->vocation = 2;
  param->otherInfo->modelScale = ArenaMgr::kDuelModelScale;
  return param;
}

}  // namespace
}  // namespace kelm
