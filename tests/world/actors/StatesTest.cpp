/*
 * Puts the player and other actors on one spot of the town map and measures how they pass through
 * their states frame by frame. Each Add method makes an actor at the player's position, fills in
 * its property, and only then hands it to Introduce, which sets it idle, adds it to the world and
 * may wait for its model. The measuring methods then run frames themselves, so each call moves the
 * world on.
 */
#include "tests/world/actors/StatesTest.h"

#include "config/ConfigMgr.h"
#include "config/tables/Skill.h"
#include "engine/animation/Animator.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NetActor.h"
#include "world/actors/Player.h"
#include "world/actors/RemotePlayerProperty.h"
#include "world/actors/SummonProperty.h"

namespace kelm {
namespace {

constexpr char kBoar[] = "Model/monster/boar";
constexpr int kEscortCart = 9;
// Add reads the player's position, so this also places the other actors.
constexpr Vec3 kSquare{60, 0, 52};

}  // namespace

StatesTest::StatesTest() {
  Enter(kTown);
  PlayerProperty& me = *GameData::playerProperty();
  me.SetAttr(PlayerAttr::P_PROF, static_cast<int>(RoleVocation::Warrior));
  me.SetAttr(PlayerAttr::P_GENDER, 1);
  me.SetAttrComplete();
  me.SetFacadeProto_Property({}, false);
  // Ids come from one counter, raised before use: the player gets 900000001 and the first added
  // actor 900000002.
  me.id = ++m_lastId;
  me.SetPosition(kSquare);
  me.Update();
}

Ref<Actor> StatesTest::MainPlayer() { return Introduce(GameData::player(), Loaded::Yes); }

Ref<Actor> StatesTest::Add(enumSceneSpriteType kind) {
  const Ref<Actor> actor = ActorMgr::Inst().CreatActor(++m_lastId, kind);
  const Vec3 place = GameData::playerProperty()->position;
  actor->SetPositionMapAuto(place.x, place.y, place.z, true);
  return actor;
}

Ref<Actor> StatesTest::Introduce(const Ref<Actor>& actor, Loaded loaded) {
  actor->ToIdle();
  actor->AddToWorld(false);
  if (loaded == Loaded::Yes) AwaitModel(actor);
  return actor;
}

Ref<Actor> StatesTest::AddPlayer(RoleVocation profession, uint32_t weapon) {
  const Ref<Actor> actor = Add(enumSceneSpriteType::REMOTEPLAYER);
  CreaturesCreateData::Player entry;
  entry.set_playerId(actor->GetActorId());
  entry.set_prof(static_cast<uint32_t>(profession));
  entry.set_gender(1);
  if (weapon) entry.mutable_facade().set_weapon_id(weapon);
  NetActor::SetNetData(entry, *actor->GetProperty<RemotePlayerProperty>());
  return Introduce(actor, Loaded::Yes);
}

Ref<Actor> StatesTest::AddMonster(MonsterMonsterConfig row, Loaded loaded) {
  const Ref<Actor> actor =
      Add(row.parentType == kEscortCart ? enumSceneSpriteType::ESCORTActor : enumSceneSpriteType::MONSTER);
  // The row is the caller's copy, so the default model can be filled in here, before the row is
  // moved into the property.
  if (row.monsterResource.empty()) row.monsterResource = kBoar;
  actor->GetProperty<MonsterProperty>()->set_config(New<MonsterMonsterConfig>(std::move(row)));
  actor->GetProperty()->Update();
  return Introduce(actor, loaded);
}

Ref<Actor> StatesTest::AddSummon() {
  const Ref<Actor> actor = Add(enumSceneSpriteType::SUMMON);
  actor->GetProperty<SummonProperty>()->set_config(New<SkillSummonConfig>(SkillSummonConfig{.summonResources = kBoar}));
  actor->GetProperty()->Update();
  return Introduce(actor, Loaded::Yes);
}

void StatesTest::AwaitModel(const Ref<Actor>& actor) {
  if (!RunUntil([&] { return bool(actor->GetAnimator()); })) Fail("the actor's model does not load");
}

// Needs a loaded model; after Loaded::No, call AwaitModel first.
std::string StatesTest::Clip(const Ref<Actor>& actor) { return actor->GetAnimator()->CurrentState().name; }

float StatesTest::SecondsInState(const Ref<Actor>& actor) {
  constexpr float kPatience = 25;
  const enumActorState state = actor->GetCurrentState();
  float seconds = 0;
  // Counts one frame time per pass, and gives up at about 25 seconds if the state never changes.
  for (; actor->GetCurrentState() == state && seconds < kPatience; seconds += kTestFrameTime) RunFrames();
  return seconds;
}

std::vector<enumActorState> StatesTest::StatesWithin(const Ref<Actor>& actor, float seconds) {
  std::vector<enumActorState> states{actor->GetCurrentState()};
  for (; seconds > 0; seconds -= kTestFrameTime) {
    RunFrames();
    // Only changes are kept: idle, idle, collect, idle gives idle, collect, idle. A state entered
    // and left within one frame goes unseen.
    if (actor->GetCurrentState() != states.back()) states.push_back(actor->GetCurrentState());
  }
  return states;
}

void StatesTest::ExpectPlaysOnce(const Ref<Actor>& actor, enumActorState state, enumActorState then) {
  SCOPED_TRACE(ToText(state));
  actor->ChangeState(state);
  RunFrames();
  // Copied now, because by the end of SecondsInState the animator may be playing the next state's
  // clip.
  const AnimatorState clip = actor->GetAnimator()->CurrentState();
  EXPECT_EQ(clip.name, ActorStatic::getStateStr(state));
  // The frame run above is not in the measured time, which also comes in whole frames, hence the
  // tolerance.
  EXPECT_NEAR(SecondsInState(actor), clip.length, 2.5f * kTestFrameTime);
  EXPECT_EQ(actor->GetCurrentState(), then);
}

}  // namespace kelm
