#include "engine/toolkit/sprites/PlainSprite.h"
#include "world/actors/monsters/EscortActor.h"
#include "world/presentation/plates/sp2dMinimapActor.h"

#include "config/ConfigMgr.h"
#include "config/tables/Button.h"
#include "config/tables/Guildescort.h"
#include "engine/scene/Clock.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/guild/escort/QteParam.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/GuildWar.h"
#include "tests/world/actors/StatesTest.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorLogicState.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/EffectMgr.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Escorts : public StatesTest {
 protected:
  static constexpr int kCart = 4711;
  static constexpr int kSpeedUp = 570130006;
  static constexpr int kTreasuryWagon = 480100003;
  static constexpr int kToTheDepot = 480200001;

  Escorts() {
    const GuildescortEscortConfig run{.teamConvoy = 2, .minguardRadius = 2000, .maxguardRadius = 8000};
    EscortMgr::Inst().guildConfigDict.Set(kCart, New<GuildescortEscortConfig>(run));
    cart = AddMonster({.monsterID = kCart, .parentType = 9});
  }

  // The escort's effects once it has stood that far from the player for a while.
  std::vector<std::string> EffectsAt(float distance) {
    cart->GetProperty()->SetPosition(GameData::playerProperty()->position + Vec3(distance, 0, 0));
    RunFrames(10);
    std::vector<std::string> paths;
    for (const Ref<Effect>& effect : EffectMgr::Inst().GetListUI<Effect>()) {
      if (effect->loadPath().starts_with("Effect/Task/")) paths.push_back(effect->loadPath());
    }
    return paths;
  }

  // A grain run of the player's own with the cart, whose reaction game the server is not asked to answer.
  Ptr<EscortItem> StartOwnGrainRun() {
    constexpr int kGrainRun = 480100001;
    EscortMgr::Inst().guildConfigDict.Set(kCart,
                                          New<GuildescortEscortConfig>(GuildescortEscortConfig{.teamConvoy = 1}));
    cart->GetProperty()->masterid = GameData::playerProperty()->id;
    const Ptr<EscortItem> run = EscortMgr::Inst().EscortLib().NewItemToEnd();
    run->configid = kGrainRun;
    run->pathid = kToTheDepot;
    run->time = GameData::Inst().CurTime();
    server.Mute<EscortQteReq>();
    return run;
  }

  Ref<Actor> cart;
};

TEST_F(Escorts, WearOneMarkerInsideTheBandThatTellsWhoseTheyAre) {
  const auto& me = *GameData::playerProperty();
  cart->GetProperty()->set_campID(me.campID());
  EXPECT_THAT(EffectsAt(5), ElementsAre("Effect/Task/efx_guild_08"));
  EXPECT_THAT(EffectsAt(1.9f), IsEmpty());
  cart->GetProperty()->set_campID(me.campID() + 1);
  EXPECT_THAT(EffectsAt(7.9f), ElementsAre("Effect/Task/efx_guild_09"));
  EXPECT_THAT(EffectsAt(8.1f), IsEmpty());
  cart->GetProperty()->masterid = me.id;
  EXPECT_THAT(EffectsAt(5), ElementsAre("Effect/Task/efx_guild_03"));

  // The body sinks away from inside the cart's own update.
  cart->ToDead();
  ASSERT_TRUE(RunUntil([&] { return !cart; }));
  for (const Ref<Effect>& effect : EffectMgr::Inst().GetListUI<Effect>()) {
    EXPECT_NE(effect->loadPath(), "Effect/Task/efx_guild_03");
  }
}

// A cart is marked on the minimap for its driver, and for no one outside his guild.
TEST_F(Escorts, ACartIsMarkedOnTheMinimapForItsDriver) {
  const auto mark = [](const Ref<Actor>& escort) {
    escort->GetMinimap()->Update(escort);
    const Ref<PlainSprite> sprite = escort->GetMinimap()->gameObject()->GetComponent<PlainSprite>();
    return sprite->IsEnabled() ? sprite->SpriteName() : "";
  };
  EXPECT_EQ(mark(cart), "");
  cart->GetProperty()->masterid = GameData::playerProperty()->id;
  EXPECT_EQ(mark(cart), "ditu_biaos7");
}

// The player's own cart offers its speed-up while the player is within its radius.
TEST_F(Escorts, TheOwnCartOffersItsSpeedUpWithinItsRadius) {
  const GuildescortEscortConfig run{.teamConvoy = 2, .escortRadius = 3000};
  EscortMgr::Inst().guildConfigDict.Set(kCart, New<GuildescortEscortConfig>(run));
  ConfigMgr::Inst().GuildescortConstant.Put({.id = 1, .CoolDownTime = 30});
  cart->GetProperty()->masterid = GameData::playerProperty()->id;
  EffectsAt(2);
  RunSeconds(1.1f);
  EXPECT_TRUE(MainTipsMgr::Inst().IsQueued(kSpeedUp));
  EffectsAt(4);
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kSpeedUp));

  // The dead are offered nothing; once up again, the player is offered the speed-up anew.
  const Ref<Player> me = GameData::player();
  EffectsAt(2);
  RunSeconds(1.1f);
  ASSERT_TRUE(MainTipsMgr::Inst().IsQueued(kSpeedUp));
  me->ToDead();
  EffectsAt(2);
  RunSeconds(1.1f);
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kSpeedUp));
  me->ToReLive();
  EffectsAt(2);
  RunSeconds(1.1f);
  EXPECT_TRUE(MainTipsMgr::Inst().IsQueued(kSpeedUp));

  // A cart that dies on its run takes the offer with it at once, before its body has gone.
  EscortLibrary& runs = EscortMgr::Inst().EscortLib();
  const Ptr<EscortItem> underWay = runs.NewItemToEnd();
  underWay->configid = kTreasuryWagon;
  underWay->pathid = kToTheDepot;
  underWay->time = GameData::Inst().CurTime();
  cart->ToDead();
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kSpeedUp));
  RunFrames(3);
  EXPECT_TRUE(cart);
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kSpeedUp));
  runs.ClearAllToCache();
}

// The speed-up opens with as much of its cool-down past as has gone by since its last use, and is set up again only
// when that use changes. A press while it cools down is told to wait; a press once it is ready asks the server, unless
// the button's row gives it a time of its own.
TEST_F(Escorts, TheSpeedUpCoolsDownFromItsLastUseAndAsksOnceReady) {
  const GuildescortEscortConfig run{.teamConvoy = 2, .escortRadius = 3000};
  EscortMgr::Inst().guildConfigDict.Set(kCart, New<GuildescortEscortConfig>(run));
  ConfigMgr::Inst().GuildescortConstant.Put({.id = 1, .CoolDownTime = 60});
  Property& record = *cart->GetProperty();
  record.masterid = GameData::playerProperty()->id;
  EffectsAt(2);
  const auto usedAgo = [&](int64_t seconds) {
    record.SetAttr(MonsterAttr::M_LAST_USE_MONSTER_TIME, static_cast<uint32_t>(GameData::Inst().CurTime() - seconds));
    record.SetAttrComplete();
    RunFrames(2);
    return MainTipsMgr::Inst().mainBtnTipsParam();
  };
  const struct {
    int64_t ago;
    float past;
  } uses[] = {{10, 10}, {-30, 0}, {100, 60}};
  for (const auto& use : uses) {
    const Ptr<MainBtnTipsParam> shown = usedAgo(use.ago);
    ASSERT_TRUE(shown) << use.ago;
    EXPECT_EQ(shown->btnType, kSpeedUp);
    EXPECT_FLOAT_EQ(shown->maxCDTime, 60);
    EXPECT_FLOAT_EQ(shown->beginCDTime, use.past) << use.ago;
  }
  usedAgo(10);
  const uint32_t lastUse = record.GetAttr(MonsterAttr::M_LAST_USE_MONSTER_TIME);
  RunSeconds(5);
  record.SetAttr(MonsterAttr::M_LAST_USE_MONSTER_TIME, lastUse);
  record.SetAttrComplete();
  RunFrames(2);
  EXPECT_FLOAT_EQ(MainTipsMgr::Inst().mainBtnTipsParam()->beginCDTime, 10) << "the same use leaves it as it was";

  server.ForgetRequests();
  MainTipsMgr::Inst().Press(MainBtnState::CDing);
  EXPECT_EQ(player.Alert(), "The cart cannot hurry again yet.");
  EXPECT_EQ(server.Unexpected<EscortSpeedupReq>(), 0);
  MainTipsMgr::Inst().Press(MainBtnState::Click);
  server.Expect<EscortSpeedupReq>();
  const Row<ButtonButtonConfig> button = ConfigMgr::GetButtonButtonCfg(kSpeedUp);
  button->time = 2;
  MainTipsMgr::Inst().Press(MainBtnState::Click);
  button->time = 0;
  EXPECT_EQ(server.Unexpected<EscortSpeedupReq>(), 0);
}

// On a run of the player's own, the reaction game is asked for after two to four seconds of driving, with three to
// five symbols; the time that the cart stands still does not count.
TEST_F(Escorts, TheReactionGameComesAfterSecondsOfDriving) {
  EscortLibrary& runs = EscortMgr::Inst().EscortLib();
  const Ptr<EscortItem> run = StartOwnGrainRun();
  RunSeconds(6);
  EXPECT_EQ(server.Unexpected<EscortQteReq>(), 0) << "standing still";

  cart->GetLogicState()->SetLogicState(enumActorLogicState::Move, true);
  const double start = Clock::GameTime();
  ASSERT_TRUE(RunUntil([&] { return server.Unexpected<EscortQteReq>() > 0; }, 6));
  const double driven = Clock::GameTime() - start;
  EXPECT_GE(driven, 2 - 0.05);
  EXPECT_LT(driven, 4 + 0.05);
  EXPECT_EQ(server.Expect<EscortQteReq>().operate(), 1u);
  EXPECT_GE(run->qteNum, 3);
  EXPECT_LE(run->qteNum, 5);
  RunSeconds(6);
  EXPECT_EQ(server.Unexpected<EscortQteReq>(), 0) << "once, while the game lasts";
  runs.ClearAllToCache();
}

// Under a window (a sale tapped open as the last round closed) a round would run out unseen: the driving counts only
// while the main screen shows, and an answer that comes once a window has opened puts the game off.
TEST_F(Escorts, TheReactionGameWaitsUntilNoWindowCoversTheMainScreen) {
  EscortLibrary& runs = EscortMgr::Inst().EscortLib();
  const Ptr<EscortItem> run = StartOwnGrainRun();
  UIMgr::Inst().Open(WinID::LegendEquip);
  ASSERT_TRUE(RunUntil([] { return UIMgr::Inst().GetWinShow(WinID::LegendEquip); }));
  cart->GetLogicState()->SetLogicState(enumActorLogicState::Move, true);
  RunSeconds(6);
  EXPECT_EQ(server.Unexpected<EscortQteReq>(), 0) << "driving under a window";

  UIMgr::Inst().Close(WinID::LegendEquip);
  const double start = Clock::GameTime();
  ASSERT_TRUE(RunUntil([&] { return server.Unexpected<EscortQteReq>() > 0; }, 6));
  EXPECT_LT(Clock::GameTime() - start, 4 + 0.05);
  EXPECT_EQ(server.Expect<EscortQteReq>().operate(), 1u);

  // The server's yes comes after the player has opened a window: no game under it, and the server hears it end.
  ASSERT_TRUE(run->isSpeeding);
  UIMgr::Inst().Open(WinID::LegendEquip);
  ASSERT_TRUE(RunUntil([] { return UIMgr::Inst().GetWinShow(WinID::LegendEquip); }));
  EscortMgr::Inst().EscortQteRetn({});
  RunFrames(5);
  EXPECT_FALSE(UIMgr::Inst().GetWinShow(WinID::Qte));
  EXPECT_EQ(server.Expect<EscortQteReq>().operate(), 2u);
  EXPECT_EQ(server.Unexpected<EscortSpeedupReq>(), 0) << "a round put off asks for no speed-up";
  EXPECT_FALSE(run->isSpeeding);
  EXPECT_EQ(run->qteRandomTime, 0u);
  UIMgr::Inst().Close(WinID::LegendEquip);

  // Nor does the driving count while the game's own window stands, as a decided round's does for a while.
  const auto round = New<QteParam>();
  round->showCount = 3;
  round->outTime = 10;
  UIMgr::Inst().Open(WinID::Qte, round);
  ASSERT_TRUE(RunUntil([] { return UIMgr::Inst().GetWinShow(WinID::Qte); }));
  RunSeconds(6);
  EXPECT_EQ(server.Unexpected<EscortQteReq>(), 0) << "driving under the game's own window";
  UIMgr::Inst().Close(WinID::Qte);
  runs.ClearAllToCache();
}

// A speed-up whose progress is broken off is offered again a moment later, and a cart that leaves the view takes its
// offer and its marker along.
TEST_F(Escorts, AnOfferBrokenOffComesBackAndACartLeavingTheViewTakesItAlong) {
  const GuildescortEscortConfig run{.escortRadius = 3000, .minguardRadius = 1000, .maxguardRadius = 8000};
  EscortMgr::Inst().guildConfigDict.Set(kCart, New<GuildescortEscortConfig>(run));
  ConfigMgr::Inst().GuildescortConstant.Put({.id = 1, .CoolDownTime = 30});
  cart->GetProperty()->masterid = GameData::playerProperty()->id;
  ASSERT_THAT(EffectsAt(2), ElementsAre("Effect/Task/efx_guild_03"));
  RunSeconds(1.1f);
  ASSERT_TRUE(MainTipsMgr::Inst().IsQueued(kSpeedUp));

  const Row<ButtonButtonConfig> button = ConfigMgr::GetButtonButtonCfg(kSpeedUp);
  button->time = 3000;
  MainTipsMgr::Inst().Press(MainBtnState::Click);
  ASSERT_TRUE(MainTipsMgr::Inst().mainBtnProgressParam());
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kSpeedUp));
  MainTipsMgr::Inst().Break();
  button->time = 0;
  RunFrames(3);
  EXPECT_TRUE(MainTipsMgr::Inst().IsQueued(kSpeedUp)) << "offered again";

  ActorMgr::Inst().RemoveActor(cart->GetActorId());
  RunFrames(2);
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kSpeedUp));
  for (const Ref<Effect>& effect : EffectMgr::Inst().GetListUI<Effect>()) {
    EXPECT_NE(effect->loadPath(), "Effect/Task/efx_guild_03");
  }
}

}  // namespace
}  // namespace kelm
