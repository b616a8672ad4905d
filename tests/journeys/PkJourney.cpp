// Player killing in the vale: the mode is changed in the PK window, a bot is killed, and another bot kills the player,
// who gets up again at the end of the count-down.
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/instances/pk/UIPkMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxPk.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kField = 100002;
constexpr uint32_t kPeace = 5;
constexpr Vec3 kClearing{36, 0, 61};

class InstancePkVale : public LoggingIn {
 protected:
  InstancePkVale() {
    Role().info.set_mapId(kField);
    Role().info.set_posX(kClearing.x);
    Role().info.set_posZ(kClearing.z);
    Role().info.set_pk_mode(kPeace);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 20);
    FunctionUnlockData& open = Role().info.mutable_unlockInfo().unlockInfo().Emplace();
    open.set_functionId(static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_PK));
    open.set_isUnlock(true);
    EnterWorld();
    world.Clear();
    Await("the skill buttons", [&] { return player.CanTap("Attack"); });
  }

  static Ref<Player> Me() { return ActorMgr::Inst().GetPlayerMain(); }

  Ref<Actor> Meet(const SandboxWorld::Creature& creature) {
    const auto find = [&] { return ActorMgr::Inst().FindActor(creature->id); };
    Await("a player", [&] { return find() && find()->GetAnimator(); });
    return find();
  }

  // The colour of a name over a head, as drawn with the next frame.
  static Color NameColour(const Ref<Actor>& actor) {
    RunFrames();
    const Ptr<sp2dTopInfo>& plate = actor->GetTopInfo();
    if (!plate || !plate->view()) return {};
    return plate->view()->nameObj->GetColor().WithAlpha(1);
  }
  static constexpr Color kFighting{0.6f, 0.4f, 0.2f};

  static std::string LastSystemLine() {
    const auto lines = ChatMgr::Inst().SystemLibrary()->GetChatItemsByChannelType(ChannelType::System);
    return lines.IsEmpty() ? "" : lines.Last()->text;
  }

  SandboxWorld& world = SandboxWorld::Of(server);
  SandboxPeople& people = SandboxPeople::Of(server);
};

JOURNEY(InstancePkVale, InstancePkModeChangedAndAKillSeenOnBothSides) {
  player.Tap("PkMode");
  ASSERT_TRUE(player.Shows(WinID::Pk));
  player.Shot("pk-1-window");
  player.Tap("Kill").Tap("Confirm");
  EXPECT_EQ(server.Expect<PvpSetModeRequest>().pk_mode(), 3u);
  server.Settle();
  EXPECT_EQ(player.Find("PkMode")->GetComponent<Sprite>()->SpriteName(), "pk_mode_kill");
  player.Shot("pk-2-kill-mode");
  player.Tap("PkMode").Tap("Justice").Tap("Confirm");
  EXPECT_THAT(player.Alert(), HasSubstr("You changed your mode a moment ago"));
  EXPECT_EQ(server.Unexpected<PvpSetModeRequest>(), 0);

  // A bot stands before the player, who strikes it down.
  const SandboxPerson& lina = people.Get("Lina Holt");
  const auto bot = world.AddPlayer(lina.name, lina.profession, lina.sex, world.PlayerPosition() + Vec3(0, 0, 3),
                                   lina.id, [](SandboxCreature& victim) {
                                     victim.level = 22;
                                     victim.health = victim.maxHealth = 60;
                                   });
  const Ref<Actor> victim = Meet(bot);
  Me()->CurrentSelectedActorId = 0;
  victim->SelectedEvent();
  player.Tap("Attack");
  Await("the bot's fall", [&] { return victim->IsDead(); });
  server.Settle();
  EXPECT_EQ(GameData::playerProperty()->pkKillingValue, 1u);
  EXPECT_THAT(player.Alert(), HasSubstr("You defeated Lina Holt."));
  EXPECT_EQ(NameColour(Me()), kFighting) << "the striker's own name shows the fight";
  player.Shot("pk-3-a-kill");
  RunSeconds(5.5f);
  EXPECT_NE(NameColour(Me()), kFighting) << "five seconds after the last blow";
}

// The bots the console brings stand apart from the player and from each other, so their names can be read.
JOURNEY(InstancePkVale, InstancePkBotsOfTheConsoleStandApart) {
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "pkhunter", {"Tomas Reed"}), 0u);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "pkvictim", {"Lina Holt", "3"}), 0u);
  const Ref<Actor> hunter = Meet(world.Find(people.Get("Tomas Reed").id));
  const Ref<Actor> victim = Meet(world.Find(people.Get("Lina Holt").id));
  EXPECT_GE(Length(Flat(victim->GetPosition() - Me()->GetPosition())), 3.f);
  EXPECT_GE(Length(Flat(victim->GetPosition() - hunter->GetPosition())), 3.f);
}

JOURNEY(InstancePkVale, InstancePkKilledInTheFieldAndUpAgain) {
  const SandboxPerson& tomas = people.Get("Tomas Reed");
  const auto hunter = world.AddPlayer(tomas.name, tomas.profession, tomas.sex, world.PlayerPosition() + Vec3(0, 0, 4),
                                      tomas.id, [](SandboxCreature& bot) { bot.level = 30; });
  SandboxPk::Of(server).Hunt(hunter);
  const Ref<Actor> attacker = Meet(hunter);
  // The fight lasts as long as the whole health of her level.
  constexpr float kFightSeconds = 20;
  ASSERT_TRUE(RunUntil([&] { return NameColour(attacker) == kFighting; }, kFightSeconds)) << "the first blow";
  EXPECT_EQ(NameColour(Me()), kFighting) << "struck, the player is in the fight too";
  ASSERT_TRUE(RunUntil([] { return Me()->IsDead(); }, kFightSeconds)) << "the death";
  server.Settle();
  EXPECT_THAT(LastSystemLine(), HasSubstr("Killed by the player [46ffff]Tomas Reed[-]"));
  ASSERT_TRUE(player.Shows(WinID::WildRelive));
  EXPECT_TRUE(player.Sees("You were defeated by the player Tomas Reed."));
  EXPECT_TRUE(player.Sees("You get up in 10 seconds."));
  EXPECT_TRUE(player.Find("Lost1"));
  EXPECT_FALSE(player.CanTap("Relive point"));
  player.Shot("pk-4-fallen");

  // The count-down runs out, and the free relive is asked for until the player lives.
  RunSeconds(9);
  const PlayerReliveRequest relive = server.Expect<PlayerReliveRequest>();
  EXPECT_EQ(relive.reliveType(), PlayerReliveRequest::Type::enRelive_free);
  Await("the relive", [] { return !Me()->IsDead(); });
  EXPECT_TRUE(RunUntil([this] { return player.Shows(WinID::Main) && !player.Shows(WinID::WildRelive); }));
  player.Shot("pk-5-up-again");

  // The death is in the log that the list of enemies opens.
  player.Open(WinID::Social);
  player.Tap("Enemies");
  player.Tap("Deaths");
  ASSERT_TRUE(player.Shows(WinID::DeathInfo));
  EXPECT_TRUE(player.Sees("Killed by the player Tomas Reed"));
  player.Close(WinID::DeathInfo);
  player.Close(WinID::Social);

  // A second death tells of its own killer, not of the first.
  const SandboxPerson& lina = people.Get("Lina Holt");
  const auto second = world.AddPlayer(lina.name, lina.profession, lina.sex, world.PlayerPosition() + Vec3(4, 0, 0),
                                      lina.id, [](SandboxCreature& bot) { bot.level = 30; });
  SandboxPk::Of(server).Hunt(second);
  ASSERT_TRUE(RunUntil([] { return Me()->IsDead(); }, kFightSeconds)) << "the second death";
  ASSERT_TRUE(player.Shows(WinID::WildRelive));
  EXPECT_TRUE(player.Sees("You were defeated by the player Lina Holt."));
}

// A world kept before her standing followed her health may hold a role dead with all her health. She enters fallen, and
// the free relive at the end of the count-down stands her up, as it would after any fall.
JOURNEY(InstancePkVale, InstancePkEnteredDeadWithHerHealthGetsUpAtTheRelive) {
  Role().info.set_curstate(static_cast<uint32_t>(CreatureState::State_dead));
  EnterAgainAs(Role());
  ASSERT_TRUE(Me()->IsDead());
  ASSERT_TRUE(player.Shows(WinID::WildRelive));
  ASSERT_TRUE(RunUntil([] { return !Me()->IsDead(); }, 15)) << "up at the end of the count-down";
  EXPECT_EQ(server.Expect<PlayerReliveRequest>().reliveType(), PlayerReliveRequest::Type::enRelive_free);
  EXPECT_TRUE(RunUntil([this] { return player.Shows(WinID::Main) && !player.Shows(WinID::WildRelive); }));
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_HP), world.PlayerAttribute(PlayerAttr::P_MAX_HP));
  EXPECT_EQ(Role().info.curstate(), static_cast<uint32_t>(CreatureState::State_normal));
}

}  // namespace
}  // namespace kelm
