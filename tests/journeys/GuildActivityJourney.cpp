// The guild's activities from a member's side: the lost city's evening battle with its panel, badges, flag and
// score board, then the herald's reward; a goblin that comes with its tracker and its talk; the cloud train's
// window, ranks and boxes, a run through its dungeon and its result; and the coffers at the steward's.
#include <gmock/gmock.h>

#include <map>

#include "base/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildMgr.h"
#include "features/guild/windows/GuildUpgrade.h"
#include "features/guild/windows/UIGuild.h"
#include "features/guild/windows/UIGuildBattleDialog.h"
#include "features/guild/windows/UIGuildBattleMain.h"
#include "features/guild/windows/UIGuildBattleRank.h"
#include "features/guild/windows/UIGuildBattleRankItem.h"
#include "features/guild/windows/UIGuildCoffers.h"
#include "features/guild/windows/cloud/CloudGuildRank.h"
#include "features/guild/windows/cloud/CloudTrainDup.h"
#include "features/guild/windows/cloud/CloudTrainReward.h"
#include "features/guild/windows/cloud/UICloudRank.h"
#include "features/guild/windows/cloud/UICloudResult.h"
#include "features/guild/windows/cloud/UICloudTrain.h"
#include "features/instances/InstanceMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Instances.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "tests/support/Walking.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/SToggleButtonGroup.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr int kHerald = 240189932;
constexpr int kConductor = 240189931;
constexpr int kSteward = 240189902;
constexpr int kGoblin = 240189933;
constexpr int kMarshal = 240189903;
constexpr int kDepotMaster = 240189905;

// What an NPC says over its head while its bubble shows, its lines joined again.
std::string Bubble(const Ref<NPC>& npc) {
  const Ref<Node> bubble = npc->transform()->FindInTree("Lift");
  if (!bubble || !bubble->IsActiveInHierarchy()) return "";
  std::string said;
  for (const Ref<sp2dUILabel>& line : bubble->GetComponentsInChildren<sp2dUILabel>()) {
    if (!said.empty() && !said.ends_with(' ')) said += ' ';
    said += line->GetText();
  }
  return said;
}

// Where a part is drawn, in screen pixels.
Bounds OnScreen(const Graphic& part) {
  const Bounds world = part.WorldBounds();
  const Ref<Camera> camera = Camera::ForLayer(part.GetNode()->GetLayer());
  const Vec3 one = camera->WorldToScreenPoint(world.Min());
  const Vec3 other = camera->WorldToScreenPoint(world.Max());
  return Bounds::FromMinMax({glm::min(Vec2(one), Vec2(other)), 0}, {glm::max(Vec2(one), Vec2(other)), 0});
}

class GuildOuting : public LoggingIn {
 protected:
  GuildOuting() : LoggingIn(LoginScene::Skipped) {
    Role().JoinCamp(1);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 30);
    EnterWorld();
    server.ForgetRequests();
    Gm("guildlead", {"Riverwatch"});
  }

  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }
  static void LetTheClockReach(DateTime moment, float seconds) {
    Clock::Simulate(moment);
    RunSeconds(seconds);
  }
  void ToTheGuildhold() {
    if (SceneMgr::Inst().m_sceneID == GuildData::GuildMapId) return;
    SandboxWorld::Of(server).Transfer(GuildData::GuildMapId, Vec3(24, 0, 24));
    Await("the Guildhold", [] { return SceneMgr::Inst().m_sceneID == GuildData::GuildMapId && IsInWorld(); });
  }
  // The NPC stands near: it is chosen as a touch on it chooses it, and its window shows with all its strips.
  void SpeakTo(int npcId) {
    Await("the NPC", [npcId] { return static_cast<bool>(ActorMgr::Inst().GetNPCbyId(npcId)); });
    NpcLogic::Inst().SelectedNpc(ActorMgr::Inst().GetNPCbyId(npcId), true);
    Await("the NPC window", [] {
      const Ref<NPCdlgUI> window = UIMgr::Inst().GetWin<NPCdlgUI>(WinID::NPC);
      return window && window->GetNode()->IsActiveInHierarchy() &&
             window->loadRoot->ChildCount() == static_cast<int>(NPCdlgUI::loader_list.size());
    });
    player.Settle();
  }
  void Act(std::string_view what) {
    player.Tap(what);
    server.Settle();
    player.Settle();
  }
};

// 1. The lost city opens at eight: the panel shows the time and the side's score, the holders wear their badge, the
// flag goes to its carrier, and the board opens from the panel. After the battle the herald gives the reward.
JOURNEY(GuildOuting, GuildLostCityFoughtItsBoardAndTheHeraldsReward) {
  LetTheClockReach(DateTime(2024, 5, 15, 19, 59, 58), 4);
  Await("the battle panel", [] { return static_cast<bool>(GuildMgr::Inst().GuildBattleMain); });
  player.Settle();
  const Ref<UIGuildBattleMain> panel = GuildMgr::Inst().GuildBattleMain;
  EXPECT_THAT(panel->LTime->GetText(), HasSubstr("Left: 00:29:"));
  const Ref<Player> self = GameData::player();
  EXPECT_TRUE(self->ShowGuildBadge);
  EXPECT_TRUE(GuildActivity::Inst().ActivityGuildBadge(self->GetActorId()));
  EXPECT_TRUE(player.Sees("The lost city"));
  EXPECT_EQ(panel->LScore->GetText(), "0");
  EXPECT_EQ(panel->Badge->IMGFront->SpriteName(), GuildData::Inst().GuildBadgeList[7].Front);
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(static_cast<int>(TrackerType::LostCity)), 0);
  // Its first step names the herald, whom a press on it sets out for.
  EXPECT_TRUE(player.Sees("Ask Corvin"));
  player.Shot("journey/guild-lost-city-1-panel");

  // The battle's turns: the score climbs and the role takes the flag.
  RunSeconds(11);
  player.Settle();
  EXPECT_EQ(GuildActivity::Inst().CurrentFlagCid(), self->GetActorId());
  EXPECT_TRUE(GuildActivity::Inst().HasFlag());
  EXPECT_EQ(panel->LScore->GetText(), "320");
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(static_cast<int>(TrackerType::LostCity)), 2);
  player.Shot("journey/guild-lost-city-2-flag");
  // The flag is brought home: nobody carries it, and the side guards what it holds.
  RunSeconds(5);
  player.Settle();
  EXPECT_EQ(GuildActivity::Inst().CurrentFlagCid(), 0u);
  EXPECT_FALSE(GuildActivity::Inst().HasFlag());
  EXPECT_EQ(panel->LScore->GetText(), "650");
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(static_cast<int>(TrackerType::LostCity)), 3);

  player.Tap(player.Find("BattlePanel"));
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::GuildBattleRank));
  const Ref<UIGuildBattleRank> board = player.Window<UIGuildBattleRank>(WinID::GuildBattleRank);
  EXPECT_EQ(board->LGuildNameL->GetText(), "Riverwatch");
  EXPECT_EQ(board->LMasterNameL->GetText(), "Aldric");
  EXPECT_EQ(board->LScoreL->GetText(), "650");
  EXPECT_EQ(board->LGuildNameR->GetText(), "Iron Oath");
  EXPECT_EQ(board->LMasterNameR->GetText(), "Ben Alder");
  EXPECT_EQ(board->LGuildLevelR->GetText(), "3");
  EXPECT_EQ(board->LGuildMemberNumR->GetText(), "7");
  EXPECT_EQ(board->LGuildPowerR->GetText(), "44400");
  EXPECT_EQ(board->LScoreR->GetText(), "230");
  EXPECT_EQ(board->GuildBadgeR->IMGFront->SpriteName(), GuildData::Inst().GuildBadgeList[12].Front);
  // The members in their order, each by a share of the side's points; the role's own line has none yet.
  ASSERT_EQ(board->LiL->m_ItemDatas.Count(), 8);
  const auto first = board->LiL->CellAt<UIGuildBattleRankItem>(0);
  EXPECT_EQ(first->LName->GetText(), "Ada Brook");
  EXPECT_EQ(first->LScore->GetText(), "400");
  const auto own = board->LiL->CellAt<UIGuildBattleRankItem>(7);
  EXPECT_EQ(own->LName->GetText(), "Aldric");
  EXPECT_TRUE(own->HL->IsActiveSelf());
  EXPECT_EQ(own->LScore->GetText(), "0");
  player.Shot("journey/guild-lost-city-3-board");
  player.Close(WinID::GuildBattleRank);

  // Half past: the battle is over, the panel goes, and the score waits at the herald without a word.
  LetTheClockReach(DateTime(2024, 5, 15, 20, 30, 1), 3);
  EXPECT_FALSE(GuildMgr::Inst().GuildBattleMain);
  ASSERT_TRUE(GuildActivity::Inst().ActivityLostCityAwardsData);
  EXPECT_FALSE(GuildActivity::Inst().ActivityLostCityAwardsData->is_get());
  EXPECT_FALSE(GuildActivity::Inst().HasFlag());

  ToTheGuildhold();
  SpeakTo(kHerald);
  Act("The lost city");
  EXPECT_TRUE(player.Sees("Claim the rewards"));
  EXPECT_TRUE(player.Sees("Take a title"));
  player.Shot("journey/guild-lost-city-4-herald");
  Act("Claim the rewards");
  EXPECT_TRUE(player.Sees("Aldric, you scored 650 in the last battle of the lost city. Your reward: a king's chest."));
  player.Shot("journey/guild-lost-city-5-reward");
  Act("Claim");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(player.Alert(), "Done.");
  EXPECT_TRUE(GuildActivity::Inst().ActivityLostCityAwardsData->is_get());

  // Collected: the herald offers the titles and the board.
  SpeakTo(kHerald);
  Act("The lost city");
  EXPECT_FALSE(player.Sees("Claim the rewards"));
  Act("Take a title");
  player.Shot("journey/guild-lost-city-6-titles");
  server.ForgetRequests();
  Act("<Lost City Private>");
  EXPECT_EQ(server.Expect<ActivityLostCityGetAwards>().exchangeId(), 171200006u);
}

// 2. A goblin comes with its tracker: its talk speaks to a player alone, and the fight counts on the tracker.
JOURNEY(GuildOuting, GuildGoblinComesTalksAndCountsOnItsTracker) {
  ToTheGuildhold();
  Gm("guildgoblin", {});
  EXPECT_TRUE(player.Sees("The goblin's hoard"));
  EXPECT_TRUE(player.Sees("0/3"));
  const Ref<NPC> goblin = ActorMgr::Inst().GetNPCbyId(kGoblin);
  ASSERT_TRUE(goblin);
  EXPECT_TRUE(GuildActivity::Inst().GetNpcState(goblin->GetActorId()));
  EXPECT_GT(GuildActivity::Inst().GetNpcInitTime(goblin->GetActorId()), 0u);
  SpeakTo(kGoblin);
  EXPECT_TRUE(player.Sees("Alone? Bring your guild, stranger."));
  player.Shot("journey/guild-goblin-1-talk");
  // A leader with guild mates beside him gets the goblin's functions in place of its words: the fight.
  NpcMultiFunction::openUI(162);
  server.Settle();
  player.Settle();
  EXPECT_EQ(server.Expect<ActivityTalkReq>().reply(), 2);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Fetch your leader, friend."));
  player.Shot("journey/guild-goblin-2-fight");
  player.Close(WinID::NPC);
  ASSERT_EQ(GuildActivity::Inst().GoblinTrackData.Count(), 1);
  EXPECT_EQ(GuildActivity::Inst().GoblinTrackData[0].Current, 1);
  EXPECT_TRUE(player.Sees("1/3"));
  player.Shot("journey/guild-goblin-3-tracker");
}

// 3. The cloud train: its window from the conductor, the ranks, the boxes, a run through its dungeon and the result.
JOURNEY(GuildOuting, GuildCloudTrainRanksBoxesARunAndItsResult) {
  LetTheClockReach(DateTime(2024, 5, 15, 20, 59, 58), 3);
  ToTheGuildhold();
  SpeakTo(kConductor);
  Act("The cloud train");
  ASSERT_TRUE(player.Shows(WinID::CloudTrain));
  const Ref<UICloudTrain> train = player.Window<UICloudTrain>(WinID::CloudTrain);
  EXPECT_EQ(train->LOpenTime->GetText(), "Every day, 21:00-22:00");
  EXPECT_EQ(train->LBoxLevel->GetText(), "Box 1/10");
  EXPECT_TRUE(train->BEnter->IsClickable());
  EXPECT_THAT(train->LDownTime->GetText(), HasSubstr("00:59:"));
  player.Shot("journey/guild-cloud-1-window");

  Act("Ranks");
  ASSERT_TRUE(player.Shows(WinID::CloudRank));
  const Ref<UICloudRank> ranks = player.Window<UICloudRank>(WinID::CloudRank);
  EXPECT_TRUE(ranks->PGuildRank->IsShown());
  EXPECT_EQ(ranks->PGuildRank->LMyName->GetText(), "Riverwatch");
  player.Shot("journey/guild-cloud-2-ranks");
  ranks->Tabs->SetIndex(UICloudRank::kPeople);
  player.Settle();
  player.Shot("journey/guild-cloud-3-members");
  player.Close(WinID::CloudRank);

  SpeakTo(kConductor);
  Act("The cloud train");
  Act("Box rewards");
  EXPECT_TRUE(train->PReward->IsShown());
  EXPECT_FALSE(train->PReward->BGet->IsClickable());
  player.Shot("journey/guild-cloud-4-boxes");
  train->PReward->Hide();

  // Aboard: the panel shows the time, the wave and its monsters.
  Act("Board the train");
  Await("the dungeon", [] { return InstanceMgr::Inst().IsCloudTrain() && IsInWorld(); });
  RunSeconds(5);
  player.Settle();
  EXPECT_TRUE(player.Sees("Cloud train"));
  EXPECT_TRUE(player.Sees("Wave 1"));
  // The wave's panel leaves the events' banner and its buttons whole.
  const Ref<Node> wave = player.Find("CloudTrain/Info");
  const Ref<Node> banner = player.Find("ActivityBanner");
  ASSERT_TRUE(wave && banner);
  for (const Ref<Graphic>& part : banner->GetComponentsInChildren<Graphic>()) {
    for (const Ref<Graphic>& over : wave->GetComponentsInChildren<Graphic>()) {
      EXPECT_FALSE(OnScreen(*over).Intersects(OnScreen(*part)))
          << over->GetNode()->Path() << " covers " << part->GetNode()->Path();
    }
  }
  player.Shot("journey/guild-cloud-5-dungeon");

  Gm("clear", {});
  ASSERT_TRUE(player.Shows(WinID::CloudResult));
  const Ref<UICloudResult> result = player.Window<UICloudResult>(WinID::CloudResult);
  EXPECT_THAT(result->LGuildScore->GetText(), HasSubstr("Guild score "));
  EXPECT_EQ(result->LSec->GetText(), "You leave the dungeon in 9 s.");
  player.Shot("journey/guild-cloud-6-result");
  RunSeconds(10);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::CloudResult));
  Await("the way out", [] { return !InstanceMgr::Inst().IsCloudTrain() && IsInWorld(); });
}

// 4. The steward's coffers: their level, funds and warning line, and the way to their upgrade.
JOURNEY(GuildOuting, GuildCoffersAtTheStewardsAndTheirUpgrade) {
  ToTheGuildhold();
  // The coffers read the hall that the guild window brought.
  GuildData::Inst().OpenGuild();
  server.Settle();
  player.Settle();
  player.Close(WinID::Guild);
  SpeakTo(kSteward);
  Act("The guild coffers");
  ASSERT_TRUE(player.Shows(WinID::GuildCoffers));
  const Ref<UIGuildCoffers> coffers = player.Window<UIGuildCoffers>(WinID::GuildCoffers);
  EXPECT_FALSE(coffers->LLevel->GetText().empty());
  EXPECT_NE(coffers->LCapacity->GetText(), "0");
  player.Shot("journey/guild-coffers");
  Act("Upgrade");
  EXPECT_FALSE(player.Shows(WinID::GuildCoffers));
  ASSERT_TRUE(player.Shows(WinID::Guild));
  EXPECT_EQ(GuildUpgrade::CurrentBuildingType, UIGuildCoffers::kCoffersBuilding);
  player.Shot("journey/guild-coffers-upgrade");
}

// 5. The Guildhold's people as a player arrives by the hall's way: each stands in sight, where a click reaches it
// and not a button of the main screen, with its name clear of the others' and of the main screen's parts. A click
// chooses one; a second click at once walks to it and talks.
JOURNEY(GuildOuting, GuildholdsPeopleInSightApartAndTalkedToByClicks) {
  constexpr float kGap = 6;  // pixels between two names
  GuildData::Inst().OpenGuild();
  server.Settle();
  player.Settle();
  Act("To the Guildhold");
  Await("the Guildhold", [] { return SceneMgr::Inst().m_sceneID == GuildData::GuildMapId && IsInWorld(); });
  const int people[] = {kSteward, kConductor, kHerald, kMarshal, kDepotMaster};
  for (const int id : people) {
    Await("the NPC's figure", [id] {
      const Ref<NPC> npc = ActorMgr::Inst().GetNPCbyId(id);
      return npc && npc->GetAnimator() && npc->GetTopInfo() && npc->GetTopInfo()->view();
    });
  }
  LetTimePass(2);
  player.Settle();
  player.Shot("journey/guildhold-arrival");

  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  const Ref<Button> world = Scene::FindComponents<SceneLookAction>().First()->m_box;
  const Bounds screen = Bounds::FromMinMax(kZero, Vec3(Screen::Size(), 0));
  struct Part {
    std::string path;
    Bounds bounds;
  };
  List<Part> hud;
  for (const Ref<Graphic>& part : player.Window<IWin>(WinID::Main)->GetNode()->GetComponentsInChildren<Graphic>()) {
    if (!part->IsShown() || !part->GetNode()->IsActiveInHierarchy()) continue;
    const Bounds drawn = OnScreen(*part);
    if (drawn.size.x * drawn.size.y < screen.size.x * screen.size.y / 4) hud.Add({part->GetNode()->Path(), drawn});
  }
  struct Name {
    std::string text;
    Bounds bounds;
  };
  List<Name> names;
  std::map<int, Vec2> bodies;
  for (const int id : people) {
    const Ref<NPC> npc = ActorMgr::Inst().GetNPCbyId(id);
    const Vec2 body(camera->WorldToScreenPoint(npc->GetPosition() + kUp * npc->colliderSize.y / 2.f));
    EXPECT_TRUE(screen.Contains({body, 0})) << npc->GetActorName() << " is out of sight";
    EXPECT_EQ(InputManager::ButtonAt(body), world)
        << "a click on " << npc->GetActorName() << " reaches " << InputManager::ButtonAt(body)->GetNode()->Path();
    bodies[id] = body;
    const Ref<sp2dUILabel> label = npc->GetTopInfo()->view()->nameObj;
    names.Add({label->GetText(), OnScreen(*label)});
  }
  for (int a = 0; a < names.Count(); ++a) {
    for (int b = a + 1; b < names.Count(); ++b) {
      const Vec3 apart = glm::abs(names[a].bounds.center - names[b].bounds.center) - names[a].bounds.Extents() -
                         names[b].bounds.Extents();
      EXPECT_TRUE(apart.x >= kGap || apart.y >= kGap)
          << names[a].text << " and " << names[b].text << " are " << apart.x << " by " << apart.y << " apart";
    }
    for (const Part& part : hud) {
      EXPECT_FALSE(part.bounds.Intersects(names[a].bounds)) << names[a].text << " runs under " << part.path;
    }
  }

  // One click on the steward neither walks nor talks: it only chooses him; two clicks at once do both.
  const Vec3 standing = GameData::player()->GetPosition();
  TapAt(bodies[kSteward]);
  RunSeconds(1);
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_LT(glm::distance(standing, GameData::player()->GetPosition()), 0.01f);
  // The marshal has nothing to offer at noon, and the depot master nothing without a cart: they answer in a bubble.
  const struct {
    int id;
    const char* says;
    bool window;
  } talks[] = {{kSteward, "Carts, the hall and the supplies: the steward sees to them all.", true},
               {kConductor, "The train leaves at nine. Is your guild aboard?", true},
               {kHerald, "The lost city remembers who held it.", true},
               {kMarshal, "Every week the guilds meet on the field. Will yours?", false},
               {kDepotMaster, "Carts come in here. Is one of them yours?", false}};
  for (const auto& talk : talks) {
    SCOPED_TRACE(talk.says);
    if (player.Shows(WinID::NPC)) player.Close(WinID::NPC);
    SandboxWorld::Of(server).CorrectPlayer(standing);
    LetTimePass(3);
    const Ref<NPC> npc = ActorMgr::Inst().GetNPCbyId(talk.id);
    const Vec2 body(camera->WorldToScreenPoint(npc->GetPosition() + kUp * npc->colliderSize.y / 2.f));
    ASSERT_EQ(InputManager::ButtonAt(body), world);
    TapAt(body);
    TapAt(body);
    if (talk.window) {
      Await("the NPC's window", [&] { return player.Shows(WinID::NPC) && player.Sees(talk.says); });
    } else {
      Await("the NPC's words", [&] { return Bubble(npc) == talk.says; });
      EXPECT_FALSE(player.Shows(WinID::NPC));
    }
    EXPECT_LT(GroundDistance(GameData::player()->GetPosition(), npc->GetPosition()), 4) << "the player walked there";
  }
}

}  // namespace
}  // namespace kelm
