#include "world/actors/ActorMgr.h"

#include <set>

#include "base/Format.h"
#include "base/Text.h"
#include "combat/ActorSkill.h"
#include "combat/GameHelper.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/skills/SkillDB.h"
#include "combat/skills/SkillMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Equip.h"
#include "config/tables/Link.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/pk/PkMode.h"
#include "features/settings/SettingData.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/tasks/npc/NpcBubble.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/team/UITeamMgr.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "login/LoginMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Instances.h"
#include "protocol/Team.h"
#include "protocol/World.h"
#include "resources/ABResMgr.h"
#include "resources/LoadParams.h"
#include "resources/ResMgr.h"
#include "resources/loaders/CommonLoaderScript.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/HeapUse.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/FacadeProp.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RedPlayerData.h"
#include "world/actors/RemotePlayer.h"
#include "world/actors/RemotePlayerProperty.h"
#include "world/actors/Ride.h"
#include "world/actors/monsters/Monster.h"
#include "world/actors/states/FSMdisplay.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/materials/MaterialStore.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/model/EquipEffect.h"
#include "world/presentation/model/ResAnchor.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using Kind = enumSceneSpriteType;
using enum enumActorState;

constexpr int kTown = 100001;
constexpr int kField = 100002;
constexpr int kBoar = 150100001;
constexpr int kElder = 140100001;
constexpr int kStrike = 290000111;

class Actors : public InWorld {
 protected:
  static void SetEffect(const Ref<Actor>& actor, int effect, bool on) {
    const int bit = effect - 1;
    const uint64_t mask = uint64_t{1} << (bit % 64);
    actor->BBUFF[bit / 64] = on ? actor->BBUFF[bit / 64] | mask : actor->BBUFF[bit / 64] & ~mask;
  }

  Actors() {
    world.Clear();
    server.Settle();
  }

  // Its actor, once that has a model.
  Ref<Actor> Shown(const SandboxWorld::Creature& creature) {
    Await("a model", [&] {
      const Ref<Actor> actor = actors.FindActor(creature->id);
      return actor && actor->GetCurrentAnimator();
    });
    return actors.FindActor(creature->id);
  }

  Vec3 Ahead(float distance) const { return world.PlayerPosition() + kRight * distance; }
  Ref<Actor> AddPlayer() { return Shown(world.AddPlayer("Brin", 1, 1, Ahead(2))); }

  SandboxWorld& world = SandboxWorld::Of(server);
  ActorMgr& actors = ActorMgr::Inst();
};

TEST(ActorDistance, OverlooksSomeHeight) {
  EXPECT_FLOAT_EQ(ActorMgr::distance(0, 1.5f, 0, 2), 0);
  EXPECT_FLOAT_EQ(ActorMgr::distance(0, 5, 4, 2), 5);
  EXPECT_FLOAT_EQ(ActorMgr::distance(3, -6, 0, 2), 5);
  EXPECT_FALSE(ActorMgr::isNear(kZero, {3, 0, 4}, 5, 2));
}

// The player's own body is handed over as its load ends, even while a crowd's loads wait their turn: unlike another
// figure of the same body, it does not queue behind them.
TEST_F(Actors, ThePlayersOwnBodyDoesNotWaitBehindACrowdsLoads) {
  constexpr int kWolf = 150100002;
  const std::string wolf = "Model/monster/wolf";
  ResMgr& resources = ResMgr::Inst();
  ASSERT_FALSE(resources.getLoadData(wolf));
  List<std::string> arrived;
  const ResListenerCallBack note = [&](const std::string& path, const Any&) { arrived.Add(path); };
  for (const char* path : {"Model/npc/elder", "Model/npc/guard", "Model/npc/merchant", "Model/npc/villager",
                           "Model/monster/crow", "Model/monster/ironhide"}) {
    resources.Load(ABType::Prefab, path, note);
  }
  resources.Load(ABType::Prefab, wolf, note);

  const Ref<Player> me = actors.GetPlayerMain();
  NotifyChangeBody body;
  body.set_charId(me->GetActorId());
  body.set_change_body_id(kWolf);
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_START_CHANGE_BODY, body);
  ASSERT_EQ(me->loadPath(), wolf);
  ASSERT_TRUE(RunUntil([&] { return arrived.Contains(wolf); }));
  EXPECT_TRUE(me->source()) << "the same frame";
  EXPECT_LT(arrived.Count(), 7) << "ahead of the crowd";
}

// A window's figure is loaded ahead of the world's loads that the bundle manager already holds, and so is what it
// holds in its hand, also when the world asked for that first and still waits for it.
TEST_F(Actors, AWindowsFigureAndItsWeaponGoBeforeTheWorldsLoads) {
  const std::string body = "Model/player/festival_priest";
  const std::string weapon = "Model/weapon/mace";
  ResMgr& resources = ResMgr::Inst();
  List<std::string> arrived;
  const ResListenerCallBack note = [&](const std::string& path, const Any&) { arrived.Add(path); };
  const std::vector<std::string> world{"Model/player/festival_archer", "Model/player/festival_magician",
                                       "Model/player/festival_warrior", "Model/player/clothing_create_05_m_0"};
  for (const std::string& path : world) {
    ASSERT_FALSE(resources.getLoadData(path)) << path;
    resources.Load(ABType::Prefab, path, note, false, true);
  }
  ASSERT_FALSE(resources.getLoadData(body) || resources.getLoadData(weapon));
  resources.Load(ABType::Prefab, weapon, note);

  const Ref<Actor> figure = actors.CreatActorUI(Kind::REMOTEPLAYER);
  figure->prevView(body, weapon, {}, {}, {}, {}, {}, {}, {});
  const auto held = [&] {
    const Ptr<ActorRes>& parts = figure->GetRes();
    return parts->GetActorAsset(enumActorPos::WEAPON_R)->source() ||
           parts->GetActorAsset(enumActorPos::WEAPON_L)->source();
  };
  ASSERT_TRUE(RunUntil([&] { return figure->loadGameObject() && held(); }));
  // Of the world's loads, only the one under way as it asked for its body and the one as it asked for its weapon.
  const int place = arrived.IndexOf(weapon);
  EXPECT_TRUE(place >= 0 && place <= 2) << Join(arrived, ", ");
  actors.RemoveActorUI(figure);
}

// The figures of a window load their pieces side by side: the second's weapon does not wait in the wait list until
// the first's has come.
TEST_F(Actors, TheFiguresOfAWindowLoadTheirWeaponsTogether) {
  ResMgr& resources = ResMgr::Inst();
  const std::string body = GameData::playerProperty()->resBody;
  List<Ref<Actor>> figures;
  List<std::string> weapons;
  for (const char* weapon : {"Model/weapon/bow", "Model/weapon/dagger", "Model/weapon/staff", "Model/weapon/mace"}) {
    if (resources.getLoadData(weapon) || weapons.Count() == 2) continue;
    weapons.Add(weapon);
    figures.Add(actors.CreatActorUI(Kind::REMOTEPLAYER));
    figures.Last()->prevView(body, weapon, {}, {}, {}, {}, {}, {}, {});
  }
  ASSERT_EQ(weapons.Count(), 2) << "two weapons that nobody holds yet";
  ASSERT_TRUE(RunUntil([&] { return resources.getLoadData(weapons[0]) && resources.getLoadData(weapons[1]); }));
  for (const std::string& weapon : weapons) EXPECT_NE(resources.getLoadData(weapon)->state, LoadParams::WAIT) << weapon;
  for (const Ref<Actor>& figure : figures) actors.RemoveActorUI(figure);
}

// A figure that a window gave back and the world takes again for another player loads as the world's do: in its turn,
// not ahead of the windows.
TEST_F(Actors, AWindowsFigureTakenAgainByTheWorldWaitsItsTurn) {
  actors.RemoveAll(true);
  const Ref<Actor> figure = actors.CreatActorUI(Kind::REMOTEPLAYER);
  const int instance = figure->GetInstanceID();
  actors.RemoveActorUI(figure);
  const Ref<Actor> other = AddPlayer();
  ASSERT_EQ(other->GetInstanceID(), instance);
  EXPECT_TRUE(other->isLoadQueue);
  EXPECT_FALSE(other->isLoadNow);
  EXPECT_EQ(other->loadPriority, 0);
}

TEST_F(Actors, AreFoundByIdKindAndRow) {
  const Ref<Actor> far = Shown(world.AddMonster(kBoar, Ahead(6)));
  const Ref<Actor> near = Shown(world.AddMonster(kBoar, Ahead(3)));
  const uint64_t id = near->GetActorId();
  EXPECT_EQ(actors.CreatActor(id, Kind::MONSTER), near);
  EXPECT_EQ(actors.GetCounts(), 2);
  EXPECT_EQ(actors.FindActor<Monster>(id), near);
  EXPECT_FALSE(actors.FindActor<NPC>(id));
  EXPECT_FALSE(actors.FindActor(id, Kind::PET));
  EXPECT_EQ(actors.FindActor(world.PlayerId(), Kind::NPC), actors.GetPlayerMain());
  EXPECT_EQ(actors.FindSelected(nullptr, far->collider), far);
  EXPECT_EQ(actors.FindSelected(far->transform(), nullptr), far) << "by the node that a tap hits";
  EXPECT_FALSE(actors.FindSelected(nullptr, nullptr));
  EXPECT_TRUE(near->isNowScene()) << "what the tasks ask before they make a thing again";

  EXPECT_EQ(actors.GetMonsterbyId(kBoar), near);
  near->set_visible(false);
  EXPECT_EQ(actors.GetMonsterbyId(kBoar), far);
  near->ToAlreadyDead();
  EXPECT_EQ(actors.GetActorOne(Kind::MONSTER, false), far);
  far->ToAlreadyDead();
  EXPECT_FALSE(actors.GetActorOne(Kind::MONSTER, true));
}

TEST_F(Actors, OneThatIsReusedKeepsNothingOfItsLastLife) {
  actors.RemoveAll(true);
  const Ref<Actor> first = AddPlayer();
  const int instance = first->GetInstanceID();
  first->UpdateBubbleData("Farewell", 5);
  first->ToInvisible();
  first->IsFightState = true;
  SetEffect(first, BuffMgr::Invisible, true);
  first->set_visible(false);
  first->ToDead();
  int calledBack = 0;
  first->loadCompleteAnimator = [&] { ++calledBack; };
  EXPECT_TRUE(actors.RemoveActor(first->GetActorId()));
  EXPECT_FALSE(first);

  const Ref<Actor> second = AddPlayer();
  ASSERT_EQ(second->GetInstanceID(), instance);
  EXPECT_EQ(calledBack, 0) << "its model's load is no news to whoever awaited the last one's";
  EXPECT_TRUE(second->visible());
  EXPECT_EQ(second->GetCurrentState(), IDLE);
  EXPECT_FALSE(second->IsDead());
  EXPECT_FALSE(second->HasBuffEffect(BuffMgr::Invisible));
  EXPECT_TRUE(second->GetTopInfo()->visible());
  actors.updatePlayerTopInfo(Kind::REMOTEPLAYER);
  EXPECT_TRUE(second->GetTopInfo()->visible()) << "also when the setting of the plates is applied";
  EXPECT_FALSE(second->GetChildByName("bubble")->visible());
  EXPECT_EQ(second->GetProperty()->m_actors, List<Ref<Actor>>{second});
  const Ptr<Material> body = second->GetRes()->_bodyMaterialStore->BodyMeshRenderer->SharedMaterial();
  EXPECT_NE(body, MaterialStore::TransparentOther()) << "not hidden";
  EXPECT_NE(body, MaterialStore::TransparentSelf());
  EXPECT_EQ(actors.FindSelected(nullptr, second->collider), second) << "it can be chosen";
  EXPECT_TRUE(second->canRideSet(kNoState, false)) << "out of the fight, it may show its mount";
  second->ToInvisible();
  EXPECT_FALSE(second->GetTopInfo()->visible()) << "it can be hidden in turn";
}

TEST_F(Actors, RelayedMovesAndHitsDoNotCutASkillShort) {
  const Ref<Actor> other = AddPlayer();
  other->ToSkill(ATTACK_SKILL01);
  other->ToIdle();
  other->ToHurt();
  EXPECT_EQ(other->GetCurrentState(), ATTACK_SKILL01);

  other->ToDead();
  other->ToRun();
  EXPECT_EQ(other->GetCurrentState(), DEAD);
  other->ToReLive();
  EXPECT_EQ(other->GetCurrentState(), ATTACK_CLIMB);
}

// Another player's plate follows the health that the server reports, and its name.
TEST_F(Actors, AnotherPlayersPlateFollowsItsHealthAndName) {
  const auto creature = world.AddPlayer("Brin", 1, 1, Ahead(2));
  const Ref<Actor> other = Shown(creature);
  const Ptr<sp2dTopInfo> plate = other->GetTopInfo();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(plate->view()); }));
  const uint32_t most = other->GetProperty()->GetAttr(PlayerAttr::P_MAX_HP);
  ASSERT_GT(most, 0u);
  for (const float share : {0.5f, 0.25f}) {
    world.SetHealth(creature, static_cast<uint64_t>(most * share));
    server.Settle();
    RunFrames();
    EXPECT_NEAR(plate->view()->hpProgressBar->Value(), share, 0.01f);
  }
  // Whether the server sends the health among the narrow attributes or the wide ones.
  for (const bool wide : {false, true}) {
    const uint32_t health = most / (wide ? 5 : 10);
    SynAttrsToSingleClient sync;
    sync.set_cid(other->GetActorId());
    if (wide) {
      Attr64& attr = sync.creatureAttrs64().Emplace();
      attr.set_AttrNum(static_cast<uint32_t>(PlayerAttr::P_HP));
      attr.set_Attrvalue(health);
    } else {
      Attr& attr = sync.creatureAttrs().Emplace();
      attr.set_AttrNum(static_cast<uint32_t>(PlayerAttr::P_HP));
      attr.set_Attrvalue(health);
    }
    server.Push(sync);
    RunFrames();
    EXPECT_NEAR(plate->view()->hpProgressBar->Value(), wide ? 0.2f : 0.1f, 0.01f) << wide;
  }
  EXPECT_EQ(plate->view()->nameObj->GetText(), "Brin");
}

TEST_F(Actors, InvisibilityHidesOtherPlayersPlatesAndPets) {
  const Ref<Actor> other = AddPlayer();
  const Ref<Actor> pet = Shown(world.AddMonster(kBoar, Ahead(3)));
  other->GetProperty<RemotePlayerProperty>()->petid = pet->GetActorId();
  const auto onTheMinimap = [&] { return other->GetMinimap()->sprite()->IsShown(); };
  ASSERT_TRUE(onTheMinimap());
  other->ToInvisible();
  actors.updatePlayerTopInfo(Kind::REMOTEPLAYER);
  EXPECT_FALSE(other->GetTopInfo()->visible());
  EXPECT_FALSE(onTheMinimap()) << "nor its mark on the minimap";
  EXPECT_FALSE(pet->isSkillVisible);
  EXPECT_FALSE(actors.FindSelected(nullptr, other->collider));

  other->BreakInvisible();
  EXPECT_TRUE(other->GetTopInfo()->visible());
  actors.updatePlayerTopInfo(Kind::REMOTEPLAYER);
  EXPECT_TRUE(other->GetTopInfo()->visible()) << "also when the setting of the plates is applied";
  EXPECT_FALSE(pet->isSkillVisible) << "a reveal shows the owner only";
  other->ToVisible();
  EXPECT_TRUE(pet->isSkillVisible) << "the pet shows again with its owner";
  EXPECT_TRUE(onTheMinimap());
  actors.GetPlayerMain()->ToInvisible();
  EXPECT_TRUE(actors.GetPlayerMain()->GetTopInfo()->visible());
}

// Under the player's reveal, a hidden creature near the player shows in the see-through look, and can be chosen.
TEST_F(Actors, ARevealShowsHiddenCreaturesNearThePlayerWhileItLasts) {
  enum class Look { Hidden, Revealed, Plain };
  const auto look = [&](const Ref<Actor>& actor) {
    const Ptr<Material> body = actor->GetRes()->_bodyMaterialStore->BodyMeshRenderer->SharedMaterial();
    const bool plate = actor->GetTopInfo()->visible();
    const bool choosable = actors.FindSelected(nullptr, actor->collider) == actor;
    if (body == MaterialStore::TransparentOther() && !plate && !choosable) return Look::Hidden;
    if (body == MaterialStore::TransparentSelf() && plate && choosable) return Look::Revealed;
    if (body != MaterialStore::TransparentSelf() && body != MaterialStore::TransparentOther() && plate && choosable) {
      return Look::Plain;
    }
    ADD_FAILURE() << "a mixed look";
    return Look::Plain;
  };
  const auto hide = [](const Ref<Actor>& actor) {
    SetEffect(actor, BuffMgr::Invisible, true);
    actor->ToInvisible();
  };
  const Ref<Player> me = actors.GetPlayerMain();
  const Ref<Actor> near = Shown(world.AddMonster(kBoar, Ahead(3)));
  const Ref<Actor> far = Shown(world.AddMonster(kBoar, Ahead(9)));
  hide(near);
  hide(far);
  RunFrames();
  ASSERT_EQ(look(near), Look::Hidden);

  SetEffect(me, BuffMgr::breakInvisible, true);
  RunFrames();
  EXPECT_EQ(look(near), Look::Revealed);
  EXPECT_EQ(look(far), Look::Hidden);
  // One that walks out of reach hides again, and shows when it comes back.
  near->SetPosition(Ahead(9));
  RunFrames();
  EXPECT_EQ(look(near), Look::Hidden);
  near->SetPosition(Ahead(3));
  far->SetPosition(Ahead(4));
  RunFrames();
  EXPECT_EQ(look(near), Look::Revealed);
  EXPECT_EQ(look(far), Look::Revealed);

  // When the reveal ends, one that is still invisible hides; one whose invisibility ended meanwhile shows plainly.
  SetEffect(far, BuffMgr::Invisible, false);
  SetEffect(me, BuffMgr::breakInvisible, false);
  RunFrames();
  EXPECT_EQ(look(near), Look::Hidden);
  EXPECT_EQ(look(far), Look::Plain);
}

// A mount is refused in a fight and under a binding effect, each with its message, and silently to one transformed.
TEST_F(Actors, RidingIsRefusedInAFightUnderSomeEffectsAndWhenTransformed) {
  constexpr int kRootedEffect = 4;
  const Ref<Player> me = actors.GetPlayerMain();
  ASSERT_TRUE(me->canRideSet(kNoState, true));
  EXPECT_FALSE(me->canRideSet(DEAD, true));
  const std::string body = std::exchange(me->GetProperty()->resBody, "Model/monster/boar");
  EXPECT_FALSE(me->canRideSet(kNoState, true));
  me->GetProperty()->resBody = body;
  me->SetRide(false);
  EXPECT_FALSE(me->canRideSet(kNoState, true));
  me->SetRide(true);
  EXPECT_EQ(player.Alert(), "");

  me->IsFightState = true;
  EXPECT_FALSE(me->canRideSet(kNoState, false));
  EXPECT_EQ(player.Alert(), "");
  EXPECT_FALSE(me->canRideSet(kNoState, true));
  EXPECT_EQ(player.Alert(), "You cannot ride while you are fighting.");
  me->IsFightState = false;

  SetEffect(me, kRootedEffect, true);
  EXPECT_FALSE(me->canRideSet(RUN, true));
  EXPECT_EQ(player.Alert(), "You cannot ride in this state.");
}

// A creature's plate stands a tenth of a unit above the top of its body, as its collider measures it.
TEST_F(Actors, APlateStandsJustAboveTheBody) {
  const Ref<Actor> boar = Shown(world.AddMonster(kBoar, Ahead(3)));
  const Ref<Actor> other = AddPlayer();
  for (const Ref<Actor>& actor : {boar, other}) {
    const Ref<BoxCollider> box = actor->loadGameObject()->GetComponentInChildren<BoxCollider>();
    ASSERT_TRUE(box);
    const float top = box->size.y * box->GetNode()->WorldScale().y;
    EXPECT_NEAR(actor->GetHeight(), top, 0.01f);
    EXPECT_NEAR(actor->GetTopInfo()->transform()->Position().y - actor->GetPosition().y, top + 0.1f, 0.01f);
  }
}

// Words said over a creature stand there for the seconds they were given, and new words start the time anew.
TEST_F(Actors, WordsStandOverACreatureForTheirTime) {
  const Ref<Actor> other = AddPlayer();
  const auto said = [] {
    for (const Ref<NpcBubble>& bubble : Scene::FindComponents<NpcBubble>()) {
      if (bubble->GetNode()->IsActiveInHierarchy()) return bubble->m_talkContent->GetText();
    }
    return std::string();
  };
  other->UpdateBubbleData("Fine weather.", 2);
  ASSERT_TRUE(RunUntil([&] { return said() == "Fine weather."; }, 1));
  RunSeconds(1.5f);
  other->UpdateBubbleData("For the road.", 2);
  RunSeconds(1.5f);
  EXPECT_EQ(said(), "For the road.") << "three seconds after the first words";
  RunSeconds(0.7f);
  EXPECT_EQ(said(), "");
}

// The player gets off the horse to talk: a tap on the talk button beside an NPC dismounts, and the server hears of it.
TEST_F(Actors, ThePlayerGetsOffTheHorseToTalk) {
  constexpr uint32_t kHorse = 290100001;
  constexpr int kEdda = 140100004;
  const Ref<Player> me = actors.GetPlayerMain();
  Role().info.mutable_facade().set_cur_horse_id(kHorse);
  world.SendPlayerLooks();
  server.Settle();
  ASSERT_TRUE(me->hasRide());
  Shown(world.AddNpc(kEdda, Ahead(1)));
  ASSERT_TRUE(actors.UpdateNPCactionMenu());
  server.ForgetRequests();
  MainTipsMgr::Inst().Press(MainBtnState::Click);
  server.Settle();
  EXPECT_FALSE(me->hasRide());
  EXPECT_TRUE(me->GetProperty()->resRide.empty());
  server.Expect<PlayerDisMountHorseReq>();
}

// A window's figure that stood in for a townsman in the talk window and then shows the hero on a mount wears the
// hero's clothes, not the townsman's colours.
TEST_F(Actors, AWindowsFigureOnAMountWearsTheHerosColoursNotTheLastSpeakers) {
  const Ref<Actor> copy = actors.CreatActorUI(Kind::REMOTEPLAYER);
  copy->prevView(GameData::playerProperty()->resBody, {}, {}, {}, {}, {}, {}, {}, {}, 140100005);
  ASSERT_NE(copy->GetProperty()->bodyColours, 0u);
  copy->prevRide("Model/mount/horse", GameData::playerProperty());
  EXPECT_EQ(copy->GetProperty()->bodyColours, GameData::playerProperty()->bodyColours);
  EXPECT_EQ(copy->GetProperty()->resBody, GameData::playerProperty()->resBody);
}

// A figure in a window shows its mount only while riding is allowed to it.
TEST_F(Actors, AWindowsFigureShowsItsMountOnlyWhileAllowed) {
  const Ref<Actor> copy = actors.CreatActorUI(Kind::REMOTEPLAYER);
  copy->prevView(GameData::playerProperty(), true);
  Await("the figure", [&] { return bool(copy->GetAnimator()); });
  copy->prevRide("Model/mount/horse", nullptr);
  EXPECT_FALSE(copy->hasRide()) << "a window's figure is made without its mount";
  copy->SetRide(true);
  Await("the horse", [&] { return copy->hasRide(); });

  // A standing mount fidgets now and then, and stands again.
  const Ref<Ride> horse = copy->GetRes()->getRide();
  Await("the horse's model", [&] { return horse->loadGameObject() && horse->fsm->GetAnimator(); });
  std::vector<std::string> clips{horse->fsm->GetCurrentState()};
  float firstFidget = 0;
  for (float seconds = 0; seconds < 30; seconds += kTestFrameTime) {
    RunFrames();
    if (horse->fsm->GetCurrentState() == clips.back()) continue;
    clips.push_back(horse->fsm->GetCurrentState());
    if (firstFidget == 0) firstFidget = seconds;
  }
  ASSERT_GE(clips.size(), 5u);
  EXPECT_THAT(std::vector(clips.begin(), clips.begin() + 5),
              testing::ElementsAre("idle", "leisure", "idle", "leisure", "idle"))
      << "the horse has one kind only";
  EXPECT_GE(firstFidget, 5);

  copy->SetRide(false);
  EXPECT_FALSE(copy->hasRide());
}

// A window's stand-in that shows the player's record wears its mail with the mail's glow at its feet.
TEST_F(Actors, AWindowsStandInShowsTheGlowOfThePlayersMail) {
  constexpr int kMail = 903;
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  const std::string mail = Format("Model/player/clothing_create_0{0}_", me->prof());
  ConfigMgr::Inst().EquipEquip.Put({.id = kMail, .displayModelM = mail + "m_0", .displayModelW = mail + "w_0"});
  const FacadeIds before{.cloth = me->f_cloth.id, .weapon = me->f_weapon.id};
  me->SetFacade(true, me->prof(), me->sex(), {.cloth = kMail, .weapon = me->f_weapon.id, .bodyEffect = 3});
  ASSERT_FALSE(me->res_eft_cloth.empty());

  const Ref<Actor> standIn = actors.CreatActorUI(Kind::REMOTEPLAYER);
  standIn->prevView(me, false);
  Await("the stand-in in its mail", [&] { return standIn->loadPath() == me->resBody && standIn->GetAnimator(); });
  RunFrames();
  const Ref<Node> feet = standIn->GetAnchorTransForm(static_cast<int>(enumResAnchor::foot));
  const Ref<CommonLoaderScript> glow = feet ? feet->GetComponent<CommonLoaderScript>() : nullptr;
  ASSERT_TRUE(glow) << "no glow at the feet";
  EXPECT_EQ(glow->loadPath, me->res_eft_cloth);
  actors.RemoveActorUI(standIn);
  me->SetFacade(true, me->prof(), me->sex(), before);
}

// The settings hide the plates of other players and of monsters, each on its own; an invisible one's never shows.
TEST_F(Actors, TheSettingsHideThePlatesOfOtherPlayersAndMonsters) {
  const Ref<Actor> other = AddPlayer();
  const Ref<Actor> boar = Shown(world.AddMonster(kBoar, Ahead(3)));
  SettingData& settings = SettingData::Inst();
  const struct {
    bool players, monsters, invisible;
  } cases[] = {{true, true, false}, {false, true, false}, {true, false, false}, {true, true, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.players << each.monsters << each.invisible);
    settings.showTopNameOtherPlayer = each.players;
    settings.showTopNameMonster = each.monsters;
    other->isSkillVisible = boar->isSkillVisible = !each.invisible;
    actors.updatePlayerTopInfo(Kind::REMOTEPLAYER);
    actors.updatePlayerTopInfo(Kind::MONSTER);
    EXPECT_EQ(other->GetTopInfo()->visible(), each.players && !each.invisible);
    EXPECT_EQ(boar->GetTopInfo()->visible(), each.monsters && !each.invisible);
  }
}

TEST_F(Actors, AnEffectMovesToTheNextBody) {
  constexpr int kHead = 1;
  const Ref<Actor> other = AddPlayer();
  const Ref<Effect> effect = EffectMgr::Inst().CreateEffect("", Effect::kUntilRemoved);
  other->AddAnchor(effect, kHead);
  // A second one, on the feet, goes along too; hanging it again does not hang it twice.
  const Ref<Effect> second = EffectMgr::Inst().CreateEffect("", Effect::kUntilRemoved);
  other->AddAnchor(second, static_cast<int>(enumResAnchor::foot));
  other->AddAnchor(second, static_cast<int>(enumResAnchor::foot));
  const Ref<Node> oldBody = other->loadTransform();
  ASSERT_TRUE(effect->transform()->IsWithin(oldBody));

  other->prevView("Model/player/priest", "", "", "", "", "", "", "", "");
  Await("the new body", [&] { return other->loadTransform() && other->loadTransform() != oldBody; });
  EXPECT_TRUE(effect->transform()->IsWithin(other->loadTransform()));
  EXPECT_TRUE(second->transform()->IsWithin(other->loadTransform()));
  EXPECT_EQ(second->transform()->Parent(), other->GetAnchorTransForm(static_cast<int>(enumResAnchor::foot)));
}

TEST_F(Actors, OnlySoManyOtherPlayersShowAModel) {
  SettingData::Inst().sameScreenNumber = 5;
  world.AddCrowd(8);
  RunSeconds(1);
  EXPECT_EQ(actors.GetCount(Kind::REMOTEPLAYER), 8);
  EXPECT_EQ(actors.getPlayerModelCount(), 5);
  player.Shot("crowd-limit");
  const List<Ref<Actor>> crowd = actors.GetActorList(Kind::REMOTEPLAYER);
  EXPECT_TRUE(crowd.Last()->resDisabled());
  // A player left out is left out whole: no plate over an empty place.
  EXPECT_FALSE(crowd.Last()->GetTopInfo()->visible());
  EXPECT_TRUE(crowd.First()->GetTopInfo()->visible());

  // A team mate and a red name show beyond the limit.
  const auto mate = New<InstanceCharInfoItem>();
  mate->cid = crowd.Last()->GetActorId();
  UITeamMgr::Inst().TeamInfoLib()->AddItem(mate);
  PvpRedPlayer red;
  red.set_is_add(true);
  red.set_player_cid(crowd[crowd.Count() - 2]->GetActorId());
  GameData::Inst().m_redPlayerData->Update(red);
  RunSeconds(1);
  EXPECT_FALSE(crowd.Last()->resDisabled());
  EXPECT_FALSE(crowd[crowd.Count() - 2]->resDisabled());
  EXPECT_EQ(actors.getPlayerModelCount(), 7);
  EXPECT_TRUE(crowd.Last()->GetTopInfo()->visible());
  // A drawn player who turns invisible loses his plate, and has it again once seen.
  crowd.Last()->ToInvisible();
  EXPECT_FALSE(crowd.Last()->GetTopInfo()->visible());
  crowd.Last()->ToVisible();
  EXPECT_TRUE(crowd.Last()->GetTopInfo()->visible());
  // With none drawn, no plate stands for anybody but the team mate and the red name; an invisible player who
  // shows again keeps his plate hidden while the limit leaves him out.
  SettingData::Inst().sameScreenNumber = 0;
  RunSeconds(1);
  EXPECT_EQ(crowd.Where([](const Ref<Actor>& other) { return other->GetTopInfo()->visible(); }).Count(), 2);
  crowd.First()->ToInvisible();
  crowd.First()->ToVisible();
  EXPECT_FALSE(crowd.First()->GetTopInfo()->visible());
  UITeamMgr::Inst().TeamInfoLib()->ClearAll();
  GameData::Inst().m_redPlayerData->Clear();
}

// The limit on other players' models is applied anew every three tenths of a second.
TEST_F(Actors, TheLimitOnModelsIsAppliedEveryThreeTenthsOfASecond) {
  SettingData& settings = SettingData::Inst();
  settings.sameScreenNumber = 8;
  world.AddCrowd(8);
  RunSeconds(1);
  ASSERT_EQ(actors.getPlayerModelCount(), 8);
  settings.sameScreenNumber = 5;
  ASSERT_TRUE(RunUntil([&] { return actors.getPlayerModelCount() == 5; }, 1));
  settings.sameScreenNumber = 3;
  RunSeconds(0.25f);
  EXPECT_EQ(actors.getPlayerModelCount(), 5) << "not before the next pass";
  RunSeconds(0.1f);
  EXPECT_EQ(actors.getPlayerModelCount(), 3);
}

// The people whom the story sends the player to can be told apart by their figures, not only by their plates: the
// wayfinder, the gatekeeper, the arena's master, the smith and the hunter, and the Guildhold's five. (The wayfinder
// shares the guards' figure with the taskmaster, each in clothes of their own.)
TEST_F(Actors, TheStorysPeopleWearFiguresOfTheirOwn) {
  const int people[] = {140100004, 140100005, 240150190, 140100003, 140100006,
                        240189902, 240189931, 240189932, 240189903, 240189905};
  List<uint64_t> added;
  float side = -4;
  for (const int id : people) added.Add(world.AddNpc(id, Ahead(3) + Vec3(0, 0, side += 0.8f))->id);
  std::set<std::string> figures;
  for (const uint64_t id : added) {
    Await("the figure", [&] {
      const Ref<Actor> npc = actors.FindActor(id);
      return npc && npc->loadTransform() && npc->GetAnimator();
    });
    figures.insert(actors.FindActor(id)->loadPath());
  }
  EXPECT_EQ(figures.size(), std::size(people));
  player.Shot("story-people");
}

TEST_F(Actors, ATaskNpcWithNoTaskShowsOnlyInAPlane) {
  ConfigMgr::GetNpcNpcCfg(kElder)->npcType = 1;
  const uint64_t id = world.AddNpc(kElder, Ahead(1))->id;
  RunSeconds(0.5f);
  EXPECT_FALSE(actors.FindActor(id)->visible());
  EXPECT_FALSE(actors.UpdateNPCactionMenu());
  EXPECT_FALSE(actors.nearNPC);

  GameData::playerProperty()->plane_id = 7;
  actors.UpdateWidthNPCSign();
  RunFrames();
  EXPECT_TRUE(actors.FindActor(id)->visible());

  // Back out of the plane it hides again, and the player's choice of it goes with it.
  actors.FindActor(id)->SelectedEvent();
  player.Settle();
  ASSERT_EQ(actors.GetPlayerMain()->CurrentSelectedActorId, id);
  GameData::playerProperty()->plane_id = 0;
  actors.UpdateWidthNPCSign();
  RunFrames();
  EXPECT_FALSE(actors.FindActor(id)->visible());
  EXPECT_EQ(actors.GetPlayerMain()->CurrentSelectedActorId, 0u);
}

// A task NPC that hides as the player leaves a plane takes the talk offered beside it along.
TEST_F(Actors, ATaskNpcThatHidesTakesItsTalkAlong) {
  ConfigMgr::GetNpcNpcCfg(kElder)->npcType = 1;
  ConfigMgr::Inst().LinkLink.Put({.id = 9901, .desc = "Ask about the keep", .linkNPC = Format("{0}", kElder)});
  NpcMultiFunction::Inst().init(true);
  GameData::playerProperty()->plane_id = 7;
  const Ref<Actor> elder = Shown(world.AddNpc(kElder, Ahead(1)));
  RunFrames();
  ASSERT_TRUE(elder->visible());
  ASSERT_TRUE(actors.UpdateNPCactionMenu());
  ASSERT_TRUE(MainTipsMgr::Inst().IsQueued(ActorMgr::talkButtonId));

  GameData::playerProperty()->plane_id = 0;
  actors.UpdateWidthNPCSign();
  RunFrames();
  EXPECT_FALSE(elder->visible());
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(ActorMgr::talkButtonId));
}

// A task NPC that hides has a player who stands still look again at where he stands. One whom the server has set
// down on the farm meanwhile sees the farm's banner then; and as that look offers no instance, a walk on the farm
// afterwards, which is no entry into it, offers none either.
TEST_F(Actors, ATaskNpcThatHidesHasAStandingPlayerLookWhereHeIs) {
  constexpr int kMillFarm = 240100003;
  ConfigMgr::GetAreaAreaCfg(kMillFarm)->showType = 1;
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = 7299901, .groupID = 7200301, .trigEntry = Format("{0}", kMillFarm), .dupTimes = -1});
  InstanceMgr::Inst().InitArea();
  ConfigMgr::GetNpcNpcCfg(kElder)->npcType = 1;
  GameData::playerProperty()->plane_id = 7;
  const Ref<Actor> elder = Shown(world.AddNpc(kElder, Ahead(1)));
  RunFrames();
  ASSERT_TRUE(elder->visible());

  const Ref<Player> me = actors.GetPlayerMain();
  const Vec3 farm{30, me->GetPosition().y, 41};
  ActorPosUpDate setDown;
  setDown.set_cid(world.PlayerId());
  setDown.set_currentPos(ToMessage(farm));
  setDown.set_currentDir(ToMessage(kRight));
  server.Push(setDown);
  player.Settle();
  ASSERT_FALSE(player.Sees("Mill Farm"));
  server.Mute<Duplicate_EnterReq>();

  GameData::playerProperty()->plane_id = 0;
  actors.UpdateWidthNPCSign();
  RunFrames();
  ASSERT_FALSE(elder->visible());
  EXPECT_TRUE(player.Sees("Mill Farm"));
  ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(farm + kRight * 3.f, me));
  Await("the walk's end", [&] { return !me->IsMove(); });
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);
  EXPECT_EQ(player.Alert(), "");
}

// Of two NPCs as near to the player as each other, the talk offered goes to the first of the list.
TEST_F(Actors, OfTwoNpcsAsNearAsEachOtherTheFirstIsTalkedTo) {
  constexpr int kEdda = 140100004;
  const Ref<Actor> one = Shown(world.AddNpc(kEdda, Ahead(1)));
  const Ref<Actor> two = Shown(world.AddNpc(kEdda, Ahead(-1)));
  const Vec3 here = actors.GetPlayerMain()->GetPosition();
  one->SetPosition(here + kRight);
  two->SetPosition(here + kLeft);
  RunFrames();
  const List<Ref<Actor>> npcs = actors.GetActorList(Kind::NPC);
  ASSERT_EQ(npcs.Count(), 2);
  ASSERT_TRUE(actors.UpdateNPCactionMenu());
  EXPECT_EQ(actors.nearNPC, npcs[0]);
  MainTipsMgr::Inst().Press(MainBtnState::Click);
  player.Settle();
  EXPECT_EQ(actors.GetPlayerMain()->CurrentSelectedActorId, npcs[0]->GetActorId());
}

// Beside an NPC that has something for the player, the main button offers a talk; not beside one of another guild or
// of the other camp, who would not talk, nor from afar.
TEST_F(Actors, ATalkIsOfferedBesideAnNpcThatHasSomethingForThePlayer) {
  constexpr int kEdda = 140100004;
  const auto creature = world.AddNpc(kEdda, Ahead(1));
  const Ref<Actor> edda = Shown(creature);
  EXPECT_TRUE(actors.UpdateNPCactionMenu());
  EXPECT_EQ(actors.nearNPC, edda);
  EXPECT_TRUE(MainTipsMgr::Inst().IsQueued(ActorMgr::talkButtonId));
  // A tap on it chooses the NPC.
  MainTipsMgr::Inst().Press(MainBtnState::Click);
  player.Settle();
  EXPECT_EQ(actors.GetPlayerMain()->CurrentSelectedActorId, edda->GetActorId());
  EXPECT_TRUE(actors.UpdateNPCactionMenu());

  edda->GetProperty()->set_unionID(77);
  EXPECT_FALSE(actors.UpdateNPCactionMenu());
  edda->GetProperty()->set_unionID(0);
  EXPECT_TRUE(actors.UpdateNPCactionMenu());
  // Of the dusk, beside a player of the dawn; of the dawn, or of none, she talks.
  GameData::playerProperty()->SetAttr(PlayerAttr::P_CAMP_ID, 1);
  for (const auto& [camp, talks] : {std::pair{2, false}, {1, true}, {0, true}}) {
    ConfigMgr::GetNpcNpcCfg(kEdda)->npcCamp = camp;
    EXPECT_EQ(actors.UpdateNPCactionMenu(), talks) << camp;
  }
  edda->SetPosition(Ahead(12));
  EXPECT_FALSE(actors.UpdateNPCactionMenu());
  EXPECT_EQ(actors.nearNPC, edda) << "the nearest, if too far to talk to";

  // One that leaves the player's view takes its offer with it.
  edda->SetPosition(Ahead(1));
  ASSERT_TRUE(actors.UpdateNPCactionMenu());
  ASSERT_TRUE(MainTipsMgr::Inst().IsQueued(ActorMgr::talkButtonId));
  world.Remove(creature);
  server.Settle();
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(ActorMgr::talkButtonId));
}

// A change of the team lets the player's choice of a cart go, or of a monster that walks like one; any other stays.
TEST_F(Actors, AChosenCartIsLetGoWhenTheTeamChanges) {
  constexpr int kWagon = 480900002;
  const Ref<Player> me = actors.GetPlayerMain();
  const Ref<Actor> wagon = Shown(world.AddMonster(kWagon, Ahead(3)));
  ASSERT_EQ(wagon->GetEnumActorType(), Kind::ESCORTActor);
  const Ref<Actor> boar = Shown(world.AddMonster(kBoar, Ahead(4)));
  const struct {
    Ref<Actor> chosen;
    int parentType;
    bool letGo;
  } cases[] = {{wagon, 9, true}, {boar, 10, true}, {boar, 0, false}};
  for (const auto& [chosen, parentType, letGo] : cases) {
    ConfigMgr::GetMonsterMonsterCfg(kBoar)->parentType = parentType;
    chosen->SelectedEvent();
    player.Settle();
    ASSERT_EQ(me->CurrentSelectedActorId, chosen->GetActorId());
    actors.UnSelEscMst();
    player.Settle();
    EXPECT_EQ(me->CurrentSelectedActorId, letGo ? 0u : chosen->GetActorId()) << parentType;
  }
}

// Stopping everything ends the automatic fight, the route under way with its walk, and a progress on the main button.
TEST_F(Actors, StoppingEverythingEndsTheFightTheRouteAndAProgress) {
  const Ref<Player> me = actors.GetPlayerMain();
  FightHelper::Inst().AutoFightIntelligence(0);
  ASSERT_TRUE(me->AutoFight());
  PlayerAction::Start_mapfind();
  ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(Ahead(8), me));
  const int logged = AutoFightSetMgr::Inst().infos.Count();
  GameData::Inst().StopAllAction();
  EXPECT_EQ(AutoFightSetMgr::Inst().infos.Count(), logged)
      << "the player's fight is off before the settings stop theirs";
  EXPECT_FALSE(me->AutoFight());
  EXPECT_FALSE(FightHelper::Inst().InIntelligenceFight());
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_FALSE(ActorMoveMgr::Inst().GetMove(me));

  List<MainBtnState> reports;
  const auto prompt = New<MainBtnTipsParam>();
  prompt->btnType = MainBtnType::Mining;
  prompt->progressTime = 5;
  prompt->callback = [&](const Any&, MainBtnState state) { reports.Add(state); };
  MainTipsMgr::Inst().Show(prompt);
  RunFrames();
  if (!MainTipsMgr::Inst().mainBtnProgressParam()) MainTipsMgr::Inst().Press(MainBtnState::Click);
  reports.Clear();
  RunSeconds(1);
  ASSERT_TRUE(MainTipsMgr::Inst().mainBtnProgressParam());
  GameData::Inst().StopAllAction();
  EXPECT_FALSE(MainTipsMgr::Inst().mainBtnProgressParam());
  EXPECT_EQ(reports, List<MainBtnState>{MainBtnState::Break});
}

// Entering the world again starts the player afresh: nothing is chosen, the fight's stance and the effects of buffs
// are gone, so he may walk and ride, and no fight of his own goes on.
TEST_F(Actors, EnteringAgainStartsThePlayerAfresh) {
  const Ref<Player> me = actors.GetPlayerMain();
  const Ref<Actor> boar = Shown(world.AddMonster(kBoar, Ahead(3)));
  boar->SelectedEvent();
  player.Settle();
  ASSERT_EQ(me->CurrentSelectedActorId, boar->GetActorId());
  me->IsFightState = true;
  me->FixedPointFight = true;
  SetEffect(me, BuffMgr::chaos, true);
  ASSERT_FALSE(me->CanRockerMove(false));
  ASSERT_FALSE(me->canRideSet(kNoState, false));

  EnterAgainAs(Role());
  EXPECT_EQ(me->CurrentSelectedActorId, 0u);
  EXPECT_TRUE(me->CanRockerMove(false));
  EXPECT_TRUE(me->canRideSet(kNoState, false));
  EXPECT_FALSE(me->FixedPointFight);
  EXPECT_FALSE(me->AutoFight());
}

// A fight for a task ends as the player goes back to the login scene.
TEST_F(Actors, GoingBackToTheLoginSceneEndsAFightForATask) {
  const Ref<Player> me = actors.GetPlayerMain();
  FightHelper::Inst().AutoFightMission(kBoar);
  ASSERT_TRUE(FightHelper::Inst().InMissionFight());
  LoginMgr::Inst().ReGoToLoginScene(true);
  EXPECT_FALSE(me->AutoFight());
  Await("the login scene", IsAtLoginScene);
  EXPECT_FALSE(me->AutoFight());
}

// Stopping everything while the player follows his leader asks the server to end the following, and ends it here.
TEST_F(Actors, StoppingEverythingEndsTheFollowingOfTheLeader) {
  UITeamMgr& team = UITeamMgr::Inst();
  team.TeamId = 5;
  team.set_isFollow(true);
  ASSERT_TRUE(GameData::playerProperty()->isTeamFollow());
  server.ForgetRequests();
  GameData::Inst().StopAllAction();
  ASSERT_EQ(server.Unexpected<CWTeamEnsureFollowReq>(), 1);
  EXPECT_FALSE(server.Expect<CWTeamEnsureFollowReq>().isFollow());
  EXPECT_FALSE(GameData::playerProperty()->isTeamFollow());
  team.TeamId = 0;
}

TEST_F(Actors, ClosingAWindowsCopyOfThePlayerLeavesTheRealOneAlone) {
  const Ref<Player> main = actors.GetPlayerMain();
  main->set_AutoFight(true);
  FightHelper::Inst().ReliveToAutoFight = true;
  const Ref<Actor> copy = actors.CreatActorUI(Kind::PLAYER);
  EXPECT_FALSE(copy->GetTopInfo()->visible());
  EXPECT_TRUE(actors.RemoveActorUI(copy));
  EXPECT_FALSE(copy) << "the copy has gone back to its pool";
  EXPECT_TRUE(main->AutoFight());
  EXPECT_TRUE(FightHelper::Inst().ReliveToAutoFight) << "the fight's helper keeps what it held";
  EXPECT_EQ(main->GetActorId(), world.PlayerId());
  // The real one's fight, ended, is not taken up again after a relive.
  main->set_AutoFight(false);
  EXPECT_FALSE(FightHelper::Inst().ReliveToAutoFight);
}

// Where players may fight, an automatic fight that the player started, or that follows a task, leaves other players
// alone; one that only follows up the player's own blow, or none at all, lets the player's attacks seek them.
TEST_F(Actors, AnAutomaticFightOfItsOwnSparesOtherPlayers) {
  const Ref<Player> me = actors.GetPlayerMain();
  const Ref<Actor> rival = AddPlayer();
  SceneMgr::Inst().mapConfig->mapPk = 1;
  me->GetProperty()->set_campID(1);
  me->GetProperty()->pkModeId = static_cast<uint32_t>(PkMode::Camp);
  rival->GetProperty()->set_campID(2);
  for (const Ref<Actor>& one : {Ref<Actor>(me), rival}) one->GetProperty()->SetAttr(PlayerAttr::P_LEVEL, 30);
  const Ptr<SkillDB> blow = New<SkillDB>(kStrike);
  using Mode = FightHelper::AutoFightMode;
  const struct {
    Mode mode;
    bool on;
    bool seeksPlayers;
  } cases[] = {{Mode::Intelligence, true, false},
               {Mode::Mission, true, false},
               {Mode::Normal, true, true},
               {Mode::Intelligence, false, true}};
  for (const auto& [mode, on, seeksPlayers] : cases) {
    FightHelper::Inst().CurrentAFM = mode;
    me->set_AutoFight(on);
    EXPECT_EQ(GameHelper::AutoLockRightSkillTarget(me, blow, 5, false) == rival, seeksPlayers)
        << static_cast<int>(mode) << (on ? " on" : " off");
  }
}

// An automatic fight that follows up a blow ends once its target is gone; the fight that the player started goes on
// without one.
TEST_F(Actors, AFollowUpFightEndsWithItsTargetAndThePlayersOwnGoesOn) {
  const Ref<Player> me = actors.GetPlayerMain();
  using Mode = FightHelper::AutoFightMode;
  for (const auto [mode, goesOn] : {std::pair{Mode::Normal, false}, {Mode::Intelligence, true}}) {
    me->CurrentSelectedActorId = 0;
    FightHelper::Inst().CurrentAFM = mode;
    me->set_AutoFight(true);
    RunFrames(2);
    EXPECT_EQ(me->AutoFight(), goesOn) << static_cast<int>(mode);
    me->set_AutoFight(false);
  }
}

// On the map a figure eases round; one in a window, or one that a skill moves, faces its new way at once.
TEST_F(Actors, AFigureEasesRoundOnlyOnTheMapAndOutsideAMovingSkill) {
  const auto faces = [](const Ref<Actor>& actor, Vec3 direction) {
    return Dot(actor->GetTransform()->Forward(), direction) > 0.99f;
  };
  const Ref<Actor> other = AddPlayer();
  other->SetDirector(kRight);
  RunSeconds(0.5f);
  ASSERT_TRUE(faces(other, kRight));
  other->SetDirector(kForward);
  EXPECT_FALSE(faces(other, kForward));
  RunSeconds(0.2f);
  EXPECT_TRUE(faces(other, kForward));

  other->NoMixSkillMove = true;
  other->SetDirector(kRight);
  EXPECT_TRUE(faces(other, kRight));

  const Ref<Actor> copy = actors.CreatActorUI(Kind::REMOTEPLAYER);
  copy->SetDirector(kLeft);
  EXPECT_TRUE(faces(copy, kLeft));
}

// The mall's figure tries a fashion on over the player's look, which stays as it is.
TEST_F(Actors, AFashionIsTriedOnAWindowsFigureOverThePlayersLook) {
  constexpr int kStaff = 901;
  constexpr int kGown = 902;
  List<EquipFashionDisplayModelConfig> gowns;
  for (int calling = 1; calling <= 5; ++calling) {
    const std::string model = Format("Model/player/clothing_create_0{0}_", calling);
    gowns.Add({.w = model + "w_0", .m = model + "m_0"});
  }
  ConfigMgr::Inst().EquipFashion.Put(
      {.id = kStaff, .position = 1, .displayModel = {{.w = "Model/weapon/staff", .m = "Model/weapon/mace"}}});
  ConfigMgr::Inst().EquipFashion.Put({.id = kGown, .position = 2, .displayModel = gowns});
  const Row<EquipFashionConfig> staff = ConfigMgr::GetEquipFashionCfg(kStaff);
  const Row<EquipFashionConfig> gown = ConfigMgr::GetEquipFashionCfg(kGown);

  const Ptr<PlayerProperty> me = GameData::playerProperty();
  ASSERT_EQ(me->resBody, me->f_cloth.res);
  me->res_eft_cloth = EquipEffect::getEfxCloth(3);
  me->res_eft_weapon = EquipEffect::getEfxWeapon(3, 3);
  const std::string ownBody = me->resBody;
  const std::string ownWeapon = me->resWeapon;
  const bool male = me->sex() == 1;
  const Ref<Actor> figure = actors.CreatActorUI(Kind::REMOTEPLAYER);
  const Property& look = *figure->GetProperty();
  figure->prevView(me, true);

  // The glow belongs to what the player wears, so it goes with the piece that the fashion covers.
  figure->prevFashion(staff, me, true);
  EXPECT_EQ(look.resWeapon, male ? "Model/weapon/mace" : "Model/weapon/staff");
  EXPECT_EQ(look.resBody, ownBody);
  EXPECT_EQ(look.res_eft_cloth, me->res_eft_cloth);
  EXPECT_EQ(look.res_eft_weapon, "");

  figure->prevView(me, true);
  figure->prevFashion(gown, me, true);
  const EquipFashionDisplayModelConfig& own = gowns[static_cast<int>(me->prof()) - 1];
  EXPECT_EQ(look.resBody, male ? own.m : own.w);
  EXPECT_EQ(look.resWeapon, ownWeapon);
  EXPECT_EQ(look.res_eft_cloth, "");
  EXPECT_EQ(look.res_eft_weapon, me->res_eft_weapon);
  Await("the gown", [&] { return figure->loadPath() == look.resBody && figure->GetAnimator(); });

  // A chosen set names its own sex and calling, and shows no glow at all.
  figure->prevFashion(gown, staff, 2, 3);
  EXPECT_EQ(look.resBody, "Model/player/clothing_create_04_w_0");
  EXPECT_EQ(look.resWeapon, "Model/weapon/staff");
  EXPECT_EQ(look.res_eft_cloth + look.res_eft_weapon, "");
  EXPECT_EQ(me->resBody, ownBody);
  EXPECT_EQ(me->resWeapon, ownWeapon);
  Await("the chosen set", [&] { return figure->loadPath() == look.resBody && figure->GetAnimator(); });
}

using RoleStand = LoggingIn;

TEST_F(RoleStand, ShowsTheFigureOfTheChosenCalling) {
  ChooseServer();
  const auto shows = [](std::string_view model) {
    const Ref<Actor> figure = ActorMgr::Inst().GetActorType(Kind::REMOTEPLAYER)->GetIndexUI<Actor>(0);
    return figure && figure->loadPath() == model && figure->GetCurrentState() == IDLE && figure->loadTransform() &&
           figure->loadTransform()->IsActiveInHierarchy();
  };
  Await("role creation", [&] { return player.Sees("Choose your calling"); });
  player.Settle().Tap("Close").Tap("Archer").Tap("Woman");
  Await("the archer", [&] { return shows("Model/player/clothing_create_04_w_0"); });
  LetTimePass(3);
  player.Shot("role-stand");
}

int CountNodes(const Node& node) {
  int count = 1;
  for (const auto& child : node.RawChildren()) count += CountNodes(*child);
  return count;
}

int CountAllNodes() {
  int count = 0;
  for (const Ref<Node>& root : Scene::AllRoots()) count += CountNodes(*root);
  return count;
}

TEST_F(Actors, FiftyMapChangesLeaveNodesAndMemoryFlat) {
  constexpr int kCrowd = 100;
  // The first visits still fill what is kept for good once it has been read (rows, figures, texts), and the more a
  // map holds, the longer that takes (with the town's task keepers, some 400 KB still arrive between the twentieth
  // and the thirtieth crossing, and no more after); so the measure starts once the maps have been crossed thirty
  // times.
  constexpr int kWarmUp = 30;
  constexpr int64_t kMostBytesAChange = 4096;
  world.crowd = kCrowd;
  SettingData::Inst().sameScreenNumber = 2 * kCrowd;
  const auto changeMaps = [&](int changes) {
    for (int i = 0; i < changes; ++i) {
      const int map = SceneMgr::Inst().m_sceneID == kTown ? kField : kTown;
      world.Transfer(map, {60, 0, 52});
      Await("the crowd", [&] {
        return SceneMgr::Inst().m_sceneID == map && SceneMgr::Inst().IsLoadComplete() &&
               actors.GetCount(Kind::REMOTEPLAYER) >= kCrowd &&
               actors.GetActorList(Kind::REMOTEPLAYER).Last()->GetAnimator();
      });
    }
    LetTimePass(10);
  };

  // Until the next load, the resource cache keeps whatever was asked for since the last one, and so the loading
  // screen's next picture, drawn at random, and the one that it replaced. Whether one or two pictures of 2 MB are
  // kept at a measure is chance: the next picture comes behind the crowd's figures, and when it comes after the last
  // load, the one it replaced is still among the loaded assets. Each load drops the cache and then the assets that
  // nothing holds, so a measure does both and counts what outlives them.
  // The figures of a crowd are handed out a couple a frame, so the more a map holds, the longer that takes: a cache
  // dropped before then would strand the callers still queued.
  const auto heldBeyondTheCache = [&] {
    Await("the queued loads", [&] {
      if (!ResMgr::Inst().getWaits().IsEmpty()) return false;
      for (const auto& actor : actors.GetActorList(Kind::REMOTEPLAYER)) {
        if (!actor->GetAnimator()) return false;
      }
      return true;
    });
    ResMgr::Inst().ClearCaches();
    ABResMgr::inst->unload_unused_assets();  // from the next frame, a share a frame
    LetTimePass(2);
    // A slow build may not have reached the end of them yet; the count is of what outlives the lot.
    Assets::ReleaseUnused();
    return BytesInUse();
  };

  changeMaps(kWarmUp);
  // Both counts are taken once every figure of the crowd is on.
  const int64_t bytes = heldBeyondTheCache();
  const int nodes = CountAllNodes();
  changeMaps(50 - kWarmUp);
  const int64_t growth = heldBeyondTheCache() - bytes;
  EXPECT_LE(CountAllNodes(), nodes * 1.02);
  EXPECT_LT(growth, 50 * kMostBytesAChange);
}

}  // namespace
}  // namespace kelm
