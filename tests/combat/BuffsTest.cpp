#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/effects/SkillBall.h"
#include "combat/numbers/DamageNum.h"
#include "combat/numbers/DamageNumMgr.h"
#include "combat/skills/SkillData.h"
#include "combat/targets/TargetSearch.h"
#include "config/tables/Skill.h"
#include "core/events/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/settings/SettingData.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "sandbox/server/SandboxCombat.h"
#include "tests/combat/ShownNumbers.h"
#include "tests/combat/skills/CastTest.h"
#include "tests/support/Near.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/materials/MaterialEffect.h"
#include "world/presentation/materials/MaterialStore.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using Buffs = CastTest;
using DamageNumbers = CastTest;
using Change = BuffAction::BuffActionType;
using testing::ElementsAre;

constexpr int kStunned = 300000001;
constexpr int kFrozen = 300000002;
constexpr int kPoisoned = 300000003;

TEST_F(Buffs, StacksAreCountedAndEndByThemselves) {
  List<Change> changes;
  GameEvent::Inst().AddEventListener(enumGameEvent::Player_Buff_Update,
                                     [&](const Any& action) { changes.Add(Cast<BuffAction>(action)->ActionType); });
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  const int effects = EffectMgr::Inst().CountUI();
  BuffMgr& buffs = BuffMgr::Inst();
  buffs.AddBuffStateBag(1, kStunned, 200, 0, boar);
  buffs.AddBuffStateBag(1, kStunned, 200, 0, boar);
  buffs.AddBuffStateBag(2, kStunned, 200, 400, boar);
  EXPECT_EQ(boar->BUFFBagDict[kStunned]->Num, 2);
  EXPECT_EQ(EffectMgr::Inst().CountUI(), effects + 1);

  RunSeconds(0.5f);
  EXPECT_TRUE(boar->HasBuffEffect(BuffMgr::dizzy));
  RunSeconds(0.3f);
  EXPECT_FALSE(boar->HasBuffEffect(BuffMgr::dizzy));
  EXPECT_THAT(changes, ElementsAre(Change::Add, Change::Add, Change::Add, Change::Remove));
  EXPECT_EQ(EffectMgr::Inst().CountUI(), effects);

  // A buff goes quietly with its receiver.
  buffs.AddBuffStateBag(3, kFrozen, 200, 0, boar);
  Remove(boar);
  RunSeconds(0.3f);
  EXPECT_EQ(changes.Count(), 5);
  // Its instance is free again for the server to give.
  const Ref<Actor> next = AddBoar({0, 0, 3});
  buffs.AddBuffStateBag(3, kFrozen, 200, 0, next);
  EXPECT_TRUE(next->HasBuffEffect(BuffMgr::frozen));
}

// A buff's effect rides on its bearer, as large as the bearer unless the buff keeps the effect's own size, and ends
// with the buff.
TEST_F(Buffs, ABuffsEffectRidesOnItsBearerAtItsSize) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  SkillBuffConfig& bag = *ConfigMgr::GetSkillBuffCfg(kStunned);
  const auto effect = [] {
    return EffectMgr::Inst().GetListUI<Effect>().Find(
        [](const Ref<Effect>& one) { return one->loadPath() == "Effect/Buff/Stunned"; });
  };
  uint32_t instance = 40;
  for (const int ownSize : {0, 1}) {
    bag.effectScale = ownSize;
    BuffMgr::Inst().AddBuffStateBag(++instance, kStunned, 500, 0, boar);
    ASSERT_TRUE(effect()) << ownSize;
    EXPECT_THAT(effect()->gameObject()->LocalScale(), Near(ownSize == 0 ? Vec3(boar->GetRadius()) : kOne, 0.01f));
    boar->SetPosition(start + Vec3(ownSize, 0, 4));
    RunFrames(2);
    EXPECT_THAT(Flat(effect()->gameObject()->Position()), Near(Flat(boar->GetPosition()), 0.05f)) << ownSize;
    RunSeconds(0.6f);
    EXPECT_FALSE(effect()) << ownSize;
  }
}

// The list of what each creature bears puts each buff on its own bearer, for the time that the list gives.
TEST_F(Buffs, TheListOfBuffsPutsEachOnItsBearer) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  CreatureBuffListRsp list;
  const struct {
    Ref<Actor> bearer;
    int bag;
    uint64_t milliseconds;
  } buffs[] = {{boar, kStunned, 500}, {Me(), kFrozen, 1000}};
  uint32_t instance = 40;
  for (const auto& [bearer, bag, milliseconds] : buffs) {
    msgBuffList& entry = list.list().Emplace();
    entry.set_cid(bearer->GetActorId());
    BuffBagDetailInfo& info = entry.info().Emplace();
    info.set_buff_bag_inst_id(++instance);
    info.set_buff_bag_id(bag);
    info.set_continuance_time(milliseconds);
  }
  server.Push(list);
  EXPECT_TRUE(boar->HasBuffEffect(BuffMgr::dizzy));
  EXPECT_FALSE(boar->HasBuffEffect(BuffMgr::frozen));
  EXPECT_TRUE(Me()->HasBuffEffect(BuffMgr::frozen));
  RunSeconds(0.6f);
  EXPECT_FALSE(boar->HasBuffEffect(BuffMgr::dizzy));
  EXPECT_TRUE(Me()->HasBuffEffect(BuffMgr::frozen));
}

TEST_F(Buffs, AnEffectLastsWhileAnyBagGivesIt) {
  ConfigMgr::GetSkillBuffCfg(kPoisoned)->effect = {
      {.Type = BuffMgr::dizzy}, {.Type = 64}, {.Type = 65}, {.Type = 128}, {.Type = 129}, {.Type = 0}};
  BuffMgr& buffs = BuffMgr::Inst();
  buffs.AddBuffStateBag(1, kStunned, 5000, 0, Me());
  buffs.AddBuffStateBag(2, kPoisoned, 5000, 0, Me());
  EXPECT_THAT(Me()->BBUFF, ElementsAre(1ull << 63 | 8, 1ull << 63 | 1));
  buffs.RemoveBuffStateBag(2, kPoisoned, Me()->GetActorId());
  EXPECT_THAT(Me()->BBUFF, ElementsAre(8, 0));
}

// A buff that hides its bearer hides it from sight and from searches while it lasts.
TEST_F(Buffs, AnInvisibilityHidesItsBearerWhileItLasts) {
  ConfigMgr::GetSkillBuffCfg(kPoisoned)->effect = {{.Type = BuffMgr::Invisible}};
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  const auto seen = [&] {
    return ActorMgr::Inst().mTargetSearch->Search(enumSceneSpriteType::MONSTER, start, 10, 0).Contains(boar);
  };
  ASSERT_TRUE(seen());
  BuffMgr::Inst().AddBuffStateBag(1, kPoisoned, 500, 0, boar);
  EXPECT_FALSE(boar->GetRes()->GetVisible());
  EXPECT_FALSE(seen());
  // The player's gift of sight reveals it within its reach while that lasts.
  SkillBuffConfig& sight = *ConfigMgr::GetSkillBuffCfg(kFrozen);
  sight.effect = {{.Type = BuffMgr::breakInvisible, .Param = "5000"}};
  BuffMgr::Inst().AddBuffStateBag(2, kFrozen, 200, 0, Me());
  RunFrames(2);
  EXPECT_TRUE(boar->GetRes()->GetVisible());
  RunSeconds(0.25f);
  EXPECT_FALSE(boar->GetRes()->GetVisible());
  sight.effect[0].Param = "2000";
  BuffMgr::Inst().AddBuffStateBag(3, kFrozen, 200, 0, Me());
  RunFrames(2);
  EXPECT_FALSE(boar->GetRes()->GetVisible()) << "beyond the reach";
  RunSeconds(0.4f);
  EXPECT_TRUE(boar->GetRes()->GetVisible());
  EXPECT_TRUE(seen());

  // Of two buffs that hide it, the one that ends first leaves it hidden by the other.
  ConfigMgr::GetSkillBuffCfg(kStunned)->effect = {{.Type = BuffMgr::Invisible}};
  BuffMgr::Inst().AddBuffStateBag(4, kPoisoned, 200, 0, boar);
  BuffMgr::Inst().AddBuffStateBag(5, kStunned, 1000, 0, boar);
  RunSeconds(0.4f);
  ASSERT_FALSE(boar->BUFFBagDict.Contains(kPoisoned));
  EXPECT_FALSE(boar->GetRes()->GetVisible()) << "still hidden by the other";
  EXPECT_FALSE(seen());
  RunSeconds(0.8f);
  EXPECT_TRUE(boar->GetRes()->GetVisible());
}

// A stun stops a walk at once, and so does a cast of the one who walks.
TEST_F(Buffs, AStunOrACastStopsAWalk) {
  for (const bool stun : {true, false}) {
    const auto boar = world.AddMonster(150100001, start + kRight * 2.f);
    const Ref<Actor> walker = Arrival(boar);
    world.Walk(boar, start + kRight * 2.f + kForward * 12.f);
    RunSeconds(0.5f);
    ASSERT_TRUE(walker->IsMove());
    if (stun) {
      BuffMgr::Inst().AddBuffStateBag(1, kStunned, 3000, 0, walker);
    } else {
      CastAt(kSamples, walker, {Me()});
    }
    const Vec3 stopped = walker->GetPosition();
    RunSeconds(0.5f);
    EXPECT_LT(Length(Flat(walker->GetPosition() - stopped)), 0.2f) << (stun ? "stunned" : "casting");
    Remove(walker);
  }
}

// A buff's material is laid over its bearer's own, or put in their place, and the own come back when the buff ends.
TEST_F(Buffs, ABuffsMaterialCoversItsBearerWhileItLasts) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  ASSERT_TRUE(RunUntil([&] { return bool(boar->GetRes()->_bodyMaterialStore); }));
  const Ref<Renderer> body = boar->GetRes()->_bodyMaterialStore->BodyMeshRenderer;
  const auto own = body->SharedMaterials();
  uint32_t instance = 60;
  for (const int shader : {2, 1}) {
    SkillBuffConfig& bag = *ConfigMgr::GetSkillBuffCfg(kPoisoned);
    bag.shader = shader;
    bag.shaderPth = {"Materials/Effect/dot", ""};
    BuffMgr::Inst().AddBuffStateBag(++instance, kPoisoned, 5000, 0, boar);
    const auto covered = [&] {
      const auto shown = body->SharedMaterials();
      return shader == 2 ? shown.Count() == own.Count() + 1 : shown.Count() == 1 && shown != own;
    };
    // The material loads in its own time.
    ASSERT_TRUE(RunUntil(covered, 4)) << shader;
    EXPECT_TRUE(RunUntil([&] { return body->SharedMaterials() == own; }, 7)) << shader;
  }
}

// News of a creature under a buff's material, as a fresh count of its health or level brings, dresses it again and
// leaves the material on.
TEST_F(Buffs, ACreatureDressedAgainKeepsItsBuffsMaterial) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  ASSERT_TRUE(RunUntil([&] { return bool(boar->GetRes()->_bodyMaterialStore); }));
  const Ref<Renderer> body = boar->GetRes()->_bodyMaterialStore->BodyMeshRenderer;
  const auto own = body->SharedMaterials();
  const auto covered = [&] {
    const auto shown = body->SharedMaterials();
    return shown.Count() == 1 && shown != own;
  };
  SkillBuffConfig& bag = *ConfigMgr::GetSkillBuffCfg(kPoisoned);
  bag.shader = 1;
  bag.shaderPth = {"Materials/Effect/dot", ""};
  BuffMgr::Inst().AddBuffStateBag(61, kPoisoned, 5000, 0, boar);
  ASSERT_TRUE(RunUntil(covered, 4));
  boar->GetProperty()->Update();
  RunFrames(2);
  EXPECT_TRUE(covered());
}

// A freeze stops its bearer's animation and puts ice on its body while it lasts; the ice thaws at its end. A
// shorter buff of another kind on the frozen bearer leaves the ice be, on its coming and at its end.
TEST_F(Buffs, AFreezeCoversItsBearerInIceWhileItLasts) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  ASSERT_TRUE(RunUntil([&] { return bool(boar->GetRes()->_bodyMaterialStore); }));
  const Ref<Renderer> body = boar->GetRes()->_bodyMaterialStore->BodyMeshRenderer;
  const auto iced = [&] {
    return body->SharedMaterials().Exists([](const Ptr<Material>& one) { return one->IsKeywordOn("ICE_ON"); });
  };
  const auto animators = boar->GetTransform()->GetComponentsInChildren<Animator>();
  ASSERT_FALSE(animators.IsEmpty());
  BuffMgr::Inst().AddBuffStateBag(70, kFrozen, 2000, 0, boar);
  RunFrames(2);
  EXPECT_TRUE(iced());
  EXPECT_FALSE(animators.Exists([](const Ref<Animator>& one) { return one->IsEnabled(); }));
  EXPECT_TRUE(RunUntil([&] { return !iced(); }, 3));
  EXPECT_TRUE(animators.Exists([](const Ref<Animator>& one) { return one->IsEnabled(); }));
  ASSERT_TRUE(RunUntil([&] { return !boar->HasBuffEffect(BuffMgr::frozen); }, 1));

  BuffMgr::Inst().AddBuffStateBag(80, kFrozen, 3000, 0, boar);
  RunFrames(2);
  ASSERT_TRUE(iced());
  BuffMgr::Inst().AddBuffStateBag(81, kStunned, 500, 0, boar);
  RunSeconds(1.2f);
  EXPECT_TRUE(iced()) << "the stun has come and gone";
  EXPECT_TRUE(RunUntil([&] { return !iced(); }, 3));

  // What else hangs on the bearer, as a stun's stars, gets no ice.
  const auto stars = [] {
    const Ref<Effect> stun = EffectMgr::Inst().GetListUI<Effect>().Find(
        [](const Ref<Effect>& one) { return one->loadPath() == "Effect/Buff/Stunned"; });
    return stun ? stun->gameObject()->GetComponentsInChildren<Renderer>() : List<Ref<Renderer>>();
  };
  BuffMgr::Inst().AddBuffStateBag(82, kStunned, 3000, 0, boar);
  ASSERT_TRUE(RunUntil([&] { return !stars().IsEmpty(); }));
  BuffMgr::Inst().AddBuffStateBag(83, kFrozen, 2000, 0, boar);
  RunFrames(2);
  ASSERT_TRUE(iced());
  EXPECT_FALSE(stars().Exists([](const Ref<Renderer>& one) {
    const Ptr<Material> material = one->SharedMaterial();
    return material && material->IsKeywordOn("ICE_ON");
  }));
}

bool Iced(const Ref<Actor>& actor) {
  const Ref<MaterialStore> store = actor->GetRes()->_bodyMaterialStore;
  return store && store->BodyMeshRenderer->SharedMaterials().Exists(
                      [](const Ptr<Material>& one) { return one->IsKeywordOn("ICE_ON"); });
}

// Two freezes at once, of either length first: the ice stays until the later ends.
TEST_F(Buffs, TheIceLastsUntilTheLastFreezeEnds) {
  const struct {
    uint64_t first, second;
  } cases[] = {{1000, 3000}, {3000, 1000}};
  uint32_t instance = 90;
  for (const auto& c : cases) {
    const Ref<Actor> boar = AddBoar({0, 0, 3});
    ASSERT_TRUE(RunUntil([&] { return bool(boar->GetRes()->_bodyMaterialStore); }));
    BuffMgr::Inst().AddBuffStateBag(++instance, kFrozen, c.first, 0, boar);
    RunSeconds(0.2f);
    BuffMgr::Inst().AddBuffStateBag(++instance, kFrozen, c.second, 0, boar);
    RunSeconds(1.5f);
    EXPECT_TRUE(boar->HasBuffEffect(BuffMgr::frozen)) << c.first;
    EXPECT_TRUE(Iced(boar)) << c.first;
    EXPECT_TRUE(RunUntil([&] { return !Iced(boar); }, 2)) << c.first;
    EXPECT_TRUE(RunUntil([&] { return !boar->HasBuffEffect(BuffMgr::frozen); }, 1)) << c.first;
  }

  // One ended early by the server thaws at once; a freeze that comes while it fades freezes the creature again,
  // for its own time: the end the first would have had does not thaw it.
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  ASSERT_TRUE(RunUntil([&] { return bool(boar->GetRes()->_bodyMaterialStore); }));
  BuffMgr::Inst().AddBuffStateBag(++instance, kFrozen, 3000, 0, boar);
  RunSeconds(0.5f);
  BuffMgr::Inst().RemoveBuffStateBag(instance, kFrozen, boar->GetActorId());
  BuffMgr::Inst().AddBuffStateBag(++instance, kFrozen, 5000, 0, boar);
  RunSeconds(1);
  EXPECT_TRUE(Iced(boar));
  RunSeconds(2.5f);
  EXPECT_TRUE(Iced(boar)) << "past the end of the first";
  EXPECT_TRUE(RunUntil([&] { return !Iced(boar); }, 2));
}

// A freeze that comes while the ice fades starts it afresh: at full strength, rising from the creature's feet.
TEST_F(Buffs, AFreezeOverFadingIceStartsItAfresh) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  ASSERT_TRUE(RunUntil([&] { return bool(boar->GetRes()->_bodyMaterialStore); }));
  const auto ice = [&](std::string_view value) {
    for (const Ptr<Material>& one : boar->GetRes()->_bodyMaterialStore->BodyMeshRenderer->SharedMaterials()) {
      if (one->IsKeywordOn("ICE_ON")) return one->GetFloat(ShaderName(value));
    }
    return -1.0f;
  };
  BuffMgr::Inst().AddBuffStateBag(101, kFrozen, 3000, 0, boar);
  RunSeconds(1);
  const float risen = ice("_IceH");
  BuffMgr::Inst().RemoveBuffStateBag(101, kFrozen, boar->GetActorId());
  RunSeconds(0.1f);
  ASSERT_LT(ice("_IceAlpha"), 0.9f) << "fading";
  BuffMgr::Inst().AddBuffStateBag(102, kFrozen, 3000, 0, boar);
  RunFrames(1);
  EXPECT_GT(ice("_IceAlpha"), 0.95f);
  EXPECT_LT(ice("_IceH"), risen);
}

// Another creature's freeze holds no ice on this one: a freeze the server ends thaws its own creature at once.
TEST_F(Buffs, AFreezeEndedThawsItsCreatureThoughAnotherIsFrozen) {
  const Ref<Actor> first = AddBoar({0, 0, 3});
  const Ref<Actor> second = AddBoar({2, 0, 3});
  ASSERT_TRUE(RunUntil([&] { return first->GetRes()->_bodyMaterialStore && second->GetRes()->_bodyMaterialStore; }));
  BuffMgr::Inst().AddBuffStateBag(97, kFrozen, 3000, 0, first);
  BuffMgr::Inst().AddBuffStateBag(98, kFrozen, 3000, 0, second);
  RunSeconds(0.5f);
  ASSERT_TRUE(Iced(first) && Iced(second));
  BuffMgr::Inst().RemoveBuffStateBag(97, kFrozen, first->GetActorId());
  EXPECT_TRUE(RunUntil([&] { return !Iced(first); }, 1));
  EXPECT_TRUE(Iced(second));
}

// A frozen creature whose model is dropped and shown again is in its ice, and the body that it left keeps none; once
// thawed, a body shown again has none.
TEST_F(Buffs, AFrozenCreatureShownAgainIsStillIced) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  ASSERT_TRUE(RunUntil([&] { return bool(boar->GetRes()->_bodyMaterialStore); }));
  const Ref<Renderer> left = boar->GetRes()->_bodyMaterialStore->BodyMeshRenderer;
  BuffMgr::Inst().AddBuffStateBag(95, kFrozen, 3000, 0, boar);
  RunFrames(2);
  ASSERT_TRUE(Iced(boar));
  boar->GetRes()->SetModelVisible(false);
  EXPECT_FALSE(left->SharedMaterials().Exists([](const Ptr<Material>& one) { return one->IsKeywordOn("ICE_ON"); }));

  RunFrames(2);
  boar->GetRes()->SetModelVisible(true);
  ASSERT_TRUE(RunUntil([&] { return bool(boar->GetRes()->_bodyMaterialStore); }));
  EXPECT_TRUE(Iced(boar)) << "from its first frame";
  RunFrames(2);
  EXPECT_TRUE(Iced(boar));
  const auto animators = boar->GetTransform()->GetComponentsInChildren<Animator>();
  ASSERT_FALSE(animators.IsEmpty());
  EXPECT_FALSE(animators.Exists([](const Ref<Animator>& one) { return one->IsEnabled(); }));
  EXPECT_TRUE(RunUntil([&] { return !Iced(boar); }, 3)) << "it thaws on its first time";
  EXPECT_TRUE(animators.Exists([](const Ref<Animator>& one) { return one->IsEnabled(); }));

  boar->GetRes()->SetModelVisible(false);
  boar->GetRes()->SetModelVisible(true);
  ASSERT_TRUE(RunUntil([&] { return bool(boar->GetRes()->_bodyMaterialStore); }));
  RunFrames(2);
  EXPECT_FALSE(Iced(boar)) << "thawed for good";
}

// A buff of a kind that forbids riding takes the player off the horse.
TEST_F(Buffs, AStunTakesThePlayerOffTheHorse) {
  constexpr uint32_t kHorse = 290100001;
  Role().info.mutable_facade().set_cur_horse_id(kHorse);
  world.SendPlayerLooks();
  Await("the horse", [] { return Cast<Player>(Me())->hasRide(); });
  BuffMgr::Inst().AddBuffStateBag(1, kStunned, 3000, 0, Me());
  EXPECT_TRUE(RunUntil([] { return !Cast<Player>(Me())->hasRide(); }, 1));
}

// When a stun ends during the player's own fight, the fight goes back to where it began if the settings say so.
TEST_F(Buffs, TheEndOfAStunInThePlayersOwnFightLeadsBackToItsPlace) {
  for (const bool back : {false, true}) {
    SettingData::Inst().reliveToAutoFight = back;
    PutBack(Me());
    FightHelper::Inst().AutoFightIntelligence(0);
    const Vec3 away = start + kRight * 8.f;
    Me()->SetPositionMapAuto(away.x, away.y, away.z, true);
    BuffMgr::Inst().AddBuffStateBag(1, kStunned, 500, 0, Me());
    RunSeconds(4);
    EXPECT_LT(Length(Flat(Me()->GetPosition() - (back ? start : away))), 1) << back;
    FightHelper::Inst().StopPlayerAutoFight();
  }
}

TEST_F(Buffs, TicksShowNumbersAndKill) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  world.Find(boar->GetActorId())->health = 5;
  SandboxCombat::Of(server).GiveBuff(boar->GetActorId(), kPoisoned, 2);
  ASSERT_TRUE(RunUntil([] { return !ShownNumbers().IsEmpty(); }));
  EXPECT_THAT(ShownNumbers(), ElementsAre("8"));
  EXPECT_TRUE(boar->IsDead());
}

// Each kind of tick on the player shows its number, or its word; a monster's tick shows only what the player caused.
TEST_F(Buffs, EachKindOfTickShowsItsNumber) {
  using enum DigPerfor::Type;
  const auto tick = [](const Ref<Actor>& target, std::initializer_list<std::pair<DigPerfor::Type, uint32_t>> numbers,
                       bool kills = false) {
    UseBuffResult result;
    UseBuffResult::Target& entry = result.targets().Emplace();
    entry.set_targetCid(target->GetActorId());
    entry.set_BeDead(kills);
    for (const auto& [type, value] : numbers) {
      DigPerfor& number = entry.digPerfors().Emplace();
      number.set_type(static_cast<uint32_t>(type));
      number.set_value(value);
    }
    return result;
  };
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  server.Push(tick(boar, {{reduceHp, 30}}));
  server.Push(tick(Me(), {{addHp, 20}, {reduceHp, 30}, {cirit, 40}, {immune, 50}, {rallhurt, 60}}));
  ASSERT_TRUE(RunUntil([] { return !ShownNumbers().IsEmpty(); }));
  EXPECT_THAT(ShownNumbers(), ElementsAre("+20", "30", "Crit!40", "Immune", "Back!60"));
  EXPECT_FALSE(boar->IsDead());
  // A tick that the server calls deadly fells its target with no other word.
  server.Push(tick(boar, {{reduceHp, 30}}, true));
  EXPECT_TRUE(boar->IsDead());
}

// A buff that puts another skill in the place of the player's normal attack makes the attack cast that one; a notice
// for somebody else changes nothing.
TEST_F(Buffs, AReplacedNormalAttackCastsTheOtherSkill) {
  constexpr int kStrike = 290000111;
  const Ref<Actor> boar = AddBoar({0, 0, 2});
  Me()->CurrentSelectedActorId = boar->GetActorId();
  const auto attack = [] { return GameData::Inst().m_playerSkillData->GetSkillCellDataByIndex(SkillData::NORMAL); };
  ASSERT_EQ(attack()->skillId, kStrike);
  BuffReplaceNormalSkills notice;
  notice.mutable_oldSkill().set_skillId(kStrike);
  notice.mutable_newSkill().set_skillId(kSamples);
  notice.mutable_newSkill().set_skillLev(1);
  notice.set_cid(boar->GetActorId());
  server.Push(notice);
  EXPECT_EQ(attack()->skillId, kStrike);
  notice.set_cid(Me()->GetActorId());
  server.Push(notice);
  FightHelper::Inst().RelAtk(SkillData::NORMAL);
  EXPECT_EQ(server.Expect<UseSkillReq>().skillId(), kSamples);
}

// A monster told to idle plays its idle pose; a change of body puts on the monster's model, and its end the own look.
TEST_F(Buffs, NoticesOfIdlingAndOfAChangeOfBody) {
  constexpr int kWolf = 150100002;
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  AiPlayIdleInfo idle;
  idle.set_cid(static_cast<int64_t>(boar->GetActorId()));
  server.Push(idle);
  EXPECT_EQ(boar->GetCurrentState(), enumActorState::LEISURE);

  const std::string own = Me()->GetProperty()->resBody;
  NotifyChangeBody body;
  body.set_charId(Me()->GetActorId());
  body.set_change_body_id(kWolf);
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_START_CHANGE_BODY, body);
  EXPECT_EQ(Me()->GetProperty()->resBody, "Model/monster/wolf");
  EXPECT_EQ(Me()->GetProperty()->resWeapon, "");
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_END_CHANGE_BODY, body);
  EXPECT_EQ(Me()->GetProperty()->resBody, own);
}

// A buff's ring of balls comes around the one who bears it.
TEST_F(Buffs, AMagicBallNoticeRingsItsBearer) {
  const auto ring = [] {
    return EffectMgr::Inst().GetListUI<Effect>().Find(
        [](const Ref<Effect>& one) { return bool(one->gameObject()->GetComponent<SkillBall>()); });
  };
  NotifyUseMagicBallSkill notice;
  notice.set_charId(Me()->GetActorId());
  notice.set_skillId(7);
  server.Push(notice);
  EXPECT_FALSE(ring()) << "an unknown skill";
  notice.set_skillId(kSamples + SkillProcess::Ball);
  notice.set_charId(Me()->GetActorId() + 1000);
  server.Push(notice);
  EXPECT_FALSE(ring()) << "a bearer out of sight";
  notice.set_charId(Me()->GetActorId());
  Me()->LookPoint(Me()->GetPosition() + kRight);
  server.Push(notice);
  ASSERT_TRUE(ring());
  EXPECT_THAT(Flat(ring()->gameObject()->Forward()), Near(Flat(Me()->GetForwad()), 0.05f)) << "it faces as its bearer";
  Me()->SetPositionMapAuto(start.x + 3, start.y, start.z, true);
  RunFrames(2);
  EXPECT_LT(Length(Flat(ring()->GetPosition() - Me()->GetPosition())), 0.1f);
  LetTimePass(5);
}

// The ring of another player who leaves the view stops working with him.
TEST_F(Buffs, AMagicBallRingStopsWhenItsBearerLeaves) {
  const auto ring = [] {
    return EffectMgr::Inst().GetListUI<Effect>().Find(
        [](const Ref<Effect>& one) { return bool(one->gameObject()->GetComponent<SkillBall>()); });
  };
  const Ref<Actor> other = AddPlayer({0, 0, 3});
  NotifyUseMagicBallSkill notice;
  notice.set_charId(other->GetActorId());
  notice.set_skillId(kSamples + SkillProcess::Ball);
  server.Push(notice);
  ASSERT_TRUE(ring());
  Remove(other);
  RunFrames();
  EXPECT_FALSE(ring());
  LetTimePass(5);
}

// Where a graphic is drawn on the screen, seen by the camera of its layer.
Rect OnScreen(const Graphic& graphic) {
  const Bounds world = graphic.WorldBounds();
  const Ref<Camera> camera = Camera::ForLayer(graphic.GetNode()->GetLayer());
  const Vec3 one = camera->WorldToScreenPoint(world.Min());
  const Vec3 other = camera->WorldToScreenPoint(world.Max());
  return Rect::FromMinMax(glm::min(Vec2(one), Vec2(other)), glm::max(Vec2(one), Vec2(other)));
}

// A number rises from the one it concerns, beside her, and never crosses the name over her head: the player's own
// losses, a critical one among them, and a heal.
TEST_F(DamageNumbers, ANumberRisesBesideTheOneItConcernsAndNeverOverHerName) {
  const Ref<Player> hero = GameData::player();
  ASSERT_TRUE(RunUntil([&] { return hero->GetTopInfo() && hero->GetTopInfo()->view(); }));
  const Ref<sp2dUILabel> name = hero->GetTopInfo()->view()->nameObj;
  using enum enumDamageType;
  for (const enumDamageType kind : {selfDamaged, selfCirtDamaged, hure}) {
    DamageNumMgr::Inst().ShowDamage(kind, 848, hero);
    ASSERT_TRUE(RunUntil([] { return !ShownNumbers().IsEmpty(); }));
    int seen = 0;
    while (!ShownNumbers().IsEmpty()) {
      for (const Ref<TextMesh>& number : DamageNumMgr::Inst().Holder()->GetComponentsInChildren<TextMesh>()) {
        if (!number->IsShown() || number->Alpha() <= 0.01f) continue;
        ++seen;
        const Rect both = OnScreen(*number).Intersection(OnScreen(*name));
        EXPECT_FALSE(both.width > 0 && both.height > 0)
            << number->GetText() << " crosses the name, kind " << static_cast<int>(kind);
      }
      RunFrames(1);
    }
    EXPECT_GT(seen, 10) << static_cast<int>(kind);
  }
}

TEST_F(DamageNumbers, ThoseBeforeTheTemplateAllShowAndThenFade) {
  using enum enumDamageType;
  for (const enumDamageType type : {damage, cirtDamage, hure, immune, selfImmune, block}) {
    DamageNumMgr::Inst().ShowDamage(type, 42, Me());
  }
  ASSERT_TRUE(RunUntil([] { return !ShownNumbers().IsEmpty(); }));
  EXPECT_THAT(ShownNumbers(), ElementsAre("42", "Crit!42", "+42", "Miss", "Immune", "Blocked"));
  RunSeconds(0.85f);
  EXPECT_THAT(ShownNumbers(), ElementsAre("+42", "Miss", "Immune", "Blocked"));
  RunSeconds(0.4f);
  EXPECT_THAT(ShownNumbers(), ElementsAre());
}

// Faded numbers wait to be shown again, a hundred at most; those beyond go, and the next numbers take the waiting ones.
TEST_F(DamageNumbers, AHundredFadedNumbersWaitForTheNext) {
  const auto show = [](int count) {
    for (int i = 0; i < count; ++i) DamageNumMgr::Inst().ShowDamage(enumDamageType::damage, i + 1, Me());
  };
  const auto held = [] { return DamageNumMgr::Inst().Holder()->ChildCount(); };  // and the template
  show(130);
  ASSERT_TRUE(RunUntil([] { return !ShownNumbers().IsEmpty(); }));
  EXPECT_EQ(held(), 131);
  RunSeconds(1.5f);
  ASSERT_THAT(ShownNumbers(), ElementsAre());
  EXPECT_EQ(held(), 101);
  show(60);
  EXPECT_EQ(ShownNumbers().Count(), 60);
  EXPECT_EQ(held(), 101);
}

// The numbers show on the next map as well.
TEST_F(DamageNumbers, ShowOnTheNextMapToo) {
  DamageNumMgr::Inst().ShowDamage(enumDamageType::damage, 5, Me());
  ASSERT_TRUE(RunUntil([] { return !ShownNumbers().IsEmpty(); }));
  SceneMgr& scene = SceneMgr::Inst();
  world.Transfer(100002, start);
  Await("the load", [&] { return scene.IsLoading(); });
  Await("the map", [&] { return world.IsShown() && scene.isTranSceneCompleteAndNotSendCmd(); });
  RunSeconds(1.5f);
  DamageNumMgr::Inst().ShowDamage(enumDamageType::damage, 6, Me());
  EXPECT_TRUE(RunUntil([] { return ShownNumbers().Contains("6"); }, 2));
}

// Each kind of number stands where its kind goes above the one it concerns: a heal, mana or a tick's damage right on
// top, a miss a little lower, a blow up to 0.4 lower (the player's own hurt also to the left), a word to the right.
// A number without a word stands a little right of its place; one with a word does not. Both stand beside the target as
// the camera sees it: the player's own losses to the left, the rest to the right.
TEST_F(DamageNumbers, ABareNumberStandsALittleRightOfOneWithAWord) {
  using enum enumDamageType;
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  DamageNumMgr& numbers = DamageNumMgr::Inst();
  numbers.ShowDamage(damage, 1, boar);
  ASSERT_TRUE(RunUntil([] { return !ShownNumbers().IsEmpty(); }));
  RunSeconds(1.5f);
  for (const auto& [type, across] :
       {std::pair{damage, 0.8f}, {selfDamaged, -0.4f}, {rallhurt, 0.6f}, {cirtDamage, 0.6f}}) {
    numbers.ShowDamage(type, 5, boar, false);
    const auto shown = numbers.Holder()->GetComponentsInChildren<DamageNum>();
    ASSERT_EQ(shown.Count(), 1);
    const auto item = shown[0]->GetNode()->GetComponentsInChildren<DamageNumItem>();
    ASSERT_EQ(item.Count(), 1);
    EXPECT_NEAR(item[0]->GetNode()->LocalPosition().x, across, 1e-4f) << static_cast<int>(type);
    RunSeconds(1.3f);
  }
}

TEST_F(DamageNumbers, EachKindStandsInItsPlaceAboveItsTarget) {
  using enum enumDamageType;
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  DamageNumMgr& numbers = DamageNumMgr::Inst();
  numbers.ShowDamage(damage, 1, boar);
  ASSERT_TRUE(RunUntil([] { return !ShownNumbers().IsEmpty(); }));
  RunSeconds(1.5f);
  const Vec3 size = boar->colliderSize;
  // Each starts lower than its place above the target, by most of the target's height, to rise along its body.
  const Vec3 top = boar->GetPosition() + kUp * (size.y - std::min(1.5f, 0.75f * size.y));
  const float side = size.y * size.x / 2;
  const struct {
    enumDamageType type;
    bool isBuff;
    float across;
    float lowest;
    float highest;
  } cases[] = {{hure, false, 0, 0, 0},
               {mp, false, 0, 0, 0},
               {damage, true, 0, 0, 0},
               {selfDamaged, true, 0, 0, 0},
               {noHit, false, 0, -0.1f, -0.1f},
               {immune, false, 0, -0.1f, -0.1f},
               {damage, false, 0, -0.4f, 0},
               {cirtDamage, false, 0, -0.4f, 0},
               {selfrallhurt, false, 0, -0.4f, 0},
               {selfDamaged, false, -side / 2, -0.3f, 0},
               {block, false, side, -0.3f, -0.3f},
               {selfShief, false, side, -0.3f, -0.3f}};
  for (const auto& [type, isBuff, across, lowest, highest] : cases) {
    const int index = static_cast<int>(type);
    numbers.ShowDamage(type, 5, boar, isBuff);
    const auto shown = numbers.Holder()->GetComponentsInChildren<DamageNum>();
    ASSERT_EQ(shown.Count(), 1) << index;
    const Vec3 offset = shown[0]->GetNode()->Position() - top;
    EXPECT_NEAR(offset.x, across, 1e-4f) << index;
    EXPECT_NEAR(offset.z, 0, 1e-4f) << index;
    EXPECT_GE(offset.y, lowest - 1e-4f) << index;
    EXPECT_LE(offset.y, highest + 1e-4f) << index;
    RunSeconds(1.3f);
  }
  // A tick's damage rises as a heal does, for about a second; a blow's is gone after 0.76 s.
  numbers.ShowDamage(damage, 7, boar, true);
  numbers.ShowDamage(damage, 8, boar, false);
  RunSeconds(0.85f);
  EXPECT_THAT(ShownNumbers(), ElementsAre("7"));
}

}  // namespace
}  // namespace kelm
