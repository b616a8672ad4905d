// Escort runs from the player's side on the Guildhold: a cart taken at Aldous, followed, sped up through the reaction
// game (and a wrong press), robbed, and handed in at Bertram's depot; the guild's wagon sent out by its president,
// mended from the main screen's button, and refused a second time in the week; the counts after a new login.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Guildescort.h"
#include "config/tables/Huoyuedu.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/guild/GuildData.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/guild/escort/windows/EscortBtnCtrlUI.h"
#include "features/guild/escort/windows/EscortDlgUI.h"
#include "features/guild/escort/windows/EscortListUI.h"
#include "features/guild/escort/windows/EscortPresidentUI.h"
#include "features/guild/escort/windows/EscortQteUI.h"
#include "features/guild/escort/windows/EscortRecvUI.h"
#include "features/guild/escort/windows/EscortRepairUI.h"
#include "features/guild/escort/windows/EscortSubmitUI.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildWar.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxGuildOfRole.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/monsters/EscortActor.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kAldous = 240189902;
constexpr int kBertram = 240189905;
constexpr int kGrainCart = 480100001;
constexpr int kWagon = 480100003;
constexpr int kOwnTracker = 610120001;
constexpr int kGuildTracker = 610120002;
constexpr int kRepairButton = 570130004;

class EscortTrip : public LoggingIn {
 protected:
  EscortTrip() : LoggingIn(LoginScene::Skipped) {
    // The escort's activities run in the afternoon.
    Clock::Simulate(DateTime(2024, 5, 15, 14));
    Role().JoinCamp(1);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 30);
    Role().SetAttribute(PlayerAttr::P_GOLD, 500000);
    EnterWorld();
    Gm("guildlead", {"Riverwatch"});
  }

  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    Settle();
  }
  void Settle() {
    server.Settle();
    player.Settle();
  }
  // Photographs the screen as it is, and again on the smallest screen, where no text may be cut.
  void Shoot(const std::string& name) {
    player.Shot(name);
    Screen::Resize(854, 480);
    RunFrames(2);
    player.Shot(name + "-854x480");
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty()) << name;
    Screen::Resize(1280, 720);
    RunFrames(2);
  }
  void ToTheGuildhold() {
    SandboxWorld::Of(server).Transfer(GuildData::GuildMapId, Vec3(24, 0, 26));
    Await("the Guildhold", [] { return SceneMgr::Inst().m_sceneID == GuildData::GuildMapId && IsInWorld(); });
    Settle();
  }
  // Stands a step from the NPC, selects it and waits for its window.
  void TalkTo(int npcId) {
    if (player.Shows(WinID::NPC)) player.Close(WinID::NPC);
    SandboxWorld& world = SandboxWorld::Of(server);
    for (const auto& creature : world.All(SandboxWorld::Kind::Npc)) {
      if (creature->configId == npcId) world.CorrectPlayer(creature->position + Vec3(0, 0, -3));
    }
    Settle();
    const Ref<NPC> npc = ActorMgr::Inst().GetNPCbyId(npcId);
    ASSERT_TRUE(npc) << npcId;
    npc->Selected(true);
    Await("the NPC's window", [&] { return player.Shows(WinID::NPC); });
    Settle();
  }
  Ref<EscortDlgUI> Strip() {
    const Ref<NPCdlgUI> window = player.Window<NPCdlgUI>(WinID::NPC);
    return window ? window->m_escortDlgUI : nullptr;
  }
  static std::string Coin(const Ref<CurrencyItemUI>& amount) {
    return amount->goldTxt->GetText() + " gold " + amount->silverTxt->GetText() + " silver";
  }
  Ref<EscortActor> Cart() {
    const Ptr<EscortItem> run = EscortMgr::Inst().EscortLib().oneItem();
    return run ? ActorMgr::Inst().FindActor<EscortActor>(run->uid, false) : nullptr;
  }
  void ClickTracker(int tracker) {
    MainTrackerMgr& trackers = MainTrackerMgr::Inst();
    const Ptr<MainTrackerData> entry = trackers.getThird(trackers.trackerDict.GetOr(tracker, 0));
    ASSERT_TRUE(entry && entry->selectedAction) << tracker;
    entry->selectedAction(entry);
  }
  // Presses the game's buttons: in the order of the row, or the second first.
  void Play(bool rightOrder) {
    const Ref<EscortQteUI> game = player.Window<EscortQteUI>(WinID::Qte);
    ASSERT_TRUE(game);
    if (!game->TakesPresses()) LetTimePass(EscortQteUI::kFirstPressSeconds);
    const int count = game->Buttons().Count();
    for (int i = 0; i < count; ++i) {
      const int pressed = rightOrder ? i : (i == 0 ? 1 : 0);
      const auto cell = game->clickItemContainer->CellAt<EscortQteBtnItemUI>(pressed);
      ASSERT_TRUE(cell);
      player.Tap(cell->bgBtn);
      if (!rightOrder) break;
    }
    Settle();
  }
};

JOURNEY(EscortTrip, GuildEscortOwnCartSpedUpRobbedAndHandedIn) {
  ToTheGuildhold();
  // A member without a post goes straight to the own runs.
  Union_SyncInfoRsp member;
  member.set_union_id(GuildData::Inst().UnionSyncData()->union_id());
  member.set_union_duty(5);
  server.Push(member);
  Settle();
  TalkTo(kAldous);
  ASSERT_TRUE(Strip());
  EXPECT_TRUE(Strip()->ownUI->IsShown());
  EXPECT_FALSE(Strip()->presidentUI->IsShown());
  EXPECT_FALSE(player.Sees("A guild run"));
  EXPECT_TRUE(
      player.Sees("Carts leave for the depot all day. Take one, see it safe to Bertram, and you are paid on arrival."));
  EXPECT_FALSE(Strip()->ownUI->ctrlUI->bgBtn->IsActiveSelf()) << "no way back to a choice the member does not have";
  player.Close(WinID::NPC);
  Gm("guildlead", {"Riverwatch"});

  TalkTo(kAldous);
  ASSERT_TRUE(Strip() && Strip()->presidentUI->IsShown());
  EXPECT_TRUE(player.Sees("An own run"));
  EXPECT_TRUE(player.Sees("A guild run"));
  EXPECT_TRUE(player.Sees("Will you drive a cart of your own, or send out the guild's treasury wagon?"));
  EXPECT_TRUE(player.Sees("Carts, the hall and the supplies: the steward sees to them all."))
      << "the steward speaks under his name beside the strip";
  Shoot("escort/president");

  // The list's back button leads to the choice, and the list comes again as it was.
  player.Tap("An own run");
  Settle();
  EXPECT_FALSE(Strip()->presidentUI->IsShown());
  ASSERT_TRUE(Strip()->ownUI->ctrlUI->bgBtn->IsActiveSelf());
  player.Tap("Back");
  EXPECT_TRUE(Strip()->presidentUI->IsShown());
  EXPECT_FALSE(Strip()->ownUI->IsShown());
  player.Tap("An own run");
  Settle();
  ASSERT_TRUE(Strip()->ownUI->IsShown());
  EXPECT_EQ(Strip()->ownUI->ctrlUI->ctrlItemContainer->m_ItemDatas.Count(), 1) << "the Grain cart, once";
  EXPECT_EQ(Strip()->ownUI->escortObj->GetText(), "0/3");
  // Counts that the server tells while the list shows are written at once.
  ProtoBuf::EscortCharInfoRsp counts;
  counts.set_char_times(2);
  EscortMgr::Inst().EscortAllInfoRetn(counts);
  EXPECT_EQ(Strip()->ownUI->escortObj->GetText(), "2/3");
  // With the day's three carts driven, a cart chosen is refused, and back leads to the list.
  counts.set_char_times(3);
  EscortMgr::Inst().EscortAllInfoRetn(counts);
  player.Tap("Grain cart");
  EXPECT_TRUE(player.Sees("You have driven three carts today. Come back tomorrow."));
  EXPECT_FALSE(Strip()->ownUI->oneUI->IsShown());
  player.Tap("Back");
  EXPECT_TRUE(Strip()->ownUI->IsShown());
  counts.set_char_times(0);
  EscortMgr::Inst().EscortAllInfoRetn(counts);
  EXPECT_EQ(Strip()->ownUI->escortObj->GetText(), "0/3");
  EXPECT_TRUE(player.Sees("Grain cart"));
  EXPECT_FALSE(player.Sees("Silk cart")) << "it needs level 40";
  Shoot("escort/own-list");

  player.Tap("Grain cart");
  EXPECT_TRUE(player.Sees("Drive the Grain cart to Bertram"));
  EXPECT_TRUE(player.Sees("50 guild funds"));
  EXPECT_FALSE(Strip()->ownUI->IsShown());
  const Ref<EscortOwnOneUI> row = Strip()->ownUI->oneUI;
  EXPECT_EQ(Coin(row->cost1Obj), "2 gold 0 silver");
  EXPECT_EQ(Coin(row->ownReward1Obj), "5 gold 0 silver") << "the basic and the extra part";
  EXPECT_EQ(row->ownReward2Obj->GetText(), "20");
  EXPECT_EQ(row->expRewardObj->GetText(), "550") << "30 x 10 + 30 x 5 + 100";
  EXPECT_FALSE(row->cost2Obj->IsShown()) << "no tokens";
  Shoot("escort/own-row");

  // Without the deposit the strip says so and asks nothing; back, and with the gold, the cart sets out.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100);
  Settle();
  server.ForgetRequests();
  player.Tap("Set out");
  EXPECT_TRUE(player.Sees("You cannot pay the deposit for this cart."));
  EXPECT_FALSE(row->IsShown());
  Shoot("escort/refused");
  player.Tap("Back");
  EXPECT_TRUE(player.Sees("Drive the Grain cart to Bertram"));
  EXPECT_FALSE(player.Sees("You cannot pay the deposit for this cart."));
  EXPECT_EQ(server.Unexpected<EscortReceiveReq>(), 0);
  // Back from the row leads to the list, and the row again.
  player.Tap("Back");
  EXPECT_FALSE(player.Sees("Drive the Grain cart to Bertram"));
  EXPECT_TRUE(Strip()->ownUI->IsShown());
  player.Tap("Grain cart");
  // Shown to a purse that cannot pay, the deposit says so; the reward is not the purse's business.
  EXPECT_THAT(row->cost1Obj->goldTxt->GetText(), HasSubstr("["));
  EXPECT_EQ(Coin(row->ownReward1Obj), "5 gold 0 silver");
  // Gold of exactly the deposit is enough, for the client and the server; so are tokens of exactly the number asked
  // for (the client's own check: the sandbox's cart asks for none).
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 20000);
  Settle();
  const auto grain = ConfigMgr::GetGuildescortEscortCfg(kGrainCart);
  ASSERT_TRUE(grain && grain->tokenId == 0);
  constexpr int kHealingDraught = 180101001;
  grain->tokenId = kHealingDraught;
  grain->tokenNumber = BagMgr::Inst().GetBagItemCount(kHealingDraught, ItemBindType::All);
  ASSERT_GT(grain->tokenNumber, 0);
  player.Tap("Set out");
  grain->tokenId = grain->tokenNumber = 0;
  Settle();
  EXPECT_EQ(server.Expect<EscortReceiveReq>().escort_id(), static_cast<uint32_t>(kGrainCart));
  EXPECT_THAT(player.Alert(), HasSubstr("Your cart sets out"));
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kOwnTracker), 0);
  // The tracker says where the cart goes.
  {
    MainTrackerMgr& trackers = MainTrackerMgr::Inst();
    const Ptr<MainTrackerData> run = trackers.getThird(trackers.trackerDict.GetOr(kOwnTracker, 0));
    ASSERT_TRUE(run);
    EXPECT_THAT(run->trackerbar, testing::Contains(HasSubstr("Reach Guildhold")));
  }
  ASSERT_TRUE(Cart());
  EXPECT_TRUE(Cart()->isOwnEscort());
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), 0u);
  const Vec3 start = EscortMgr::Inst().EscortLib().oneItem()->pos;
  // The cart sets out beside Aldous, in the role's camp.
  const Vec3 steward = ActorMgr::Inst().GetNPCbyId(kAldous)->GetPosition();
  EXPECT_LT(glm::distance(Vec2(start.x, start.z), Vec2(steward.x + 2, steward.z - 2)), 0.5f);
  EXPECT_EQ(SandboxWorld::Of(server).Find(Cart()->GetProperty()->id)->camp, 1u);
  // Far from the depot it cannot be handed in yet.
  EscortMgr::Inst().RequestEscortSubmit();
  Settle();
  EXPECT_EQ(player.Alert(), "The cart has not reached the depot yet.");
  EXPECT_TRUE(EscortMgr::Inst().EscortLib().oneItem());
  // Only the run's own depot master talks of it, not a figure that stands by the cart.
  constexpr int kMarshal = 240189903;
  const Ref<NPC> marshal = ActorMgr::Inst().GetNPCbyId(kMarshal);
  ASSERT_TRUE(marshal);
  ASSERT_LE(glm::distance(marshal->GetPosition(), Cart()->GetPosition()), 10.0f);
  EXPECT_FALSE(EscortMgr::Inst().IsEscortNpc(kMarshal));
  TalkTo(kAldous);
  EXPECT_TRUE(player.Sees("Your cart is on the road. See it safe to the depot first."));
  // The window's reset for an NPC of no escort hides the strip.
  Strip()->UpdateShow(0);
  EXPECT_FALSE(Strip()->IsShown());
  player.Close(WinID::NPC);

  // The tracker leads to the cart; after a little driving the reaction game opens.
  ClickTracker(kOwnTracker);
  EXPECT_EQ(MapFindCross::Inst().targetCid, Cart()->GetProperty()->id);
  Await("the reaction game", [&] { return player.Shows(WinID::Qte); });
  EXPECT_GE(server.Expect<EscortQteReq>().time_sec(), 1u);
  Shoot("escort/reaction-game");
  // Robbers fall on the cart during the game, which is heard, and when they leave the game starts over.
  const Ref<EscortQteUI> game = player.Window<EscortQteUI>(WinID::Qte);
  const int sounds = AudioMgr::Inst().group(AudioMgr::Type0_ui)._list.Count();
  Gm("escortrob", {});
  EXPECT_GT(AudioMgr::Inst().group(AudioMgr::Type0_ui)._list.Count(), sounds);
  LetTimePass(3.5f);
  Settle();
  ASSERT_TRUE(player.Shows(WinID::Qte));
  EXPECT_GT(game->progressBar->Value(), 0.9f) << "a new game, with the whole time";
  const float before = SandboxWorld::Of(server).Find(Cart()->GetProperty()->id)->speed;
  server.ForgetRequests();
  Play(true);
  EXPECT_EQ(server.Expect<EscortQteReq>().operate(), 2u);
  server.Expect<EscortSpeedupReq>();
  Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("The cart speeds up!"));
  LetTimePass(0.6f);
  EXPECT_FALSE(player.Shows(WinID::Qte));
  // A run is sped up once: asked again, the server leaves the cart's pace as it is.
  const uint64_t cartId = Cart()->GetProperty()->id;
  const float pace = SandboxWorld::Of(server).Find(cartId)->speed;
  EXPECT_FLOAT_EQ(pace, before * 1.5f);
  GameNetWork::Inst().SendDataToLogicServer(EscortSpeedupReq());
  Settle();
  EXPECT_EQ(SandboxWorld::Of(server).Find(cartId)->speed, pace);
  // The server follows its cart: the run it keeps has moved on with it, and asked for the cart, it says at which
  // level the run was taken.
  EscortMgr::Inst().RequestEscortAllInfo();
  Settle();
  ASSERT_TRUE(EscortMgr::Inst().EscortLib().oneItem());
  EXPECT_GT(glm::distance(EscortMgr::Inst().EscortLib().oneItem()->pos, start), 1.0f);
  EscortMgr::Inst().RequestEscortItemInfo();
  Settle();
  const Ptr<EscortItem> told = EscortMgr::Inst().EscortLib().oneItem();
  ASSERT_TRUE(told);
  EXPECT_EQ(told->recvlevel, static_cast<uint32_t>(GameData::playerProperty()->GetAttr(PlayerAttr::P_LEVEL)));

  // The next game, lost by a wrong press: no speed-up is asked.
  Await("the next reaction game", [&] { return player.Shows(WinID::Qte); });
  server.ForgetRequests();
  Play(false);
  EXPECT_EQ(server.Expect<EscortQteReq>().operate(), 2u);
  EXPECT_EQ(server.Unexpected<EscortSpeedupReq>(), 0);
  LetTimePass(1.6f);
  EXPECT_FALSE(player.Shows(WinID::Qte));

  // At the depot the tracker turns to the hand-in, and Bertram pays by the cart's health.
  Await("the cart at the depot", [] { return MainTrackerMgr::Inst().GetCurStage(kOwnTracker) == 1; });
  // The player who followed the cart is led on to Bertram.
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::NPC);
  EXPECT_EQ(MapFindCross::Inst().targetId, kBertram);
  // Unhurt, the cart would pay in full.
  SandboxWorld& world = SandboxWorld::Of(server);
  const uint64_t hurt = world.Find(cartId)->health;
  world.SetHealth(world.Find(cartId), world.Find(cartId)->maxHealth);
  Settle();
  TalkTo(kBertram);
  const Ref<EscortOwnSubmitUI> handIn = Strip()->ownSubmitUI;
  ASSERT_TRUE(handIn->IsShown());
  EXPECT_EQ(handIn->hpObj->GetText(), "100%");
  EXPECT_TRUE(player.Sees("The cart arrived without a scratch. Here is your pay."));
  EXPECT_EQ(Coin(handIn->ownReward1Obj), "5 gold 0 silver");
  EXPECT_EQ(handIn->ownReward2Obj->GetText(), "20");
  EXPECT_EQ(handIn->guildRewardObj->GetText(), "50 guild funds");
  world.SetHealth(world.Find(cartId), hurt);
  Settle();
  TalkTo(kBertram);
  ASSERT_TRUE(Strip()->ownSubmitUI->IsShown());
  EXPECT_EQ(Strip()->ownSubmitUI->hpObj->GetText(), "60%");
  EXPECT_TRUE(player.Sees("The cart took some blows"));
  // The pay by the cart's health, the experience by the level at which the run was taken.
  EXPECT_EQ(Coin(handIn->ownReward1Obj), "4 gold 20 silver");
  EXPECT_EQ(handIn->ownReward2Obj->GetText(), "12");
  EXPECT_EQ(handIn->guildRewardObj->GetText(), "30 guild funds");
  EXPECT_EQ(handIn->expRewardObj->GetText(), "550");
  const uint64_t funds = SandboxGuildOfRole::Money(server);
  Shoot("escort/hand-in");
  player.Tap("Hand the run in");
  Settle();
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_FALSE(EscortMgr::Inst().EscortLib().oneItem());
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kOwnTracker), -1);
  // The basic 30000 and 60% of 20000; the guild gains 60% of its 50, the driver 60% of 20 contribution.
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), 30000u + 12000);
  EXPECT_EQ(SandboxGuildOfRole::Money(server), funds + 30);
  Await("the contribution", [&] { return player.Sees("Guild contribution +12"); });
  Await("the cart gone", [&] { return !ActorMgr::Inst().FindActor(cartId, false); });
  // The server keeps no run: asked, it sends none back.
  EscortMgr::Inst().RequestEscortAllInfo();
  Settle();
  EXPECT_FALSE(EscortMgr::Inst().EscortLib().oneItem());

  // The day's count outlasts a new login.
  EnterAgainAs(Role());
  Settle();
  EXPECT_EQ(EscortMgr::Inst().EscortLib().OwnTimes(), 1u);
}

JOURNEY(EscortTrip, GuildEscortWagonMendedAndOnceAWeek) {
  ToTheGuildhold();
  // The hall tells the client the guild's funds.
  GuildData::Inst().UnionHallReq();
  Settle();
  if (player.Shows(WinID::Guild)) player.Close(WinID::Guild);
  Settle();
  // While no guild run is on offer the president is offered only his own.
  const auto wagonTime = ConfigMgr::GetHuoyueduActiveCfg(650202003);
  ASSERT_TRUE(wagonTime);
  const std::string opening = wagonTime->args;
  wagonTime->args = "";
  TalkTo(kAldous);
  EXPECT_TRUE(Strip()->presidentUI->IsShown());
  EXPECT_TRUE(player.Sees("An own run"));
  EXPECT_FALSE(player.Sees("A guild run"));
  wagonTime->args = opening;

  // Which own rows the list offers: those of the role's camp or of none, from their level on.
  constexpr int kSilkCart = 480100002;
  GuildescortEscortConfig border = *ConfigMgr::GetGuildescortEscortCfg(kGrainCart);
  border.convoyId = 480100011;
  border.convoyName = "Border cart";
  const int camp = CampMgr::Inst().CampConfigID();
  ASSERT_NE(camp, 0);
  border.campId = camp + 1;
  ConfigMgr::Inst().GuildescortEscort.Put(border);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 40);
  Settle();
  TalkTo(kAldous);
  player.Tap("An own run");
  EXPECT_TRUE(player.Sees("Silk cart")) << "from level 40 on";
  EXPECT_FALSE(player.Sees("Border cart")) << "of another camp";
  player.Tap("Silk cart");
  EXPECT_TRUE(player.Sees("Drive the Silk cart to Bertram"));
  player.Tap("Back");
  border.campId = camp;
  ConfigMgr::Inst().GuildescortEscort.Put(border);
  player.Tap("Back");
  player.Tap("An own run");
  EXPECT_TRUE(player.Sees("Border cart"));
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  Settle();
  // A row chosen that its level or the guild's escort yard does not allow is refused with the level it needs.
  Strip()->ownUI->SelRetn(kSilkCart);
  EXPECT_TRUE(player.Sees("This cart needs you at level 40."));
  player.Tap("Back");
  ConfigMgr::GetGuildescortEscortCfg(kSilkCart)->escortLevelLimit = 5;
  Strip()->ownUI->SelRetn(kSilkCart);
  EXPECT_TRUE(player.Sees("This cart needs an escort yard of level 5."));
  player.Tap("Back");
  EXPECT_TRUE(Strip()->ownUI->IsShown());
  ConfigMgr::GetGuildescortEscortCfg(kSilkCart)->escortLevelLimit = 0;
  const auto wagonRow = ConfigMgr::GetGuildescortEscortCfg(kWagon);
  wagonRow->escortLevelLimit = 5;
  Strip()->presidentUI->guildUI->SelRetn(kWagon);
  EXPECT_TRUE(player.Sees("The wagon needs an escort yard of level 5."));
  wagonRow->escortLevelLimit = 0;
  player.Close(WinID::NPC);

  TalkTo(kAldous);
  player.Tap("A guild run");
  Settle();
  ASSERT_TRUE(Strip()->presidentUI && !Strip()->presidentUI->IsShown());
  EXPECT_TRUE(player.Sees("0/1"));
  const std::string wagonText =
      "The guild's treasury wagon: its deposit comes from the guild's funds, and its reward goes back to them.";
  EXPECT_EQ(Strip()->presidentUI->guildUI->txtObj->GetText(), wagonText);
  player.Tap("Treasury wagon");
  EXPECT_TRUE(player.Sees("2000 guild funds"));
  EXPECT_TRUE(player.Sees("1500 guild funds")) << "the guild's reward";
  EXPECT_EQ(Strip()->presidentUI->guildUI->oneUI->descObj->GetText(), wagonText);
  EXPECT_FALSE(Strip()->presidentUI->guildUI->IsShown());
  Shoot("escort/guild-row");
  // Funds one short of the deposit are refused at once; exactly the deposit will do.
  // What the client last heard of the guild's funds.
  const auto TellFunds = [](uint64_t money) { GuildData::Inst().UnionHallData()->mutable_mgr().set_money(money); };
  ASSERT_GE(SandboxGuildOfRole::Money(server), 2000u);
  TellFunds(1999);
  server.ForgetRequests();
  player.Tap("Set out");
  EXPECT_TRUE(player.Sees("The guild's funds cannot pay the wagon's deposit."));
  EXPECT_EQ(server.Unexpected<EscortReceiveReq>(), 0);
  player.Tap("Back");
  TellFunds(2000);
  // A count that comes in while the row shows is checked again when the wagon is asked for.
  server.ForgetRequests();
  EscortMgr::Inst().EscortLib().GuildTimes(1);
  player.Tap("Set out");
  EXPECT_TRUE(player.Sees("The guild's wagon has gone out this week already."));
  EXPECT_EQ(server.Unexpected<EscortReceiveReq>(), 0);
  EscortMgr::Inst().EscortLib().GuildTimes(0);
  player.Tap("Back");
  EXPECT_TRUE(player.Sees("1500 guild funds"));
  player.Tap("Set out");
  Settle();
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kGuildTracker), 0);
  ASSERT_TRUE(Cart());
  EXPECT_TRUE(Cart()->isGuildEscort());

  // While the wagon is out Aldous says so, and offers nothing else.
  TalkTo(kAldous);
  EXPECT_TRUE(player.Sees("The guild's wagon is on the road"));
  EXPECT_FALSE(player.Sees("A guild run"));
  player.Close(WinID::NPC);

  // Robbers hurt the wagon; following it brings the repair button.
  Gm("escortrob", {});
  ClickTracker(kGuildTracker);
  Await("the repair button", [] { return MainTipsMgr::Inst().btnId() == kRepairButton; });
  MainTipsMgr::Inst().Press(MainBtnState::Click);
  Settle();
  const Ref<EscortRepairUI> repair = player.Window<EscortRepairUI>(WinID::EscortRepair);
  ASSERT_TRUE(repair && player.Shows(WinID::EscortRepair));
  EXPECT_EQ(repair->hpObj->GetText(), "1200/2000");
  EXPECT_EQ(repair->repairObj->GetText(), "0/1");
  EXPECT_EQ(repair->nameObj->GetText(), std::string(kRoleName) + "'s escort");
  EXPECT_THAT(repair->txtObj->GetText(), HasSubstr("400 or 800"));
  Shoot("escort/repair");
  server.ForgetRequests();
  const uint32_t gold = SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD);
  player.Tap(repair->ctrlItemContainer->getBaseItem(0)->GetNode()->FindInTree("Repair"));
  Settle();
  EXPECT_EQ(server.Expect<EscortRepairReq>().repair_index(), 0u);
  EXPECT_THAT(player.Alert(), HasSubstr("The cart is mended."));
  // Mended with gold: the gold pays, and the wagon gains what the way restores.
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), gold - 8000);
  EXPECT_EQ(Cart()->GetProperty()->GetAttr(MonsterAttr::M_HP), 1600u);
  EXPECT_FALSE(player.Shows(WinID::EscortRepair));
  EXPECT_TRUE(EscortMgr::Inst().EscortLib().oneItem()->repaired);
  // The server keeps the mend: the run comes back mended when asked, and a second mend is refused.
  EscortMgr::Inst().RequestEscortItemInfo();
  Settle();
  ASSERT_TRUE(EscortMgr::Inst().EscortLib().oneItem());
  EXPECT_TRUE(EscortMgr::Inst().EscortLib().oneItem()->repaired);
  Await("the last message gone", [&] { return !player.Shows(WinID::Msg); });
  EscortMgr::Inst().RequestEscortRepair(0);
  Settle();
  EXPECT_EQ(player.Alert(), "The cart has been mended already.");

  // The wagon at the depot is handed in; a second wagon this week is refused.
  Await("the wagon at the depot", [&] { return Cart() && EscortMgr::Inst().IsEscortNpc(kBertram); });
  TalkTo(kBertram);
  ASSERT_TRUE(Strip()->guildSubmitUI->IsShown());
  EXPECT_TRUE(player.Sees("1500 guild funds"));
  Shoot("escort/guild-hand-in");
  const uint64_t before = SandboxGuildOfRole::Money(server);
  player.Tap("Hand the run in");
  Settle();
  EXPECT_FALSE(EscortMgr::Inst().EscortLib().oneItem());
  EXPECT_EQ(SandboxGuildOfRole::Money(server), before + 1200) << "80% of its 1500";

  TalkTo(kAldous);
  EXPECT_FALSE(Strip()->guildSubmitUI->IsShown());
  player.Tap("A guild run");
  Settle();
  EXPECT_TRUE(player.Sees("1/1"));
  player.Tap("Treasury wagon");
  EXPECT_TRUE(player.Sees("The guild's wagon has gone out this week already."));
  Shoot("escort/guild-once-a-week");

  EnterAgainAs(Role());
  Settle();
  EXPECT_EQ(EscortMgr::Inst().EscortLib().GuildTimes(), 1u);
}

}  // namespace
}  // namespace kelm
