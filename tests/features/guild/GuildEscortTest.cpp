// Escort runs, fed directly: the draw of the reaction game's size, the counts and their day and week, expiry, what
// the notices do, the activity times, and the two windows (the reaction game and the repair window) on their own.
#include <gmock/gmock.h>

#include <set>

#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "config/tables/Guildescort.h"
#include "config/tables/Huoyuedu.h"
#include "config/tables/Msg.h"
#include "config/tables/Npc.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/guild/escort/QteParam.h"
#include "features/guild/escort/windows/EscortQteUI.h"
#include "features/guild/escort/windows/EscortRepairUI.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildWar.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxGuildOfRole.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/monsters/EscortActor.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kGrainCart = 480100001;
constexpr int kWagon = 480100003;
constexpr int kOwnTracker = 610120001;
constexpr int kGuildTracker = 610120002;
constexpr int kQteRow = 4711;
// Wednesday 15 May 2024, noon.
constexpr double kWednesday = 1715774400.0;
constexpr double kDay = 24 * 3600;

void At(double unixSeconds) { ServerClock::Synchronize(unixSeconds * 1000); }

EscortData Escort(int escortId, uint64_t cart, uint32_t startedAt) {
  EscortData data;
  data.set_escort_cid(cart);
  data.set_escort_id(static_cast<uint32_t>(escortId));
  data.set_path_id(480200001);
  data.set_time_tick(startedAt);
  data.set_map_id(100001);
  data.set_level(30);
  return data;
}

EscortData EscortAt(int escortId, uint64_t cart, int map, Vec3 at) {
  EscortData data = Escort(escortId, cart, static_cast<uint32_t>(kWednesday));
  data.set_map_id(static_cast<uint32_t>(map));
  data.set_posX(at.x);
  data.set_posY(at.y);
  data.set_posZ(at.z);
  return data;
}

// The sounds of the interface that are playing.
int UiSounds() { return AudioMgr::Inst().group(AudioMgr::Type0_ui)._list.Count(); }

void Store(const EscortData& data, uint32_t ownTimes = 0, uint32_t guildTimes = 0) {
  EscortCharInfoRsp reply;
  reply.set_retcode(0);
  reply.set_char_times(ownTimes);
  reply.set_union_times(guildTimes);
  reply.mutable_escort_data() = data;
  EscortMgr::Inst().EscortAllInfoRetn(reply);
}

// The escort events in the order they came.
struct Heard : Object {
  List<EscortMgr::EscortRetnType> types;
  List<const void*> objects;
  void Hear(const Any& payload) {
    const auto retn = Cast<EscortMgr::EscortRetn>(payload);
    types.Add(retn->type);
    objects.Add(retn.Get());
  }
};

class GuildEscort : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    At(kWednesday);
    GameEvent::Inst().AddEventListener(enumGameEvent::Escort, {heard.Get(), &Heard::Hear});
  }
  void TearDown() override {
    GameEvent::Inst().RemoveListenersOf(heard.Get());
    InWorld::TearDown();
  }
  void Weights(const List<int>& weights) {
    GuildescortQteConfig row{.qteId = kQteRow};
    for (const int weight : weights) row.buttonNum.Add({.RefreshWeight = weight, .Duration = 10});
    ConfigMgr::Inst().GuildescortQte.Put(row);
  }
  std::set<int> Draws(int times) {
    std::set<int> drawn;
    for (int i = 0; i < times; ++i) drawn.insert(EscortMgr::Inst().GetQTEIndex(kQteRow));
    return drawn;
  }
  Ptr<EscortItem> Current() { return EscortMgr::Inst().EscortLib().oneItem(); }

  Ptr<Heard> heard = New<Heard>();
};

TEST_F(GuildEscort, TheGameSizeIsDrawnByWeightWithTheLastRowIncludedAndNoWeightlessRow) {
  Weights({1, 1, 1});
  EXPECT_EQ(Draws(300), (std::set<int>{0, 1, 2}));
  Weights({0, 1, 1});
  EXPECT_EQ(Draws(300), (std::set<int>{1, 2}));
  Weights({0, 0, 3});
  EXPECT_EQ(Draws(50), (std::set<int>{2}));
  Weights({0, 0});
  EXPECT_EQ(Draws(5), (std::set<int>{0})) << "nothing to draw";
  Weights({});
  EXPECT_EQ(Draws(5), (std::set<int>{0}));
  EXPECT_EQ(EscortMgr::Inst().GetQTEIndex(999), 0) << "no such row";
}

TEST_F(GuildEscort, AGameOfNButtonsReadsTheRowNMinusThree) {
  GuildescortQteConfig row{.qteId = EscortMgr::kQteRow};
  for (const int seconds : {7, 8, 9}) row.buttonNum.Add({.RefreshWeight = 1, .Duration = seconds});
  ConfigMgr::Inst().GuildescortQte.Put(row);
  EscortItem run;
  const struct {
    uint32_t buttons;
    int seconds;  // 0 for no row
  } cases[] = {{0, 0}, {2, 0}, {3, 7}, {4, 8}, {5, 9}, {6, 0}};
  for (const auto& c : cases) {
    run.qteNum = c.buttons;
    const auto* count = run.qteNumConfig();
    EXPECT_EQ(count ? count->Duration : 0, c.seconds) << c.buttons;
  }
}

TEST_F(GuildEscort, TheRobbersLeavingReopenAGameThatWasUnderWay) {
  Store(Escort(kGrainCart, 9, static_cast<uint32_t>(kWednesday)));
  Current()->qteNum = 3;
  EscortRobberNotify robbers;
  robbers.set_escort_cid(9);
  robbers.set_status(2);
  EscortMgr::Inst().EscortMonsterState(robbers);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Qte)) << "no game was under way";
  Current()->isSpeeding = true;
  robbers.set_status(1);
  const int sounds = UiSounds();
  EscortMgr::Inst().EscortMonsterState(robbers);
  EXPECT_EQ(UiSounds(), sounds + 1) << "the robbers are heard";
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Qte)) << "the robbers are still there";
  robbers.set_status(2);
  EscortMgr::Inst().EscortMonsterState(robbers);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Qte));
}

// The server's answer to the opening starts the game only while it is under way; its end is told to the server, and
// the next game needs a new draw and a new stretch of driving. A fresh description of the run ends a game too.
TEST_F(GuildEscort, TheGameStartsOnTheServersWordAndItsEndIsTold) {
  Store(Escort(kGrainCart, 9, static_cast<uint32_t>(kWednesday)));
  const Ptr<EscortItem> run = Current();
  run->qteNum = 3;
  const struct {
    int32_t retcode;
    bool speeding;
    bool opens;
  } cases[] = {{0, false, false}, {3215, true, false}, {0, true, true}};
  for (const auto& c : cases) {
    run->isSpeeding = c.speeding;
    EscortQteRsp answer;
    answer.set_retcode(c.retcode);
    EscortMgr::Inst().EscortQteRetn(answer);
    player.Settle();
    EXPECT_EQ(player.Shows(WinID::Qte), c.opens) << c.retcode << " " << c.speeding;
  }

  run->qteRandomTime = 3;
  EscortActor::qteTime = 5;
  server.ForgetRequests();
  player.Close(WinID::Qte);
  server.Settle();
  EXPECT_EQ(server.Expect<EscortQteReq>().operate(), 2u);
  EXPECT_EQ(server.Unexpected<EscortSpeedupReq>(), 0) << "a game lost asks for nothing";
  EXPECT_FALSE(run->isSpeeding);
  EXPECT_EQ(run->qteRandomTime, 0u);
  EXPECT_EQ(EscortActor::qteTime, 0.0f);
  EscortMgr::Inst().QteCloseRetn(4, true);
  server.Settle();
  server.Expect<EscortSpeedupReq>();

  // The same run described again, say after the robbers: the game it was in is over and the draw is made again.
  run->isSpeeding = true;
  run->qteRandomTime = 3;
  Store(Escort(kGrainCart, 9, static_cast<uint32_t>(kWednesday)));
  ASSERT_TRUE(Current());
  EXPECT_FALSE(Current()->isSpeeding);
  EXPECT_EQ(Current()->qteRandomTime, 0u);
}

TEST_F(GuildEscort, ARouteThatFollowsTheOldCartFollowsTheNewOne) {
  const auto now = static_cast<uint32_t>(kWednesday);
  MapFindCross& route = MapFindCross::Inst();
  Store(Escort(kGrainCart, 5, now));
  route.targetCid = 5;
  Store(Escort(kGrainCart, 6, now));
  EXPECT_EQ(route.targetCid, 6u);
  route.targetCid = 99;
  Store(Escort(kGrainCart, 7, now));
  EXPECT_EQ(route.targetCid, 99u) << "a route to something else stays";

  // A cart that the server took away and then sent out anew is followed too.
  route.targetCid = 7;
  EscortNotifyInfo gone;
  gone.set_operate(3);
  gone.set_escort_cid(7);
  EscortMgr::Inst().EscortInfoNotify(gone);
  Store(Escort(kGrainCart, 8, now));
  EXPECT_EQ(route.targetCid, 8u);

  // After a new login there is no earlier cart: a route that follows nothing stays so.
  EscortMgr::Inst().Reset();
  route.targetCid = 0;
  Store(Escort(kGrainCart, 9, now));
  EXPECT_EQ(route.targetCid, 0u);
}

// A run that the server describes as standing at its depot already is at its hand-in: an own run's tracker leads
// to the depot master, and a guild run has no tracker.
TEST_F(GuildEscort, ARunThatStandsAtItsDepotIsAtItsHandIn) {
  constexpr int kBertram = 240189905;
  const Ptr<PlacedNpc> depot = SceneJsonMgr::Inst().GetNpc(kBertram, 0);
  ASSERT_TRUE(depot && depot->conf && depot->data);
  const Vec3 master = sjo::asVector3(depot->data->pos);
  const int map = depot->conf->belongToSceneID;
  const struct {
    int escortId;
    int map;
    Vec3 offset;
    int ownStage;  // -1 for no tracker
    int guildStage;
  } cases[] = {
      {kGrainCart, map, {5.9f, 0, 0}, 1, -1}, {kGrainCart, map, {0, 0, -5.9f}, 1, -1},
      {kGrainCart, map, {6.1f, 0, 0}, 0, -1}, {kGrainCart, map + 1, {0, 0, 0}, 0, -1},
      {kWagon, map, {0, 0, 3}, -1, -1},       {kWagon, map, {0, 0, 7}, -1, 0},
  };
  uint64_t cart = 100;
  for (const auto& c : cases) {
    Store(EscortAt(c.escortId, ++cart, c.map, master + c.offset));
    EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kOwnTracker), c.ownStage) << cart;
    EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kGuildTracker), c.guildStage) << cart;
    EscortMgr::Inst().Reset();
    MainTrackerMgr::Inst().RemoveTracker(kOwnTracker);
    MainTrackerMgr::Inst().RemoveTracker(kGuildTracker);
  }

  // A depot master whom no map places: the cart cannot arrive, and its tracker stays at following it.
  ConfigMgr::Inst().GuildescortPath.Put({.pathProjectId = 480209999, .relatedNpcId = 240189999});
  EscortData nowhere = EscortAt(kGrainCart, 300, map, master);
  nowhere.set_path_id(480209999);
  Store(nowhere);
  EXPECT_TRUE(Logged("Cant find npc=240189999"));
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kOwnTracker), 0);
}

TEST_F(GuildEscort, AnEscortOpensAboveTheRowsYardLevel) {
  Union_HallRsp hall;
  hall.set_retcode(0);
  for (const int level : {0, 1}) {
    hall.mutable_mgr().set_escort_lev(level);
    GuildData::Inst().UnionHallRsp(hall);
    ConfigMgr::Inst().GuildescortEscort.Put({.convoyId = 1, .escortLevelLimit = 0});
    EXPECT_EQ(EscortMgr::Inst().isOpenEscort(1), level > 0) << level;
  }
  EXPECT_FALSE(EscortMgr::Inst().isOpenEscort(12345));
}

// Only a cart of the player's own guild, within reach, brings the repair button.
TEST_F(GuildEscort, TheRepairButtonIsForACartOfTheOwnGuildNearby) {
  EXPECT_FALSE(EscortMgr::Inst().EscortRepair()) << "no run";
  Union_SyncInfoRsp sync;
  sync.set_union_id(1001);
  sync.set_union_duty(5);
  GuildData::Inst().UnionSyncInfoRsp(sync);
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto stranger = world.AddMonster(480900002, world.PlayerPosition() + Vec3(2, 0, 0),
                                         [](SandboxCreature& cart) { cart.guild = 2002; });
  server.Settle();
  player.Settle();
  Store(Escort(kWagon, stranger->id, static_cast<uint32_t>(kWednesday)));
  EXPECT_FALSE(EscortMgr::Inst().EscortRepair()) << "another guild's cart";

  const auto ours = world.AddMonster(480900002, world.PlayerPosition() + Vec3(0, 0, 2),
                                     [](SandboxCreature& cart) { cart.guild = 1001; });
  server.Settle();
  player.Settle();
  EXPECT_TRUE(EscortMgr::Inst().EscortRepair());
  Current()->repaired = true;
  EXPECT_FALSE(EscortMgr::Inst().EscortRepair()) << "once a run";
  (void)ours;
}

// The library is made on the Wednesday the tests start on; the counts are told and set on later days, so that they
// go by their own stamps.
TEST_F(GuildEscort, TheDaysCountLastsItsDayAndTheGuildsCountItsWeek) {
  EscortLibrary& escorts = EscortMgr::Inst().EscortLib();
  const double monday = kWednesday + 5 * kDay;
  At(monday);
  Store(Escort(kGrainCart, 5, static_cast<uint32_t>(monday)), 2, 1);
  EXPECT_EQ(escorts.OwnTimes(), 2u) << "told on Monday";
  EXPECT_EQ(escorts.GuildTimes(), 1u);
  EscortMgr::Inst().Reset();
  EXPECT_EQ(escorts.OwnTimes(), 0u) << "a new login forgets the counts";
  EXPECT_EQ(escorts.GuildTimes(), 0u);

  const double tuesday = monday + kDay;
  At(tuesday);
  escorts.OwnTimes(2);
  escorts.GuildTimes(1);
  const struct {
    double later;
    uint32_t own;
    uint32_t guild;
  } cases[] = {
      {0.25, 2, 1},  // the same evening
      {1, 0, 1},     // Wednesday: a new day, the same week
      {5, 0, 0},     // Sunday: the day of the week is before Tuesday's
      {7, 0, 1},     // a week on, on a Tuesday again: as written, the same day of the week still counts
      {8, 0, 0},     // Wednesday of the next week: more than six days on
  };
  for (const auto& c : cases) {
    At(tuesday + c.later * kDay);
    EXPECT_EQ(escorts.OwnTimes(), c.own) << c.later;
    EXPECT_EQ(escorts.GuildTimes(), c.guild) << c.later;
  }

  // Set on a Sunday, the guild's count still holds on the Saturday six days later.
  const double sunday = kWednesday + 4 * kDay;
  At(sunday);
  escorts.GuildTimes(1);
  At(sunday + 6 * kDay);
  EXPECT_EQ(escorts.GuildTimes(), 1u);
}

// A run that comes already past its time is not kept; the tracker that its store starts goes at its click.
TEST_F(GuildEscort, ARunThatComesPastItsTimeIsNotKeptAndItsTrackerGoesAtItsClick) {
  Store(Escort(kGrainCart, 9, static_cast<uint32_t>(kWednesday) - 601));
  EXPECT_FALSE(Current());
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kOwnTracker), 0);
  EscortMgr::Inst().EscortLib().ClickEscortEvent();
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kOwnTracker), -1);
}

TEST_F(GuildEscort, ARunPastItsTimeLimitGoesWithItsTrackerAtTheNextRead) {
  const auto now = static_cast<uint32_t>(kWednesday);
  Store(Escort(kGrainCart, 77, now), 1, 0);
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->uid, 77u);
  EXPECT_EQ(EscortMgr::Inst().EscortLib().OwnTimes(), 1u);
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kOwnTracker), 0);
  EXPECT_EQ(EscortMgr::Inst().targetNpc(), 240189905);

  At(kWednesday + 600);
  EXPECT_TRUE(Current()) << "exactly at the limit";
  At(kWednesday + 601);
  EXPECT_FALSE(Current());
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kOwnTracker), -1);
  EXPECT_EQ(EscortMgr::Inst().targetNpc(), 0);
}

TEST_F(GuildEscort, AStoreReplacesTheRunAndOneWithoutDataRemovesBothTrackers) {
  const auto now = static_cast<uint32_t>(kWednesday);
  Store(Escort(kWagon, 5, now));
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kGuildTracker), 0);
  Store(Escort(kGrainCart, 6, now));
  EXPECT_EQ(EscortMgr::Inst().EscortLib().mList.Count(), 1);
  EXPECT_EQ(Current()->uid, 6u);
  EXPECT_EQ(EscortLibrary::lastUid, 5u);

  EscortCharInfoRsp nothing;
  nothing.set_retcode(0);
  EscortMgr::Inst().EscortAllInfoRetn(nothing);
  EXPECT_FALSE(Current());
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kOwnTracker), -1);
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kGuildTracker), -1);

  // A tracker left over from a run that the client no longer holds goes, both kinds, at its click.
  Store(Escort(kGrainCart, 6, now));
  EscortMgr::Inst().Reset();
  EscortMgr::Inst().EscortLib().ClickEscortEvent();
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kOwnTracker), -1);
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kGuildTracker), -1);

  // A refused information reply changes nothing.
  Store(Escort(kGrainCart, 6, now));
  EscortCharInfoRsp refused;
  refused.set_retcode(3201);
  EscortMgr::Inst().EscortAllInfoRetn(refused);
  EXPECT_TRUE(Current());
}

TEST_F(GuildEscort, ANoticeStoresOrRemovesTheRunAndSaysWhy) {
  const auto now = static_cast<uint32_t>(kWednesday);
  const struct {
    uint32_t operate;
    bool kept;
    bool message;
    int sounds;
  } cases[] = {{1, true, false, 0}, {6, true, false, 0},  {2, false, true, 0},
               {3, false, true, 0}, {4, false, false, 1}, {5, false, false, 0}};
  for (const auto& c : cases) {
    Store(Escort(kGrainCart, 9, now));
    heard->types.Clear();
    LetTimePass(4);  // the last case's message floats away
    player.Settle();
    EscortNotifyInfo notice;
    notice.set_operate(c.operate);
    notice.set_escort_cid(9);
    notice.mutable_escort_data() = Escort(kGrainCart, 10, now);
    const int sounds = UiSounds();
    EscortMgr::Inst().EscortInfoNotify(notice);
    EXPECT_EQ(UiSounds() - sounds, c.sounds) << c.operate;
    player.Settle();
    EXPECT_EQ(static_cast<bool>(Current()), c.kept) << c.operate;
    EXPECT_THAT(heard->types, ElementsAre(c.kept ? EscortMgr::EscortRetnType::Info : EscortMgr::EscortRetnType::Del))
        << c.operate;
    const std::string alert = player.Alert();
    EXPECT_EQ(alert.find("The escort run has ended.") != std::string::npos, c.message) << c.operate << ": " << alert;
  }
}

TEST_F(GuildEscort, EveryEventCarriesTheSameObject) {
  Store(Escort(kGrainCart, 9, static_cast<uint32_t>(kWednesday)));
  EscortMgr::Inst().EscortSpeedupRetn({});
  const int sounds = UiSounds();
  EscortMgr::Inst().EscortSubmitRetn({});
  EXPECT_EQ(UiSounds(), sounds + 1) << "the hand-in is heard";
  ASSERT_EQ(heard->objects.Count(), 3);
  EXPECT_EQ(heard->objects[0], heard->objects[1]);
  EXPECT_EQ(heard->objects[1], heard->objects[2]);
}

TEST_F(GuildEscort, TheEscortNpcOffersRunsByTheActivityTimesAndThePost) {
  auto& tables = ConfigMgr::Inst();
  tables.ActivityDaily.Put({.activeId = 1, .openCycle = "1,2,3,4,5,6,7", .openTime = "00:00", .openingTime = 1440});
  tables.ActivityDaily.Put({.activeId = 2, .openCycle = "1,2,3,4,5,6,7", .openTime = "00:00", .openingTime = 0});
  const struct {
    std::string own;
    std::string guild;
    int duty;
    bool open;
  } cases[] = {
      {"", "", 1, false},  {"1", "", 5, true}, {"2", "1", 5, false},
      {"2", "1", 2, true}, {"", "1", 1, true}, {"", "2", 1, false},
  };
  for (const auto& c : cases) {
    tables.HuoyueduActive.Put({.id = 650202001, .args = c.own});
    tables.HuoyueduActive.Put({.id = 650202003, .args = c.guild});
    Union_SyncInfoRsp sync;
    sync.set_union_id(1001);
    sync.set_union_duty(c.duty);
    GuildData::Inst().UnionSyncInfoRsp(sync);
    EXPECT_EQ(EscortMgr::Inst().isEscortInTime(), c.open) << c.own << "/" << c.guild << " duty " << c.duty;
    EXPECT_EQ(EscortMgr::Inst().IsEscortNpc(EscortMgr::kEscortNpc), c.open);
  }
}

TEST_F(GuildEscort, TheLoginAsksForTheRunsOnlyAboveLevelTen) {
  server.ForgetRequests();
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 10);
  EscortMgr::Inst().RequestEscortAllInfo();
  server.Settle();
  EXPECT_EQ(server.Unexpected<EscortCharInfoReq>(), 0);
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 11);
  EscortMgr::Inst().RequestEscortAllInfo();
  server.Expect<EscortCharInfoReq>();
}

// A client that has lost its run (a new login, say) asks for it, and the server's answer brings it back; a hand-in
// or a speed-up without a run is refused.
TEST_F(GuildEscort, AskingForTheRunBringsBackTheOneTheServerKeeps) {
  // With no run, a hand-in, a speed-up or a mend is refused.
  for (const auto ask :
       {+[] { EscortMgr::Inst().RequestEscortSubmit(); }, +[] { EscortMgr::Inst().RequestEscortSpeedUp(0); },
        +[] { EscortMgr::Inst().RequestEscortRepair(0); }}) {
    ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); }));
    ask();
    server.Settle();
    player.Settle();
    EXPECT_EQ(player.Alert(), "You have no cart on the road.");
  }
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
  server.Settle();
  player.Settle();
  // A new run starts the clock of its reaction game from nothing.
  EscortActor::qteTime = 1000;
  EscortMgr::Inst().RequestEscortRecv(kGrainCart);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(Current());
  EXPECT_LT(EscortActor::qteTime, 1.0f);
  const uint64_t cart = Current()->uid;
  EscortMgr::Inst().Reset();
  ASSERT_FALSE(Current());
  // An answer about the cart starts no route by itself.
  MapFindCross& route = MapFindCross::Inst();
  route.reset();
  heard->types.Clear();
  EscortMgr::Inst().RequestEscortItemInfo();
  server.Settle();
  player.Settle();
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->uid, cart);
  EXPECT_THAT(heard->types, ElementsAre(EscortMgr::EscortRetnType::Info));
  EXPECT_EQ(route.type, enumMapFindCrossType::None);
  EXPECT_EQ(route.targetCid, 0u);

  // A route that follows the cart out of sight goes on to where the server says it stands.
  route.targetCid = cart;
  const Vec3 there = SandboxWorld::Of(server).Find(cart)->position;
  EscortMgr::Inst().RequestEscortItemInfo();
  server.Settle();
  player.Settle();
  EXPECT_EQ(route.type, enumMapFindCrossType::Escort);
  EXPECT_EQ(route.targetMapId, static_cast<int>(Current()->mapid));
  EXPECT_LT(glm::distance(route.targetPoint, there), 0.5f);
  route.reset();
}

// --- The server's rules ------------------------------------------------------------------------------------------

// A role of camp 1 at level 30 in the town, in no guild: the server's side of runs, asked for directly, as a client
// that skipped its own checks would.
class GuildEscortServer : public LoggingIn {
 protected:
  static constexpr int kSilkCart = 480100002;  // from level 40, for a deposit of 60000

  GuildEscortServer() : LoggingIn(LoginScene::Skipped) {
    Role().JoinCamp(1);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 30);
    EnterWorld();
  }
  void Settle() {
    server.Settle();
    player.Settle();
  }
  // What the player is told of the request.
  std::string Answer(const std::function<void()>& ask) {
    if (player.Shows(WinID::Msg)) LetTimePass(4);
    ask();
    Settle();
    return player.Alert();
  }
  static std::string Said(ERetCode code) {
    const auto row = ConfigMgr::GetMsgErrorCfg(static_cast<int>(code));
    return row ? row->content : "no text for " + ToText(static_cast<int>(code));
  }
  uint32_t Gm(const std::string& verb) {
    const uint32_t code = GmVerbs::Run(server, *server.Peer(), verb, {});
    Settle();
    return code;
  }
  void Attribute(PlayerAttr which, uint32_t value) {
    SandboxWorld::Of(server).SetPlayerAttribute(which, value);
    Settle();
  }
  // The server's clock moves on by that much, and the client asks for its run again.
  void Later(double seconds) {
    Clock::Simulate(Clock::UtcNow().AddSeconds(seconds));
    EscortMgr::Inst().RequestEscortAllInfo();
    Settle();
  }
  Ptr<EscortItem> Current() { return EscortMgr::Inst().EscortLib().oneItem(); }
  Ref<EscortActor> Cart() {
    const Ptr<EscortItem> run = Current();
    return run ? ActorMgr::Inst().FindActor<EscortActor>(run->uid, false) : nullptr;
  }
  EscortMgr& escorts = EscortMgr::Inst();
};

TEST_F(GuildEscortServer, OwnRunsKeepToTheirLevelDepositCountAndTimeAcrossLogins) {
  // Asked where a cart stands that is not there, the server says nothing the client keeps.
  escorts.RequestEscortItemInfo();
  Settle();
  EXPECT_FALSE(Current());
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRecv(12345); }), Said(ERetCode::RET_ESCORT_CONFIG_ERROR));
  Attribute(PlayerAttr::P_GOLD, 60000);
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRecv(kSilkCart); }), Said(ERetCode::RET_ESCORT_LEVEL_LACK));
  // Exactly the level: only the deposit is short now.
  Attribute(PlayerAttr::P_LEVEL, 40);
  Attribute(PlayerAttr::P_GOLD, 59999);
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRecv(kSilkCart); }), Said(ERetCode::RET_GOLD_LACK));
  EXPECT_FALSE(Current());
  Attribute(PlayerAttr::P_GOLD, 60000);
  escorts.RequestEscortRecv(kSilkCart);
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), 0u);
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRecv(kGrainCart); }), Said(ERetCode::RET_ESCORT_TASK_EXIST));

  // The cart outlasts a new login where it stood, still the driver's own and no guild's.
  ASSERT_TRUE(Cart());
  const Vec3 stood = Cart()->GetPosition();
  EnterAgainAs(Role());
  Settle();
  ASSERT_TRUE(Cart());
  EXPECT_LT(glm::distance(Cart()->GetPosition(), stood), 0.5f);
  EXPECT_TRUE(Cart()->isOwnEscort());
  EXPECT_EQ(Cart()->GetProperty()->unionID(), 0u);
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kOwnTracker), 0);

  // Its time runs out after the row's ten minutes, not at them.
  const DateTime setOut = DateTime::FromUnixSeconds(Current()->time);
  Clock::Simulate(setOut.AddSeconds(600));
  escorts.RequestEscortAllInfo();
  Settle();
  EXPECT_TRUE(Current()) << "exactly at the limit";
  EXPECT_EQ(Answer([&] { Later(1); }), "The escort run has ended.");
  EXPECT_FALSE(Current());

  // A run whose time ran out while its driver was away is gone at the next login, cart and all, and its speed-up with
  // it.
  Attribute(PlayerAttr::P_GOLD, 20000);
  escorts.RequestEscortRecv(kGrainCart);
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_EQ(Answer([&] { escorts.RequestEscortSpeedUp(0); }), "The cart speeds up!");
  EXPECT_EQ(Answer([&] { escorts.RequestEscortSpeedUp(0); }), Said(ERetCode::RET_ESCORT_ALREADY_SPEEDUP));
  const uint64_t cart = Current()->uid;
  Clock::Simulate(Clock::UtcNow().AddSeconds(601));
  EnterAgainAs(Role());
  Settle();
  EXPECT_FALSE(Current());
  EXPECT_FALSE(ActorMgr::Inst().FindActor<EscortActor>(cart, false));

  // The third run of the day, which may be sped up again, and no fourth.
  Attribute(PlayerAttr::P_GOLD, 40000);
  escorts.RequestEscortRecv(kGrainCart);
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_EQ(Answer([&] { escorts.RequestEscortSpeedUp(0); }), "The cart speeds up!");
  Later(601);
  EXPECT_FALSE(Current());
  EXPECT_EQ(escorts.EscortLib().OwnTimes(), 3u);
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRecv(kGrainCart); }), Said(ERetCode::RET_ESCORT_TASK_TIMES_LIMIT));
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), 20000u);
}

TEST_F(GuildEscortServer, AGuildsWagonIsForItsOfficersItsFundsAndOnceAWeekAndOnlyItMayBeMended) {
  EXPECT_EQ(Gm("escortguild"), static_cast<uint32_t>(ERetCode::RET_UNION_NOT_JOIN));
  // A member without a post.
  GuildData::Inst().UnionJoinReq({});
  Settle();
  ASSERT_TRUE(GuildData::Inst().IsInGuild());
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRecv(kWagon); }), Said(ERetCode::RET_ESCORT_STATUS_ERROR));
  // An own cart of a guild's member is not the guild's to mend.
  Attribute(PlayerAttr::P_GOLD, 100000);
  escorts.RequestEscortRecv(kGrainCart);
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRepair(0); }), Said(ERetCode::RET_ESCORT_CHAR_REPAIR_ERROR));
  Later(601);
  ASSERT_FALSE(Current());

  // The guild's leader sends its wagon out beside the member, hurt already: the member hears of it and follows it.
  ASSERT_EQ(Gm("escortguild"), 0u);
  ASSERT_TRUE(Current());
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kGuildTracker), 0);
  ASSERT_TRUE(Cart());
  EXPECT_TRUE(Cart()->isGuildEscort());
  EXPECT_EQ(Cart()->GetProperty()->unionID(), GuildData::Inst().UnionSyncData()->union_id());
  EXPECT_EQ(Cart()->GetProperty()->GetAttr(MonsterAttr::M_HP), 1000u);
  EXPECT_EQ(Cart()->GetProperty<MonsterProperty>()->escortName, "The guild");
  EXPECT_EQ(Gm("escortguild"), static_cast<uint32_t>(ERetCode::RET_ESCORT_TASK_EXIST));
  EXPECT_EQ(Answer([&] { escorts.RequestEscortSpeedUp(0); }), Said(ERetCode::RET_ESCORT_GUILD_SPEEDUP_ERROR));
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRepair(2); }), Said(ERetCode::RET_ESCORT_CONFIG_ERROR)) << "two ways";
  Attribute(PlayerAttr::P_DIAMOND, 19);
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRepair(1); }), Said(ERetCode::RET_DIAMOND_LACK));
  // Mended with diamonds: they pay, and the cart gains what the way restores.
  Attribute(PlayerAttr::P_DIAMOND, 25);
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRepair(1); }), "The cart is mended.");
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), 5u);
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), 80000u);
  EXPECT_EQ(SandboxWorld::Of(server).Find(Current()->uid)->health, 1800u);
  Later(901);
  ASSERT_FALSE(Current());

  // As its leader: the wagon's deposit comes from the guild's funds, which must hold it.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "guildlead", {"Greenhollow"}), 0u);
  Settle();
  const uint64_t funds = SandboxGuildOfRole::Money(server);
  SandboxGuildOfRole::AddMoney(server, 1999 - static_cast<int64_t>(funds));
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRecv(kWagon); }), Said(ERetCode::RET_UNION_MONEY_LACK));
  SandboxGuildOfRole::AddMoney(server, 1);
  escorts.RequestEscortRecv(kWagon);
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_EQ(SandboxGuildOfRole::Money(server), 0u);
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRepair(0); }), Said(ERetCode::RET_ESCORT_FULLHP_NONEED_REPAIR));
  Later(901);
  ASSERT_FALSE(Current());
  SandboxGuildOfRole::AddMoney(server, 5000);
  EXPECT_EQ(Answer([&] { escorts.RequestEscortRecv(kWagon); }), Said(ERetCode::RET_ESCORT_TASK_TIMES_LIMIT));
}

// --- The reaction game -------------------------------------------------------------------------------------------

class GuildEscortQte : public InWorld {
 protected:
  Ref<EscortQteUI> Open(int count, uint32_t seconds) {
    const auto param = New<QteParam>();
    param->showCount = count;
    param->outTime = seconds;
    param->closeRetn = [this](int num, bool success) { results.Add({num, success}); };
    player.Open(WinID::Qte, param);
    return player.Window<EscortQteUI>(WinID::Qte);
  }
  // A person's press, after the round's first moment.
  void Press(const Ref<EscortQteUI>& game, int i) {
    if (!game->TakesPresses()) LetTimePass(EscortQteUI::kFirstPressSeconds);
    player.Tap(game->clickItemContainer->CellAt<EscortQteBtnItemUI>(i)->bgBtn);
  }
  // Each cell shows its item's symbol, grey or not, and each button stands where it was drawn.
  static void ExpectCellsShowTheirItems(const Ref<EscortQteUI>& game) {
    const Ref<ItemContainer> containers[] = {game->showItemContainer, game->clickItemContainer};
    const List<Ptr<QteItem>>* lists[] = {&game->ShownRow(), &game->Buttons()};
    for (int k = 0; k < 2; ++k) {
      for (int i = 0; i < lists[k]->Count(); ++i) {
        const Ptr<QteItem>& item = (*lists[k])[i];
        const auto cell = containers[k]->CellAt<EscortQteBtnItemUI>(i);
        ASSERT_TRUE(cell) << k << " " << i;
        EXPECT_TRUE(cell->GetNode()->IsActiveInHierarchy()) << k << " " << i;
        EXPECT_EQ(cell->iconObj->SpriteName(), "gonghui_icon" + ToText(item->index + (item->isGray ? 12 : 7)))
            << k << " " << i;
        if (k == 1) EXPECT_LT(glm::distance(cell->GetNode()->LocalPosition(), item->pos), 0.01f) << i;
      }
    }
  }
  // Which cells carry an effect: the mark of the next button, or the flash of a right press on the row.
  static std::string Marked(const Ref<ItemContainer>& container) {
    std::string marked;
    for (int i = 0; i < container->m_ItemDatas.Count(); ++i) {
      const auto cell = container->CellAt<EscortQteBtnItemUI>(i);
      if (cell && cell->effectPos->ChildCount() > 0) marked += ToText(i);
    }
    return marked;
  }

  List<std::pair<int, bool>> results;
};

TEST_F(GuildEscortQte, TheRightOrderWinsOnceAndTheWindowClosesHalfASecondLater) {
  const Ref<EscortQteUI> game = Open(3, 10);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Order().Count(), 3);
  EXPECT_EQ(game->showItemContainer->m_ItemDatas.Count(), 3);
  EXPECT_EQ(game->clickItemContainer->m_ItemDatas.Count(), 3);
  EXPECT_EQ((std::set<int>(game->Order().begin(), game->Order().end())), (std::set<int>{0, 1, 2}));
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < i; ++j) EXPECT_FALSE(game->isOverlap(game->Buttons()[i]->pos, game->Buttons()[j]->pos));
  }
  player.Shot("escort/qte-window");
  ExpectCellsShowTheirItems(game);
  EXPECT_TRUE(game->ShownRow()[0]->isGray);
  EXPECT_EQ(Marked(game->clickItemContainer), "0");
  EXPECT_EQ(Marked(game->showItemContainer), "");
  Press(game, 0);
  EXPECT_EQ(Marked(game->clickItemContainer), "1") << "the mark moves on";
  EXPECT_EQ(Marked(game->showItemContainer), "0") << "the row flashes where it was right";
  Press(game, 1);
  ExpectCellsShowTheirItems(game);
  EXPECT_FALSE(game->ShownRow()[0]->isGray);
  EXPECT_FALSE(game->ShownRow()[1]->isGray);
  EXPECT_TRUE(game->ShownRow()[2]->isGray);
  EXPECT_TRUE(results.IsEmpty());
  Press(game, 2);
  EXPECT_THAT(results, ElementsAre(std::pair{3, true}));
  EXPECT_TRUE(player.Shows(WinID::Qte));
  LetTimePass(0.6f);
  EXPECT_FALSE(player.Shows(WinID::Qte));
  EXPECT_THAT(results, ElementsAre(std::pair{3, true})) << "closing after the result reports nothing more";

  // The next opening is a game of its own: a new row, all grey, a new order, the whole time again.
  results.Clear();
  const Ref<EscortQteUI> next = Open(4, 3);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->ShownRow().Count(), 4);
  EXPECT_EQ(next->Order().Count(), 4);
  for (const auto& item : next->ShownRow()) EXPECT_TRUE(item->isGray);
  ExpectCellsShowTheirItems(next);
  LetTimePass(2);
  EXPECT_TRUE(results.IsEmpty());
  EXPECT_NEAR(next->progressBar->Value(), 1 - 2.0f / 3, 0.1f);
  for (int i = 0; i < 4; ++i) Press(next, i);
  EXPECT_THAT(results, ElementsAre(std::pair{4, true}));
}

// A press in a round's first moment was aimed at the round before, whose buttons stood elsewhere: it is not judged.
TEST_F(GuildEscortQte, APressInARoundsFirstMomentIsNotJudged) {
  const Ref<EscortQteUI> game = Open(4, 10);
  player.Tap(game->clickItemContainer->CellAt<EscortQteBtnItemUI>(1)->bgBtn);
  EXPECT_TRUE(results.IsEmpty());
  EXPECT_FALSE(game->Reported());
  Press(game, 0);
  EXPECT_TRUE(results.IsEmpty()) << "the right first press counts afterwards";
  EXPECT_FALSE(game->ShownRow()[0]->isGray);
}

TEST_F(GuildEscortQte, AWrongPressLosesAtOnceAndLaterPressesAreIgnored) {
  const Ref<EscortQteUI> game = Open(4, 10);
  EXPECT_EQ(game->failEffectPos->ChildCount(), 0);
  Press(game, 1);
  EXPECT_THAT(results, ElementsAre(std::pair{4, false}));
  EXPECT_EQ(game->failEffectPos->ChildCount(), 1) << "the failure shows";
  EXPECT_EQ(player.Alert(), "That symbol was out of turn: the cart keeps its pace.");
  // The player, not yet aware, presses on at her pace: the window stays under those presses, and they are not judged.
  // However long the run of presses lasts; the window goes a while after the last.
  for (int i = 0; i < 5; ++i) {
    LetTimePass(0.4f);
    ASSERT_TRUE(player.Shows(WinID::Qte)) << i;
    Press(game, 0);
  }
  EXPECT_EQ(results.Count(), 1);
  EXPECT_TRUE(game->ShownRow()[0]->isGray);
  LetTimePass(1.2f);
  EXPECT_TRUE(player.Shows(WinID::Qte));
  LetTimePass(0.4f);
  EXPECT_FALSE(player.Shows(WinID::Qte));
  EXPECT_EQ(results.Count(), 1);
}

TEST_F(GuildEscortQte, RunningOutOfTimeOrClosingFirstLoses) {
  Ref<EscortQteUI> game = Open(3, 2);
  LetTimePass(1.5f);
  EXPECT_TRUE(results.IsEmpty());
  LetTimePass(1);
  EXPECT_THAT(results, ElementsAre(std::pair{3, false}));
  EXPECT_EQ(player.Alert(), "Too slow: the cart keeps its pace.") << "a round that ran out says so";
  // The window stays a while, so that the presses still on their way land on it and not on the main screen beneath.
  LetTimePass(0.8f);
  EXPECT_TRUE(player.Shows(WinID::Qte));
  LetTimePass(0.4f);
  EXPECT_FALSE(player.Shows(WinID::Qte));

  results.Clear();
  game = Open(5, 10);
  EXPECT_EQ(game->Buttons().Count(), 5);
  player.Close(WinID::Qte);
  EXPECT_THAT(results, ElementsAre(std::pair{5, false}));

  // Without any time the game is lost at once, rather than never ending.
  results.Clear();
  Open(3, 0);
  player.Settle();
  EXPECT_THAT(results, ElementsAre(std::pair{3, false}));
  LetTimePass(1.6f);
  EXPECT_FALSE(player.Shows(WinID::Qte));
}

TEST_F(GuildEscortQte, FiveButtonsLieApartAndAnAreaTooSmallForThemStillOpens) {
  // In the template's area five buttons drawn at random would mostly touch; they are drawn again until they do not.
  for (int opening = 0; opening < 6; ++opening) {
    const Ref<EscortQteUI> game = Open(5, 10);
    const Vec2 apart = game->oneSize;
    const auto& buttons = game->Buttons();
    for (int i = 0; i < buttons.Count(); ++i) {
      for (int j = 0; j < i; ++j) {
        const Vec3 d = buttons[i]->pos - buttons[j]->pos;
        EXPECT_FALSE(std::abs(d.x) <= apart.x && std::abs(d.y) <= apart.y) << opening << ": " << i << " and " << j;
      }
    }
    player.Close(WinID::Qte);
  }
  const auto param = New<QteParam>();
  param->showCount = 5;
  param->outTime = 10;
  player.Open(WinID::Qte, nullptr);
  const Ref<EscortQteUI> game = player.Window<EscortQteUI>(WinID::Qte);
  player.Close(WinID::Qte);
  game->extent = {1, 1};
  player.Open(WinID::Qte, param);
  EXPECT_EQ(game->Buttons().Count(), 5);
  EXPECT_TRUE(player.Shows(WinID::Qte));
}

SWEEP_WINDOW(Qte) {
  const auto param = New<QteParam>();
  param->showCount = 4;
  param->outTime = 30;
  return param;
}

// --- The repair window -------------------------------------------------------------------------------------------

class GuildEscortRepair : public InWorld {
 protected:
  Ref<EscortRepairUI> Open(uint64_t cart) {
    const auto param = New<EscortRepairParam>();
    param->uid = cart;
    player.Open(WinID::EscortRepair, param);
    return player.Window<EscortRepairUI>(WinID::EscortRepair);
  }
};

TEST_F(GuildEscortRepair, WithoutTheCartInViewTheHealthAndNameStayBlankAndTheRestIsFilled) {
  At(kWednesday);
  Store(Escort(kWagon, 424242, static_cast<uint32_t>(kWednesday)));
  const Ref<EscortRepairUI> repair = Open(424242);
  ASSERT_TRUE(repair);
  EXPECT_EQ(repair->hpObj->GetText(), "-/-");
  EXPECT_EQ(repair->nameObj->GetText(), "'s escort");
  EXPECT_EQ(repair->repairObj->GetText(), "0/1");
  EXPECT_THAT(repair->txtObj->GetText(), HasSubstr("400 or 800"));
  EXPECT_EQ(repair->ctrlItemContainer->m_ItemDatas.Count(), 2);
  player.Shot("escort/repair-without-cart");

  // The money comes first: without diamonds the second option says so and sends nothing.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 0);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
  server.Settle();
  player.Settle();
  server.ForgetRequests();
  player.Tap(repair->ctrlItemContainer->getBaseItem(1)->GetNode()->FindInTree("Repair"));
  EXPECT_THAT(player.Alert(), HasSubstr("/ig992"));
  player.Tap("Cancel");
  player.Tap(repair->ctrlItemContainer->getBaseItem(0)->GetNode()->FindInTree("Repair"));
  server.Settle();
  EXPECT_EQ(server.Expect<EscortRepairReq>().repair_index(), 0u);
}

// Each way is priced in its own money, which is not coloured for want of it; diamonds of exactly the price pay.
TEST_F(GuildEscortRepair, TheWaysShowTheirPricesAndExactlyThePricePays) {
  At(kWednesday);
  Store(Escort(kWagon, 424242, static_cast<uint32_t>(kWednesday)));
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 0);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 20);
  server.Settle();
  const Ref<EscortRepairUI> repair = Open(424242);
  ASSERT_TRUE(repair);
  const auto way = [&](int i) { return repair->ctrlItemContainer->CellAt<EscortRepairBtnItemUI>(i); };
  ASSERT_TRUE(way(0) && way(1));
  EXPECT_EQ(way(0)->txtObj->GetText(), "Mend with gold");
  EXPECT_EQ(way(1)->txtObj->GetText(), "Mend with diamonds");
  EXPECT_TRUE(way(0)->priceObj->goldObj->IsActiveSelf());
  EXPECT_FALSE(way(0)->priceObj->diamondObj->IsActiveSelf());
  EXPECT_EQ(way(0)->priceObj->silverTxt->GetText(), "80") << "8000 copper, not coloured though the purse is empty";
  EXPECT_TRUE(way(1)->priceObj->diamondObj->IsActiveSelf());
  EXPECT_FALSE(way(1)->priceObj->goldObj->IsActiveSelf());
  EXPECT_EQ(way(1)->priceObj->diamondTxt->GetText(), "20");
  // The model of the cart is shown, and goes with the window.
  EXPECT_TRUE(UIModelToTextureMgr::Inst().HasModelShow());

  server.ForgetRequests();
  player.Tap(way(1)->btn);
  server.Settle();
  EXPECT_EQ(server.Expect<EscortRepairReq>().repair_index(), 1u);
  player.Settle();

  // Other news of the run leaves the window open; only the repair closes it.
  Store(Escort(kWagon, 424242, static_cast<uint32_t>(kWednesday)));
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::EscortRepair));
  player.Tap(repair->closeBtn);
  EXPECT_FALSE(player.Shows(WinID::EscortRepair));
  EXPECT_FALSE(UIModelToTextureMgr::Inst().HasModelShow());
}

// A cart in view at full health needs no mending, but the money is asked first.
TEST_F(GuildEscortRepair, ACartAtFullHealthIsNotMendedAndTheMoneyIsAskedFirst) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto cart = world.AddMonster(480900002, world.PlayerPosition() + Vec3(2, 0, 0));
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 0);
  server.Settle();
  player.Settle();
  At(kWednesday);
  Store(Escort(kWagon, cart->id, static_cast<uint32_t>(kWednesday)));
  const Ref<EscortRepairUI> repair = Open(cart->id);
  ASSERT_TRUE(repair);
  EXPECT_EQ(repair->hpObj->GetText(), "2000/2000");
  const Ref<Node> byGold = repair->ctrlItemContainer->CellAt<EscortRepairBtnItemUI>(0)->btn;
  server.ForgetRequests();
  player.Tap(byGold);
  EXPECT_THAT(player.Alert(), HasSubstr("/ig994"));
  player.Tap("Cancel");
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 8000);
  server.Settle();
  player.Settle();
  player.Tap(byGold);
  EXPECT_EQ(player.Alert(), "The cart is not damaged.");
  server.Settle();
  EXPECT_EQ(server.Unexpected<EscortRepairReq>(), 0);

  // Back on top of the window stack, the window shows the model again.
  player.Open(WinID::Package);
  player.Close(WinID::Package);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::EscortRepair));
  EXPECT_TRUE(UIModelToTextureMgr::Inst().HasModelShow());
}

// Each opening explains the ways of its own run's row.
TEST_F(GuildEscortRepair, TheExplanationNamesOnlyTheWaysOfTheRunShown) {
  At(kWednesday);
  Store(Escort(kWagon, 424242, static_cast<uint32_t>(kWednesday)));
  EXPECT_THAT(Open(424242)->txtObj->GetText(), HasSubstr("400 or 800"));
  player.Close(WinID::EscortRepair);
  GuildescortEscortConfig row = *ConfigMgr::GetGuildescortEscortCfg(kWagon);
  row.convoyId = 480100009;
  row.fix = {{.des = "Patch it", .price = 1, .replies = 111}, {.des = "Rebuild it", .price = 2, .replies = 222}};
  ConfigMgr::Inst().GuildescortEscort.Put(row);
  Store(Escort(480100009, 434343, static_cast<uint32_t>(kWednesday)));
  EXPECT_THAT(Open(434343)->txtObj->GetText(), HasSubstr("111 or 222"));
}

TEST_F(GuildEscortRepair, ACartWithoutAStoredRunLeavesTheWindowUnfilled) {
  const Ref<EscortRepairUI> repair = Open(31337);
  ASSERT_TRUE(repair);
  EXPECT_EQ(repair->hpObj->GetText(), "");
  EXPECT_TRUE(player.Shows(WinID::EscortRepair));
}

SWEEP_WINDOW(EscortRepair) {
  At(kWednesday);
  Store(Escort(kWagon, 424242, static_cast<uint32_t>(kWednesday)));
  const auto param = New<EscortRepairParam>();
  param->uid = 424242;
  return param;
}

}  // namespace
}  // namespace kelm
