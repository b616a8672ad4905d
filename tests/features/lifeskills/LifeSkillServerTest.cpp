// The life skills' requests as the sandbox receives them, and what it answers: the mastery and its reset, the make
// levels, making with its refusals, the formula scrolls and the guild practice's refusals, each as the player sees it.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/tasks/windows/TaskChangeTips.h"
#include "features/tasks/windows/TaskChangeTipsUI.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "protocol/World.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/Ride.h"
#include "world/actors/things/CollectSkillType.h"
#include "world/actors/things/NormalThings.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {
namespace {

using testing::ElementsAre;

constexpr int kHealingDraught = 430300001;  // two moonpetals, 2 energy and 10 gold, for everyone
constexpr int kIngotFormula = 430300003;    // taught by the smelting notes
constexpr int kBladeFormula = 430300004;    // two ingots and the blade reel
constexpr int kHelmFormula = 430300011;     // the helm reel, or the fine one with its flux
constexpr uint32_t kDraught = 180101001;
constexpr uint32_t kMoonpetal = 180102002;
constexpr uint32_t kIngot = 180160002;
constexpr uint32_t kSmeltingNotes = 180160003;
constexpr uint32_t kBladeReel = 180160004;
constexpr uint32_t kHelmReel = 180160011;
constexpr uint32_t kFineHelmReel = 180160012;
constexpr uint32_t kStrap = 180160013;
constexpr uint32_t kFlux = 180160014;
constexpr uint32_t kTonic = 180160006;
constexpr uint32_t kBlade = 190160001;
constexpr uint32_t kFineHelm = 190160012;
constexpr int kMight = 1;
constexpr int kKeenEdge = 15;

// What the client shows for a return code: its row's text, or the code itself.
std::string Refusal(ERetCode code) {
  const auto row = ConfigMgr::GetMsgErrorCfg(static_cast<int>(code));
  return row ? row->content : Format("error:{0}", static_cast<int>(code));
}

class LifeSkillsOnServer : public InWorld {
 protected:
  LifeSkillsOnServer() {
    GameEvent::Inst().AddEventListener(enumGameEvent::CollectSkillUpgrade, [this](const Any& argument) {
      const auto retn = As<LifeSkillMgr::LifeSkillRetnObj>(argument);
      collectEvents.Add(retn ? static_cast<int>(retn->m_Type) : -1);
    });
  }
  void Give(uint32_t item, int count) {
    BagRows::Stock(server, item, count);
    player.Settle();
  }
  // The role then holds exactly this many.
  void Keep(uint32_t item, int count) {
    SandboxBag& bag = SandboxBag::Of(server);
    if (const int held = bag.Held(item); held > 0) bag.Take(server, item, held);
    if (count > 0) Give(item, count);
    Settle();
  }
  void Settle() {
    server.Settle();
    player.Settle();
  }
  // What the player was shown since the last look; a dialog is answered, a floating message waited out.
  std::string Shown() {
    const std::string shown = player.Alert();
    if (player.Shows(WinID::Alert)) player.Tap("OK");
    EXPECT_TRUE(RunUntil([this] { return !player.Shows(WinID::Msg); }, 5));
    return shown;
  }
  int Held(uint32_t item) { return BagMgr::Inst().GetBagItemCount(static_cast<int>(item)); }
  // The role leads one of the sandbox's guilds and may spend that much of its contribution there.
  void Contribute(int amount) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "guildlead", {"Riverwatch"}), 0u);
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "guildcontri", {std::to_string(amount)}), 0u);
    Settle();
  }
  // The usable contribution, as the practice page shows it.
  int Usable() { return GameData::playerProperty()->canUseContri; }
  void Make(int formula, int count, uint32_t reel = 0, bool additive = false) {
    skills.RequestMakeSkill(formula, count, static_cast<int>(reel), additive);
    Settle();
  }
  void Learn(uint32_t scroll) {
    skills.ActiveFormulaRequest(BagMgr::Inst().GetBagItemFromID(static_cast<int>(scroll), ItemBindType::All)->gid);
    Settle();
  }

  std::vector<std::string> TipLines() {
    std::vector<std::string> lines;
    const auto tips = TaskChangeTipsUI::Inst().script();
    if (!tips) return lines;
    for (const auto& text : tips->GetNode()->GetComponentsInChildren<TextMesh>()) {
      if (text->GetNode()->IsActiveInHierarchy()) lines.push_back(text->GetText());
    }
    return lines;
  }

  SandboxWorld& world = SandboxWorld::Of(server);
  LifeSkillMgr& skills = LifeSkillMgr::Inst();
  List<int> collectEvents;
};

TEST_F(LifeSkillsOnServer, EachRequestCarriesWhatTheManagerIsGiven) {
  skills.RequestUpgradeCollectSkill(3, true);
  const auto upgrade = server.Expect<Deputy_UpgradeCollectSkillReq>();
  EXPECT_EQ(upgrade.collect_type(), 3);
  EXPECT_TRUE(upgrade.is_master());
  skills.RequestUpgradeMakeSkill(4, 2);
  const auto refine = server.Expect<Deputy_RefineMakeSkillReq>();
  EXPECT_EQ(refine.make_type(), 4);
  EXPECT_EQ(refine.refine_type(), 2);
  skills.isBind = true;
  skills.RequestMakeSkill(kBladeFormula, 3, static_cast<int>(kBladeReel), true);
  const auto make = server.Expect<Deputy_MakeOperateReq>();
  EXPECT_EQ(make.make_id(), kBladeFormula);
  EXPECT_EQ(make.make_num(), 3);
  EXPECT_EQ(make.reel_id(), static_cast<int>(kBladeReel));
  EXPECT_TRUE(make.add());
  EXPECT_TRUE(make.bind()) << "the bind flag is the manager's";
  skills.RequestCollectSkill(77);
  EXPECT_EQ(server.Expect<CollectOperateReq>().collect_cid(), 77u);
  skills.CollectQTERequest(78, true);
  const auto qte = server.Expect<CollectQteReq>();
  EXPECT_EQ(qte.collect_cid(), 78u);
  EXPECT_TRUE(qte.result());
  skills.RequestBreakOperate(79);
  EXPECT_EQ(server.Expect<CollectBreakOperate>().object_cid(), 79u);
  skills.ResetMasterRequest();
  server.Expect<Deputy_ResetMasterSkillReq>();
  skills.RequestFightUpgrade(kKeenEdge, 2, 3);
  const auto fight = server.Expect<Deputy_FightUpgradeReq>();
  EXPECT_EQ(fight.type(), kKeenEdge);
  EXPECT_EQ(fight.operate(), 2);
  EXPECT_EQ(fight.main_type(), 3);
}

struct GatherRefusal {
  ERetCode code;
  std::string shown;
};

TEST_F(LifeSkillsOnServer, ARefusedGatheringStopsThePlayerAndSaysWhy) {
  const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  for (const GatherRefusal& refusal : {
           GatherRefusal{ERetCode::RET_DEPUTY_LACK_ENERGY, "You are too tired to gather."},
           GatherRefusal{ERetCode::RET_DEPUTY_COLLECT_BY_OTHER, "Someone else is gathering that."},
           GatherRefusal{ERetCode::RET_DEPUTY_LACK_LEVEL, "Your skill is too low to gather that."},
           GatherRefusal{ERetCode::RET_DEPUTY_COLLECT_BREAK, "You were interrupted."},
           GatherRefusal{ERetCode::RET_DEPUTY_COLLECT_IN_MOVE, "You cannot gather on the move."},
           GatherRefusal{ERetCode::RET_DEPUTY_RES_NOT_EXIST, Refusal(ERetCode::RET_DEPUTY_RES_NOT_EXIST)},
       }) {
    hero->ToCollect(-1);
    ASSERT_EQ(hero->GetCurrentState(), enumActorState::COLLECT);
    CollectOperateRsp reply;
    reply.set_retcode(static_cast<int>(refusal.code));
    reply.set_collect_type(1);
    server.Push(reply);
    player.Settle();
    EXPECT_EQ(Shown(), refusal.shown);
    EXPECT_NE(hero->GetCurrentState(), enumActorState::COLLECT) << refusal.shown;
  }
  EXPECT_EQ(skills.SkillCountList()[5].countNum, 0) << "a refusal counts no gathering";
  // A gathering that the server breaks off names its reason.
  CollectNotifyError broken;
  broken.set_retcode(static_cast<int>(ERetCode::RET_DEPUTY_COLLECT_ERROR));
  server.Push(broken);
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_DEPUTY_COLLECT_ERROR));
  // A gathering of no kind counts nothing either.
  server.Push(CollectOperateRsp());
  player.Settle();
  for (const LifeSkillCount& count : skills.SkillCountList()) EXPECT_EQ(count.countNum, 0);
}

TEST_F(LifeSkillsOnServer, EachGainShowsTheProficiencyAgainstWhatTheLevelAsks) {
  TaskChangeTipsUI::addText("");
  Await("the tips' template", [] { return bool(TaskChangeTipsUI::Inst().script()); });
  RunSeconds(2.5f);
  // A level reached, a rare find and a plain gain: the proficiency of the new level, once for each.
  Deputy_CollectEnergyUpdate notice;
  notice.set_deputy_type(1);
  notice.set_collect_type(1);
  notice.set_energy(1);
  notice.set_level(2);
  notice.set_add_top_energy(5);
  notice.set_add_energy(3);
  server.Push(notice);
  RunFrames(3);
  EXPECT_THAT(TipLines(), ElementsAre("Herbalism proficiency 1/6", "Herbalism proficiency 1/6"));
  RunSeconds(2.5f);
  // A good find alone, then a plain gain alone.
  notice.set_energy(4);
  notice.set_add_top_energy(0);
  notice.set_add_energy(0);
  notice.set_add_mid_energy(2);
  server.Push(notice);
  notice.set_add_mid_energy(0);
  notice.set_add_energy(1);
  notice.set_energy(5);
  server.Push(notice);
  RunFrames(3);
  EXPECT_THAT(TipLines(), ElementsAre("Herbalism proficiency 4/6", "Herbalism proficiency 5/6"));
}

TEST_F(LifeSkillsOnServer, TheMasteryIsChosenWithAnUpgradeAndItsResetCostsGold) {
  ASSERT_EQ(skills.Mastery(), 0);
  skills.RequestUpgradeCollectSkill(2, false);
  Settle();
  EXPECT_EQ(skills.Mastery(), 0) << "an upgrade that does not ask for the mastery leaves it";
  skills.RequestUpgradeCollectSkill(2, true);
  Settle();
  EXPECT_EQ(skills.Mastery(), 2);
  EXPECT_EQ(skills.GetCollectSkillLevel(CollectSkillType::Mining), 1);
  EXPECT_EQ(collectEvents.Count(), 2);
  skills.RequestUpgradeCollectSkill(1, false);
  Settle();
  EXPECT_EQ(skills.Mastery(), 2) << "another skill's upgrade keeps the mastery";

  // A reset that the gold does not cover is refused, and the mastery stays.
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 999);
  Settle();
  skills.ResetMasterRequest();
  Settle();
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_GOLD_LACK));
  EXPECT_EQ(skills.Mastery(), 2);
  // Gold that covers it exactly pays for it.
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 1000);
  Settle();
  skills.ResetMasterRequest();
  Settle();
  EXPECT_EQ(skills.Mastery(), 0);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 0u);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 500);
  Settle();
  EXPECT_EQ(collectEvents.Last(), static_cast<int>(LifeSkillMgr::LifeSkillRetnType::Reset));
  // With no mastery there is nothing to reset, and nothing is paid.
  skills.ResetMasterRequest();
  Settle();
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_DEPUTY_LACK_MASTER_SKILL));
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 500u);
  // The server knows only the four gatherings.
  skills.RequestUpgradeCollectSkill(9, true);
  Settle();
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_DEPUTY_CONFIG_TYPE_ERROR));
  EXPECT_EQ(skills.Mastery(), 0);
}

TEST_F(LifeSkillsOnServer, AMakeLevelReplyCarriesTheProficiencyTheServerHolds) {
  Keep(kMoonpetal, 2);
  Keep(kDraught, 0);
  Make(kHealingDraught, 1);
  EXPECT_EQ(Held(kDraught), 1);
  skills.MakeSkill()[5]->proficiency = 9;
  skills.RequestUpgradeMakeSkill(5, 1);
  Settle();
  EXPECT_EQ(skills.MakeSkill()[5]->proficiency, 2) << "one make is worth two";
  EXPECT_EQ(skills.GetMakeSkillLevel(5), 1);
  skills.RequestUpgradeMakeSkill(6, 1);
  Settle();
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_DEPUTY_CONFIG_TYPE_ERROR));
}

// What a make brings past its level counts towards the next: eight draughts at Alchemy 1 (ten asked, two a draught)
// leave six of the twenty that level 2 asks, and seven more reach level 3 exactly.
TEST_F(LifeSkillsOnServer, ProficiencyPastALevelCountsTowardsTheNext) {
  world.SetPlayerAttribute(PlayerAttr::P_ENERGY, 200);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 5000);
  Keep(kMoonpetal, 30);
  Keep(kDraught, 0);
  Make(kHealingDraught, 8);
  EXPECT_EQ(skills.GetMakeSkillLevel(5), 2);
  EXPECT_EQ(skills.MakeSkill()[5]->proficiency, 6);
  Shown();
  Make(kHealingDraught, 7);
  EXPECT_EQ(skills.GetMakeSkillLevel(5), 3);
  EXPECT_EQ(skills.MakeSkill()[5]->proficiency, 0);
  EXPECT_EQ(Held(kDraught), 15);
}

struct Refused {
  const char* what;
  int formula;
  uint32_t reel;
  ERetCode code;
};

TEST_F(LifeSkillsOnServer, AMakeThatCannotBePaidForTakesNothing) {
  Keep(kMoonpetal, 2);
  Keep(kIngot, 2);
  Keep(kDraught, 0);
  world.SetPlayerAttribute(PlayerAttr::P_ENERGY, 200);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 5000);
  Settle();
  for (const Refused& refused : {
           Refused{"no such recipe", 999, 0, ERetCode::RET_DEPUTY_CONFIG_TYPE_ERROR},
           Refused{"a recipe not learned", kIngotFormula, 0, ERetCode::RET_DEPUTY_MAKE_LIST_NOT_OPEN},
           Refused{"a reel of another recipe", kBladeFormula, kHelmReel, ERetCode::RET_DEPUTY_LACK_SKILL_BOOK},
           Refused{"a reel not held", kBladeFormula, kBladeReel, ERetCode::RET_DEPUTY_LACK_SKILL_BOOK},
           Refused{"a reel recipe without its reel", kBladeFormula, 0, ERetCode::RET_DEPUTY_LACK_SKILL_BOOK},
       }) {
    Make(refused.formula, 1, refused.reel);
    EXPECT_EQ(Shown(), Refusal(refused.code)) << refused.what;
  }
  // Two draughts need four petals; then too little energy, then too little gold for the one that the petals cover.
  Make(kHealingDraught, 2);
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_DEPUTY_LACK_RES));
  world.SetPlayerAttribute(PlayerAttr::P_ENERGY, 1);
  Settle();
  Make(kHealingDraught, 1);
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_DEPUTY_LACK_ENERGY));
  world.SetPlayerAttribute(PlayerAttr::P_ENERGY, 2);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 9);
  Settle();
  Make(kHealingDraught, 1);
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_GOLD_LACK));
  EXPECT_EQ(Held(kMoonpetal), 2);
  EXPECT_EQ(Held(kIngot), 2);
  EXPECT_EQ(Held(kDraught), 0);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_ENERGY), 2u);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 9u);

  // Paid for exactly, the energy and the gold run out.
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 10);
  Settle();
  Make(kHealingDraught, 0);
  EXPECT_EQ(Held(kDraught), 1) << "a count of 0 makes one";
  EXPECT_EQ(Held(kMoonpetal), 0);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_ENERGY), 0u);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 0u);
}

TEST_F(LifeSkillsOnServer, ForgedPiecesComeOneByOneBoundAsAskedAndTheAdditiveIsTakenWhenAskedFor) {
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 5000);
  Settle();
  Keep(kIngot, 4);
  Keep(kBladeReel, 2);
  Keep(kBlade, 0);
  skills.isBind = true;
  Make(kBladeFormula, 2, kBladeReel);
  EXPECT_EQ(Held(kBlade), 2);
  EXPECT_EQ(Held(kIngot), 0);
  EXPECT_EQ(Held(kBladeReel), 1) << "one reel for the whole make";
  int pieces = 0;
  for (const auto& [place, item] : SandboxBag::Of(server).items) {
    if (item.item_id() != kBlade) continue;
    ++pieces;
    EXPECT_EQ(item.item_num(), 1);
    EXPECT_EQ(item.bind(), 1);
  }
  EXPECT_EQ(pieces, 2) << "each piece is an item of its own";
  skills.isBind = false;

  // The second reel makes the second product; its flux is taken only when asked for.
  Keep(kIngot, 6);
  Keep(kStrap, 4);
  Keep(kFlux, 1);
  Keep(kFineHelmReel, 2);
  Keep(kFineHelm, 0);
  Make(kHelmFormula, 1, kFineHelmReel);
  EXPECT_EQ(Held(kFineHelm), 1);
  EXPECT_EQ(Held(kFlux), 1);
  Make(kHelmFormula, 1, kFineHelmReel, true);
  EXPECT_EQ(Held(kFineHelm), 2);
  EXPECT_EQ(Held(kFlux), 0);
  EXPECT_EQ(Held(kIngot), 0);
  EXPECT_EQ(Held(kStrap), 0);
}

TEST_F(LifeSkillsOnServer, AScrollTeachesItsFormulaOnceAndTheFormulaStaysListed) {
  Keep(kSmeltingNotes, 2);
  // Past the client's own check, the server refuses a formula known already and keeps the scroll; a refused
  // scroll shows nothing.
  Learn(kSmeltingNotes);
  EXPECT_TRUE(skills.FindFormula(kIngotFormula));
  EXPECT_EQ(Held(kSmeltingNotes), 1);
  Learn(kSmeltingNotes);
  EXPECT_EQ(Held(kSmeltingNotes), 1);
  const int petals = Held(kMoonpetal);
  Learn(kMoonpetal);
  EXPECT_EQ(Held(kMoonpetal), petals) << "a petal teaches nothing";
  EXPECT_EQ(skills.FormulaList(), List<int>{kIngotFormula});
  // A slot that holds nothing, as when a tap before took the last copy, is refused as well.
  constexpr uint32_t kEmptySlot = 4000;
  skills.ActiveFormulaRequest(kEmptySlot);
  Settle();
  EXPECT_EQ(skills.FormulaList(), List<int>{kIngotFormula});
  // The skills asked for again list what was learned under its making.
  skills.RequestMakeSkillInfo();
  Settle();
  EXPECT_EQ(skills.FormulaList(), List<int>{kIngotFormula});
}

// While the life skills are shut a herb at hand offers nothing; the scene asks at every step of the player, and is
// never answered with the lock's message.
TEST_F(LifeSkillsOnServer, WhileTheLifeSkillsAreShutAHerbAtHandOffersNothingAndSaysNothing) {
  constexpr int kLifeSkills = 640115001;
  GameData::Inst().unlockData.Remove(kLifeSkills);
  EXPECT_FALSE(skills.VerifyLifeSkill());
  const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(Vec3(39.5f, 0, 62), hero));
  EXPECT_TRUE(RunUntil([&] { return !ActorMoveMgr::Inst().GetMove(hero); }, 30)) << "the walk to the moonpetal";
  RunFrames(5);
  EXPECT_EQ(ThingsResourceMgr::Inst().normalTempID, 0u) << "no Gather on the main button";
  EXPECT_EQ(player.Alert(), "");
  GameData::Inst().unlockData.Add(kLifeSkills);
  hero->SetMoveUpdate(false, false);
  RunFrames(5);
  EXPECT_NE(ThingsResourceMgr::Inst().normalTempID, 0u) << "open, the moonpetal offers itself";
}

// A player who walks up to a moonpetal, on foot or riding, sees Gather on the main screen, and a tap on it starts the
// gathering.
TEST_F(LifeSkillsOnServer, NextToAMoonpetalTheGatherButtonShowsAndATapGathers) {
  const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  for (const bool riding : {false, true}) {
    if (riding) {
      GameData::playerProperty()->resRide = "Model/mount/horse";
      hero->GetRes()->UpdateData(false);
      ASSERT_TRUE(RunUntil([&] { return hero->GetRes()->getRide() && hero->GetRes()->getRide()->loadGameObject(); }));
    }
    const Vec3 herb = riding ? Vec3(36.5f, 0, 70) : Vec3(39.5f, 0, 62);
    ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(herb, hero));
    EXPECT_TRUE(RunUntil([&] { return !ActorMoveMgr::Inst().GetMove(hero); }, 30)) << "the walk to the moonpetal";
    RunFrames(5);
    const Ref<NormalThings> found = ThingsResourceMgr::Inst().FindNormalThings(ThingsResourceMgr::Inst().normalTempID);
    ASSERT_TRUE(found) << "riding " << riding;
    EXPECT_TRUE(player.Sees("Gather")) << "riding " << riding;
    player.Tap("Prompt");
    EXPECT_EQ(server.Expect<CollectOperateReq>().collect_cid(), found->serverID) << "riding " << riding;
    EXPECT_TRUE(RunUntil([&] { return !found; }, 10)) << "the moonpetal is gathered, riding " << riding;
    Settle();
  }
}

TEST_F(LifeSkillsOnServer, ThePracticeListsEachTypeOnceAndTheServerRefusesWhatItCannotTrain) {
  skills.RequestFightAttrInfo();
  Settle();
  for (const int type : {kMight, 2, kKeenEdge, 16}) {
    ASSERT_TRUE(skills.GuildRefineInfos().Contains(type)) << type;
    EXPECT_EQ(skills.GuildRefineInfos()[type].Count(), 1) << type;
  }
  EXPECT_EQ(skills.GetGuildRefineInfo(kKeenEdge, 2)->level, 0);

  // Below the first level's player level, without the gold, and past the top.
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 5);
  Settle();
  skills.RequestFightUpgrade(kMight, 1, 1);
  Settle();
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_DEPUTY_FIGHT_UP_LEVEL_LIMIT));
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 99);
  Settle();
  skills.RequestFightUpgrade(kMight, 1, 1);
  Settle();
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_GOLD_LACK));
  skills.RequestFightUpgrade(kKeenEdge, 2, 2);
  Settle();
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_GOLD_LACK));
  EXPECT_EQ(skills.GetGuildRefineInfo(kKeenEdge, 2)->proficiency, 0);
  // A common upgrade pays a level at once, in gold and in the guild contribution of its row (5, 10 and 15).
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
  Contribute(40);
  EXPECT_EQ(Usable(), 40);
  for (int level = 1; level <= 3; ++level) {
    skills.RequestFightUpgrade(kMight, 1, 1);
    Settle();
    EXPECT_EQ(skills.GetGuildRefineInfo(kMight, 1)->level, level);
  }
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 100000u - 600);
  EXPECT_EQ(Usable(), 10) << "what is left to spend, not what was ever given";
  skills.RequestFightUpgrade(kMight, 1, 1);
  Settle();
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_DEPUTY_SKILL_MAX_LEVEL_LIMIT));
  EXPECT_EQ(skills.GetGuildRefineInfo(kMight, 1)->level, 3);

  // Training takes the tonic while it covers the cost, then gold; neither is a refusal.
  Keep(kTonic, 4);
  skills.RequestFightUpgrade(kKeenEdge, 2, 2);
  Settle();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Held(kTonic), 1);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 100000u - 600);
  skills.RequestFightUpgrade(kKeenEdge, 2, 2);
  Settle();
  EXPECT_EQ(Held(kTonic), 1);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 100000u - 700);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(skills.GetGuildRefineInfo(kKeenEdge, 2)->proficiency, 2);
  // Asked again, the server tells what was trained.
  skills.GuildRefineInfos().Clear();
  skills.RequestFightAttrInfo();
  Settle();
  EXPECT_EQ(skills.GetGuildRefineInfo(kMight, 1)->level, 3);
  EXPECT_EQ(skills.GetGuildRefineInfo(kKeenEdge, 2)->level, 0);
  EXPECT_EQ(skills.GetGuildRefineInfo(kKeenEdge, 2)->proficiency, 2);
  EXPECT_FALSE(skills.GetGuildRefineInfo(kKeenEdge, 1)) << "each type on its own page";
}

// The shortcut trains the high page as far as the purse goes, paying for each practice: gold for three of the
// level's four buys three, and the level waits for the fourth.
TEST_F(LifeSkillsOnServer, TheShortcutPaysForEachPracticeAndStopsWhereThePurseRunsOut) {
  constexpr int kShortcut = 0;
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 300);
  Keep(kTonic, 0);
  skills.RequestFightAttrInfo();
  Settle();
  skills.RequestFightUpgrade(kKeenEdge, kShortcut, 3);
  Settle();
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 0u);
  EXPECT_EQ(skills.GetGuildRefineInfo(kKeenEdge, 2)->level, 0);
  EXPECT_EQ(skills.GetGuildRefineInfo(kKeenEdge, 2)->proficiency, 3);
}

// Short of a common step's contribution the server refuses with its text and takes nothing; without a guild there is
// none to spend.
TEST_F(LifeSkillsOnServer, ACommonPracticeShortOfItsGuildContributionIsRefusedAndTakesNothing) {
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 1000);
  skills.RequestFightAttrInfo();
  Settle();
  skills.RequestFightUpgrade(kMight, 1, 1);
  Settle();
  EXPECT_EQ(Shown(), "You do not have enough guild contribution.");
  Contribute(4);
  skills.RequestFightUpgrade(kMight, 1, 1);
  Settle();
  EXPECT_EQ(Shown(), Refusal(ERetCode::RET_DEPUTY_LACK_UNION_CONTRI));
  EXPECT_EQ(skills.GetGuildRefineInfo(kMight, 1)->level, 0);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 1000u);
  EXPECT_EQ(Usable(), 4);
  // Exactly the cost pays.
  Contribute(5);
  skills.RequestFightUpgrade(kMight, 1, 1);
  Settle();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(skills.GetGuildRefineInfo(kMight, 1)->level, 1);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 900u);
  EXPECT_EQ(Usable(), 0);
}

}  // namespace
}  // namespace kelm
