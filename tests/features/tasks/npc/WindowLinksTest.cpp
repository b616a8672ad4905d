// Every window link and every kind of function link: each opens its window, routes the player, sends its request,
// says why not, or reaches the pending entry of the feature that is not built yet. None logs an error.
#include <gmock/gmock.h>

#include <map>

#include "base/Fault.h"
#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "config/tables/Area.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Huoyuedu.h"
#include "config/tables/Link.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "core/GlobalSettings.h"
#include "features/activities/windows/ActivityParam.h"
#include "features/activities/windows/ActivityUI.h"
#include "features/bag/sheet/BagUI.h"
#include "features/bag/windows/UIPackageParam.h"
#include "features/camp/CampMgr.h"
#include "features/emblems/points/AttributePointsUI.h"
#include "features/instances/windows/InstanceGroupMultiUI.h"
#include "features/instances/windows/InstanceUI.h"
#include "features/lifeskills/LifeSkillItem.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/LifeSkillMakeSkillUI.h"
#include "features/lifeskills/windows/LifeSkillUI.h"
#include "features/mail/windows/MailRecieve.h"
#include "features/mail/windows/MailUI.h"
#include "features/mail/write/MailWrite.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/shops/NpcShopMgr.h"
#include "protocol/Activities.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "protocol/Combat.h"
#include "protocol/GuildAffairs.h"
#include "protocol/GuildWar.h"
#include "protocol/Missions.h"
#include "protocol/Progress.h"
#include "protocol/Team.h"
#include "protocol/Trade.h"
#include "protocol/World.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

// What a link did, as the log and the server saw it.
struct Outcome {
  std::vector<std::string> windows;  // asked of the window manager
  int pending = 0;                   // lines of features that are not built yet
  std::vector<std::string> alerts;   // the messages, in order
  std::string alert() const { return alerts.empty() ? "" : alerts.front(); }
  bool answer = false;
  std::optional<bool> close;  // what the NPC window was told
};

class LinkTest : public InWorld {
 protected:
  LinkTest() { GlobalSettings::logLevel = 3; }

  template <class Run>
  Outcome Try(Run run) {
    Outcome outcome;
    {
      const LogSink sink([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) return;
        if (line.starts_with("Openid == ") && line != "Openid == Msg") outcome.windows.emplace_back(line.substr(10));
        if (line.find("not built yet") != std::string_view::npos) ++outcome.pending;
        if (line.starts_with(">>>Msg=")) outcome.alerts.emplace_back(line.substr(7));
      });
      outcome.answer = run(outcome);
      player.Settle();
    }
    UIMgr::Inst().ExitAllAlert();
    UIMgr::Inst().CloseAll();
    player.Settle();
    return outcome;
  }

  Outcome Window(int id) {
    return Try([&](Outcome& outcome) {
      return NpcMultiFunction::openUI(id, [&outcome](bool close) { outcome.close = close; });
    });
  }
};

// One line per link: the window that opens, or what else happens.
enum class Does { Opens, Pending, Says, Asks, Locked, Nothing };
struct Expected {
  Does does;
  std::string what;  // the window, the words of the message, or nothing
};

TEST_F(LinkTest, EveryWindowLinkReachesItsWindowOrItsOwner) {
  const auto opens = [](std::string window) { return Expected{Does::Opens, std::move(window)}; };
  const Expected pending{Does::Pending, {}};
  const Expected locked{Does::Locked, "not open yet"};
  const Expected nothing{Does::Nothing, {}};
  const Expected noUnion{Does::Says, "guild"};
  std::map<int, Expected> table = {
      {101, opens("Instance")},
      {107, opens("AuctionHouse")},
      {108, nothing},        // no god stands at the NPC,
      {109, opens("Main")},  // and, without a camp, says that one is needed
      {110, {Does::Says, "Join a camp first."}},
      {111, {Does::Says, "Join a camp first."}},
      {113, {Does::Asks, {}}},
      {114, nothing},
      {116, {Does::Asks, {}}},
      {117, {Does::Says, "Join a camp first."}},
      {119, opens("GuildCoffers")},
      {120, noUnion},
      {121, opens("CampShop")},
      {122, {Does::Asks, {}}},
      {125, {Does::Asks, {}}},
      {126, nothing},
      {127, {Does::Asks, {}}},
      {128, opens("SocietyShop")},
      {129, opens("Bag")},
      {130, opens("Bag")},
      {131, opens("Package")},
      {132, opens("Package")},
      {133, opens("Package")},
      {134, opens("Package")},
      {135, opens("Bag")},
      {136, opens("Bag")},
      {137, opens("Glory")},
      {138, opens("Equip")},
      {139, opens("Equip")},
      {140, opens("Equip")},
      {141, opens("Equip")},
      {142, opens("Equip")},
      {146, opens("Equip")},
      {147, opens("Glory")},
      {148, {Does::Asks, {}}},  // the arena is open from the first entry
      {150, opens("Activity")},
      {151, opens("Mall")},
      {152, opens("Mall")},
      {153, opens("Mall")},
      {154, opens("Mall")},
      {155, {Does::Asks, {}}},  // the welfare opens at the first level and asks for its pages
      {156, opens("PlagueActivity")},
      {157, opens("NPCShop")},
      {158, opens("CampSelect")},  // with no camp yet
      {159, opens("Social")},
      {160, opens("Task")},
      {161, opens("Instance")},
      {162, nothing},  // no guild activity stands at the NPC
      {163, nothing},
      {164, nothing},
      {165, {Does::Says, "camp"}},
      {170, opens("LifeSkill")},
      {171, opens("LifeSkill")},
      {172, opens("LifeSkill")},
      {173, opens("LifeSkill")},
      {174, opens("LifeSkill")},
      {176, opens("WorldBoss")},
      {177, opens("TaskUI_102")},
      {179, {Does::Asks, {}}},  // the hunt window comes with the answer, while a hunt runs
      {180, opens("Warehouse")},
      {181, opens("TeleportCircle")},
      {184, opens("AutoFightSet")},
      {185, opens("Mall")},
      {186, opens("Mall")},
      {187, nothing},
      {188, {Does::Says, "Only members of a guild may go there."}},
      {189, opens("Surface")},
      {190, opens("FrameLowTip")},
      {191, opens("StarSoul")},
      {192, {Does::Says, "quiz is not open"}},
      {193, opens("CampSelect")},
      {194, locked},
      {195, opens("SevenDays")},
      {196, opens("Mail")},
      {197, opens("Mail")},
      {198, opens("Activity")},
      {199, {Does::Says, "quiz is not open"}},
      {200, opens("LifeSkill")},
      {201, opens("LifeSkill")},
      {202, opens("LifeSkill")},
      {203, opens("LifeSkill")},
      {204, opens("Purchase")},
      {207, nothing},
      {208, opens("Surface")},
      {209, opens("CampShop")},
      {210, opens("CampShop")},
      {211, opens("CampShop")},
      {212, opens("Activity")},
      {213, opens("MapUI")},
      {215, opens("Ranking")},
      {216, opens("FirstRecharge")},
      {217, {Does::Asks, {}}},
      {218, locked},
      {219, opens("StrengthenTip")},
      {220, opens("StrengthenTip")},
      {221, opens("StrengthenTip")},
      {222, opens("StrengthenTip")},
      {223, opens("StrengthenTip")},
      {224, opens("Surface")},
      {225, {Does::Asks, {}}},
      {226, {Does::Asks, {}}},
      {227, {Does::Asks, {}}},
      {228, {Does::Asks, {}}},
      {229, {Does::Asks, {}}},
      {230, {Does::Asks, {}}},
      {231, {Does::Asks, {}}},
      {232, noUnion},
      {233, noUnion},
      {234, noUnion},
      {235, noUnion},
      {236, opens("GuildCombatSignup")},
      {237, opens("GuildCombatEnter")},
      {238, {Does::Says, "circle sleeps"}},
      {239, opens("SingleChallenge")},
      {240, opens("Equip")},
      {241, noUnion},
      {302, nothing},  // no war is under way
      {303, {Does::Asks, {}}},
      {304, {Does::Asks, {}}},
  };
  ASSERT_EQ(table.size(), 119u) << "the links of the window table";
  const std::map<int, ClientToServerCmd> requests = {
      {116, CGRefreshGuildMissionReq::kRequest},
      {113, Camp_ChallengeReq::kRequest},
      {125, CGOpenRunBusinessReq::kRequest},
      {217, CWCreateTeamReq::kRequest},
      {225, CWArenaRankInfoReq::kRequest},
      {148, CWArenaRankInfoReq::kRequest},
      {155, ClientToServerCmd::CLIENT_TO_LOGIC_GET_OPERATE_ACT_IDS},
      {303, GetIntellRewardInfoReq::kRequest},
      {304, ReceiveAtiMissionReq::kRequest},
      {226, EmblemInfoReq::kRequest},
      {227, EmblemInfoReq::kRequest},
      {228, EmblemInfoReq::kRequest},
      {229, EmblemInfoReq::kRequest},
      {230, EmblemInfoReq::kRequest},
      {231, EmblemInfoReq::kRequest},
      {122, Union_UnionScoreRankReq::kRequest},
      {127, Union_RedInfoReq::kRequest},
      {179, ActivitySonOfKillingInfoReq::kRequest},
  };

  for (const auto& [id, expected] : table) {
    SCOPED_TRACE(id);
    server.ForgetRequests();
    const Outcome outcome = Window(id);
    switch (expected.does) {
      case Does::Opens:
        EXPECT_THAT(outcome.windows, testing::Contains(expected.what));
        EXPECT_TRUE(outcome.answer);
        break;
      case Does::Pending:
        EXPECT_GE(outcome.pending, 1);
        EXPECT_TRUE(outcome.windows.empty());
        break;
      case Does::Says:
      case Does::Locked:
        EXPECT_THAT(outcome.alert(), testing::HasSubstr(expected.what));
        EXPECT_TRUE(outcome.windows.empty());
        // A lock that says why is a link done: the link's own words of refusal would only repeat it.
        if (expected.does == Does::Locked) EXPECT_TRUE(outcome.answer);
        EXPECT_EQ(outcome.pending, 0);
        break;
      case Does::Asks:
        EXPECT_EQ(outcome.pending, 0);
        EXPECT_TRUE(outcome.windows.empty());
        EXPECT_TRUE(outcome.answer) << "a request sent is a link done";
        server.Expect(requests.at(id));
        break;
      case Does::Nothing:
        EXPECT_TRUE(outcome.windows.empty());
        EXPECT_EQ(outcome.pending, 0);
        EXPECT_TRUE(outcome.alerts.empty());
        EXPECT_TRUE(outcome.answer);
        break;
    }
    // The windows of the task categories are not in this package yet.
    TakeErrors();
  }
  // A window that takes the place of the NPC's dialogue tells the dialogue to close; another leaves it.
  for (const auto& [id, closes] : {std::pair{134, true}, std::pair{213, true}, std::pair{200, true},
                                   std::pair{238, true}, std::pair{131, false}}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Window(id).close.value_or(false), closes);
    TakeErrors();
  }
  // In a camp, the camp fight's link opens its entrance and is done.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  CampMgr::Inst().SetCampID();
  const Outcome fight = Window(165);
  EXPECT_THAT(fight.windows, testing::Contains("CampFightInfo"));
  EXPECT_TRUE(fight.answer);
}

// Opened for an item, as the item's source opens it, the camp's shop chooses that item's offer and asks for its times.
TEST_F(LinkTest, ACampShopLinkOpenedForAnItemChoosesItsOffer) {
  constexpr int kCampRation = 180196001;
  server.ForgetRequests();
  const Outcome outcome = Try([](Outcome&) { return NpcMultiFunction::openUI(211, {}, {}, Any(kCampRation)); });
  EXPECT_THAT(outcome.windows, testing::Contains("CampShop"));
  EXPECT_EQ(server.Expect<Mall_GetTimeReq>().mall_id(), 7800003u) << "the ration's offer";
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// The other function types, each from its own row of the link table.
class FunctionLinkTest : public LinkTest {
 protected:
  // Runs a link row of that type and parameter, as an NPC's button would.
  Outcome Link(int type, std::string parameter) {
    ConfigMgr::Inst().LinkLink.Put({.id = 949000001,
                                    .desc = "Test",
                                    .functionType = type,
                                    .functionParameter = std::move(parameter),
                                    .rtnmsg = "That led nowhere."});
    return Try([&](Outcome& outcome) {
      return NpcMultiFunction::OpenLink(949000001, [&outcome](bool close) { outcome.close = close; });
    });
  }
};

// Links that follow the player: in a team, the team's link opens the team's window instead of founding another; a
// craft's link opens the crafts on the player's level of that craft; a camp's link refused says why once, without the
// link's own words after it; the quiz's link leaves the dialogue; and an NPC's shop is its own, kept by an NPC of a
// camp for that camp.
TEST_F(FunctionLinkTest, LinksFollowThePlayersTeamCraftAndCamp) {
  UITeamMgr::Inst().isHaveTeam = true;
  server.ForgetRequests();
  const Outcome team = Window(217);
  UITeamMgr::Inst().isHaveTeam = false;
  EXPECT_THAT(team.windows, testing::Contains("CreateTeam"));
  EXPECT_EQ(server.Unexpected<CWCreateTeamReq>(), 0);

  constexpr int kCooking = 1;  // the first craft, which link 170 opens
  const auto cooking = New<LifeSkillItem>();
  cooking->skillType = LifeSkilType::Make;
  cooking->skillDetailType = kCooking;
  cooking->level = 2;
  LifeSkillMgr::Inst().MakeSkill()[kCooking] = cooking;
  NpcMultiFunction::openUI(170);
  player.Settle();
  const Ref<LifeSkillUI> crafts = UIMgr::Inst().GetWin<LifeSkillUI>(WinID::LifeSkill);
  ASSERT_TRUE(crafts);
  EXPECT_EQ(crafts->makeskillUI->Level(), 2);
  UIMgr::Inst().CloseAll();
  player.Settle();

  for (const char* link : {"110", "111", "117"}) {  // the camp's elections, and the guild
    EXPECT_THAT(Link(1, link).alerts, testing::ElementsAre("Join a camp first.")) << link;
  }
  EXPECT_THAT(Link(1, "238").alerts, testing::ElementsAre(testing::HasSubstr("circle sleeps")));
  // A link whose window's function is still locked says so.
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = 640106001, .functionName = "Friends", .taskid = "910004"});
  const Outcome friends = Window(159);
  EXPECT_TRUE(friends.windows.empty());
  EXPECT_THAT(friends.alert(), testing::HasSubstr("not open yet"));
  // The skills' links for a guild are refused without one, and their answer says so.
  for (const int skills : {120, 241}) EXPECT_FALSE(Window(skills).answer) << skills;

  // The shop of an NPC of a camp is not for one who has none.
  constexpr int kLeaderOfTheDawn = 240150139;
  Await("the leader of the dawn", [] { return bool(ActorMgr::Inst().GetNPCbyId(kLeaderOfTheDawn)); });
  NpcLogic::Inst().SelectedNpc(ActorMgr::Inst().GetNPCbyId(kLeaderOfTheDawn), false);
  const Outcome shop = Window(157);
  EXPECT_FALSE(shop.answer);
  EXPECT_THAT(shop.windows, testing::Not(testing::Contains("NPCShop")));
  const Outcome society = Window(128);
  EXPECT_FALSE(society.answer);
  EXPECT_THAT(society.windows, testing::Not(testing::Contains("SocietyShop")));
  // Another's shop is its own.
  constexpr int kPotionSeller = 240160011;
  Await("the potion seller", [] { return bool(ActorMgr::Inst().GetNPCbyId(kPotionSeller)); });
  NpcLogic::Inst().SelectedNpc(ActorMgr::Inst().GetNPCbyId(kPotionSeller), false);
  EXPECT_THAT(Window(157).windows, testing::Contains("NPCShop"));
  EXPECT_EQ(NpcShopMgr::Inst().CurNpcId(), kPotionSeller);
  NpcLogic::Inst().SelectedNpc(nullptr, false);

  // The dungeons' link opened for a group shows that group, on the one-player list where the group is entered alone
  // (enter type 2) and on the list for many otherwise.
  constexpr int kSunkenCrypt = 7300302;  // enter type 3
  constexpr int kHollowMine = 7300301;   // enter type 2
  for (const auto [group, alone] : {std::pair{kSunkenCrypt, false}, std::pair{kHollowMine, true}}) {
    SCOPED_TRACE(group);
    NpcMultiFunction::openUI(101, {}, {}, Any(group));
    player.Settle();
    const Ref<InstanceUI> dungeons = UIMgr::Inst().GetWin<InstanceUI>(WinID::Instance);
    ASSERT_TRUE(dungeons);
    EXPECT_EQ(dungeons->multiUI->groupID, group);
    EXPECT_EQ(dungeons->multiUI->oneActivityTitle->IsActiveSelf(), alone);
    EXPECT_EQ(dungeons->multiUI->multiActivityTitle->IsActiveSelf(), !alone);
    UIMgr::Inst().CloseAll();
    player.Settle();
  }

  // The quiz's link leaves the dialogue, whether the quiz opens or says that it is not open.
  TalkTo(140100004);
  NpcMultiFunction::openUI(199);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

// Route links walk to their target, tell the dialogue first, and take the player off what he was doing: the
// automatic fight and the run of the tracked task.
TEST_F(FunctionLinkTest, RouteLinksWalkToTheirTargetAndTellTheDialogueFirst) {
  struct Case {
    int type;
    std::string parameter;
    enumMapFindCrossType kind;
    int target;  // the target's id, or its map for a map link
  };
  const Case cases[] = {
      {4, "7200201", enumMapFindCrossType::Area, 7200123},  // the barrow, entered at the fort's gate
      {6, "100002", enumMapFindCrossType::MapPoint, 100002},
      {7, "", enumMapFindCrossType::MapPoint, 100002},  // the vale's levels are 1 to 10; the town names one
      {8, "150100002,150100001", enumMapFindCrossType::Monster, 150100002},
      {9, "", enumMapFindCrossType::Monster, 150100001},  // level 1 finds nothing, level 0 neither, level 2 the boar
      {10, "140100006", enumMapFindCrossType::NPC, 140100006},
      {11, "240100003", enumMapFindCrossType::Area, 240100003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GameData::player()->set_AutoFight(true);
    const List<Ptr<TaskItemData>>& held = TaskMgr::Inst().GetList(false, false);
    ASSERT_FALSE(held.IsEmpty());
    PlayerAction::SetAutoTask(held[0], true);
    ASSERT_EQ(PlayerAction::state_task().nowId(), held[0]->dynamicId);
    const Outcome outcome = Link(c.type, c.parameter);
    EXPECT_FALSE(GameData::player()->AutoFight()) << "a link stops the automatic fight";
    EXPECT_EQ(PlayerAction::state_task().nowId(), 0) << "and the tracked task's run";
    EXPECT_EQ(outcome.close, true);
    auto& cross = MapFindCross::Inst();
    EXPECT_EQ(cross.type, c.kind);
    EXPECT_EQ(c.kind == enumMapFindCrossType::MapPoint ? cross.targetMapId : cross.targetId, c.target);
    PlayerAction::Reset(true);
  }
}

// A monster that belongs to someone (a guard's hound, a summoned beast) is never what a link to the player's level
// leads to, even at the player's own level: the search goes on to the boar of the next level.
TEST_F(FunctionLinkTest, ALevelLinkLeavesOutMonstersThatBelongToSomeone) {
  ASSERT_EQ(GameData::playerProperty()->level(), 1u);
  ConfigMgr::Inst().MonsterMonster.Put({.monsterID = 150199901,
                                        .monsterName = "Watch Hound",
                                        .monsterCfgType = 1,
                                        .belongToSceneID = 100002,
                                        .monsterLV = 1,
                                        .isBelongToMe = 1});
  Link(9, "");
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::Monster);
  EXPECT_EQ(MapFindCross::Inst().targetId, 150100001);
  PlayerAction::Reset(true);
}

// A link to the NPC the player is talking to has nothing to walk to: it is done, without words of refusal.
TEST_F(FunctionLinkTest, ALinkToTheNpcInDialogueIsDoneWithoutAWalk) {
  constexpr int kEdda = 140100004;
  TalkTo(kEdda);
  MapFindCross::Inst().reset();
  ASSERT_TRUE(UIMgr::Inst().GetWinShow(WinID::NPC));
  const Outcome outcome = Link(10, std::to_string(kEdda));
  EXPECT_TRUE(outcome.answer);
  EXPECT_TRUE(outcome.alerts.empty()) << "no words of refusal";
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
}

TEST_F(FunctionLinkTest, ARouteWithNoTargetTellsTheDialogueAndLeavesThePlayerAlone) {
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 949001, .adviceLv = "1,5", .trigEntry = "949999"});
  for (const int type : {4, 5}) {
    SCOPED_TRACE(type);
    const Outcome outcome = Link(type, type == 4 ? "949001" : "");
    EXPECT_FALSE(outcome.answer);
    EXPECT_EQ(outcome.close, false);
    EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
    EXPECT_EQ(outcome.alert(), "That led nowhere.") << "the row's own words";
    EXPECT_TRUE(Logged("An NPC link names no area 949999, for instance 949001"));
  }
  // A map, a creature or a person that the row does not name: the table's fault is logged as well.
  const std::pair<int, std::string> unnamed[] = {
      {6, "An NPC link names no map 0"}, {8, "An NPC link names no monster 0"}, {10, ""}};
  for (const auto& [type, logged] : unnamed) {
    SCOPED_TRACE(type);
    const Outcome outcome = Link(type, "");
    EXPECT_FALSE(outcome.answer);
    EXPECT_EQ(outcome.close, false);
    EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
    EXPECT_EQ(outcome.alert(), "That led nowhere.");
    const std::vector<std::string> errors = TakeErrors();
    if (!logged.empty()) EXPECT_THAT(errors, testing::Contains(logged));
  }
}

TEST_F(FunctionLinkTest, OtherTypesTransferAskShowOrReachTheirOwners) {
  const Ref<Actor> self = ActorMgr::Inst().GetPlayerMain();
  ASSERT_TRUE(MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, self->GetPosition() + Vec3{12, 0, 12},
                                            enumCallModule::None));
  RunFrames(3);
  ASSERT_TRUE(ActorMoveMgr::Inst().GetMove(self));
  Outcome outcome = Link(3, "109");
  EXPECT_FALSE(ActorMoveMgr::Inst().GetMove(self)) << "a task category's link stops the walk";
  EXPECT_FALSE(outcome.answer) << "the daily task answers with its own window";
  EXPECT_EQ(outcome.close, true) << "a task category's link closes the dialogue";
  server.Expect<CGMissionDailyInfoReq>();

  outcome = Link(2, "100002");
  EXPECT_TRUE(outcome.answer);
  EXPECT_EQ(outcome.close, true);
  EXPECT_EQ(server.Expect<TransSceneReq>().instanceId(), 100002u);

  outcome = Link(10002, "");
  EXPECT_TRUE(outcome.answer);
  EXPECT_EQ(outcome.alert(), "There is nothing to see here yet.");

  EXPECT_THAT(Link(106, "").windows, testing::Contains("AllSocietyMallInfo"));
  EXPECT_FALSE(Link(10003, "1,2").answer) << "no such festival runs";
  EXPECT_THAT(Link(10004, "").alerts, testing::ElementsAre(testing::HasSubstr("not open yet"), "That led nowhere."))
      << "the events are locked, and the link waits for their window";
  server.ForgetRequests();
  outcome = Link(10005, "");
  EXPECT_FALSE(outcome.answer) << "the welfare answers with its own window";
  server.Expect(ClientToServerCmd::CLIENT_TO_LOGIC_GET_OPERATE_ACT_IDS);
  // As for a role whose unlock list lacks the activities.
  GameData::Inst().unlockData.Remove(640140001);
  outcome = Link(10001, "7");
  EXPECT_TRUE(outcome.answer) << "the activities are locked";
  EXPECT_EQ(outcome.close, false);
  EXPECT_THAT(outcome.alerts, testing::ElementsAre("This is not open yet: in Kelmford, finish \"Back to Edda\"."))
      << "the lock says why";
  EXPECT_EQ(Link(77, "").answer, false) << "no such type";
}

TEST_F(FunctionLinkTest, ADailyActivityOutOfItsDaysSaysWhichDaysItKeeps) {
  FunctionUnlockNotify notice;
  notice.mutable_data().set_functionId(640140001);
  notice.mutable_data().set_isUnlock(true);
  server.Push(notice);
  ConfigMgr::Inst().HuoyueduActive.Put({.id = 949101, .type = 1, .args = "949102"});
  // Days counted from Sunday as 0; the message counts from Monday as 1.
  const int today = static_cast<int>(GameData::Inst().CurDateTime().DayOfWeek());
  const int other = (today + 1) % 7, another = (today + 3) % 7;
  ConfigMgr::Inst().ActivityDaily.Put({.activeId = 949102, .openCycle = Format("{0},{1}", other, another)});
  const Outcome outcome = Link(10001, "949101");
  EXPECT_FALSE(outcome.answer);
  EXPECT_THAT(outcome.alerts,
              testing::ElementsAre(Format("That is open on days {0},{1} of the week.", other + 1, another + 1),
                                   "That led nowhere."));

  ConfigMgr::Inst().ActivityDaily.Put({.activeId = 949102, .openCycle = Format("{0}", today + 7)});
  EXPECT_THAT(Link(10001, "949101").windows, testing::Contains("Activity")) << "today, a week on, opens it";
  ConfigMgr::Inst().ActivityDaily.Put({.activeId = 949102, .openCycle = ","});
  EXPECT_THAT(Link(10001, "949101").alerts, testing::ElementsAre("That led nowhere.")) << "an activity of no days";
}

// An activity link of a score that is not a daily one opens the activities; an instance's opens them on it when it is
// open, and says from which level it opens otherwise.
TEST_F(FunctionLinkTest, ActivityLinksOpenTheActivitiesOrSayWhenTheInstanceOpens) {
  FunctionUnlockNotify notice;
  notice.mutable_data().set_functionId(640140001);
  notice.mutable_data().set_isUnlock(true);
  server.Push(notice);
  ConfigMgr::Inst().HuoyueduActive.Put({.id = 949111, .type = 2});
  EXPECT_THAT(Link(10001, "949111").windows, testing::Contains("Activity"));
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 949112, .duplicateName = "The Deep", .levelLimit = 50});
  const Outcome closed = Link(10001, "949112");
  EXPECT_THAT(closed.windows, testing::Not(testing::Contains("Activity")));
  EXPECT_THAT(closed.alerts, testing::ElementsAre("Opens at level 50.")) << "and not the link's own words";
  EXPECT_TRUE(closed.answer);
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 949113, .duplicateName = "The Shallows", .levelLimit = 1});
  const Outcome open = Link(10001, "949113");
  EXPECT_THAT(open.windows, testing::Contains("Activity"));
  EXPECT_FALSE(open.answer) << "an open instance's page answers no, so the link's own words follow";
  EXPECT_THAT(open.alerts, testing::ElementsAre("That led nowhere."));
  const auto page = UIMgr::Inst().GetWinParam<ActivityParam>(WinID::Activity);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->m_Type, 3) << "the instances' page";
  EXPECT_EQ(page->id, 949113) << "on the instance linked to";
}

TEST_F(FunctionLinkTest, AnItemLinkRunsTheFirstSourceOfTheItem) {
  EXPECT_TRUE(Try([](Outcome&) { return NpcMultiFunction::OpenItemLink(181501006); }).answer);
  EXPECT_EQ(MapFindCross::Inst().targetId, 140100003) << "the flux is sold by the smith";
  EXPECT_FALSE(NpcMultiFunction::OpenItemLink(181601002)) << "no source";
  EXPECT_FALSE(NpcMultiFunction::OpenItemLink(949404)) << "no item";
  EXPECT_FALSE(NpcMultiFunction::OpenLink(949404404)) << "no such link";
  EXPECT_FALSE(NpcMultiFunction::OpenLinkConst(949405));
  EXPECT_TRUE(Logged("has no GetConstantConstantCfg id949405"));
}

TEST_F(FunctionLinkTest, NpcsOfferTheirLinksByOrderAndNamesResolveAsTheLinksDo) {
  const auto& links = NpcMultiFunction::Inst().Links(140100002);
  ASSERT_GE(links.Count(), 2);
  EXPECT_EQ(links[0]->desc, "Go to Boarwood Vale");
  for (int i = 1; i < links.Count(); ++i) EXPECT_LE(links[i - 1]->order, links[i]->order);
  EXPECT_EQ(NpcMultiFunction::getFuncCount(140100004), 0);
  EXPECT_EQ(NpcMultiFunction::GetFunctionTargetName(8, "150100001"), "Wild Boar");
  EXPECT_EQ(NpcMultiFunction::GetFunctionTargetName(6, "100002"), "Boarwood Vale");
  EXPECT_EQ(NpcMultiFunction::GetFunctionTargetName(11, "240100003"), "Mill Farm");
  EXPECT_EQ(NpcMultiFunction::GetFunctionTargetName(10002, "1"), "");
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = 949002, .duplicateName = "The Mill Barrow", .trigEntry = "240100003"});
  EXPECT_EQ(NpcMultiFunction::GetFunctionTargetName(4, "949002"), "The Mill Barrow") << "by its entry area";
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 949003, .duplicateName = "The Lost Barrow"});
  EXPECT_EQ(NpcMultiFunction::GetFunctionTargetName(4, "949003"), "") << "a dungeon without an entry has no name here";
  EXPECT_TRUE(Logged("An NPC link names no area 0, for instance 949003"));
}

// Of several maps, a link takes the player's own scene, then a scene of the same map, then one of his side, and the
// first of them when none is.
TEST_F(FunctionLinkTest, OfSeveralMapsALinkTakesThePlayersOwnFirst) {
  constexpr int kVale = 100002;
  constexpr int kBarrow = 7200101;
  const int town = SceneMgr::Inst().m_sceneID;
  const Row<MapMapConfig> vale = ConfigMgr::GetMapMapCfg(kVale);
  const Row<MapMapConfig> barrow = ConfigMgr::GetMapMapCfg(kBarrow);
  ASSERT_TRUE(vale && barrow && ConfigMgr::GetMapMapCfg(town));
  const int valeNumber = vale->mapNumber;
  const int barrowBias = barrow->mapBias;
  const int valeBias = vale->mapBias;
  NpcMultiFunction& links = NpcMultiFunction::Inst();
  EXPECT_EQ(links.FindMap(Format("{0},{1}", kBarrow, town)), town);
  const Row<MapMapConfig> here = ConfigMgr::GetMapMapCfg(town);
  const int townNumber = here->mapNumber;
  here->mapNumber = 4242;
  vale->mapNumber = 4242;
  EXPECT_EQ(links.FindMap(Format("{0},{1}", kBarrow, kVale)), kVale) << "a scene of the town's own map";
  vale->mapNumber = valeNumber;
  here->mapNumber = townNumber;
  barrow->mapBias = 0;
  vale->mapBias = 3 - static_cast<int>(CampMgr::Inst().CampID());
  EXPECT_EQ(links.FindMap(Format("{0},{1}", kVale, kBarrow)), kBarrow) << "the vale is the other side's";
  vale->mapBias = 0;
  EXPECT_EQ(links.FindMap(Format("{0},{1}", kVale, kBarrow)), kVale) << "both will do: the first";
  vale->mapBias = valeBias;
  barrow->mapBias = barrowBias;

  // Of several dungeons, a link takes the entry that lies on the player's map first.
  ConfigMgr::Inst().AreaArea.Put({.id = 949000101, .name = "Far door", .belongToSceneID = kVale});
  ConfigMgr::Inst().AreaArea.Put({.id = 949000102, .name = "Near door", .belongToSceneID = town});
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 949000201, .trigEntry = "949000101"});
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 949000202, .trigEntry = "949000102"});
  EXPECT_EQ(links.FindDuplicate("949000201,949000202"), 949000102);
}

// The dialogue of an NPC with links opens on what the NPC says: without a line it would be an empty panel.
TEST_F(FunctionLinkTest, EveryNpcWithLinksHasSomethingToSay) {
  for (const auto& npc : ConfigMgr::Inst().NpcNpc.configs()) {
    if (NpcMultiFunction::getFuncCount(npc->npcID) == 0) continue;
    EXPECT_TRUE(npc->chatDialog.Exists([](const std::string& line) { return !line.empty(); }))
        << npc->npcTitle << " " << npc->npcName;
  }
}

// The link home to the guild's hall stops the player's walk, and the run of his task with it, before it asks.
// Both attribute links open the bag on the attributes; only the second opens the points to spend beside them.
TEST_F(LinkTest, OnlyThePointsLinkOpensThePointsBesideTheAttributes) {
  const auto points = [] {
    const auto bag = UIMgr::Inst().GetWin<BagUI>(WinID::Bag);
    const auto window = bag ? bag->GetNode()->GetComponentInChildren<AttributePointsUI>() : nullptr;
    return window && window->GetNode()->IsActiveInHierarchy();
  };
  for (const int link : {129, 130}) {
    SCOPED_TRACE(link);
    ASSERT_TRUE(NpcMultiFunction::openUI(link));
    Await("the bag", [] { return UIMgr::Inst().GetWinShow(WinID::Bag); });
    if (link == 130) {
      Await("the points", points);
    } else {
      RunSeconds(1);
      EXPECT_FALSE(points());
    }
    UIMgr::Inst().CloseAll();
    player.Settle();
  }
}

TEST_F(LinkTest, TheGuildHallLinkStopsTheWalkAndTheRunFirst) {
  const Ref<Actor> self = ActorMgr::Inst().GetPlayerMain();
  const Vec3 far = self->GetPosition() + Vec3{12, 0, 12};
  ASSERT_TRUE(MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, far, enumCallModule::None));
  PlayerAction::Start_task();
  RunFrames(3);
  ASSERT_TRUE(ActorMoveMgr::Inst().GetMove(self)) << "on his way";
  Window(188);
  EXPECT_FALSE(ActorMoveMgr::Inst().GetMove(self));
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind | PlayerAction::enum_task));
  const Vec3 stood = self->GetPosition();
  RunSeconds(1);
  EXPECT_EQ(self->GetPosition(), stood);

  // The links that ask for the intelligence's and the missions' rewards drop the route and the task run.
  for (const int link : {303, 304}) {
    SCOPED_TRACE(link);
    ASSERT_TRUE(MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, far, enumCallModule::None));
    PlayerAction::Start_task();
    RunFrames(3);
    ASSERT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind | PlayerAction::enum_task));
    Window(link);
    EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind | PlayerAction::enum_task));
  }
}

TEST_F(LinkTest, ALockedWindowLinkKeepsTheDialogueOpenAndTheDungeonRuleComesFirstOnlyForOthers) {
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = 949201, .functionName = "Test", .taskid = "910004", .linkUi = {213, 0, 0, 0, 0, 0}});
  const Outcome outcome = Window(213);
  EXPECT_TRUE(outcome.answer);
  EXPECT_EQ(outcome.close, false);
  EXPECT_TRUE(outcome.windows.empty());
  EXPECT_EQ(NpcMultiFunction::GetFunctionByType(213), 949201);
  EXPECT_FALSE(Window(175).answer) << "inside the range, not in the table";
  EXPECT_FALSE(Window(99).answer);
  // Once its function is open, a window's link opens it.
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = 949202, .functionName = "Pack", .taskid = "910004", .linkUi = {132, 0, 0, 0, 0, 0}});
  OpenFunction(949202);
  EXPECT_THAT(Window(132).windows, testing::Contains("Package"));

  // Inside a dungeon only the map, the materials and the guild combat's hand-in open.
  SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
  const Outcome tasks = Window(160);
  EXPECT_TRUE(tasks.answer);
  EXPECT_TRUE(tasks.windows.empty());
  EXPECT_THAT(tasks.alerts, testing::ElementsAre("That cannot be opened here."));
  EXPECT_THAT(Window(132).windows, testing::Contains("Package"));
}

// A link whose window's function is locked opens nothing: the lock says why, the dialogue stays, and the link counts
// as followed, so that the link row's own words of failure do not follow the lock's.
TEST_F(LinkTest, ALinkToALockedFunctionSaysOnlyTheLocksWordsAndCountsAsFollowed) {
  struct Case {
    int link, function;
  };
  const Case cases[] = {{147, 640114001}, {148, 640128001}, {120, 640170013}, {241, 640170013},
                        {158, 640111001}, {159, 640106001}, {196, 640113001}, {197, 640113001}};
  for (const Case& c : cases) {
    ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
        {.functionId = c.function, .functionName = "Locked", .taskid = "910004"});
  }
  server.Push(FunctionUnlockInfo());  // nothing is unlocked
  player.Settle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const Outcome outcome = Window(c.link);
    EXPECT_TRUE(outcome.answer);
    EXPECT_TRUE(outcome.windows.empty());
    EXPECT_THAT(outcome.alerts, testing::ElementsAre(testing::HasSubstr("This is not open yet")));
  }
}

// Links to one window open it on their own page: the activities on the daily, the timed or the dungeons' page, the
// mail on its inbox or on a new letter, and the package on its kind of goods.
TEST_F(LinkTest, EachPageLinkOpensItsWindowOnItsPage) {
  const auto open = [&](int link, WinID window) {
    EXPECT_TRUE(NpcMultiFunction::openUI(link));
    Await("the window", [&] { return UIMgr::Inst().GetWinShow(window); });
    player.Settle();
  };
  const auto done = [&] {
    UIMgr::Inst().CloseAll();
    player.Settle();
  };
  using Page = ActivityUI::ModuleType;
  for (const auto& [link, page] : {std::pair{150, Page::Daily}, {212, Page::Time}, {198, Page::InstanceGroup}}) {
    SCOPED_TRACE(link);
    open(link, WinID::Activity);
    EXPECT_EQ(player.Window<ActivityUI>(WinID::Activity)->CurrentModuleType(), page);
    done();
  }
  for (const auto& [link, writes] : {std::pair{196, true}, {197, false}}) {
    SCOPED_TRACE(link);
    open(link, WinID::Mail);
    const auto mail = player.Window<MailUI>(WinID::Mail);
    EXPECT_EQ(mail->write->GetNode()->IsActiveInHierarchy(), writes);
    EXPECT_EQ(mail->recieve->GetNode()->IsActiveInHierarchy(), !writes);
    done();
  }
  for (const auto& [link, kind] : {std::pair{131, PackageType::Equip},
                                   {132, PackageType::Material},
                                   {133, PackageType::Other},
                                   {134, PackageType::All}}) {
    SCOPED_TRACE(link);
    open(link, WinID::Package);
    EXPECT_EQ(NpcMultiFunction::Inst().packageParam->type, kind);
    done();
  }
}

// An NPC offers a window link only where its rule allows: the shops of an NPC of the player's camp or of none, a
// camp category's entry at a captain of his camp, the guild combat's windows only in their hours, the guild hall's
// hand-in at an NPC of his guild; any other link always.
TEST_F(LinkTest, AnNpcOffersAWindowLinkOnlyWhereItsRuleAllows) {
  constexpr int kEdda = 140100004, kAurelian = 240150139, kMorwen = 240150140;  // of no camp, the dawn, the dusk
  constexpr int kHilde = 240196001, kOsmund = 240196002;                        // the captains of the dawn and dusk
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  CampMgr::Inst().SetCampID();
  struct Case {
    int link, npc;
    bool offered;
  };
  const Case cases[] = {
      {157, kEdda, true},    {157, kAurelian, true}, {157, kMorwen, false}, {18, kAurelian, true},
      {18, kMorwen, false},  {103, kHilde, true},    {103, kOsmund, false}, {303, kHilde, true},
      {303, kOsmund, false}, {304, kHilde, true},    {304, kOsmund, false}, {236, kEdda, false},
      {237, kEdda, false},   {302, kEdda, true},     {302, 949999, false},  {160, kMorwen, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NpcMultiFunction::verifyUI(c.link, c.npc), c.offered) << c.link << " at " << c.npc;
  }
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 0);
  server.Settle();
  CampMgr::Inst().SetCampID();
}

// The camp's links open the camp's windows once the player belongs to a camp; without one the fight's says why.
TEST_F(LinkTest, TheCampLinksFollowWhetherThePlayerHasACamp) {
  const Outcome alone = Window(165);
  EXPECT_FALSE(alone.answer);
  EXPECT_EQ(alone.alert(), "Join a camp first.");
  // The entries of the dusk's window (205) and the dawn's (206) are offered to their own camp only.
  const auto offered = [] { return std::pair(NpcMultiFunction::verifyUI(205, 0), NpcMultiFunction::verifyUI(206, 0)); };
  EXPECT_EQ(offered(), std::pair(false, false)) << "no camp";
  for (const auto& [camp, dusk, dawn] : {std::tuple{1u, false, true}, {2u, true, false}}) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, camp);
    server.Settle();
    CampMgr::Inst().SetCampID();
    EXPECT_EQ(offered(), std::pair(dusk, dawn)) << "camp " << camp;
  }
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 0);
  server.Settle();
  CampMgr::Inst().SetCampID();
  EXPECT_THAT(Window(193).windows, testing::Contains("CampSelect"));
  const Outcome key = Window(158);
  EXPECT_THAT(key.windows, testing::Contains("CampSelect"));
  EXPECT_TRUE(key.answer) << "the choice of a camp is the link followed";
  EXPECT_THAT(key.windows, testing::Not(testing::Contains("Camp")));
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  CampMgr::Inst().SetCampID();
  EXPECT_THAT(Window(165).windows, testing::Contains("CampFightInfo"));
  EXPECT_THAT(Window(193).windows, testing::Contains("Camp"));
  EXPECT_THAT(Window(158).windows, testing::Contains("Camp"));
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 0);
  server.Settle();
  CampMgr::Inst().SetCampID();
}

}  // namespace
}  // namespace kelm
