#include <gmock/gmock.h>

#include "combat/targets/TargetLock.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/camp/CampMgr.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/guides/NewDuplicateSkip.h"
#include "features/guides/NewGuideManager.h"
#include "features/instances/WildReliveMgr.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/instances/pk/windows/BindPkItem.h"
#include "features/instances/pk/windows/PkKillRankUI.h"
#include "features/instances/pk/windows/PkMainUI.h"
#include "features/instances/pk/windows/PlayerHitEffectUI.h"
#include "features/instances/windows/WildReliveUIMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Instances.h"
#include "protocol/World.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxCombat.h"
#include "sandbox/server/SandboxPk.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RedPlayerData.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kField = 100002;
constexpr uint32_t kPeace = 5;
constexpr int kPrison = 210111001;
constexpr int kBoar = 150100001;
constexpr uint64_t kLina = 500003;
constexpr Vec3 kClearing{36, 0, 61};

void UnlockPk(SandboxRole& role) {
  FunctionUnlockData& open = role.info.mutable_unlockInfo().unlockInfo().Emplace();
  open.set_functionId(static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_PK));
  open.set_isUnlock(true);
}

// A warrior of level 20 in the vale, where players may fight.
class InTheVale : public LoggingIn {
 protected:
  explicit InTheVale(int map = kField, uint32_t killValue = 0) {
    Role().info.set_mapId(map);
    Role().info.set_posX(kClearing.x);
    Role().info.set_posZ(kClearing.z);
    Role().info.set_pk_killing_value(killValue);
    Role().info.set_pk_mode(kPeace);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 20);
    Role().SetAttribute(PlayerAttr::P_EXP, 50);
    UnlockPk(Role());
    EnterWorld();
    world.Clear();
    server.ForgetRequests();
  }

  static Ref<Player> Me() { return ActorMgr::Inst().GetPlayerMain(); }

  SynAttrsAllClient DeathBy(const std::string& killer, uint32_t monster = 0) {
    SynAttrsAllClient death;
    death.set_cid(world.PlayerId());
    death.set_curstate(2);
    death.set_name(killer);
    death.set_killerConfigid(monster);
    Attr& health = death.creatureAttrs().Emplace();
    health.set_AttrNum(static_cast<uint32_t>(PlayerAttr::P_HP));
    health.set_Attrvalue(0);
    return death;
  }

  void Die(const SynAttrsAllClient& death) {
    world.KillPlayer(death);
    Await("the death", [] { return Me()->IsDead(); });
  }

  std::vector<std::string> SystemLines() {
    std::vector<std::string> lines;
    for (const auto& item : ChatMgr::Inst().SystemLibrary()->GetChatItemsByChannelType(ChannelType::System)) {
      lines.push_back(item->text);
    }
    return lines;
  }

  // The colour of a name over a head, as drawn with the next frame.
  static Color NameColour(const Ref<Actor>& actor) {
    RunFrames();
    const Ptr<sp2dTopInfo>& plate = actor->GetTopInfo();
    if (!plate || !plate->view()) return {};
    return plate->view()->nameObj->GetColor().WithAlpha(1);
  }
  static constexpr Color kFighting{0.6f, 0.4f, 0.2f};

  SandboxWorld& world = SandboxWorld::Of(server);
};

// The mode.

TEST_F(InTheVale, AModeIsSentOnConfirmationAndShowsOnTheMainScreen) {
  player.Tap("PkMode");
  ASSERT_TRUE(player.Shows(WinID::Pk));
  EXPECT_TRUE(player.Sees("Peace: you attack nobody"));
  player.Tap("Kill");
  EXPECT_TRUE(player.Sees("Kill: you may attack anyone"));
  player.Tap("Confirm");
  EXPECT_EQ(server.Expect<PvpSetModeRequest>().pk_mode(), 3u);
  EXPECT_FALSE(player.Shows(WinID::Pk));
  server.Settle();
  EXPECT_EQ(UIPkMgr::Inst().mode(), 3);
  EXPECT_EQ(player.Find("PkMode")->GetComponent<Sprite>()->SpriteName(), "pk_mode_kill");
  EXPECT_TRUE(player.Find("headfighting")) << "the sign that the mode may be changed here, in the open";
}

// The wanted list names each level with the killing value it starts at, the first row of none left out; the rules
// tell what players may do and what each mode allows.
TEST_F(InTheVale, TheWantedListAndTheRulesTellTheLevelsAndTheModes) {
  GameData::playerProperty()->pkKillingValue = 12;
  player.Tap("PkMode").Tap("Wanted list");
  const std::vector<std::string> wanted = player.Texts(WinID::Pk);
  for (const char* text : {"Brawler-L1", "Outlaw-L2", "Bandit-L3", "Marauder-L4", "3", "10", "20", "40",
                           "The higher your killing value, the more you lose when you fall.",
                           "From the second level on, a fall sends you to the Stockade until your value has fallen."}) {
    EXPECT_TRUE(std::ranges::any_of(wanted, [&](const std::string& shown) { return shown.find(text) != shown.npos; }))
        << text;
  }
  EXPECT_FALSE(player.Sees("None-L0"));
  // Row by row: the level's name, its strike value and badge, and a stripe of its own on every other row; above them
  // the player's own value.
  auto rows = Scene::FindComponents<BindPkItem>().Where([](const Ref<BindPkItem>& row) { return row->IsShown(); });
  rows.Sort([](const Ref<BindPkItem>& x, const Ref<BindPkItem>& y) { return x->m_Index - y->m_Index; });
  const auto text = [](const Ref<Node>& node, std::string_view part) {
    return node->FindInTree(part)->GetComponent<sp2dUILabel>()->GetText();
  };
  const auto sprite = [](const Ref<Node>& node, std::string_view part) {
    return node->FindInTree(part)->GetComponent<Sprite>()->SpriteName();
  };
  const struct {
    const char *name, *value, *badge, *stripe;
  } levels[] = {{"Brawler-L1", "3", "pk_wanted_1", "common_paihang5"},
                {"Outlaw-L2", "10", "pk_wanted_2", "common_paihang4"},
                {"Bandit-L3", "20", "pk_wanted_3", "common_paihang5"},
                {"Marauder-L4", "40", "pk_wanted_4", "common_paihang4"}};
  ASSERT_EQ(rows.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(levels[i].name);
    const Ref<Node> row = rows[i]->GetNode();
    EXPECT_THAT(text(row, "wantedName"), HasSubstr(levels[i].name));
    EXPECT_EQ(text(row, "killValue"), levels[i].value);
    EXPECT_EQ(sprite(row, "icon"), levels[i].badge);
    EXPECT_EQ(sprite(row, "bg"), levels[i].stripe);
  }
  EXPECT_EQ(text(Scene::FindComponents<PkKillRankUI>().First()->GetNode(), "KillValue"), "Killing value: 12");
  Scene::FindComponents<PkKillRankUI>().First()->OnclickClose();
  EXPECT_FALSE(player.Sees("Wanted levels"));

  player.Tap("Rules");
  EXPECT_TRUE(player.Sees("A kill raises your killing value; it falls again with time."));
  EXPECT_TRUE(player.Sees("Each mode decides whom you may attack."));
  for (const char* mode : {"Camp: you may attack players of the other camp.", "Kill: you may attack anyone who is",
                           "Guild: you may attack anyone outside your guild.", "Justice: you may attack only"}) {
    EXPECT_TRUE(player.Sees(mode)) << mode;
  }
}

// The throttle counts from the last request sent, on the server's clock.
TEST_F(InTheVale, AnotherModeWithinTenSecondsIsRefusedHere) {
  UIPkMgr& pk = UIPkMgr::Inst();
  pk.lastChgPkTime = GameData::Inst().CurMilliTime() - 9999;
  pk.RequestPkMode(PkMode::Kill);
  EXPECT_THAT(player.Alert(), HasSubstr("You changed your mode a moment ago"));
  EXPECT_EQ(server.Unexpected<PvpSetModeRequest>(), 0);
  pk.lastChgPkTime = GameData::Inst().CurMilliTime() - 10000;
  pk.RequestPkMode(PkMode::Kill);
  EXPECT_EQ(server.Expect<PvpSetModeRequest>().pk_mode(), 3u);
}

TEST_F(InTheVale, ConfirmingTheModeInForceSendsNothingAndAGuildModeNeedsAGuild) {
  player.Open(WinID::Pk);
  player.Shot("pk-window");
  // However many are offered, the tabs shown stand in the middle of the window.
  const auto offCentre = [this] {
    const Ref<PkMainUI> window = player.Window<PkMainUI>(WinID::Pk);
    float low = 1e6f;
    float high = -1e6f;
    for (const Ref<Toggle>& tab : player.Find("Modes")->GetComponentsInChildren<Toggle>()) {
      low = std::min(low, tab->GetNode()->Position().x);
      high = std::max(high, tab->GetNode()->Position().x);
    }
    return (low + high) / 2 - window->OwnNode().Position().x;
  };
  // Without a camp there is peace and no camp mode.
  EXPECT_FALSE(player.CanTap("Camp"));
  EXPECT_TRUE(player.CanTap("Peace"));
  EXPECT_NEAR(offCentre(), 0, 1);
  player.Tap("Confirm");
  EXPECT_TRUE(player.Shows(WinID::Pk));
  player.Tap("Guild");
  EXPECT_THAT(player.Alert(), HasSubstr("Join a guild first"));
  EXPECT_EQ(player.Window<PkMainUI>(WinID::Pk)->ShownMode(), PkMode::Peace);
  EXPECT_EQ(server.Unexpected<PvpSetModeRequest>(), 0);
  // In a camp, the camp's mode takes the place of peace; but peace, still in force from before the camp, keeps its
  // tab marked.
  player.Close(WinID::Pk);
  GameData::playerProperty()->set_campID(1);
  Role().SetAttribute(PlayerAttr::P_CAMP_ID, 1);
  player.Open(WinID::Pk);
  const auto marked = [this](std::string_view tab) { return player.Find(tab)->GetComponentInParent<Toggle>()->IsOn(); };
  EXPECT_TRUE(player.CanTap("Camp"));
  ASSERT_TRUE(player.CanTap("Peace"));
  EXPECT_TRUE(marked("Peace"));
  EXPECT_TRUE(player.Sees("Peace: you attack nobody"));
  EXPECT_NEAR(offCentre(), 0, 1);
  // Each opening marks the tab of the mode in force, the first tab's as well as any other's; peace, once left, is
  // not offered again.
  UIPkMgr& pk = UIPkMgr::Inst();
  for (const auto& [mode, tab, other] : {std::tuple{PkMode::Kill, "Kill", "Camp"}, {PkMode::Camp, "Camp", "Kill"}}) {
    player.Close(WinID::Pk);
    pk.lastChgPkTime = GameData::Inst().CurMilliTime() - 10000;
    pk.RequestPkMode(mode);
    server.Settle();
    ASSERT_EQ(pk.mode(), static_cast<int>(mode));
    player.Open(WinID::Pk);
    EXPECT_TRUE(marked(tab)) << tab;
    EXPECT_FALSE(marked(other)) << tab;
    EXPECT_FALSE(player.CanTap("Peace")) << tab;
    EXPECT_NEAR(offCentre(), 0, 1) << tab;
  }
  // The camp's mode says why peace is gone.
  EXPECT_TRUE(player.Sees("In a camp it takes the place of Peace, which is for those without one."));
  GameData::playerProperty()->set_campID(0);
  Role().SetAttribute(PlayerAttr::P_CAMP_ID, 0);
}

// Peace is for those without a camp: a role that joins a camp in peace fights in the camp's mode from then on, and the
// window offers no peace to go back to; the server refuses peace to a member and the camp's mode to a role without a
// camp. Leaving the camp in its mode gives peace back, and a member kept in peace enters in the camp's mode.
TEST_F(InTheVale, TheModeFollowsTheCampAndPeaceIsNeverAMembers) {
  UIPkMgr& pk = UIPkMgr::Inst();
  const auto ask = [&](PkMode mode) {
    pk.lastChgPkTime = GameData::Inst().CurMilliTime() - 10000;
    pk.RequestPkMode(mode);
    server.Settle();
    player.Settle();
  };
  ask(PkMode::Camp);
  EXPECT_THAT(player.Alert(), HasSubstr("You cannot change your mode now"));
  EXPECT_EQ(pk.mode(), static_cast<int>(PkMode::Peace));
  // Without a camp she may leave peace and come back to it.
  ask(PkMode::Kill);
  ASSERT_EQ(pk.mode(), static_cast<int>(PkMode::Kill));
  ask(PkMode::Peace);
  EXPECT_EQ(pk.mode(), static_cast<int>(PkMode::Peace));

  CampMgr::Inst().JoinCampRequest(1);
  Await("the camp's mode", [&] { return pk.mode() == static_cast<int>(PkMode::Camp); });
  ASSERT_EQ(GameData::playerProperty()->campID(), 1u);
  player.Open(WinID::Pk);
  EXPECT_FALSE(player.CanTap("Peace"));
  EXPECT_TRUE(player.CanTap("Camp"));
  player.Close(WinID::Pk);
  ask(PkMode::Peace);
  EXPECT_THAT(player.Alert(), HasSubstr("You cannot change your mode now"));
  EXPECT_EQ(pk.mode(), static_cast<int>(PkMode::Camp));

  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "joincamp", {"0"}), 0u);
  Await("peace again", [&] { return pk.mode() == static_cast<int>(PkMode::Peace); });

  Role().SetAttribute(PlayerAttr::P_CAMP_ID, 2);
  Role().info.set_pk_mode(kPeace);
  EnterAgainAs(Role());
  EXPECT_EQ(pk.mode(), static_cast<int>(PkMode::Camp));
}

// The guild's mode still in force after the guild is gone: the window opens on it, and confirming it sends nothing.
TEST_F(InTheVale, TheGuildsModeLeftFromAGuildGoneIsConfirmedWithoutARequest) {
  GameData::playerProperty()->pkModeId = static_cast<int>(PkMode::Union);
  ASSERT_EQ(GameData::playerProperty()->unionID(), 0u);
  player.Open(WinID::Pk);
  EXPECT_EQ(player.Window<PkMainUI>(WinID::Pk)->ShownMode(), PkMode::Union);
  player.Tap("Confirm");
  EXPECT_EQ(server.Unexpected<PvpSetModeRequest>(), 0);
}

TEST_F(InTheVale, ARefusedModeShowsTheServersTextAndChangesNothing) {
  server.Mute<PvpSetModeRequest>();
  UIPkMgr::Inst().RequestPkMode(PkMode::Kill);
  server.Expect<PvpSetModeRequest>();
  PvpSetModeRespone refusal;
  refusal.set_retcode(4200);
  refusal.set_cid(world.PlayerId());
  refusal.set_pk_mode(3);
  server.Reply(refusal);
  EXPECT_THAT(player.Alert(), HasSubstr("You cannot change your mode now"));
  EXPECT_EQ(UIPkMgr::Inst().mode(), 5);
}

// Killing values and red names.

TEST_F(InTheVale, ARisingKillingValueTellsOfEachWantedLevel) {
  player.Open(WinID::Pk);
  EXPECT_TRUE(player.Sees("Killing value: 0"));
  player.Close(WinID::Pk);
  const struct {
    uint32_t from, to;
    std::string says;
  } cases[] = {{2, 3, "Your killing value is 3. Other players may now attack you freely."},
               {9, 10, "Your killing value is 10: you are now known as Outlaw."},
               {3, 4, "Your killing value has risen."},
               // The same value told again has not risen, at a level's start or within it.
               {3, 3, ""},
               {4, 4, ""},
               {4, 3, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    GameData::playerProperty()->pkKillingValue = c.from;
    PvpKillingValueBroadCast value;
    value.set_charId(world.PlayerId());
    value.set_pk_killing_value(c.to);
    server.Push(value);
    EXPECT_EQ(player.Alert(), c.says);
    EXPECT_EQ(GameData::playerProperty()->pkKillingValue, c.to);
    UIMgr::Inst().ExitAllAlertExptMsg(WinID::AlertBegin, true);
    RunSeconds(4);
  }
  // The mode window tells the value as it stands at each opening, not as it stood at the first.
  player.Open(WinID::Pk);
  EXPECT_TRUE(player.Sees("Killing value: 3"));
}

TEST_F(InTheVale, TheRedListIsReplacedAtEntryAndChangedOneAtATimeForPlayersOutOfSight) {
  PvpRedPlayer change;
  change.set_is_add(true);
  change.set_player_cid(kLina);
  server.Push(change);
  const RedPlayerData& red = *GameData::Inst().m_redPlayerData;
  EXPECT_THAT(red.GetRedPlayerList(), ElementsAre(kLina));

  List<RedPlayerInfo> entry;
  entry.Emplace().set_cid(7);
  entry.Emplace().set_cid(8);
  UIPkMgr::Inst().AddRedPlayer(entry);
  EXPECT_THAT(red.GetRedPlayerList(), ElementsAre(7u, 8u));
  change.set_is_add(false);
  change.set_player_cid(7);
  server.Push(change);
  EXPECT_THAT(red.GetRedPlayerList(), ElementsAre(8u));
}

TEST_F(InTheVale, AKillNoticeNamesTheVictimAndAWantedOneAddsTheBountyASecondLater) {
  PkMessageNotify notice;
  notice.set_notifyType(3);
  notice.set_relatedName("Lina Holt");
  server.Push(notice);
  EXPECT_EQ(player.Alert(), "You defeated Lina Holt.");
  RunSeconds(1.1f);
  EXPECT_EQ(player.Alert(), "Lina Holt was wanted; the bounty is yours.");
  RunSeconds(4);
  notice.set_notifyType(2);
  server.Push(notice);
  EXPECT_EQ(player.Alert(), "");
}

// A blow from another player shows the fight over both heads only when that player is an enemy, and then turns the
// ring around a selected attacker red.
TEST_F(InTheVale, ABlowFromAnEnemyPlayerShowsTheFightOverBothHeadsAndReddensTheRing) {
  constexpr int kFireball = 290000220;
  const auto bot = world.AddPlayer("Tomas Reed", 1, 1, world.PlayerPosition() + Vec3(0, 0, 4), 0,
                                   [](SandboxCreature& someone) { someone.level = 30; });
  const auto find = [&] { return ActorMgr::Inst().FindActor(bot->id); };
  Await("the other player", [&] { return find() && find()->GetAnimator(); });
  const Ref<Actor> attacker = find();
  Me()->CurrentSelectedActorId = 0;
  attacker->SelectedEvent();
  ASSERT_TRUE(RunUntil([] { return TargetLock::Instance && TargetLock::Instance->IsActiveSelf(); }));
  EXPECT_TRUE(TargetLock::Instance->Green->IsActiveSelf()) << "at peace with a player who is not red";

  const auto strike = [&] {
    const uint32_t before = GameData::playerProperty()->GetAttr(PlayerAttr::P_HP);
    SandboxCombat::Of(server).Cast(bot, kFireball, world.PlayerId());
    Await("the blow", [&] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_HP) < before; });
    RunFrames(2);
  };
  strike();
  EXPECT_NE(NameColour(attacker), kFighting) << "a blow from a friend";
  EXPECT_NE(NameColour(Me()), kFighting);
  EXPECT_TRUE(TargetLock::Instance->Green->IsActiveSelf());

  SandboxPk::Of(server).MarkRed(bot->id, true);
  server.Settle();
  strike();
  EXPECT_EQ(NameColour(attacker), kFighting) << "a blow from a red name";
  EXPECT_EQ(NameColour(Me()), kFighting);
  EXPECT_TRUE(TargetLock::Instance->Red->IsActiveSelf());
  EXPECT_FALSE(TargetLock::Instance->Green->IsActiveSelf());
}

// A mode of the player's own that changes recolours the ring of the player selected, for the relation it makes.
TEST_F(InTheVale, ANewModeRecoloursTheSelectedPlayersRing) {
  const auto bot = world.AddPlayer("Tomas Reed", 1, 1, world.PlayerPosition() + Vec3(0, 0, 4), 0,
                                   [](SandboxCreature& someone) { someone.level = 30; });
  const auto find = [&] { return ActorMgr::Inst().FindActor(bot->id); };
  Await("the other player", [&] { return find() && find()->GetAnimator(); });
  Me()->CurrentSelectedActorId = 0;
  find()->SelectedEvent();
  ASSERT_TRUE(RunUntil([] { return TargetLock::Instance && TargetLock::Instance->IsActiveSelf(); }));
  ASSERT_TRUE(TargetLock::Instance->Green->IsActiveSelf()) << "at peace";
  UIPkMgr::Inst().RequestPkMode(PkMode::Kill);
  server.Settle();
  RunFrames(2);
  EXPECT_TRUE(TargetLock::Instance->Red->IsActiveSelf()) << "anyone may be attacked now";
  EXPECT_FALSE(TargetLock::Instance->Green->IsActiveSelf());
}

// The player's own blows show the fight over their head only when one lands on an enemy player: a monster or a
// friend struck shows none.
TEST_F(InTheVale, TheRolesBlowsShowTheFightOnlyWhenTheyStrikeAnEnemyPlayer) {
  constexpr int kStrike = 290000111;
  const auto boar = world.AddMonster(kBoar, world.PlayerPosition() + Vec3(3, 0, 0));
  const auto bot =
      world.AddPlayer("Tomas Reed", 1, 1, world.PlayerPosition() + Vec3(0, 0, 4), 0, [](SandboxCreature& someone) {
        someone.level = 30;
        someone.health = someone.maxHealth = 100000;
      });
  const auto find = [](uint64_t id) { return ActorMgr::Inst().FindActor(id); };
  Await("the boar and the other player", [&] {
    return find(boar->id) && find(boar->id)->GetAnimator() && find(bot->id) && find(bot->id)->GetAnimator();
  });
  const auto strike = [&](uint64_t target) {
    SandboxCombat::Of(server).RoleHits(kStrike, {target});
    server.Settle();
    RunFrames(2);
  };
  strike(boar->id);
  EXPECT_NE(NameColour(Me()), kFighting) << "a blow at a monster";
  strike(bot->id);
  EXPECT_NE(NameColour(Me()), kFighting) << "a blow at a friend";
  EXPECT_NE(NameColour(find(bot->id)), kFighting);

  SandboxPk::Of(server).MarkRed(bot->id, true);
  server.Settle();
  strike(bot->id);
  EXPECT_EQ(NameColour(Me()), kFighting) << "a blow at a red name";
  EXPECT_EQ(NameColour(find(bot->id)), kFighting);
}

// In the kill mode a player struck down raises the killing value and is told as a kill; a monster is neither.
TEST_F(InTheVale, OnlyAPlayerStruckDownCountsAsAKill) {
  constexpr int kStrike = 290000111;
  UIPkMgr::Inst().RequestPkMode(PkMode::Kill);
  server.Settle();
  const auto boar = world.AddMonster(kBoar, world.PlayerPosition() + Vec3(3, 0, 0));
  boar->health = 1;
  SandboxCombat::Of(server).RoleHits(kStrike, {boar->id});
  server.Settle();
  player.Settle();
  ASSERT_EQ(boar->health, 0u);
  EXPECT_EQ(GameData::playerProperty()->pkKillingValue, 0u) << "a monster";
  EXPECT_THAT(player.Alert(), testing::Not(HasSubstr("defeated")));

  const auto bot =
      world.AddPlayer("Tomas Reed", 1, 1, world.PlayerPosition() + Vec3(0, 0, 4), 0, [](SandboxCreature& someone) {
        someone.level = 30;
        someone.health = 1;
      });
  SandboxCombat::Of(server).RoleHits(kStrike, {bot->id});
  server.Settle();
  player.Settle();
  ASSERT_EQ(bot->health, 0u);
  EXPECT_EQ(GameData::playerProperty()->pkKillingValue, 1u);
  EXPECT_EQ(player.Alert(), "You defeated Tomas Reed.");
}

// The hit flash follows the share of health left, and a dead or unknown one never flashes.
TEST_F(InTheVale, TheFlashComesBelowThirtyPercentOfHealth) {
  const struct {
    uint32_t health, most;
    bool flashes;
  } cases[] = {{29, 100, true}, {30, 100, false}, {0, 100, false}, {10, 0, false}};
  for (const auto& c : cases) {
    GameData::playerProperty()->SetAttr(PlayerAttr::P_HP, c.health);
    GameData::playerProperty()->SetAttr(PlayerAttr::P_MAX_HP, c.most);
    EXPECT_EQ(UIPkMgr::Inst().showHitEffect(), c.flashes) << c.health << " of " << c.most;
  }
}

// A hit taken at full health while a window is open flashes once: the flash fades out and stops at its turn.
TEST_F(InTheVale, AHitAtFullHealthFlashesOnePulse) {
  const auto flash = [] { return PlayerHitEffect::Inst().script(); };
  player.Open(WinID::Pk);
  ASSERT_TRUE(RunUntil([&] { return bool(flash()); }));
  ASSERT_FALSE(flash()->IsFlashing());
  Me()->InHitedState(true);
  ASSERT_TRUE(flash()->IsFlashing());
  RunSeconds(0.6f);
  EXPECT_TRUE(flash()->IsFlashing()) << "still fading out";
  RunSeconds(1);
  EXPECT_FALSE(flash()->IsFlashing()) << "one pulse only";
  EXPECT_FALSE(flash()->GetNode()->FindChild("Flash")->IsActiveSelf()) << "the flash is gone from the screen";
}

TEST_F(InTheVale, TheFlashPulsesWhileHealthIsLowAndStopsOnceItIsBack) {
  world.SetPlayerHealth(100);
  server.Settle();
  Me()->InHitedState(false);
  const auto flash = [] { return PlayerHitEffect::Inst().script(); };
  ASSERT_TRUE(RunUntil([&] { return flash() && flash()->IsFlashing(); }));
  player.Shot("hit-flash");
  RunSeconds(2.5f);
  EXPECT_TRUE(flash()->IsFlashing());
  EXPECT_TRUE(flash()->GetNode()->FindChild("Flash")->IsActiveSelf());
  world.SetPlayerHealth(500);
  server.Settle();
  RunSeconds(2.5f);
  EXPECT_FALSE(flash()->IsFlashing());
  EXPECT_FALSE(flash()->GetNode()->FindChild("Flash")->IsActiveSelf()) << "the flash is gone from the screen";
}

// The flash reaches every edge of the screen, whatever its shape, and follows a screen that changes.
TEST_F(InTheVale, TheLowHealthFlashCoversTheWholeScreenAtEverySize) {
  world.SetPlayerHealth(100);
  server.Settle();
  const auto flash = [] { return PlayerHitEffect::Inst().script(); };
  ASSERT_TRUE(RunUntil([&] { return flash() && flash()->IsFlashing(); }));
  for (const glm::ivec2& size : {glm::ivec2(1680, 720), glm::ivec2(854, 480), glm::ivec2(1280, 1024)}) {
    Screen::Resize(size.x, size.y);
    RunFrames(2);
    const Ref<Node> node = flash()->GetNode()->FindChild("Flash");
    const Bounds drawn = node->GetComponent<Sprite>()->WorldBounds();
    const Ref<Camera> camera = Camera::ForLayer(node->GetLayer());
    const Vec3 low = camera->WorldToScreenPoint(drawn.Min());
    const Vec3 high = camera->WorldToScreenPoint(drawn.Max());
    EXPECT_LE(low.x, 1) << size.x << "x" << size.y;
    EXPECT_LE(low.y, 1) << size.x << "x" << size.y;
    EXPECT_GE(high.x, size.x - 1) << size.x << "x" << size.y;
    EXPECT_GE(high.y, size.y - 1) << size.x << "x" << size.y;
  }
  Screen::Resize(1280, 720);
}

// Deaths in the open.

TEST_F(InTheVale, APlayersKillIsToldInTheChatAndLoggedWithTheLostItems) {
  SynAttrsAllClient death = DeathBy("Lina Holt");
  stDropInfo& lost = death.dropInfo().Emplace();
  lost.set_itemid(180101001);
  lost.set_itemnum(2);
  death.dropInfo().Emplace().set_itemid(1);  // no such item
  Die(death);
  const WildReliveMgr& deaths = WildReliveMgr::Inst();
  EXPECT_EQ(deaths.deathDrops.Count(), 1);
  EXPECT_THAT(deaths.deathTip, HasSubstr("You were defeated by the player [ff0909]Lina Holt[-]."));
  EXPECT_THAT(SystemLines().back(), HasSubstr("Killed by the player [46ffff]Lina Holt[-], lost"));
  EXPECT_THAT(SystemLines().back(), HasSubstr("Healing Draught"));
  ASSERT_EQ(WildReliveMgr::Inst().DeathInfoList().Count(), 1);
  EXPECT_TRUE(deaths.ShowDeathTips);

  ASSERT_TRUE(player.Shows(WinID::WildRelive));
  EXPECT_TRUE(player.Sees("You get up in 10 seconds."));
  EXPECT_TRUE(player.Sees("Lost"));
  player.Open(WinID::DeathInfo);
  EXPECT_TRUE(player.Sees("Killed by the player Lina Holt,"));

  // Nor is a fallen player asked into an instance.
  Duplicate_InviteNotify invitation;
  invitation.set_dupid(7200202);
  invitation.set_name("Ada Brook");
  server.Push(invitation);
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
}

TEST_F(InTheVale, TheProtectionCharmKeepsTheItemsAndSaysSo) {
  SynAttrsAllClient death = DeathBy("", kBoar);
  death.set_useDeadItem(1);
  death.dropInfo().Emplace().set_itemid(180101001);
  Die(death);
  EXPECT_THAT(WildReliveMgr::Inst().deathDrops, IsEmpty());
  EXPECT_THAT(SystemLines().back(), HasSubstr("your [46ffff]Warding Charm[-] kept your belongings safe"));
  EXPECT_TRUE(player.Shows(WinID::WildRelive));
  EXPECT_FALSE(player.Sees("Lost"));
}

// Who or what killed the player names the tip and the chat's line; a lost piece of equipment is named as an item is.
TEST_F(InTheVale, TheDeathTipAndLineNameAnNpcNobodyAndLostEquipment) {
  constexpr uint32_t kDawnLeader = 240150139;
  struct Case {
    std::string_view killer;
    uint32_t killerId;
    uint32_t lost;
    std::string tip;
    std::string line;
  };
  const Case cases[] = {
      {"", kDawnLeader, 0, "You were defeated by the [46ffff]Leader of the Dawn[-].",
       "Struck down by [46ffff]Leader of the DawnAurelian[-]"},
      {"", 0, 0, "", "Killed."},
      {"Lina Holt", 0, 190201001, "You were defeated by the player [ff0909]Lina Holt[-].", "Iron Sword"},
  };
  WildReliveMgr& deaths = WildReliveMgr::Inst();
  for (const Case& c : cases) {
    SynAttrsAllClient death = DeathBy(std::string(c.killer), c.killerId);
    if (c.lost != 0) {
      stDropInfo& lost = death.dropInfo().Emplace();
      lost.set_itemid(c.lost);
      lost.set_itemnum(1);
    }
    deaths.LogDeathInfo(death);
    if (c.tip.empty()) {
      EXPECT_EQ(deaths.deathTip, "") << c.line;
    } else {
      EXPECT_THAT(deaths.deathTip, HasSubstr(c.tip));
    }
    EXPECT_THAT(SystemLines().back(), HasSubstr(c.line));
    EXPECT_EQ(deaths.deathDrops.Count(), c.lost != 0 ? 1 : 0) << c.line;
  }
}

class InTheValeWanted : public InTheVale {
 protected:
  InTheValeWanted() : InTheVale(kField, 10) {}
};

TEST_F(InTheValeWanted, AnExiledKillerIsToldOfThePrisonAndCannotGetUpInPlace) {
  Die(DeathBy("Lina Holt"));
  EXPECT_THAT(WildReliveMgr::Inst().deathTip, HasSubstr("With a killing value of [ff0909]10[-] you are a "
                                                        "[ff0909]Outlaw-L2[-]."));
  EXPECT_THAT(WildReliveMgr::Inst().deathTip, HasSubstr("taken to [46ffff]Stockade[-]"));
  WildReliveMgr::Inst().SetDeathTip(10, "", 240150139);
  EXPECT_THAT(WildReliveMgr::Inst().deathTip,
              HasSubstr("You were defeated by [46ffff]Leader of the DawnAurelian[-]. With a killing value of "
                        "[ff0909]10[-]"))
      << "an npc's exile names it in full";
  ASSERT_TRUE(player.Shows(WinID::WildRelive));
  EXPECT_TRUE(player.Sees("You are wanted."));
  EXPECT_FALSE(player.CanTap("Relive here"));
  EXPECT_NEAR(player.Find("Leave")->LocalPosition().x, 0, 0.01f);
}

class InThePrison : public InTheVale {
 protected:
  InThePrison() : InTheVale(kPrison, 10) {}
};

// In the prison the mode stays: confirming another says so, sends nothing, and marks the kill mode's tab again.
TEST_F(InThePrison, AnotherModeIsRefusedAndTheKillModesTabMarkedAgain) {
  UIMgr::Inst().ExitAllAlertExptMsg(WinID::AlertBegin, true);
  const auto marked = [this](std::string_view tab) { return player.Find(tab)->GetComponentInParent<Toggle>()->IsOn(); };
  player.Open(WinID::Pk);
  const char* other = UIPkMgr::Inst().mode() == static_cast<int>(PkMode::Peace) ? "Justice" : "Peace";
  player.Tap(other).Tap("Confirm");
  EXPECT_EQ(player.Alert(), "You cannot change your mode in the prison.");
  EXPECT_EQ(server.Unexpected<PvpSetModeRequest>(), 0);
  EXPECT_TRUE(marked("Kill"));
  EXPECT_FALSE(marked(other));
}

TEST_F(InThePrison, ADeathHereRecordsTheLossesButNoTipNorLine) {
  EXPECT_THAT(player.Alert(), HasSubstr("You are held here as Outlaw"));
  UIMgr::Inst().ExitAllAlertExptMsg(WinID::AlertBegin, true);
  const size_t before = SystemLines().size();
  SynAttrsAllClient death = DeathBy("Lina Holt");
  death.dropInfo().Emplace().set_itemid(180101001);
  Die(death);
  EXPECT_EQ(WildReliveMgr::Inst().deathDrops.Count(), 1);
  EXPECT_EQ(WildReliveMgr::Inst().deathTip, "");
  EXPECT_EQ(SystemLines().size(), before);
  EXPECT_TRUE(player.Sees("You have fallen."));

  player.Open(WinID::Pk).Tap("Kill").Tap("Confirm");
  EXPECT_THAT(player.Alert(), HasSubstr("You cannot change your mode in the prison"));
  EXPECT_EQ(server.Unexpected<PvpSetModeRequest>(), 0);
}

// The relive window.

// The relive point stays grey for three seconds, and says so; then the count-down ends in free relives.
TEST_F(InTheVale, TheCountDownEndsInFreeRelivesEveryThreeSecondsUntilThePlayerLives) {
  server.Mute<PlayerReliveRequest>();
  Die(DeathBy("", kBoar));
  ASSERT_TRUE(player.Shows(WinID::WildRelive));
  EXPECT_FALSE(player.CanTap("Relive point"));
  // The grey button says how long it stays grey.
  RunFrames(1);
  EXPECT_TRUE(player.Sees("Ready in 3 s"));
  RunSeconds(1.05f);
  EXPECT_TRUE(player.Sees("Ready in 2 s"));
  RunSeconds(2.05f);
  EXPECT_TRUE(player.CanTap("Relive point"));
  EXPECT_FALSE(player.Sees("Ready in")) << "nothing to wait for";
  EXPECT_EQ(server.Unexpected<PlayerReliveRequest>(), 0);
  // Ten seconds show 10 to 1, and the relive follows the last a tenth of a second later.
  RunSeconds(5.5f);
  EXPECT_EQ(server.Unexpected<PlayerReliveRequest>(), 0);
  RunSeconds(0.6f);
  ASSERT_EQ(server.Unexpected<PlayerReliveRequest>(), 1);
  EXPECT_EQ(server.Expect<PlayerReliveRequest>().reliveType(), PlayerReliveRequest::Type::enRelive_free);
  RunSeconds(2.2f);
  EXPECT_EQ(server.Unexpected<PlayerReliveRequest>(), 0);
  RunSeconds(0.6f);
  EXPECT_EQ(server.Unexpected<PlayerReliveRequest>(), 1);
  server.Expect<PlayerReliveRequest>();
  EXPECT_EQ(WildReliveUIMgr::lastReliveType, WildReliveUIMgr::kFreeRelive);

  world.SetPlayerHealth(world.PlayerAttribute(PlayerAttr::P_MAX_HP));
  Await("the relive", [] { return !Me()->IsDead(); });
  EXPECT_TRUE(RunUntil([this] { return !player.Shows(WinID::WildRelive) && player.Shows(WinID::Main); }));
  RunSeconds(4);
  EXPECT_EQ(server.Unexpected<PlayerReliveRequest>(), 0);
}

// During the guide a fall has its own tip, no way out but getting up in place, free, and is told as the
// guide's relive.
TEST_F(InTheVale, AFallDuringTheGuideGetsUpInPlaceForFree) {
  NewGuideManager::Instance().IsRun = true;
  Die(DeathBy("", kBoar));
  ASSERT_TRUE(player.Shows(WinID::WildRelive));
  EXPECT_TRUE(player.Sees("You fell while the guide led you. Get up here at no cost."));
  EXPECT_FALSE(player.Find("Leave")) << "no way out";
  EXPECT_FALSE(player.Find("CostIcon")) << "nothing to pay";
  // The explanation above the tip shows too, and must not promise a way out or ask a price that the window lacks.
  for (const char* absent : {"price", "relive point"}) {
    EXPECT_THAT(player.Texts(WinID::WildRelive), testing::Each(testing::Not(HasSubstr(absent))));
  }
  player.Tap("Relive here");
  EXPECT_EQ(server.Expect<PlayerReliveRequest>().reliveType(), PlayerReliveRequest::Type::enRelive_Guide);
  NewGuideManager::Instance().IsRun = false;
}

// A feather in the bag pays instead of the diamonds: one, shown with its own picture, taken without a question.
TEST_F(InTheVale, AFeatherPaysForGettingUpInPlace) {
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {"180115033", "2"}), 0u);
  server.Settle();
  Die(DeathBy("", kBoar));
  const Ref<Node> cost = player.Find("CostIcon");
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->GetComponent<Sprite>()->SpriteName(), "item_feather");
  EXPECT_THAT(player.Texts(WinID::WildRelive), testing::Contains("1"));
  player.Tap("Relive here");
  EXPECT_EQ(server.Expect<PlayerReliveRequest>().reliveType(), PlayerReliveRequest::Type::enRelive_inplace);
  EXPECT_FALSE(player.Shows(WinID::Alert));
}

TEST_F(InTheVale, GettingUpInPlaceAsksToPayDiamondsOrRefusesWithoutThem) {
  Role().SetAttribute(PlayerAttr::P_DIAMOND, 20);
  GameData::playerProperty()->SetAttr(PlayerAttr::P_DIAMOND, 20);
  Die(DeathBy("", kBoar));
  const Ref<Node> cost = player.Find("CostIcon");
  ASSERT_TRUE(cost) << "the price shows the diamond beside it";
  EXPECT_EQ(cost->GetComponent<Sprite>()->SpriteName(), "icon_bag_money_diamond");
  const auto price = [this] { return player.Find("Cost")->GetComponent<sp2dUILabel>()->GetText(); };
  EXPECT_EQ(price(), "[fc5858]100[-]") << "more than the player holds";
  player.Tap("Relive here");
  EXPECT_THAT(player.Alert(), HasSubstr("You do not have enough diamonds"));
  EXPECT_EQ(server.Unexpected<PlayerReliveRequest>(), 0);

  // Exactly the price is enough.
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 100);
  server.Settle();
  RunSeconds(4);
  UIMgr::Inst().Close(WinID::WildRelive);
  UIMgr::Inst().Open(WinID::WildRelive);
  EXPECT_EQ(price(), "[e1ebea]100[-]");
  player.Tap("Relive here");
  EXPECT_THAT(player.Alert(), HasSubstr("Get up here for 100 diamonds?"));
  player.Tap("OK");
  EXPECT_EQ(server.Expect<PlayerReliveRequest>().reliveType(), PlayerReliveRequest::Type::enRelive_inplace);
  Await("the relive", [] { return !Me()->IsDead(); });
  EXPECT_EQ(WildReliveUIMgr::lastReliveType, WildReliveUIMgr::kInplaceRelive);
  EXPECT_TRUE(RunUntil([this] { return !player.Shows(WinID::WildRelive); }));
}

// Each opening places the ways to get up afresh: both side by side below the exile value, only the relive point,
// centred, from it, and only getting up in place, centred, during the guide. The lost things sit in a row that moves
// left with the cells they fill, and the area goes when nothing was lost.
TEST_F(InTheVale, TheReliveWindowPlacesItsButtonsAndTheLostThings) {
  const struct {
    const char* what;
    uint32_t killValue;
    bool guided;
    int lost;
    float rowX;
    std::optional<float> leaveX, inPlaceX;  // nothing: not shown
  } cases[] = {
      {"exiled, nothing lost", 10, false, 0, 0, 0.f, std::nullopt},
      {"one thing lost", 0, false, 1, 0, -100.f, 100.f},
      {"in the guide", 0, true, 3, -100.8f, std::nullopt, 0.f},
      {"three things lost", 0, false, 3, -100.8f, -100.f, 100.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameData::playerProperty()->pkKillingValue = c.killValue;
    NewGuideManager::Instance().IsRun = c.guided;
    SynAttrsAllClient death = DeathBy("Lina Holt");
    for (int i = 0; i < c.lost; ++i) death.dropInfo().Emplace().set_itemid(180101001);
    Die(death);
    ASSERT_TRUE(player.Shows(WinID::WildRelive));
    EXPECT_EQ(static_cast<bool>(player.Find("Lost")), c.lost > 0);
    if (c.lost > 0) EXPECT_NEAR(player.Find("Cells")->LocalPosition().x, c.rowX, 0.01f);
    for (int cell = 1; cell <= 5; ++cell) {
      EXPECT_EQ(static_cast<bool>(player.Find("Lost" + std::to_string(cell))), cell <= c.lost) << cell;
    }
    const auto x = [&](std::string_view name) -> std::optional<float> {
      const Ref<Node> node = player.Find(name);
      return node ? std::optional(node->LocalPosition().x) : std::nullopt;
    };
    EXPECT_EQ(x("Leave"), c.leaveX);
    EXPECT_EQ(x("InPlace"), c.inPlaceX);
    if (c.inPlaceX) {
      // Free in the guide: no price is left from the death before.
      const Ref<Node> cost = player.Find("Cost");
      ASSERT_TRUE(cost);
      EXPECT_EQ(cost->GetComponent<sp2dUILabel>()->GetText().empty(), c.guided);
    }
    EXPECT_TRUE(player.Sees("Health and mana come back in full when you get up."));
    world.SetPlayerHealth(world.PlayerAttribute(PlayerAttr::P_MAX_HP));
    Await("the relive", [] { return !Me()->IsDead(); });
    ASSERT_TRUE(RunUntil([this] { return !player.Shows(WinID::WildRelive); }));
  }
  NewGuideManager::Instance().IsRun = false;
  GameData::playerProperty()->pkKillingValue = 0;
}

// More losses than cells must not stop the window before its buttons and count-down.
TEST_F(InTheVale, AHundredLostItemsFillTheCellsAndTheWindowStillCountsDown) {
  SynAttrsAllClient death = DeathBy("Lina Holt");
  for (int i = 0; i < 100; ++i) death.dropInfo().Emplace().set_itemid(180101001);
  Die(death);
  ASSERT_TRUE(player.Shows(WinID::WildRelive));
  EXPECT_TRUE(player.Sees("You get up in 10 seconds."));
  RunSeconds(1.1f);
  EXPECT_TRUE(player.Sees("You get up in 9 seconds."));
  EXPECT_TRUE(player.Find("Lost5"));
}

// The newcomer skip.

class ANewcomer : public LoggingIn {
 protected:
  ANewcomer() {
    NewDuplicateSkip::isRun = false;
    EnterWorld();
  }
};

TEST_F(ANewcomer, IsAskedToSkipTheTrialAndTheWindowClosesOnTheServersYes) {
  ASSERT_TRUE(player.Shows(WinID::FreshManDuplicateSkip));
  EXPECT_TRUE(player.Sees("This trial teaches the first steps of a fight."));
  server.Mute<SkipGuideDupReq>();
  player.Tap("Skip it");
  server.Expect<SkipGuideDupReq>();
  EXPECT_TRUE(player.Shows(WinID::FreshManDuplicateSkip));
  SkipGuideDupRsp refusal;
  refusal.set_retcode(400);
  server.Reply(refusal);
  EXPECT_THAT(player.Alert(), HasSubstr("Your bag is full"));
  EXPECT_TRUE(player.Shows(WinID::FreshManDuplicateSkip));
  player.Tap("Skip it");
  server.Expect<SkipGuideDupReq>();
  server.Reply(SkipGuideDupRsp());
  EXPECT_FALSE(player.Shows(WinID::FreshManDuplicateSkip));
  EXPECT_FALSE(NewDuplicateSkip::isRun);
}

TEST_F(ANewcomer, WhoSkippedTheTrialIsNotAskedAgain) {
  player.Tap("Skip it");
  server.Expect<SkipGuideDupReq>();
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::FreshManDuplicateSkip));
  NewDuplicateSkip::show();
  EXPECT_FALSE(player.Shows(WinID::FreshManDuplicateSkip)) << "the next map asks no more";
}

TEST_F(ANewcomer, WhoKeepsTheTrialIsAskedAgainAfterTheNextMapButNotWhileAsked) {
  NewDuplicateSkip::show();
  player.Tap("Play it");
  EXPECT_FALSE(player.Shows(WinID::FreshManDuplicateSkip));
  EXPECT_EQ(server.Unexpected<SkipGuideDupReq>(), 0);
  NewDuplicateSkip::show();
  EXPECT_TRUE(player.Shows(WinID::FreshManDuplicateSkip));
}

SWEEP_WINDOW(WildRelive) {
  SandboxWorld::Of(server).SetPlayerHealth(0);
  server.Settle();
  return nullptr;
}

SWEEP_WINDOW(DeathInfo) {
  auto entry = New<DeathInfoItemData>();
  entry->time = "10:42:07";
  entry->content = "Killed by the player [46ffff]Lina Holt[-].， lost [ffffff]Healing Draught[-] ×[46ffff]2[-]";
  WildReliveMgr::Inst().DeathInfoList() = {entry};
  return nullptr;
}

}  // namespace
}  // namespace kelm
