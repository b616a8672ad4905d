// The arena, duels and world bosses from the player's side: the arena window from the main screen, a challenge fought
// to its result and back to the window, a duel from its ready notice to its outcome, and the watched world boss on
// the main screen.
#include <gmock/gmock.h>

#include "config/tables/Mapboss.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Scene.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/arena/windows/ArenaItemUI.h"
#include "features/instances/bosses/WorldBossMgr.h"
#include "features/instances/windows/InstanceBossUI.h"
#include "features/settings/SettingData.h"
#include "protocol/Activities.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Instances.h"
#include "protocol/Login.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxArena.h"
#include "sandbox/server/SandboxBout.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/FacadeProp.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/blocks/BlockMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// A bout's rounds go on until one side is down or they run out, with luck in each blow, so the wait for its end is
// that of the longest bout, with time for the rival's walk across the ring.
constexpr float kLongestBout = SandboxBout::kRounds * SandboxBout::kRoundSeconds + 10;

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr int kArenaMap = 7400101;
constexpr int kDuelMap = 7400102;

class ArenaTrip : public InWorld {
 protected:
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }
  void AwaitMap(int map) {
    Await("the map",
          [map] { return IsInWorld() && SceneMgr::Inst().m_sceneID == map && SceneMgr::Inst().IsLoadComplete(); });
    player.Settle();
  }
  // The role is far stronger than any rival, or far weaker.
  void Strength(uint32_t power) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_FIGHT_POWER, power);
    server.Settle();
  }
  static Vec3 Position() { return ActorMgr::Inst().GetPlayerMain()->GetPosition(); }
  // The arena is open from the first entry: its button is on the main screen.
  void OpenTheArena() {
    player.Tap("Arena");
    server.Expect<ProtoBuf::CWArenaRankInfoReq>();
    server.Settle();
    ASSERT_TRUE(player.Shows(WinID::Arena));
  }
};

JOURNEY(ArenaTrip, InstanceArenaWindow) {
  OpenTheArena();
  const SandboxArena& arena = SandboxArena::Of(server);
  const uint32_t ownRank = arena.ranks.back().rank;
  EXPECT_TRUE(player.Sees(std::to_string(ownRank)));
  // The four above the player, best rank first; the robots are named from their table.
  const Ptr<ArenaLibrary> opponents = ArenaMgr::Inst().Lib();
  ASSERT_EQ(opponents->GetItemCount(), 4);
  for (int i = 1; i < opponents->GetItemCount(); ++i) {
    EXPECT_LT(opponents->mList[i - 1]->rank, opponents->mList[i]->rank);
  }
  EXPECT_THAT(player.Texts(WinID::Arena), IsSupersetOf({"Iron Duelist", "Challenge"}));
  // The players among them come with the name and level the server knows them by.
  int people = 0;
  for (const auto& card : opponents->mList) {
    if (!card->IsPlayer()) continue;
    ++people;
    const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(card->id);
    ASSERT_TRUE(person) << card->id;
    EXPECT_EQ(card->name, person->name);
    EXPECT_EQ(card->level, static_cast<int>(person->level));
    // And dressed as the world shows them, in their own weapon and clothes.
    ASSERT_TRUE(card->facade);
    EXPECT_EQ(card->facade->fashion_id(), person->Look().fashion_id()) << person->name;
    EXPECT_EQ(card->facade->weapon_id(), person->Look().weapon_id()) << person->name;
  }
  EXPECT_GT(people, 0);
  // The bottom rank earns nothing.
  EXPECT_TRUE(player.Sees("No reward at this rank"));
  player.Shot("arena");

  player.Tap("Rewards");
  EXPECT_THAT(player.Texts(WinID::Arena), IsSupersetOf({"1~3", "4~10", "21~100"}));
  EXPECT_FALSE(player.Find("Challenge")) << "the cards and their models make way for the table";
  player.Shot("arena-rewards");
  player.Tap("Rewards/Close");
  EXPECT_TRUE(player.Find("Challenge"));

  player.Tap("New opponents");
  server.Expect<ProtoBuf::CWArenaUpdateOpponentInfoReq>();
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::Arena));
}

JOURNEY(ArenaTrip, InstanceArenaChallenge) {
  Strength(1000000);
  const int map = SceneMgr::Inst().m_sceneID;
  const Vec3 before = Position();
  OpenTheArena();
  // The best of the four, whose card comes first.
  const Ptr<ArenaItem> target = ArenaMgr::Inst().Lib()->mList[0];
  const uint32_t rankBefore = SandboxArena::Of(server).ranks.back().rank;
  const std::vector<SandboxArena::Fighter> ranksBefore = SandboxArena::Of(server).ranks;
  const Ref<ItemContainer> cards =
      player.Window<IWin>(WinID::Arena)->GetNode()->FindInTree("container")->GetComponent<ItemContainer>();
  const Ref<ArenaItemUI> first = cards->CellAt<ArenaItemUI>(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Item(), target);
  EXPECT_GE(first->ModelIndex(), 0);
  player.Tap(first->GetNode()->FindInTree("Challenge"));
  const auto request = server.Expect<ProtoBuf::CWArenaChallReq>();
  EXPECT_EQ(request.dstId(), target->id);
  server.Settle();
  AwaitMap(kArenaMap);
  EXPECT_TRUE(ArenaMgr::Inst().lastUIisArena);
  EXPECT_TRUE(BlockMgr::Inst().isOpenArenaUI);

  // The count-down runs 3, 2, 1, 0, the barrier opens, and the fight is asked for.
  RunSeconds(0.5f);
  EXPECT_TRUE(player.Sees("3") || player.Sees("2"));
  player.Shot("arena-countdown");
  server.Expect<ProtoBuf::Duplicate_StartChallengeReq>();
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Fight!"));
  EXPECT_FALSE(BlockMgr::Inst().isOpenArenaUI);
  EXPECT_EQ(ArenaMgr::Inst().LeftTime, 0u);

  // A win moves the player up, with points and a count-down out; the points are hers.
  const auto points = [] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_ARENA_SCORE); };
  const auto pointsBefore = points();
  ASSERT_TRUE(RunUntil([this] { return player.Shows(WinID::ArenaResult); }, kLongestBout)) << "the result";
  EXPECT_THAT(player.Texts(WinID::ArenaResult), IsSupersetOf({"Victory", "You rose in the ranks!", "+30"}));
  Await("the points", [&] { return points() == pointsBefore + 30; });
  EXPECT_TRUE(player.Sees(std::to_string(target->rank)));
  EXPECT_LT(SandboxArena::Of(server).Own(GameData::playerProperty()->id).rank, rankBefore);
  // The two changed places, and no one else moved: the player's card is the last.
  const std::vector<SandboxArena::Fighter>& ranksAfter = SandboxArena::Of(server).ranks;
  ASSERT_EQ(ranksAfter.size(), ranksBefore.size());
  const auto targetRank = static_cast<uint32_t>(target->rank);
  for (size_t i = 0; i + 1 < ranksBefore.size(); ++i) {
    const bool beaten = ranksBefore[i].rank == targetRank;
    EXPECT_EQ(ranksAfter[i].rank, beaten ? rankBefore : ranksBefore[i].rank) << i;
  }
  EXPECT_EQ(ranksAfter.back().rank, targetRank);
  player.Shot("arena-result");
  LetTimePass(16);
  server.Expect<ProtoBuf::Duplicate_LeaveReq>();
  server.Settle();
  Await("the field",
        [] { return IsInWorld() && !SceneMgr::Inst().IsDuplicate() && SceneMgr::Inst().IsLoadComplete(); });
  // Back where the player stood, the arena opens again.
  EXPECT_EQ(SceneMgr::Inst().m_sceneID, map);
  EXPECT_LT(Distance(Position(), before), 1.0f);
  server.Expect<ProtoBuf::CWArenaRankInfoReq>();
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::Arena));
  EXPECT_FALSE(ArenaMgr::Inst().lastUIisArena);
  EXPECT_EQ(player.Find("FreeLeft")->GetComponent<sp2dUILabel>()->GetText(), "4")
      << "one of five free challenges is used";
}

// A bare newcomer on her horse against the best of the four: she is set on foot, the rival comes to her and strikes,
// the two lose health over several rounds, and the newcomer loses.
JOURNEY(ArenaTrip, InstanceArenaFightIsFoughtAndTheStrongerWins) {
  constexpr uint32_t kSaltPony = 8600003;
  server.State<Accounts>().Playing().info.mutable_facade().set_cur_horse_id(kSaltPony);
  SandboxWorld::Of(server).SendPlayerLooks();
  server.Settle();
  player.Settle();
  ASSERT_EQ(GameData::playerProperty()->f_ride.id, static_cast<int>(kSaltPony));
  OpenTheArena();
  const Ref<ItemContainer> cards =
      player.Window<IWin>(WinID::Arena)->GetNode()->FindInTree("container")->GetComponent<ItemContainer>();
  player.Tap(cards->CellAt<ArenaItemUI>(0)->GetNode()->FindInTree("Challenge"));
  server.Expect<ProtoBuf::CWArenaChallReq>();
  server.Settle();
  AwaitMap(kArenaMap);
  const uint64_t rivalId = SandboxArena::Of(server).rival;
  const auto rival = SandboxWorld::Of(server).Find(rivalId);
  ASSERT_TRUE(rival);
  const uint64_t rivalHealth = rival->health;
  Await("the rival", [rivalId] { return bool(ActorMgr::Inst().FindActor(rivalId)); });
  const Ref<Actor> seen = ActorMgr::Inst().FindActor(rivalId);
  const auto apart = [&seen] { return Length(Flat(seen->GetPosition() - Position())); };
  EXPECT_GT(apart(), 5) << "the two begin on their own sides";
  server.Expect<ProtoBuf::Duplicate_StartChallengeReq>();
  server.Settle();
  player.Settle();
  EXPECT_EQ(GameData::playerProperty()->f_ride.id, 0) << "no one fights on horseback in the ring";
  Await("the rival to come up", [&apart] { return apart() < 3; });
  EXPECT_FALSE(seen->resDisabled()) << "the rival is drawn whole, not as a name plate only";
  const auto health = [] { return static_cast<double>(GameData::playerProperty()->GetAttr(PlayerAttr::P_HP)); };
  const double whole = GameData::playerProperty()->GetAttr(PlayerAttr::P_MAX_HP);
  // Even against the strongest rival she stands for some rounds: no blow takes more than a round's share.
  double last = health();
  double hardest = 0;
  int blows = 0;
  const auto watch = [&] {
    if (health() < last) {
      hardest = std::max(hardest, last - health());
      ++blows;
    }
    last = health();
    return player.Shows(WinID::ArenaResult);
  };
  ASSERT_FALSE(RunUntil(watch, 2)) << "a fight takes its time";
  player.Shot("arena-fight");
  EXPECT_LT(health(), whole);
  EXPECT_LT(rival->health, rivalHealth);
  const auto points = [] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_ARENA_SCORE); };
  const auto pointsBefore = points();
  ASSERT_TRUE(RunUntil(watch, kLongestBout)) << "the result";
  EXPECT_THAT(player.Texts(WinID::ArenaResult), IsSupersetOf({"Defeat", "+5"}));
  // The points that a loss shows are given too.
  Await("the points", [&] { return points() == pointsBefore + 5; });
  // The defeat comes with her fall, which the chat tells.
  EXPECT_TRUE(GameData::player()->IsDead());
  EXPECT_EQ(health(), 0);
  const auto lines = ChatMgr::Inst().SystemLibrary()->GetChatItemsByChannelType(ChannelType::System);
  ASSERT_FALSE(lines.IsEmpty());
  EXPECT_THAT(lines.Last()->text, HasSubstr("Killed by the player"));
  EXPECT_THAT(lines.Last()->text, HasSubstr(rival->name));
  EXPECT_GE(blows, SandboxBout::kLeastRounds - 1);
  EXPECT_LE(hardest, whole / SandboxBout::kLeastRounds);
}

// A player who taps the attack button without choosing the rival first strikes him all the same: in the ring and in
// a duel he is the enemy the button finds.
JOURNEY(ArenaTrip, InstanceArenaAttackWithNoOneChosenStrikesTheRival) {
  Strength(1000000);
  for (const int map : {kArenaMap, kDuelMap}) {
    SCOPED_TRACE(map);
    if (map == kArenaMap) {
      OpenTheArena();
      const Ref<ItemContainer> cards =
          player.Window<IWin>(WinID::Arena)->GetNode()->FindInTree("container")->GetComponent<ItemContainer>();
      player.Tap(cards->CellAt<ArenaItemUI>(0)->GetNode()->FindInTree("Challenge"));
      server.Expect<ProtoBuf::CWArenaChallReq>();
    } else {
      Gm("duel", {"Tomas Reed"});
      LetTimePass(1);
      server.Expect<ProtoBuf::CompeteEnsureReq>();
    }
    server.Settle();
    AwaitMap(map);
    const uint64_t rivalId = map == kArenaMap ? SandboxArena::Of(server).rival : SandboxDuels::Of(server).rival;
    Await("the rival", [rivalId] { return bool(ActorMgr::Inst().FindActor(rivalId)); });
    const Ref<Actor> seen = ActorMgr::Inst().FindActor(rivalId);
    if (map == kArenaMap) server.Expect<ProtoBuf::Duplicate_StartChallengeReq>();
    server.Settle();
    player.Settle();
    Await("the rival to come up", [&seen] { return Length(Flat(seen->GetPosition() - Position())) < 3; });
    ASSERT_EQ(GameData::player()->CurrentSelectedActorId, 0u) << "the rival was chosen before the tap";
    server.ForgetRequests();

    player.Tap("Attack");
    EXPECT_THAT(server.Expect<UseSkillReq>().targetCids(), Contains(rivalId));
    const auto over = [&] {
      return map == kArenaMap ? player.Shows(WinID::ArenaResult) : player.Sees("You won the duel.");
    };
    ASSERT_TRUE(RunUntil(over, kLongestBout)) << "the result";
    LetTimePass(16);
    server.Expect<ProtoBuf::Duplicate_LeaveReq>();
    server.Settle();
    Await("the town",
          [] { return IsInWorld() && !SceneMgr::Inst().IsDuplicate() && SceneMgr::Inst().IsLoadComplete(); });
  }
}

// A player whose client ends in the ring, as she fights or as she lies fallen under the result, comes back at the
// next login standing and whole where she went in. The fight that she left as she fought was settled all the same: the
// arena takes the next challenge.
JOURNEY(ArenaTrip, InstanceArenaLeftInTheRingEntersAgainOnHerFeet) {
  const int map = SceneMgr::Inst().m_sceneID;
  for (const bool fallen : {false, true}) {
    SCOPED_TRACE(fallen ? "left lying fallen" : "left as she fights");
    Strength(1);
    OpenTheArena();
    const Ref<ItemContainer> cards =
        player.Window<IWin>(WinID::Arena)->GetNode()->FindInTree("container")->GetComponent<ItemContainer>();
    player.Tap(cards->CellAt<ArenaItemUI>(0)->GetNode()->FindInTree("Challenge"));
    server.Expect<ProtoBuf::CWArenaChallReq>();
    server.Settle();
    AwaitMap(kArenaMap);
    server.Expect<ProtoBuf::Duplicate_StartChallengeReq>();
    server.Settle();
    player.Settle();
    const auto whole = GameData::playerProperty()->GetAttr(PlayerAttr::P_MAX_HP);
    if (fallen) {
      ASSERT_TRUE(RunUntil([this] { return player.Shows(WinID::ArenaResult); }, kLongestBout)) << "the result";
      ASSERT_TRUE(GameData::player()->IsDead());
    } else {
      Await("the first blow", [whole] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_HP) < whole; });
    }

    // The client goes, as one that is quit or killed does; the sandbox's clock runs on past the bout's end.
    ProtoBuf::NotifyLogoutGame kick;
    kick.set_flag(ProtoBuf::LOGOUT_FLAG::LOGOUT_FLAG_REPLACE);
    server.Peer()->Send(kick);
    server.Peer()->Close();
    LetTimePass(kLongestBout);
    player.Tap("OK");
    Await("the login scene", IsAtLoginScene);
    EnterWorld();
    EXPECT_EQ(SceneMgr::Inst().m_sceneID, map);
    EXPECT_FALSE(GameData::player()->IsDead());
    EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_HP), whole);
    EXPECT_FALSE(player.Shows(WinID::WildRelive));
    if (fallen) player.Shot("arena-left-fallen-next-entry");
  }
}

// A world kept while she lay fallen in the ring, as when the server stops with the client before she has walked out,
// gives her back at the next login where she went in, standing and whole: no fall is told where she never fell.
JOURNEY(ArenaTrip, InstanceArenaFallenInAKeptWorldEntersAgainOnHerFeet) {
  const int map = SceneMgr::Inst().m_sceneID;
  SandboxInstances& instances = SandboxInstances::Of(server);
  instances.backMap = map;
  instances.backAt = Position();
  Role().info.set_mapId(kArenaMap);
  Role().SetAttribute(PlayerAttr::P_HP, 0);
  EnterAgainAs(Role());
  EXPECT_EQ(SceneMgr::Inst().m_sceneID, map);
  EXPECT_FALSE(GameData::player()->IsDead());
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_HP),
            GameData::playerProperty()->GetAttr(PlayerAttr::P_MAX_HP));
  EXPECT_FALSE(player.Shows(WinID::WildRelive));
}

// With no other players drawn, as the slow game's optimising may leave it, the rival of a bout is still drawn whole: it
// is the one she fights.
JOURNEY(ArenaTrip, InstanceArenaRivalIsDrawnWithNoOtherPlayersDrawn) {
  SettingData::Inst().sameScreenNumber = 0;
  OpenTheArena();
  const Ref<ItemContainer> cards =
      player.Window<IWin>(WinID::Arena)->GetNode()->FindInTree("container")->GetComponent<ItemContainer>();
  // The third is Oskar Vane, in the festival robe over the calling's clothes.
  const Ptr<ArenaItem> card = cards->CellAt<ArenaItemUI>(2)->Item();
  ASSERT_TRUE(card && card->facade && card->facade->fashion_id() != 0);
  player.Tap(cards->CellAt<ArenaItemUI>(2)->GetNode()->FindInTree("Challenge"));
  server.Expect<ProtoBuf::CWArenaChallReq>();
  server.Settle();
  AwaitMap(kArenaMap);
  const uint64_t rivalId = SandboxArena::Of(server).rival;
  Await("the rival", [rivalId] { return bool(ActorMgr::Inst().FindActor(rivalId)); });
  const Ref<Actor> seen = ActorMgr::Inst().FindActor(rivalId);
  // In the ring he wears what his card showed.
  FacadeProp onTheCard;
  onTheCard.SetCharFacadeProto(*card->facade, static_cast<uint32_t>(card->vocation), static_cast<uint32_t>(card->sex),
                               false);
  EXPECT_EQ(seen->GetProperty()->resBody, onTheCard.resBody);
  EXPECT_EQ(seen->GetProperty()->resWeapon, onTheCard.resWeapon);
  server.Expect<ProtoBuf::Duplicate_StartChallengeReq>();
  server.Settle();
  player.Settle();
  Await("the rival to come up", [&seen] { return Length(Flat(seen->GetPosition() - Position())) < 3; });
  RunSeconds(1);
  EXPECT_FALSE(seen->resDisabled()) << "the rival is a name plate only";
  player.Shot("arena-rival-no-others");
}

// A robot taken on from its card stands in the ring as its card shows it: its name, and its row's weapon and clothes.
JOURNEY(ArenaTrip, InstanceArenaRobotRivalStandsInTheRingAsItsCardShowsIt) {
  OpenTheArena();
  const Ref<ItemContainer> cards =
      player.Window<IWin>(WinID::Arena)->GetNode()->FindInTree("container")->GetComponent<ItemContainer>();
  int robot = -1;
  for (int i = 0; i < 4 && robot < 0; ++i) {
    if (!cards->CellAt<ArenaItemUI>(i)->Item()->IsPlayer()) robot = i;
  }
  ASSERT_GE(robot, 0) << "a robot among the four";
  const Ptr<ArenaItem> card = cards->CellAt<ArenaItemUI>(robot)->Item();
  ASSERT_TRUE(card->facade);
  player.Tap(cards->CellAt<ArenaItemUI>(robot)->GetNode()->FindInTree("Challenge"));
  server.Expect<ProtoBuf::CWArenaChallReq>();
  server.Settle();
  AwaitMap(kArenaMap);
  const uint64_t rivalId = SandboxArena::Of(server).rival;
  ASSERT_NE(rivalId, 0u) << "nobody in the ring";
  Await("the rival", [rivalId] { return bool(ActorMgr::Inst().FindActor(rivalId)); });
  const Ref<Actor> seen = ActorMgr::Inst().FindActor(rivalId);
  EXPECT_EQ(seen->GetProperty()->name, card->name);
  FacadeProp onTheCard;
  onTheCard.SetCharFacadeProto(*card->facade, static_cast<uint32_t>(card->vocation), static_cast<uint32_t>(card->sex),
                               false);
  EXPECT_EQ(seen->GetProperty()->resBody, onTheCard.resBody);
  EXPECT_EQ(seen->GetProperty()->resWeapon, onTheCard.resWeapon);
}

JOURNEY(ArenaTrip, InstanceDuel) {
  Strength(1000000);
  Gm("duel", {"Tomas Reed"});
  EXPECT_THAT(player.Alert(), HasSubstr("You challenged Tomas Reed"));
  ASSERT_TRUE(player.Shows(WinID::Compete));
  EXPECT_THAT(player.Texts(WinID::Compete), Contains("Tomas Reed"));
  LetTimePass(1);
  player.Shot("duel-ready");
  // The challenger's side confirms a second after the count-down.
  const auto ensure = server.Expect<ProtoBuf::CompeteEnsureReq>();
  EXPECT_EQ(ensure.charid(), ArenaMgr::Inst().competerID);
  server.Settle();
  AwaitMap(kDuelMap);
  EXPECT_TRUE(player.Sees("Duel"));
  ASSERT_TRUE(RunUntil([this] { return player.Sees("You won the duel."); }, kLongestBout)) << "the outcome";
  RunSeconds(1.5f);
  EXPECT_TRUE(player.Sees("Leaving in 14 s") || player.Sees("Leaving in 13 s"));
  player.Shot("duel-result");
  // The other outcomes, as the server could have told them: an even one names the rival.
  for (const auto& [outcome, said] :
       {std::pair{0, "The duel with Tomas Reed ended even."}, {2, "You lost the duel."}}) {
    ProtoBuf::CompeteResult told;
    told.set_result(outcome);
    server.Push(told);
    EXPECT_TRUE(RunUntil([&] { return player.Sees(said); })) << said;
  }
  LetTimePass(16);
  server.Expect<ProtoBuf::Duplicate_LeaveReq>();
  server.Settle();
  Await("the field",
        [] { return IsInWorld() && !SceneMgr::Inst().IsDuplicate() && SceneMgr::Inst().IsLoadComplete(); });
}

JOURNEY(ArenaTrip, InstanceWorldBossNotice) {
  // Reaching the first boss's watch level watches it; the next notice names it.
  Gm("level", {"5"});
  const auto watch = server.Expect<ProtoBuf::SetWatchMBReq>();
  EXPECT_EQ(watch.bossId(), 1u);
  server.Settle();
  Await("the notice", [this] { return player.Sees("Old Tusk"); });
  EXPECT_TRUE(player.Sees("On the field now"));
  player.Shot("worldboss-alive");
  // The notice shows the boss in the boss window; its figure comes once its model has loaded.
  player.Tap("Notice");
  ASSERT_TRUE(player.Shows(WinID::BossUI));
  EXPECT_TRUE(player.Sees("Trample"));
  RunSeconds(1);
  EXPECT_TRUE(Scene::FindComponents<InstanceBossModelItemUI>().Exists(
      [](const auto& cell) { return cell->IsShown() && cell->modelIndex >= 0; }));
  player.Shot("worldboss-window");
  player.Tap("BossClose");

  // Dead and back within ten minutes: a count-down.
  Gm("boss", {"1", "300"});
  EXPECT_TRUE(player.Sees("Old Tusk"));
  EXPECT_FALSE(player.Sees("On the field now"));
  EXPECT_THAT(player.Texts(), testing::Contains(testing::AnyOf("05:00", "04:59"))) << "the time to its return";
  player.Shot("worldboss-returning");
  // Dead for longer: no notice.
  Gm("boss", {"1", "900"});
  EXPECT_FALSE(player.Sees("Old Tusk"));
}

}  // namespace
}  // namespace kelm
