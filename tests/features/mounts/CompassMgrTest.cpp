// The compass manager fed directly: the order of the marks, the marks that the server sets, what a journey sends,
// the days an activation item reports, the reborn offer, and refusals.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "config/ConfigMgr.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/Graphic.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/compass/CompassEventParam.h"
#include "features/mounts/compass/CompassMgr.h"
#include "features/mounts/compass/windows/UICompass.h"
#include "features/mounts/compass/windows/UICompassMain.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Forge.h"
#include "protocol/Login.h"
#include "protocol/Records.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCompass.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/enumActorState.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Checks the compass manager from both of its sides: the replies that come in and the requests
// that go out. Some tests push replies built by hand, so the exact values are known, and read the
// manager's list, its current effect, the alerts and the notices of the Compass event. Others let
// the sandbox server answer, settling after a request so that its reply has been handled before
// anything is compared. An unlock reply names no mark, so the tests set curItemIndex before one
// comes. The manager is a singleton whose fields the tests write directly to set up a case.
constexpr int kStarlightForGood = 180116051, kStarlightTwoDays = 180116052, kStarlightAnHour = 180116053;

// With the defaults this is an open mark that records nothing: a map of 0 means that no place is
// kept. The position is left unset, so a test that needs one sets it itself.
ChracterPandosPos Mark(uint32_t index, uint32_t map = 0, bool locked = false) {
  ChracterPandosPos mark;
  mark.set_index(index);
  mark.set_is_lock(locked);
  mark.set_map_id(map);
  return mark;
}

// The remaining time carries the state: -1 is an effect kept for good, 0 one that is not active,
// and a positive number the seconds left.
PandosEffectInfo Effect(uint32_t id, int remain) {
  PandosEffectInfo effect;
  effect.set_effectId(id);
  effect.set_remainTime(remain);
  effect.set_expireTime(0);
  return effect;
}

// What the event Compass told.
struct Ear : Object {
  // The cast gives nothing for a payload of another type, so only compass notices are counted.
  void Heard(const Any& change) {
    if (const auto notice = As<CompassEventParam>(change)) heard.Add(notice->type);
  }
  // Kept in the order of arrival, so a test can compare the whole sequence or check that nothing
  // was told.
  List<CompassEventType> heard;
};

class CompassRules : public InWorld {
 protected:
  CompassRules() {
    // What entering the world still has under way is finished first. The listener is added after
    // it, so the list of notices starts with what the test itself causes.
    server.Settle();
    server.Mute<PandosReadySendReq>();
    GameEvent::Inst().AddEventListener(enumGameEvent::Compass, {ear.Get(), &Ear::Heard});
  }

  // The server's list, in an order of its own.
  void Info(uint32_t item = 0, uint32_t uses = 0) {
    // The marks come as reborn, 2, 1, 3, without the fixed one, so both the sorting and the added
    // mark can be seen. Mark 3 is locked, effect 1 is permanent, and effect 2 is inactive although
    // it is named as the one in use. With the default arguments no compass is inlaid.
    PandosInfoRsp info;
    info.set_item_id(item);
    info.set_lst_times(uses);
    info.pos_list().Add(Mark(CompassItemData::kRebornIndex));
    info.pos_list().Add(Mark(2, 100002));
    info.pos_list().Add(Mark(1));
    info.pos_list().Add(Mark(3, 0, true));
    info.effectInfo().Add(Effect(1, -1));
    info.effectInfo().Add(Effect(2, 0));
    info.set_curEffectId(2);
    server.Push(info);
  }
  // Reads the indices as the manager holds them, without sorting, so that a comparison also checks
  // the order.
  static List<int> Order() {
    List<int> indices;
    for (const auto& mark : *CompassMgr::Inst().Data()) indices.Add(mark->index);
    return indices;
  }
  CompassMgr& compass = CompassMgr::Inst();
  Ptr<Ear> ear = New<Ear>();
  // Refers into the ear, so it must be declared after it: members are initialised in the order of
  // their declaration.
  List<CompassEventType>& heard = ear->heard;
};

// The second part is a time in seconds, cut down to whole days: 172800 / 86400 gives 2, while
// 86399 gives 0. A -1 is passed through as it is. A value without exactly two parts, or whose
// second part is no number, gives 0.
TEST(CompassItemDays, ComeFromTheSecondPartOfTheValue) {
  const struct {
    const char* value;
    int days;
  } cases[] = {{"1,-1", -1}, {"1,172800", 2}, {"1,86399", 0}, {"1,3600", 0}, {"1", 0}, {"1,2,3", 0}, {"1,x", 0}};
  for (const auto& each : cases) EXPECT_EQ(CompassMgr::GetItemDay(each.value), each.days) << each.value;
}

TEST_F(CompassRules, TheFixedMarkJoinsTheListBetweenTheOwnAndTheRebornOne) {
  Info(180116041, 4);
  EXPECT_THAT(Order(), ElementsAre(1, 2, 3, CompassItemData::kFixedIndex, CompassItemData::kRebornIndex));
  const auto fixed = compass.Data()->GetItemByID(CompassItemData::kFixedIndex);
  // The reply held no fixed mark, so its map and its open state come from the client's side.
  EXPECT_EQ(fixed->mapID, 100001);
  EXPECT_FALSE(fixed->isLocked);
  EXPECT_EQ(compass.CostItemID(), 180116041u);
  EXPECT_EQ(compass.CostItemTimes(), 4u);
  // The current effect is taken as the server names it, even though effect 2 has no time left in
  // the same reply.
  EXPECT_EQ(compass.curEfx, 2u);
  ASSERT_EQ(compass.EfxData.Count(), 2);
  EXPECT_TRUE(compass.EfxData[0]->IsPermanent());
  // Three different items can activate the first effect; they differ in how long they make it
  // last.
  EXPECT_EQ(compass.EfxData[0]->costItemIds.Count(), 3);
  EXPECT_TRUE(heard.IsEmpty()) << "the info reply fires nothing";
}

TEST_F(CompassRules, AMarkOfTheRebornIndexIsSilentAndOthersTakeTheCurrentScene) {
  Info();
  // Another mark is the chosen one while the reply names the reborn mark. Were the reply applied
  // to the chosen mark, mark 1 would get a record below.
  compass.curItemIndex = 1;
  PandosMarkRsp reborn;
  reborn.set_ret(0);
  reborn.set_index(CompassItemData::kRebornIndex);
  reborn.set_map_id(100002);
  reborn.mutable_pos().set_x(7);
  server.Push(reborn);
  EXPECT_EQ(compass.Data()->GetItemByID(CompassItemData::kRebornIndex)->mapID, 100002);
  EXPECT_FALSE(compass.Data()->GetItemByID(1)->HasRecord());
  EXPECT_TRUE(heard.IsEmpty());

  PandosMarkRsp mark;
  mark.set_ret(0);
  mark.set_index(1);
  // Deliberately a map other than the one the player stands in, so that the check below can tell
  // which of the two was taken.
  mark.set_map_id(100002);
  mark.mutable_pos().set_x(12);
  mark.mutable_pos().set_z(34);
  server.Push(mark);
  const auto first = compass.Data()->GetItemByID(1);
  EXPECT_EQ(first->mapID, SceneMgr::Inst().m_sceneID) << "the scene the player stands in, not the reply's map";
  // Only x and z were set in the reply, so the height stays 0.
  EXPECT_EQ(first->mapPosition, Vec3(12, 0, 34));
  EXPECT_THAT(heard, ElementsAre(CompassEventType::CompassItemRelocate));
  EXPECT_THAT(player.Alert(), HasSubstr("marked this place"));
}

TEST_F(CompassRules, ARefusalShowsItsTextAndChangesNothing) {
  Info(180116041, 4);
  PandosSendRsp send;
  send.set_ret(static_cast<int32_t>(ERetCode::RET_PACKAGE_ITEM_NUM_LACK));
  // A successful reply with item 0 would empty the compass. Here the return code has to stop the
  // manager before it reads the item.
  send.set_item_id(0);
  server.Push(send);
  EXPECT_EQ(compass.CostItemID(), 180116041u);
  EXPECT_NE(player.Alert(), "");
  // The unlock reply holds only a return code, so the manager can know the mark only from the
  // chosen index. Mark 3 is the locked one of the list.
  compass.curItemIndex = 3;
  PandosUnlockRsp unlock;
  unlock.set_ret(static_cast<int32_t>(ERetCode::RET_PACKAGE_ITEM_NUM_LACK));
  server.Push(unlock);
  EXPECT_TRUE(compass.Data()->GetItemByID(3)->isLocked);
  EXPECT_TRUE(heard.IsEmpty());
}

TEST_F(CompassRules, TheFixedMarkTravelsAsMinusOneAndAStoppedSingSendsNothing) {
  Info(180116041, 4);
  // The sing's end, as the main screen reports it.
  const auto sing = [] {
    const auto progress = MainTipsMgr::Inst().mainBtnProgressParam();
    // A failed assertion leaves only this lambda and not the test, and it compiles here because
    // the lambda returns nothing.
    ASSERT_TRUE(progress);
    progress->Report(MainBtnState::Complete);
  };
  // The request is sent when the sing completes and not when the journey is tried, so the test
  // reports the end itself. The fixed mark goes out as -1 in place of its own index.
  compass.TryTransport(CompassItemData::kFixedIndex);
  sing();
  EXPECT_EQ(server.Expect<PandosSendReq>().index(), -1);

  // Stopping ends the sing, and a completion that still came would be ignored.
  compass.TryTransport(2);
  compass.Stop();
  // The callback is called by hand, since the sing was stopped and would report nothing more.
  compass.MainBtnCallback(compass.Data()->GetItemByID(2), MainBtnState::Complete);
  EXPECT_EQ(server.Unexpected<PandosSendReq>(), 0);

  // The same mark again: a stopped sing must not block the next journey.
  compass.TryTransport(2);
  sing();
  EXPECT_EQ(server.Expect<PandosSendReq>().index(), 2);
}

TEST_F(CompassRules, AnActivationReportsItsDaysOrPermanenceAndIgnoresAnUnknownEffect) {
  Info();
  const struct {
    int item;
    const char* message;
  } cases[] = {{kStarlightAnHour, ""}, {kStarlightForGood, "for good"}, {kStarlightTwoDays, "lasts 2 days"}};
  // The hour's item has an empty message, which selects the branch that checks that no days are
  // named.
  for (const auto& each : cases) {
    compass.ReqEffectActive(2, each.item);
    EXPECT_EQ(server.Expect<PandosEffectActivateReq>().itemId(), static_cast<uint64_t>(each.item));
    PandosEffectActivateRsp reply;
    reply.set_retCode(0);
    // The reply says 3600 seconds for all three items, yet the alerts speak of permanence and of
    // two days. The text therefore follows the item that was used and not the time in the reply.
    reply.mutable_effectInfo() = Effect(2, 3600);
    server.Reply(reply);
    if (*each.message) {
      EXPECT_THAT(player.Alert(), HasSubstr(each.message)) << each.item;
    } else {
      EXPECT_THAT(player.Alert(), testing::Not(HasSubstr("lasts"))) << "an item of less than a day names no days";
    }
    // Clears the alert, so that the next round cannot read the text of this one.
    UIMgr::Inst().ExitAllAlert();
  }
  // One notice for each of the three activations, whatever the alert said.
  EXPECT_EQ(heard.Count(), 3);
  EXPECT_TRUE(compass.EfxData[1]->IsLimit());

  PandosEffectActivateRsp unknown;
  unknown.set_retCode(0);
  // Effect 9 is not in the list that was pushed, so the reply has nothing to update and must tell
  // no listener.
  unknown.mutable_effectInfo() = Effect(9, 3600);
  server.Push(unknown);
  EXPECT_EQ(heard.Count(), 3);
}

TEST_F(CompassRules, TheSandboxKeepsAnEffectActivatedForGood) {
  ItemProtoInfo item;
  item.set_item_id(kStarlightForGood);
  item.set_item_num(1);
  // The item is put into the server's bag, because here the sandbox itself decides whether the
  // activation succeeds.
  SandboxBag::Of(server).Gain(server, item);
  compass.RequestCompassData();
  server.Settle();
  ASSERT_FALSE(compass.EfxData.IsEmpty());
  // The effect must not be permanent beforehand, or the check after the activation would prove
  // nothing.
  EXPECT_FALSE(compass.EfxData[0]->IsPermanent());
  compass.ReqEffectActive(compass.EfxData[0]->id, kStarlightForGood);
  server.Settle();
  EXPECT_TRUE(compass.EfxData[0]->IsPermanent());
  // The first check could pass on the activation reply alone. Asking for the list again shows that
  // the server has stored the state.
  compass.RequestCompassData();
  server.Settle();
  EXPECT_TRUE(compass.EfxData[0]->IsPermanent()) << "and says so again";
  // A timed item adds nothing to an effect kept for good, and to a timed one adds its time to what is left.
  for (const int item : {180116052, 180116055, 180116055}) {
    ItemProtoInfo more;
    more.set_item_id(static_cast<uint32_t>(item));
    more.set_item_num(1);
    SandboxBag::Of(server).Gain(server, more);
  }
  server.Settle();
  // A two-day item on the effect that is already permanent: it must not turn into a timed one.
  compass.ReqEffectActive(1, 180116052);
  server.Settle();
  EXPECT_TRUE(compass.EfxData[0]->IsPermanent());
  compass.ReqEffectActive(3, 180116055);
  server.Settle();
  compass.ReqEffectActive(3, 180116055);
  server.Settle();
  // Each of the two items gives 172800 seconds, together 345600, which is 4 * 86400. The tolerance
  // of five seconds covers the time that passes between the replies and the check.
  EXPECT_NEAR(compass.EfxData[2]->remindTime(), 4 * 86400, 5) << "two days and two days";
  EXPECT_EQ(compass.EfxData.Count(), 3) << "a list sent again replaces the effects";
}

TEST_F(CompassRules, TheRebornOfferShowsOncePerFreeReliveAndNeverWhenSwitchedOff) {
  // The flag stands for a free relive that has just happened. Without it the call shows nothing.
  compass.rebornByFree = false;
  compass.ShowRebornTip();
  EXPECT_FALSE(player.Shows(WinID::Alert));

  compass.rebornByFree = true;
  compass.ShowRebornTip();
  ASSERT_TRUE(player.Shows(WinID::Alert));
  // Showing the offer uses the flag up, so a second call without another free relive stays quiet.
  EXPECT_FALSE(compass.rebornByFree);
  player.Tap("OK");
  // Agreeing leaves this mark for the compass window, which opens at the same time and reads it.
  EXPECT_TRUE(compass.reborn);
  EXPECT_TRUE(player.Shows(WinID::StarSoul));
  player.Close(WinID::StarSoul);

  // The offer's own toggle switches it off.
  compass.rebornByFree = true;
  compass.ShowRebornTip();
  ASSERT_TRUE(player.Shows(WinID::Alert));
  player.Tap("Do not show this again");
  // The toggle counts even when the offer is declined: the preference is stored although Cancel is
  // tapped.
  player.Tap("Cancel");
  EXPECT_EQ(Preferences::GetInt(CompassMgr::settingKey), 1);
  compass.rebornByFree = true;
  compass.ShowRebornTip();
  EXPECT_FALSE(player.Shows(WinID::Alert));
  // The choice is stored in the preferences and not just in the manager, so it is undone at the
  // end, lest it silence the offer elsewhere.
  compass.RebornSetting(false);
}

TEST_F(CompassRules, AKeyOpensAMarkAndTheServerKeepsItOpen) {
  constexpr int kLocked = 4;
  ItemProtoInfo key;
  key.set_item_id(180116060);
  key.set_item_num(1);
  SandboxBag::Of(server).Gain(server, key);
  server.Settle();
  CompassMgr::Inst().RequestCompassData();
  server.Settle();
  ASSERT_TRUE(CompassMgr::Inst().Data()->GetItemByID(kLocked)->isLocked);
  // The request names the mark but the unlock reply does not, so the chosen index has to be set to
  // the same mark for the client to open the right one.
  CompassMgr::Inst().curItemIndex = kLocked;
  CompassMgr::Inst().RequestUnlock(kLocked);
  server.Settle();
  EXPECT_EQ(SandboxBag::Of(server).Held(180116060), 0) << "the key is used up";
  CompassMgr::Inst().RequestCompassData();
  server.Settle();
  EXPECT_FALSE(CompassMgr::Inst().Data()->GetItemByID(kLocked)->isLocked) << "the list sent again has it open";
}

TEST_F(CompassRules, AnotherPlayersReadyNoticeLeavesThePlayersOwnEffect) {
  // The start value differs from both notices: 3 would show that the stranger's was taken, and 2
  // shows that the player's own was.
  CompassMgr::Inst().curEfx = 1;
  PandosReadySendBroadcast other;
  other.set_cid(GameData::playerProperty()->id + 1000);
  other.set_effectId(3);
  server.Push(other);
  EXPECT_EQ(CompassMgr::Inst().curEfx, 1u);
  PandosReadySendBroadcast mine;
  mine.set_cid(GameData::playerProperty()->id);
  mine.set_effectId(2);
  server.Push(mine);
  EXPECT_EQ(CompassMgr::Inst().curEfx, 2u);
}

// The sing's effect in use shows where each singer stands; a broken sing takes the player's own away and travels
// nowhere.
TEST_F(CompassRules, TheSingsEffectShowsOnWhoeverSingsAndABreakTakesThePlayersAway) {
  Info(180116041, 4);
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto other = world.AddPlayer("Tomas", 2, 1, world.PlayerPosition() + Vec3(3, 0, 0));
  server.Settle();
  const Ref<Actor> tomas = ActorMgr::Inst().FindActor(other->id, true);
  ASSERT_TRUE(tomas);
  // Waits until the other singer stands idle, so that the state checked after the notice can only
  // come from the notice.
  ASSERT_TRUE(RunUntil([&] { return tomas->GetCurrentState() == enumActorState::IDLE; }, 3));
  const auto shown = [](const std::string& path) {
    // The class must be written with its namespace, because the helper function Effect above hides
    // the plain name here.
    return EffectMgr::Inst().GetListUI<kelm::Effect>().Where(
        [&](const Ref<kelm::Effect>& one) { return one->loadPath() == path; });
  };
  PandosReadySendBroadcast theirs;
  theirs.set_cid(other->id);
  theirs.set_effectId(2);
  // The direction is set before the notice comes, since the effect takes the singer's direction
  // when it is shown.
  tomas->set_forward(Vec3(1, 0, 0));
  server.Push(theirs);
  ASSERT_EQ(shown("Effect/Common/Blast").Count(), 1) << "Ember's scene";
  EXPECT_EQ(shown("Effect/Common/Blast")[0]->pos(), tomas->GetPosition());
  EXPECT_LT(glm::distance(shown("Effect/Common/Blast")[0]->forward(), Vec3(1, 0, 0)), 1e-3f)
      << "it faces the way the singer faces";
  EXPECT_EQ(tomas->GetCurrentState(), enumActorState::POWER) << "the other singer gathers his power";

  // Starts the player's own sing, so that there is a progress bar on which the break can be
  // reported below.
  compass.TryTransport(2);
  PandosReadySendBroadcast mine;
  mine.set_cid(GameData::playerProperty()->id);
  mine.set_effectId(1);
  server.Push(mine);
  const auto aura = shown("Effect/Common/Aura");
  ASSERT_EQ(aura.Count(), 1);
  EXPECT_EQ(aura[0]->pos(), GameData::player()->GetPosition());
  EXPECT_EQ(shown("Effect/Player/Common/efx_670001").Count(), 1) << "both of Starlight's scenes";
  MainTipsMgr::Inst().mainBtnProgressParam()->Report(MainBtnState::Break);
  // The reference taken before the break still points at the effect, so the test can ask whether
  // it went back to the pool.
  EXPECT_TRUE(EffectMgr::isPool(aura[0])) << "a broken sing takes the player's effect away";
  EXPECT_TRUE(shown("Effect/Player/Common/efx_670001").IsEmpty());
  EXPECT_EQ(server.Unexpected<PandosSendReq>(), 0);
}

// From the map a journey closes the map for its sing; without a compass, agreeing leads from the map to the chooser.
TEST_F(CompassRules, AJourneyFromTheMapClosesItAndWithoutACompassLeadsToTheChooser) {
  // No item is given, so no compass is inlaid and the journey has to ask first.
  Info();
  player.Open(WinID::MapUI);
  ASSERT_TRUE(player.Shows(WinID::MapUI));
  compass.TryTransport(2);
  ASSERT_THAT(player.Alert(), HasSubstr("No compass is inlaid"));
  player.Tap("Cancel");
  EXPECT_TRUE(player.Shows(WinID::MapUI)) << "refused, nothing changes";
  EXPECT_FALSE(player.Shows(WinID::StarSoul));
  compass.TryTransport(2);
  player.Tap("OK");
  EXPECT_FALSE(player.Shows(WinID::MapUI));
  // The chooser's window does not have to be there at once after the map closes, so the test
  // allows it up to two seconds.
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::StarSoul); }, 2));
  EXPECT_TRUE(player.Window<UICompassMain>(WinID::StarSoul)->compass->itemChooser->IsActiveSelf());
  player.Close(WinID::StarSoul);

  Info(180116041, 4);
  player.Open(WinID::MapUI);
  compass.TryTransport(2);
  EXPECT_FALSE(player.Shows(WinID::MapUI)) << "the map gives way to the sing";
  EXPECT_TRUE(MainTipsMgr::Inst().mainBtnProgressParam());
}

// The server refuses what cannot be done, and keeps everything as it was.
TEST_F(CompassRules, TheServerRefusesWhatCannotBeDoneAndKeepsAll) {
  constexpr uint32_t kKey = 180116060, kEmber = 180116054;
  SandboxBag& bag = SandboxBag::Of(server);
  for (const uint32_t id : {kKey, kEmber}) {
    ItemProtoInfo item;
    item.set_item_id(id);
    item.set_item_num(1);
    bag.Gain(server, item);
  }
  server.Settle();
  compass.RequestCompassData();
  server.Settle();
  SandboxCompass& kept = SandboxCompass::Of(server);
  const Vec3 home = GameData::player()->GetPosition();
  // Asks and lets the server answer. The checks after each call decide what should have happened;
  // the text only tells the reader which case it is.
  const auto refused = [&](const char*, const std::function<void()>& ask) {
    ask();
    server.Settle();
  };
  // An open mark needs no key, and a locked one needs one held.
  refused("unlock an open mark", [&] { compass.RequestUnlock(1); });
  EXPECT_EQ(bag.Held(kKey), 1);
  // The key is taken away so that the next request fails for want of one, and not because the mark
  // is open.
  bag.Take(server, kKey, 1);
  server.Settle();
  compass.curItemIndex = 4;
  refused("unlock without a key", [&] { compass.RequestUnlock(4); });
  EXPECT_TRUE(kept.marks[4].is_lock());
  EXPECT_TRUE(compass.Data()->GetItemByID(4)->isLocked) << "the client keeps it locked";
  ItemProtoInfo key;
  key.set_item_id(kKey);
  key.set_item_num(1);
  bag.Gain(server, key);
  server.Settle();
  // A locked mark records nothing, nor may the reborn one be recorded by the player.
  for (const int index : {5, static_cast<int>(SandboxCompass::kReborn), 42}) {
    compass.curItemIndex = index;
    refused("mark", [&] { compass.RequestRelocate(); });
    EXPECT_EQ(kept.marks[static_cast<uint32_t>(index)].map_id(), 0u) << index;
    if (index == 5) EXPECT_FALSE(compass.Data()->GetItemByID(5)->HasRecord()) << "the client records nothing";
  }
  // Looking up mark 42 with brackets above added an empty entry for it to the server's marks,
  // which is removed again.
  kept.marks.erase(42);
  // What is no compass is not inlaid.
  refused("inlay a key", [&] {
    // An inlay names the bag's own number of the item and not its kind, so that number is looked
    // up in the client's bag first.
    compass.RequestInlay(static_cast<uint32_t>(BagMgr::Inst().GetBagItemFromID(kKey, ItemBindType::All)->gid));
  });
  EXPECT_EQ(kept.itemId, 0u);
  EXPECT_EQ(compass.CostItemID(), 0u);
  EXPECT_EQ(bag.Held(kKey), 1);
  // No journey without a compass, nor to a mark that records no place.
  kept.marks[1].set_map_id(100001);
  kept.marks[1].mutable_pos().set_x(home.x + 30);
  refused("travel without a compass", [&] { compass.RequestTransport(1); });
  kept.itemId = 180116041;
  kept.uses = 2;
  refused("travel to an empty mark", [&] { compass.RequestTransport(2); });
  // A refused journey must not cost a use either.
  EXPECT_EQ(kept.uses, 2u);
  EXPECT_LT(glm::distance(GameData::player()->GetPosition(), home), 1) << "the player stays";
  // The last use empties the compass.
  kept.uses = 1;
  // This journey is granted: mark 1 has a place and one use is left. Using it clears the compass
  // on the server and on the client alike.
  refused("travel on the last use", [&] { compass.RequestTransport(1); });
  EXPECT_EQ(kept.itemId, 0u);
  EXPECT_EQ(compass.CostItemID(), 0u);
  EXPECT_EQ(compass.CostItemTimes(), 0u);
  kept.marks[1].set_map_id(0);
  // An item of another effect does not activate this one, and one not held activates nothing.
  refused("activate with another effect's item", [&] { compass.ReqEffectActive(1, kEmber); });
  EXPECT_EQ(bag.Held(kEmber), 1);
  EXPECT_FALSE(kept.effects.contains(1));
  EXPECT_FALSE(compass.EfxData[0]->IsPermanent() || compass.EfxData[0]->IsLimit()) << "the client's stays inactive";
  bag.Take(server, kEmber, 1);
  server.Settle();
  refused("activate with an item not held", [&] { compass.ReqEffectActive(2, kEmber); });
  EXPECT_FALSE(kept.effects.contains(2));
  // An effect not active is not put in use.
  compass.curEfx = 0;
  refused("use an effect not active", [&] { compass.ReqEffectUse(3); });
  EXPECT_EQ(kept.curEffect, 0u);
  EXPECT_EQ(compass.curEfx, 0u);
}

// A free relive gets up at the map's relive point and keeps where the player fell in the reborn mark, for the way
// back; a paid one gets up where she fell and leaves the mark.
TEST_F(CompassRules, AFreeReliveGetsUpAtTheRelivePointAndMarksWhereSheFell) {
  compass.RequestCompassData();
  server.Settle();
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto relive = [&](PlayerReliveRequest::Type type) {
    // The player has to be dead on the server before the request is sent, so the order of these
    // steps matters.
    world.SetPlayerHealth(0);
    server.Settle();
    PlayerReliveRequest request;
    request.set_reliveType(type);
    GameNetWork::Inst().SendDataToLogicServer(request);
    server.Settle();
    player.Settle();
  };
  // The entry is held for the whole test and the list is not asked for again, so the later checks
  // show that the relive itself updates it.
  const auto reborn = compass.Data()->GetItemByID(CompassItemData::kRebornIndex);
  ASSERT_TRUE(reborn);
  ASSERT_FALSE(reborn->HasRecord());
  const PackedContent::Map map = PackedContent::ReadMap(SceneMgr::Inst().m_sceneID);
  ASSERT_FALSE(map.births.IsEmpty());
  const Vec3 relivePoint = map.births.First().points.First();
  // Eight units along x and three along z from the relive point, so that getting up there and
  // getting up in place give different positions.
  const Vec3 fell = relivePoint + Vec3(8, 0, 3);
  world.CorrectPlayer(fell);
  server.Settle();
  relive(PlayerReliveRequest::Type::enRelive_free);
  EXPECT_EQ(world.PlayerPosition(), relivePoint);
  // The height is left out on the client, and half a unit of difference is allowed.
  EXPECT_LT(Length(Flat(GameData::player()->GetPosition() - relivePoint)), 0.5f) << "the client stands her there";
  EXPECT_EQ(reborn->mapID, SceneMgr::Inst().m_sceneID);
  EXPECT_EQ(reborn->mapPosition, fell);
  EXPECT_EQ(SandboxCompass::Of(server).marks[SandboxCompass::kReborn].map_id(),
            static_cast<uint32_t>(SceneMgr::Inst().m_sceneID));

  const Vec3 fellAgain = relivePoint + Vec3(-6, 0, 0);
  world.CorrectPlayer(fellAgain);
  server.Settle();
  // Diamonds for the relive in place, which has to be paid for.
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
  relive(PlayerReliveRequest::Type::enRelive_inplace);
  EXPECT_EQ(world.PlayerPosition(), fellAgain) << "a paid relive gets up where she fell";
  EXPECT_EQ(reborn->mapPosition, fell) << "only a free relive records the place";
}

// No journey starts while the player carries intelligence, nor to a mark that the list lacks.
TEST_F(CompassRules, IntelligenceCarriedOrAMissingMarkStartsNoJourney) {
  Info(180116041, 4);
  // A compass with uses is inlaid, so the missing mark is the only thing that can stop this
  // journey.
  compass.TryTransport(77);
  EXPECT_FALSE(MainTipsMgr::Inst().mainBtnProgressParam()) << "no mark 77";
  ItemProtoInfo letter;
  letter.set_item_id(180121208);
  letter.set_item_num(1);
  SandboxBag::Of(server).Gain(server, letter);
  server.Settle();
  compass.TryTransport(2);
  EXPECT_THAT(player.Alert(), HasSubstr("You carry intelligence"));
  EXPECT_FALSE(MainTipsMgr::Inst().mainBtnProgressParam());
  EXPECT_EQ(server.Unexpected<PandosReadySendReq>(), 0);
}

// The reborn offer comes only where the map lets the player travel; refused, it opens nothing.
TEST_F(CompassRules, TheRebornOfferNeedsAMapToTravelFromAndARefusalOpensNothing) {
  const auto map = ConfigMgr::GetMapMapCfg(SceneMgr::Inst().m_sceneID);
  ASSERT_TRUE(map);
  const int travel = map->rndtrans;
  // The test changes the loaded map entry itself, so the old value is kept and put back below.
  map->rndtrans = 0;
  compass.rebornByFree = true;
  compass.ShowRebornTip();
  EXPECT_FALSE(player.Shows(WinID::Alert));
  map->rndtrans = travel;
  // The flag is not set again: an offer held back by the map leaves it standing, and it serves for
  // this call.
  compass.ShowRebornTip();
  ASSERT_TRUE(player.Shows(WinID::Alert));
  // The question is said once: no title above it repeats it.
  const std::vector<std::string> shown = player.Texts(WinID::Alert);
  EXPECT_EQ(std::ranges::count(shown, "You are back on your feet. Travel back to where you fell?"), 1);
  player.Tap("Cancel");
  EXPECT_FALSE(compass.reborn);
  EXPECT_FALSE(player.Shows(WinID::StarSoul));
}

// An entry that the server refuses (a role it does not know) unlocks nothing, and the server goes on.
class CompassEntry : public LoggingIn {};

TEST_F(CompassEntry, ARefusedEntryUnlocksNothing) {
  ChooseServer();
  EnterGame request;
  request.set_charId(424242);
  GameNetWork::Inst().SendDataToCenterServer(request);
  server.Settle();
  EXPECT_FALSE(IsInWorld());
  // The proper entry follows on the same server after the refusal, which shows that the refusal
  // left nothing behind that blocks it.
  EnterWorld();
  EXPECT_TRUE(IsInWorld()) << "the server still lets the role in";
}

}  // namespace
}  // namespace kelm
