/*
 * Drives BagMgr in a running world with the sandbox as its server. A test either pushes a server
 * message or makes a request, lets the exchange settle, and then reads the libraries, the
 * announcements gathered by BagEvents, the player's alerts and the log. Expect takes a request
 * that the client sent, and Unexpected counts those that should not have gone out. Muting a
 * request keeps the sandbox from answering it, so that the test can give a reply of its own.
 * Places in the bag are the stacks' gid, and worn pieces are held in libraries of the player,
 * where the gid is the position.
 */
#include <gmock/gmock.h>

#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Share.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagCDLibrary.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagPlayerAttriItem.h"
#include "features/bag/EItemSpecialId.h"
#include "features/bag/warehouse/WarehouseMgr.h"
#include "features/bag/windows/PlayerBagItemData.h"
#include "features/chat/broadcast/FireworkMgr.h"
#include "features/equipment/EquipItem.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Bag.h"
#include "protocol/Forge.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Resources.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

using namespace BagRows;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Counts what the bag announces.
struct BagEvents : Object {
  BagEvents() {
    GameEvent::Inst().AddEventListener(enumGameEvent::BagDataChange, {this, &BagEvents::OnChange});
    GameEvent::Inst().AddEventListener(enumGameEvent::PlayerDressState, {this, &BagEvents::OnDress});
  }
  // Keeps the types in the order they came, so a test can ask for the last one, for one among
  // several or for none. Tests clear the list just before the step they look at.
  void OnChange(const Any& argument) { changes.Add(Cast<BagMgr::BagRetnObj>(argument)->type); }
  void OnDress() { ++dresses; }

  List<BagMgr::BagRetnType> changes;
  int dresses = 0;
};

// Sorts while it hears of an update, and then reads its own argument again.
struct NestedListener : Object {
  NestedListener() { GameEvent::Inst().AddEventListener(enumGameEvent::BagDataChange, {this, &NestedListener::On}); }
  void On(const Any& argument) {
    const auto change = Cast<BagMgr::BagRetnObj>(argument);
    // Sorting is announced through the same event. Without this check the listener would answer
    // its own sort with another one and never come back.
    if (change->type != BagMgr::BagRetnType::UpdateRet) return;
    BagMgr::Inst().BagSortRet({});
    // Were one argument object shared by all announcements, the sort inside would have changed it
    // and this would read SortRet.
    after = change->type;
  }
  // Empty until an update was heard, so a listener that was not called cannot pass for one that
  // read the right type.
  std::optional<BagMgr::BagRetnType> after;
};

// The common ground of the tests below: a world whose sandbox bag has its starting items, and a
// listener that is there before the test's first step.
class InBag : public InWorld {
 protected:
  // Sends the records as one update message through the server, so they take the client's usual
  // path. They are applied in the order given, which matters when two of them name the same place.
  void Update(std::initializer_list<ItemProtoInfo> records) {
    PackageUpdateRet update;
    for (const ItemProtoInfo& record : records) update.item_list().Add(record);
    server.Push(update);
  }
  // The result is used without a check, so the item has to be in the bag. Tests that empty or
  // replace a stack read its place beforehand.
  uint32_t PlaceOf(int id) const { return bag.GetBagItemFromID(id, ItemBindType::All)->gid; }
  // A place that the sandbox's bag leaves free.
  static constexpr int kFreePlace = 30;

  BagMgr& bag = BagMgr::Inst();
  const Ptr<BagEvents> events = New<BagEvents>();
};

TEST_F(InBag, TheBagAsksForEachLabelAndIsFilledFromTheReplies) {
  bag.RequestBagData();
  // The labels are asked for in this order, 1, 4, 2, 3, and not by their number.
  for (const int label : {1, 4, 2, 3}) EXPECT_EQ(server.Expect<PackageInfoReq>().package_label(), label);
  server.Settle();

  EXPECT_EQ(bag.GetBagItemCount(kHealing), 20);
  EXPECT_EQ(bag.GetBagItemCount(kHealing, ItemBindType::NoBind), 0) << "the starting draughts are bound";
  EXPECT_TRUE(bag.HasBindBagItem(kHealing, true));
  // The second argument chooses which binding is looked for; all 20 draughts are bound, so the
  // unbound question fails.
  EXPECT_FALSE(bag.HasBindBagItem(kHealing, false));
  EXPECT_EQ(bag.TaskBagLibrary()->GetItemCount(), 1);
  EXPECT_EQ(bag.EquipLibrary()->GetItemCount(), 4);
  EXPECT_EQ(bag.curGridCount(), 11) << "quest items take no grid";
  EXPECT_EQ(bag.maxGridCount(), SandboxBag::kInitialGrids);
  EXPECT_FALSE(bag.IsFull());
  // A currency is no stack in the bag. Its count is read from the player's attribute, so setting
  // the attribute is enough to change it, while experience is not counted here and gives 0.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD_BIND, 77);
  server.Settle();
  EXPECT_EQ(bag.GetBagItemCount(static_cast<int>(EItemSpecialId::MoneyBind)), 77);
  EXPECT_EQ(bag.GetBagItemCount(static_cast<int>(EItemSpecialId::Exp)), 0);
}

TEST_F(InBag, AnUpdateChangesAStackInPlaceAndAnEmptiedPlaceLosesIt) {
  const Ptr<BagItem> ore = bag.GetBagItemFromID(kIronOre, ItemBindType::All);
  // The pointer taken before the update must still be the bag's own afterwards, since windows hold
  // on to stacks and expect to see the new count in them.
  Update({Record(kIronOre, 50, static_cast<int>(ore->gid))});
  EXPECT_EQ(bag.GetBagItemFromGID(ore->gid), ore);
  EXPECT_EQ(ore->num, 50);

  // A count of 0 in an update removes the stack, so the place answers null and the id counts 0.
  Update({Record(kIronOre, 0, static_cast<int>(ore->gid))});
  EXPECT_EQ(bag.GetBagItemFromGID(ore->gid), nullptr);
  EXPECT_EQ(bag.GetBagItemCount(kIronOre), 0);
  EXPECT_EQ(events->changes.Last(), BagMgr::BagRetnType::UpdateRet);

  Update({Record(kIronOre, 2, kFreePlace)});
  const Ptr<BagItem> back = bag.GetBagItemFromGID(kFreePlace);
  // The ore counts as new because no stack of it was left. The starting ore had to be removed
  // first for this to show.
  EXPECT_TRUE(back->isNew) << "the item was gone from the bag";

  // A place holds one stack: another item there, of any label, replaces the one held.
  Update({Record(kMilitiaSword, 1, kFreePlace)});
  // Ore and sword belong to different libraries. The place has to be cleared in the one before the
  // other takes the new item, or two stacks would claim one place.
  EXPECT_EQ(bag.GetBagItemCount(kIronOre), 0);
  EXPECT_TRUE(As<EquipItem>(bag.GetBagItemFromGID(kFreePlace)));
  // The object replaced is still held here, so it may not be turned into something else for reuse.
  EXPECT_EQ(back->id(), kIronOre) << "whoever kept the old stack still sees the ore";
}

TEST_F(InBag, EachAnnouncementHasAnArgumentOfItsOwn) {
  const auto listener = New<NestedListener>();
  // The update reaches the nested listener, which sorts before this announcement has ended; both
  // types then have to appear among the events.
  Update({Record(kIronOre, 3, kFreePlace)});
  EXPECT_EQ(listener->after, BagMgr::BagRetnType::UpdateRet) << "the sort announced during the update";
  EXPECT_TRUE(events->changes.Contains(BagMgr::BagRetnType::SortRet));
}

TEST_F(InBag, UnknownItemsAndAbsurdPlacesAreLoggedAndSkipped) {
  const int held = bag.curGridCount();
  // Three records fail for three reasons: an id without a row, the place 0 and a negative count.
  // Each is skipped by itself and the number of used grids does not move.
  Update({Record(kUnknown, 3, kFreePlace), Record(kIronOre, 3, 0), Record(kIronOre, -4, kFreePlace)});
  EXPECT_TRUE(Logged("Cant Contain itemid = 180199999"));
  EXPECT_EQ(TakeErrors().size(), 2u) << "the place 0 and the negative count";
  EXPECT_EQ(bag.curGridCount(), held);

  PackageInfoRet package;
  package.set_package_label(2);
  package.item_list().Add(Record(kUnknown, 1, 3));
  package.item_list().Add(Record(kMoonpetal, 5, 4));
  // A listing replaces what its library held: the starting ore and crystal are gone, the unknown
  // item is skipped, and the moonpetal is the one stack left.
  server.Push(package);
  EXPECT_TRUE(Logged("Not Contain itemid =180199999"));
  EXPECT_EQ(bag.BagCommonLibrary()->GetItemCount(), 1);
}

TEST_F(InBag, GridCountsBeyondReasonAreLoggedAndIgnored) {
  PackageLabelInfoRet grids;
  // Each number fits an int, but their sum of 4,000,000,000 does not, so the check has to come
  // before the two are added as ints.
  grids.set_init_all_grid(2'000'000'000);
  grids.set_expand_grid(2'000'000'000);
  server.Push(grids);
  EXPECT_TRUE(Logged("is ignored"));
  // A negative size is refused as well, and the size learned at the start stays in force.
  grids.set_init_all_grid(-5);
  grids.set_expand_grid(0);
  server.Push(grids);
  EXPECT_TRUE(Logged("is ignored"));
  EXPECT_EQ(bag.maxGridCount(), SandboxBag::kInitialGrids);

  // 200 and more is a bag that cannot grow, not a damaged one.
  PackageUpdateExpandRet expansion;
  // The grids of an expansion are added to the current size, so 300 on top of the first size is
  // accepted.
  expansion.set_expand_grid(300);
  server.Push(expansion);
  EXPECT_EQ(bag.maxGridCount(), SandboxBag::kInitialGrids + 300);
  EXPECT_THAT(player.Alert(), HasSubstr("grown"));
  EXPECT_EQ(events->changes.Last(), BagMgr::BagRetnType::ExpandRet);
  // A refused expansion must not undo or alter the one before: the 300 grids remain.
  expansion.set_expand_grid(20000);
  server.Push(expansion);
  EXPECT_TRUE(Logged("is ignored"));
  EXPECT_EQ(bag.maxGridCount(), SandboxBag::kInitialGrids + 300);
}

TEST_F(InBag, AStarSoulSaysWhereItCarriesTheHeroOrWhatItTurnsInto) {
  // The same message has two uses, and the field that is set decides the text: a map names the
  // destination, an item names what the soul became.
  StarSoulNotify carried;
  carried.set_map_id(100002);
  server.Push(carried);
  EXPECT_THAT(player.Alert(), HasSubstr("carries you to Boarwood Vale"));

  StarSoulNotify turned;
  turned.set_item_id(kIronOre);
  server.Push(turned);
  EXPECT_THAT(player.Alert(), HasSubstr("turns into " + ConfigMgr::GetItemItemCfg(kIronOre)->name));
}

TEST_F(InBag, AUseIsRefusedHereForAFullGaugeACooldownOrTheLevelAndOtherwiseCoolsOnItsReply) {
  // A reply before this client used anything cools nothing and is still told.
  server.Push(PackageUseRet{});
  // Last would have nothing to return from an empty list, so the test stops here if no
  // announcement came.
  ASSERT_FALSE(events->changes.IsEmpty());
  EXPECT_EQ(events->changes.Last(), BagMgr::BagRetnType::UseRet);
  // The hero starts with full gauges, so both draughts are refused before anything is sent.
  bag.RequestUse(PlaceOf(kHealing), 1);
  EXPECT_THAT(player.Alert(), HasSubstr("health is already full"));
  bag.RequestUse(PlaceOf(kMana), 1);
  EXPECT_THAT(player.Alert(), HasSubstr("mana is already full"));
  bag.RequestUse(PlaceOf(kMilitiaSword), 1);
  server.Settle();
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0) << "equipment is worn, not used";

  // Lowering the health takes away the first reason for refusal, which lets the checks behind it
  // be seen.
  SandboxWorld::Of(server).SetPlayerHealth(100);
  server.Settle();
  bag.RequestUse(PlaceOf(kBroth), 1);
  EXPECT_THAT(player.Alert(), HasSubstr("level"));
  bag.RequestUse(PlaceOf(kHealing), 2);
  const PackageUseReq use = server.Expect<PackageUseReq>();
  // The request names the place of the stack and how many to use, not the item's id.
  EXPECT_EQ(use.index(), static_cast<int>(PlaceOf(kHealing)));
  EXPECT_EQ(use.num(), 2);
  server.Settle();
  // The 20 draughts less the 2 used. The cooldown began with this reply, so the next use is
  // refused although the health check would let it pass.
  EXPECT_EQ(bag.GetBagItemCount(kHealing), 18);
  EXPECT_EQ(events->changes.Last(), BagMgr::BagRetnType::UseRet);
  EXPECT_THAT(player.Alert(), Not(HasSubstr("days"))) << "a potion's two values are not a lasting time";
  bag.RequestUse(PlaceOf(kHealing), 1);
  EXPECT_THAT(player.Alert(), HasSubstr("cooling down"));
  // Settling first gives a request sent by mistake the time to arrive, so a count of 0 means that
  // nothing was sent.
  server.Settle();
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
}

TEST_F(InBag, ARefusedRandomScrollIsUsedAgainElevenTimesInARow) {
  // The bag skips items without a row, so the scroll needs one before the update can bring it in.
  ConfigMgr::Inst().ItemItem.Put({.id = BagMgr::kRandomScroll, .name = "Scroll", .itemType = 1, .stackLimit = 99});
  Update({Record(BagMgr::kRandomScroll, 20, kFreePlace)});
  // Muted, so that the sandbox does not answer the repeated uses itself and disturb the count of
  // refusals.
  server.Mute<PackageUseReq>();
  const auto refuse = [&] {
    server.Push(WithReturnCode<PackageUseRet>(ERetCode::RET_SCENE_AREA_NOT_RND_TRAN));
    server.Settle();
  };
  // Each of the first eleven refusals sends the scroll again from the same place. The twelfth logs
  // an error and sends nothing, which ends what could otherwise go on without end.
  for (int retry = 0; retry < 11; ++retry) {
    refuse();
    EXPECT_EQ(server.Expect<PackageUseReq>().index(), kFreePlace);
  }
  refuse();
  EXPECT_TRUE(Logged("random scroll error"));
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);

  server.Push(WithReturnCode<PackageUseRet>(ERetCode::RET_SUCCESS));
  // This is refusal 1 of the new count, and it is answered with a use again.
  refuse();
  EXPECT_EQ(server.Expect<PackageUseReq>().index(), kFreePlace) << "a success starts the count again";

  // The other code of a refused scroll counts too, and without a scroll nothing is sent, though the refusal counts.
  for (int retry = 1; retry < 10; ++retry) {
    server.Push(WithReturnCode<PackageUseRet>(ERetCode::RET_SCENE_TELEPORT_NOT_RND_TRAN));
    EXPECT_EQ(server.Expect<PackageUseReq>().index(), kFreePlace);
  }
  Update({Record(BagMgr::kRandomScroll, 0, kFreePlace)});
  refuse();
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
  Update({Record(BagMgr::kRandomScroll, 20, kFreePlace)});
  refuse();
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0) << "the eleventh in a row was the one without a scroll";
  EXPECT_TRUE(Logged("random scroll error"));
}

TEST_F(InBag, ARandomScrollCarriesOneRandomPointAndIsRefusedInAnInstance) {
  ConfigMgr::Inst().ItemItem.Put({.id = BagMgr::kRandomScroll,
                                  .name = "Scroll",
                                  .functionType = 32,
                                  .itemType = 1,
                                  .stackLimit = 99,
                                  .isCanUse = 1});
  Update({Record(BagMgr::kRandomScroll, 3, kFreePlace)});
  server.Mute<PackageUseReq>();
  AutoFightSetMgr::Inst().StartAutoFight();
  // Checked before the use, because the later expectation that the fight has ended would also hold
  // if it had never begun.
  ASSERT_TRUE(FightHelper::Inst().InIntelligenceFight());
  bag.RequestUse(kFreePlace, 1);
  EXPECT_FALSE(FightHelper::Inst().InIntelligenceFight()) << "the journey ends the auto fight";
  const UseItemArgProto argument = server.Expect<PackageUseReq>().arg();
  ASSERT_TRUE(argument.has_target_pos());
  // The random point is drawn once and written into both positions. Drawing it separately for each
  // would make the two differ.
  EXPECT_EQ(argument.cur_pos().x(), argument.target_pos().x());
  EXPECT_EQ(argument.cur_pos().y(), argument.target_pos().y());
  EXPECT_EQ(argument.cur_pos().z(), argument.target_pos().z());

  // The client checks the map it is on, so giving the scene a row whose script is DuplicateScene
  // is enough to put the hero inside an instance.
  SceneMgr::Inst().mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  bag.RequestUse(kFreePlace, 1);
  EXPECT_THAT(player.Alert(), HasSubstr("inside an instance"));
  server.Settle();
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
}

// A listing may name a stack of none. When that item comes again at another place, the stack that came is marked
// new, and the empty one ahead of it is not.
// A listing may keep an empty stack of an item in place. When the item comes again at another place, the arrival is
// the new stack's: it is marked new, and an item that cools on arrival starts cooling.
TEST_F(InBag, AnItemArrivingBehindAnEmptyStackOfItIsNewAndCools) {
  // The cooling type 2 of this row is what starts a cooldown on arrival. The item needs it so that
  // the test can tell whether the new stack was recognised as an arrival.
  ConfigMgr::Inst().ItemItem.Put({.id = kUnknown,
                                  .name = "Charm",
                                  .itemType = 1,
                                  .subType = 702,
                                  .stackLimit = 9,
                                  .coolingType = 2,
                                  .coolingTime = 60000});
  const EPackageLabel label = bag.GetLabelFromItemID(kUnknown);
  PackageInfoRet listing;
  listing.set_package_label(static_cast<int32_t>(label));
  // Unlike an update, a listing keeps a record with the count 0 as an empty stack. This is how the
  // test gets one in front of the real one.
  listing.item_list().Add(Record(kUnknown, 0, kFreePlace));
  server.Push(listing);
  const Ptr<BagItem> empty = bag.getLibByType(label)->GetItemByGid(kFreePlace);
  ASSERT_TRUE(empty);
  ASSERT_EQ(empty->num, 0);
  // A search by id could meet the empty stack first. The mark and the cooldown must go by the
  // stack that this record filled, at the next place.
  Update({Record(kUnknown, 3, kFreePlace + 1)});
  const auto arrived = As<BagCommonItem>(bag.GetBagItemFromGID(kFreePlace + 1));
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->num, 3);
  EXPECT_TRUE(arrived->isNew);
  EXPECT_FALSE(empty->isNew);
  // Of 60 seconds hardly any have passed, so nearly the whole wait is left.
  EXPECT_GT(arrived->CDProgress(), 0.9f);
}

TEST_F(InBag, AnItemThatCoolsOnArrivalStartsItsCooldownWhenItFirstComes) {
  // The same kind of row as in the test before, but with no empty stack in the way: the plain case
  // of a first arrival.
  ConfigMgr::Inst().ItemItem.Put({.id = kUnknown,
                                  .name = "Charm",
                                  .itemType = 1,
                                  .subType = 702,
                                  .stackLimit = 9,
                                  .coolingType = 2,
                                  .coolingTime = 60000});
  Update({Record(kUnknown, 1, kFreePlace)});
  const auto charm = As<BagCommonItem>(bag.GetBagItemFromGID(kFreePlace));
  ASSERT_TRUE(charm);
  EXPECT_GT(charm->CDProgress(), 0.9f);
}

TEST_F(InBag, AUseAtAMarkedPlaceWaitsForTheProgressAndForTheItemToStay) {
  // With full health the draught would be refused at once, and the progress would not be reached.
  SandboxWorld::Of(server).SetPlayerHealth(100);
  server.Settle();
  server.Mute<PackageUseReq>();
  ItemMarkPos mark;
  mark.set_map_id(100002);
  mark.mutable_pos().set_x(3);
  // Plays the end of the progress by hand. The bag put its mark either into the running progress
  // or into the button's tip, so the lambda takes it from whichever is there and gives it back
  // with the state Complete.
  const auto complete = [&] {
    const MainTipsMgr& prompts = MainTipsMgr::Inst();
    const Ptr<MainBtnProgressParam> progress = prompts.mainBtnProgressParam();
    const Any mark = progress ? progress->paramObj : prompts.mainBtnTipsParam()->paramObj;
    bag.MainBtnCallback(mark, MainBtnState::Complete);
  };

  // A walk under way, with the task it serves, ends when the travel is offered.
  PlayerAction::Start_mapfind();
  PlayerAction::Start_task();
  // With a mark the request is held back: it offers the travel, and nothing goes to the server
  // until the progress completes.
  bag.RequestUse(PlaceOf(kHealing), 1, mark);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_task));
  server.Settle();
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
  // The main screen offers the travel, as a progress of its own.
  player.Settle();
  EXPECT_TRUE(player.Sees("Travel"));
  // Only the end of the progress sends; a break or a tick of it does not.
  bag.MainBtnCallback(mark, MainBtnState::Break);
  bag.MainBtnCallback(mark, MainBtnState::CDing);
  server.Settle();
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
  complete();
  EXPECT_EQ(server.Expect<PackageUseReq>().index(), static_cast<int>(PlaceOf(kHealing)));
  // Completing sends two requests: the use of the item and the journey, which carries the map and
  // position of the mark.
  const StarSoulSendReq send = server.Expect<StarSoulSendReq>();
  EXPECT_EQ(send.type(), 1);
  EXPECT_EQ(send.map_id(), 100002u);
  EXPECT_EQ(send.cur_pos().x(), 3);

  const uint32_t place = PlaceOf(kMana);
  // The mana is lowered for the same reason as the health: a full gauge would refuse the draught.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_MP, 1);
  server.Settle();
  bag.RequestUse(place, 1, mark);
  // The first record removes the draught and the second puts ore at the same place. When the
  // progress ends the place is filled again, but with another item, so checking merely that
  // something is there would use up the ore.
  Update({Record(kMana, 0, static_cast<int>(place)), Record(kIronOre, 9, static_cast<int>(place))});
  complete();
  server.Settle();
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0) << "the draught was gone before the progress ended";
  EXPECT_EQ(server.Unexpected<StarSoulSendReq>(), 0);
}

TEST_F(InBag, TakingOffMakesABagStackAtThePlaceItNamesAndAnnouncesOnlyTheDress) {
  const uint32_t place = PlaceOf(kMilitiaSword);
  bag.RequestPlayerDress(place, EEquipPos::EEquipPos_weapon, 1);
  EXPECT_EQ(server.Expect<PlayerEquipDressReq>().equip_type(), 0);
  server.Settle();
  EXPECT_EQ(bag.GetBagItemFromGID(place), nullptr);
  // In the worn library the gid is the position, so 1 stands for the weapon and no longer for the
  // place in the bag.
  ASSERT_TRUE(GameData::playerProperty()->equipLib->GetItemByGid(1));

  // Dressing has left announcements of its own; they are cleared so that what follows belongs to
  // the taking off.
  events->changes.Clear();
  const int dresses = events->dresses;
  // Read before the request, because the sandbox fills this very place when it answers.
  const int freePlace = *SandboxBag::Of(server).FreePlace();
  bag.RequestEquipUndress(EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  const Ptr<BagItem> taken = bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->gid, static_cast<uint32_t>(freePlace));
  // The mark of a worn piece has to be cleared on the way back, as sorting and the worn views go
  // by it.
  EXPECT_FALSE(Cast<EquipItem>(taken)->isPlayerEquip);
  EXPECT_EQ(GameData::playerProperty()->equipLib->GetItemByGid(1), nullptr);
  // Taking off is told through the dress event alone. A window that lists the bag has to listen to
  // that one too, since no bag change is announced.
  EXPECT_TRUE(events->changes.IsEmpty());
  EXPECT_GT(events->dresses, dresses);
}

TEST_F(InBag, TheOneKeyDressPutsOnTheWholePlanAndIdentifyingAnEmptyPlaceIsRefused) {
  const uint32_t sword = PlaceOf(kMilitiaSword);
  const uint32_t ring = PlaceOf(kRing);
  OneKeyDressProto weapon;
  weapon.set_index(static_cast<int>(sword));
  weapon.set_pos(static_cast<int>(EEquipPos::EEquipPos_weapon));
  OneKeyDressProto finger;
  finger.set_index(static_cast<int>(ring));
  finger.set_pos(static_cast<int>(EEquipPos::EEquipPos_ring));
  // The empty plan is asked for first. If it had sent a request, the next line would take that one
  // and find 0 pieces in it.
  bag.RequestEquipDressOneKey({});
  bag.RequestEquipDressOneKey({weapon, finger});
  EXPECT_EQ(server.Expect<PlayerEquipOneKeyDressReq>().dress().Count(), 2) << "the empty plan sent nothing";
  server.Settle();
  EXPECT_EQ(bag.GetBagItemFromGID(sword), nullptr);
  EXPECT_EQ(bag.GetBagItemFromGID(ring), nullptr);
  // The one request moves both pieces, so the sword and the ring leave the bag together.
  EXPECT_EQ(GameData::playerProperty()->equipLib->GetItemCount(), 2);

  bag.RequestIdentify(kFreePlace);
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("nothing there to identify"));
}

// A piece that a box gives comes unidentified; identifying it takes a Seer's Scroll and shows what its row gives.
TEST_F(InBag, IdentifyingAPieceFromABoxSpendsAScrollAndShowsWhatItGives) {
  // Without further fields the piece arrives unidentified, which the check a few lines on makes
  // sure of.
  ItemProtoInfo given;  // as a box names it: the id alone
  given.set_item_id(kIronSword);
  given.set_item_num(1);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, given));
  server.Settle();
  const auto sword = Cast<EquipItem>(bag.GetBagItemFromID(kIronSword, ItemBindType::All));
  ASSERT_NE(sword, nullptr);
  ASSERT_FALSE(sword->identified);
  // The scroll's id comes from the constants, so the test does not depend on which item the tables
  // name.
  const int scroll = ConfigMgrEx::GetConstant(130100136);
  SandboxBag& held = SandboxBag::Of(server);
  // Takes away as many scrolls as are held, so that the first attempt fails for the scroll and not
  // for the piece.
  held.Take(server, static_cast<uint32_t>(scroll), held.Held(static_cast<uint32_t>(scroll)));
  server.Settle();

  bag.RequestIdentify(static_cast<int>(sword->gid));
  server.Settle();
  EXPECT_EQ(player.Alert(), "You have no Seer's Scroll to identify it with.");
  // The piece is read from the bag again, so the check holds whether the server's answer changed
  // the object or put another at that place.
  EXPECT_FALSE(Cast<EquipItem>(bag.GetBagItemFromGID(sword->gid))->identified);
  ItemProtoInfo scrollStack;
  scrollStack.set_item_id(static_cast<uint32_t>(scroll));
  scrollStack.set_item_num(1);
  ASSERT_TRUE(held.Gain(server, scrollStack));
  server.Settle();
  bag.RequestIdentify(static_cast<int>(sword->gid));
  server.Settle();
  EXPECT_EQ(player.Alert(), "Identified.");
  const auto shown = Cast<EquipItem>(bag.GetBagItemFromGID(sword->gid));
  EXPECT_TRUE(shown->identified);
  // Before it was identified the piece showed no attack of its own; a value above 0 means the
  // row's attributes have come in.
  EXPECT_GT(shown->naked_comat(), 0) << "the identified sword gives its row's attack";
  EXPECT_EQ(bag.GetBagItemCount(scroll, ItemBindType::All), 0) << "the scroll is spent";

  // Asking again must fail because of the piece. The last scroll is already spent, and the text
  // tells the two reasons apart.
  bag.RequestIdentify(static_cast<int>(sword->gid));
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("nothing there to identify")) << "an identified piece takes no scroll";
  EXPECT_EQ(held.Held(static_cast<uint32_t>(scroll)), 0);
}

TEST_F(InBag, ASaleNamesOnlyWhatTheBagStillHoldsAndARefusalChangesNothing) {
  const Ptr<BagItem> ore = bag.GetBagItemFromID(kIronOre, ItemBindType::All);
  const int place = static_cast<int>(ore->gid);
  // The test keeps the ore's object while its place goes to a moonpetal. A sale that trusted the
  // object's place would sell the wrong item.
  Update({Record(kIronOre, 0, place), Record(kMoonpetal, 1, place)});
  // The stale stack is dropped from the sale, which leaves it as empty as the second call; neither
  // may send a request.
  bag.RequestSellOneKey({ore});
  bag.RequestSellOneKey({});
  EXPECT_TRUE(Logged("Nothing to sell at once"));
  server.Settle();
  EXPECT_EQ(server.Unexpected<PackageSellReq>(), 0) << "the ore's place holds a moonpetal now";

  server.Mute<PackageSellReq>();
  const Ptr<BagItem> crystal = bag.GetBagItemFromID(kCrystal, ItemBindType::All);
  bag.RequestSellOneKey({crystal});
  EXPECT_EQ(server.Expect<PackageSellReq>().sell()[0].index(), crystal->gid);
  // The count and the events are checked after the refusal, because the client must not take the
  // pieces away before the server has agreed.
  server.Reply<PackageSellRet>(ERetCode::RET_PACKAGE_ITEM_CAN_NOT_SELL);
  EXPECT_THAT(player.Alert(), HasSubstr("cannot be sold"));
  EXPECT_EQ(crystal->num, 2);
  EXPECT_FALSE(events->changes.Contains(BagMgr::BagRetnType::SellRet));
}

// Whatever the server refuses shows its text, and the bag, the warehouse and the bag's listeners stay as they were.
TEST_F(InBag, EachRefusalShowsItsTextAndChangesNothing) {
  // Keeps the use in the table below from being refused by the client itself, as then no request
  // would go out to be refused by the server.
  SandboxWorld::Of(server).SetPlayerHealth(100);
  server.Settle();
  // A snapshot by place, id and count of the bag's four libraries and the warehouse. Warehouse
  // places are raised by 1000, so that place 3 there reads 1003 and is not mistaken for place 3 of
  // the bag.
  const auto contents = [&] {
    std::vector<std::tuple<uint32_t, int, int>> held;
    for (const auto& library :
         {bag.DayBagLibrary(), bag.BagCommonLibrary(), bag.TaskBagLibrary(), bag.EquipLibrary()}) {
      for (const Ptr<BagItem>& item : *library) held.emplace_back(item->gid, item->id(), item->num);
    }
    for (const Ptr<BagItem>& item : *WarehouseMgr::Inst().storeItems) {
      // The warehouse list can have null entries, so each is tested before it is read.
      if (item) held.emplace_back(1000 + item->gid, item->id(), item->num);
    }
    return held;
  };
  // Each case makes its request, takes it from the server and answers with a refusal. Expect comes
  // before Reply in each, so a request that was not sent fails the case under its own name.
  const struct {
    const char* what;
    std::function<void()> ask;
    std::function<void()> refuse;
    const char* text;
  } cases[] = {
      {"sort", [&] { bag.RequestSort(); },
       [&] {
         server.Expect<PackageSortReq>();
         server.Reply<PackageSortRet>(ERetCode::RET_PACKAGE_SORT_IN_COOL);
       },
       "You sorted a moment ago."},
      {"use", [&] { bag.RequestUse(PlaceOf(kHealing), 1); },
       [&] {
         server.Expect<PackageUseReq>();
         server.Reply<PackageUseRet>(ERetCode::RET_PACKAGE_ITEM_CAN_NOT_USE);
       },
       "That item cannot be used."},
      {"sale", [&] { bag.RequestSellOne(PlaceOf(kIronOre), 1); },
       [&] {
         server.Expect<PackageSellReq>();
         server.Reply<PackageSellRet>(ERetCode::RET_PACKAGE_ITEM_NUM_LACK);
       },
       "You do not have that many."},
      {"store",
       [&] {
         WarehouseMgr::Inst().RequestItemOperation(bag.GetBagItemFromID(kIronOre, ItemBindType::All), 1,
                                                   WarehouseMgr::OperateType::PutIn);
       },
       [&] {
         server.Expect<StorageOperateReq>();
         server.Reply<StorageOperateRsp>(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
       },
       "Your bag is full."},
      {"dress", [&] { bag.RequestPlayerDress(PlaceOf(kMilitiaSword), EEquipPos::EEquipPos_weapon, 1); },
       [&] {
         server.Expect<PlayerEquipDressReq>();
         server.Reply<PlayerEquipDressRet>(ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
       },
       "That item is no longer in your bag."},
      {"undress", [&] { bag.RequestEquipUndress(EEquipPos::EEquipPos_ring, 1); },
       [&] {
         // No ring is worn here, and the request goes out all the same: the client leaves it to
         // the server to refuse.
         server.Expect<PlayerEquipUndressReq>();
         server.Reply<PlayerEquipUndressRet>(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
       },
       "Your bag is full."},
  };
  // Muted before the loop, so the refusals of the cases are the only answers these requests get.
  server.Mute<PlayerEquipDressReq>();
  server.Mute<PlayerEquipUndressReq>();
  server.Mute<PackageSortReq>();
  server.Mute<PackageUseReq>();
  server.Mute<PackageSellReq>();
  server.Mute<StorageOperateReq>();
  for (const auto& refusal : cases) {
    SCOPED_TRACE(refusal.what);
    // Taken anew for each case, so a change that slipped through in one is not blamed on the next.
    const auto before = contents();
    events->changes.Clear();
    refusal.ask();
    refusal.refuse();
    server.Settle();
    EXPECT_EQ(player.Alert(), refusal.text);
    EXPECT_EQ(contents(), before);
    EXPECT_THAT(events->changes, IsEmpty());
  }
}

TEST_F(InBag, TheBuyBackListAlwaysHasItsPlaces) {
  const auto records = [](int count) {
    List<ItemProtoInfo> list;
    // Odd places hold ore and even ones a sword, so the list has to make both kinds of object:
    // index 0 is ore, index 1 a sword.
    for (int index = 1; index <= count; ++index) list.Add(Record(index % 2 ? kIronOre : kMilitiaSword, 1, index));
    return list;
  };
  bag.SetRecyclePackageData(records(3));
  const Ptr<BagLibrary> list = bag.RecycleBagLibrary();
  // Three records still give a list of RecycleBagSize entries. The rest are null, so whoever walks
  // the list has to expect that.
  EXPECT_EQ(list->GetItemCount(), BagMgr::RecycleBagSize);
  EXPECT_TRUE(list->GetItemAtIndex(2)->isRecycle);
  EXPECT_TRUE(As<EquipItem>(list->GetItemAtIndex(1)));
  EXPECT_EQ(list->GetItemAtIndex(3), nullptr);
  // More records than the usual size make the list longer; they are not cut off.
  bag.SetRecyclePackageData(records(30));
  EXPECT_EQ(list->GetItemCount(), 30);
  // One more than the largest bag is taken for a damaged message. The list of 30 before it is kept
  // whole.
  bag.SetRecyclePackageData(records(BagMgr::kMaxGridCount + 1));
  EXPECT_TRUE(Logged("is ignored"));
  EXPECT_EQ(list->GetItemCount(), 30);
}

TEST_F(InBag, TheSandboxSellsForGoldKeepsWhatWasSoldAndSortsByKind) {
  const Ptr<BagItem> ore = bag.GetBagItemFromID(kIronOre, ItemBindType::All);
  const int purse = bag.GetBagItemCount(static_cast<int>(EItemSpecialId::Money));
  // The sale of 5 from the 45 leaves 40 in the same object and brings 10 gold, 2 for each piece.
  bag.RequestSellOne(ore->gid, 5);
  server.Settle();
  EXPECT_EQ(ore->num, 40);
  EXPECT_EQ(bag.GetBagItemCount(static_cast<int>(EItemSpecialId::Money)), purse + 10);
  // What was sold is at the head of the buy-back list with the sold count, not with what remains.
  EXPECT_EQ(bag.RecycleBagLibrary()->GetItemAtIndex(0)->id(), kIronOre);
  EXPECT_EQ(bag.RecycleBagLibrary()->GetItemAtIndex(0)->num, 5);
  EXPECT_EQ(events->changes.Last(), BagMgr::BagRetnType::SellRet);

  bag.RequestSort();
  server.Settle();
  EXPECT_TRUE(events->changes.Contains(BagMgr::BagRetnType::SortRet));
  List<int> ids;
  // After sorting, the places run from 1 without gaps, so each of the first six has to hold a
  // stack.
  for (uint32_t place = 1; place <= 6; ++place) ids.Add(bag.GetBagItemFromGID(place)->id());
  EXPECT_THAT(ids.View(), testing::ElementsAre(kHealing, kMana, kBroth, kExpansion, kIronOre, kMoonpetal));
  // Asked again right away, the sort is refused for coming too soon after the first.
  bag.RequestSort();
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("sorted a moment ago"));
}

TEST_F(InBag, ObjectsForDisplayComeFromTheTablesAndAreReusedOnlyWhenLetGo) {
  EXPECT_EQ(bag.NewBagItemFromId(kUnknown, 1, ItemBindType::All), nullptr);
  EXPECT_TRUE(Logged("Not Contain itemid =180199999"));
  // A currency gets an object of its own kind. Like other display objects it has the place 0,
  // which marks it as not lying in the bag.
  Ptr<BagItem> coins = bag.NewBagItemFromId(3, 40, ItemBindType::OutBind);
  EXPECT_TRUE(As<BagPlayerAttriItem>(coins));
  EXPECT_EQ(coins->gid, 0u);
  // Under All the binding is taken from what the bag holds of the item, so the draught comes out
  // bound.
  EXPECT_TRUE(bag.NewBagItemFromId(kHealing, 1, ItemBindType::All)->bind) << "the bag holds bound draughts";

  Ptr<BagItem> shown = bag.NewBagItemFromId(kIronOre, 1, ItemBindType::OutBind);
  // A plain pointer on purpose: it does not count as a holder, so it can be compared later without
  // keeping the object from being reused.
  const BagItem* const first = shown.Get();
  // The object goes to the cache while shown still points to it. Handing it out now would change
  // what this caller sees.
  bag.MoveToCache(shown);
  EXPECT_NE(bag.NewBagItemFromId(kIronOre, 1, ItemBindType::OutBind).Get(), first) << "the caller still holds it";
  // What it held before is gone: its place, its new mark and its buy-back.
  shown->gid = 9;
  shown->isNew = shown->isRecycle = true;
  // With the last holder gone the cached object may be used again, and the moonpetal gets the
  // ore's.
  shown = nullptr;
  const Ptr<BagItem> reused = bag.NewBagItemFromId(kMoonpetal, 2, ItemBindType::OutBind);
  EXPECT_EQ(reused.Get(), first);
  EXPECT_EQ(reused->gid, 0u);
  EXPECT_FALSE(reused->isNew);
  EXPECT_FALSE(reused->isRecycle);
  EXPECT_EQ(reused->num, 2);
  const auto coinsFirst = coins.Get();
  coins->gid = 9;
  // The same is asked of currencies and of equipment, since each kind of object is built and
  // cleared in its own way: the ring takes over the sword's object and starts with the place 0.
  bag.MoveToCache(coins);
  coins = nullptr;
  const Ptr<BagItem> gold = bag.NewBagItemFromId(3, 5, ItemBindType::OutBind);
  EXPECT_EQ(gold.Get(), coinsFirst);
  EXPECT_EQ(gold->gid, 0u);
  Ptr<BagItem> piece = bag.NewBagItemFromId(kMilitiaSword, 1, ItemBindType::OutBind);
  const auto pieceFirst = piece.Get();
  piece->gid = 9;
  bag.MoveToCache(piece);
  piece = nullptr;
  const Ptr<BagItem> ring = bag.NewBagItemFromId(kRing, 1, ItemBindType::OutBind);
  EXPECT_EQ(ring.Get(), pieceFirst);
  EXPECT_EQ(ring->gid, 0u);

  // Shown in a bag's cell, as the reward lists do, it carries no new mark.
  const Ref<Node> cell = As<Node>(LoadAndWait("UI/Prefab/Bag/ItemCell"));
  ASSERT_TRUE(cell);
  cell->GetComponent<PlayerBagItemData>()->BindData(bag.NewBagItemFromId(kIronOre, 3, ItemBindType::OutBind));
  EXPECT_FALSE(cell->RequireChild("New")->IsActiveSelf());
}

TEST_F(InBag, CapacityCountsFreeGridsAndRoomInStacks) {
  ConfigMgr::Inst().ItemItem.Put({.id = kUnknown, .name = "Tens", .itemType = 2, .stackLimit = 10});
  EXPECT_FALSE(bag.IsFullInBag(kUnknown, 500)) << "there are free grids";
  Update({Record(kUnknown, 7, kFreePlace)});
  PackageLabelInfoRet grids;
  // The size is set to just the number of grids in use, so no grid is free and the room within the
  // stacks decides from here on.
  grids.set_init_all_grid(bag.curGridCount());
  grids.set_expand_grid(0);
  server.Push(grids);
  EXPECT_TRUE(bag.IsFull());
  // The stack of 7 has a limit of 10, so 3 more fit and a fourth would need a grid that is not
  // there.
  EXPECT_FALSE(bag.IsFullInBag(kUnknown, 3));
  EXPECT_TRUE(bag.IsFullInBag(kUnknown, 4));
  EXPECT_FALSE(bag.IsFullInBag(kPelt, 99)) << "quest items take no grid";
  // An item of no tab of the bag has no library to look in, and takes no grid either.
  constexpr int kOfNoTab = kUnknown - 1;
  // The type 5 belongs to no library. The lookup logs this and yields nothing, and the capacity
  // check has to get by without it.
  ConfigMgr::Inst().ItemItem.Put({.id = kOfNoTab, .name = "Token", .itemType = 5, .stackLimit = 1});
  EXPECT_FALSE(bag.IsFullInBag(kOfNoTab, 1));
  EXPECT_TRUE(Logged("GetLibRes type error =5"));
  // The two lists belong together by index: 3 of the first item and 1 ore. One item that does not
  // fit makes the whole answer true, as the next line shows with 4.
  EXPECT_FALSE(bag.IsFullInBag({kUnknown, kIronOre}, {3, 1})) << "both fit into their stacks";
  EXPECT_TRUE(bag.IsFullInBag({kUnknown, kIronOre}, {4, 1}));
  EXPECT_FALSE(bag.IsFullInBag({kPelt, kUnknown}, {99, 3})) << "the quest item takes no grid here either";
}

TEST_F(InBag, OtherFeaturesAddPiecesToAPlace) {
  // The materials come again without the moonpetal and the crystal, whose objects wait, counts and all, to be reused.
  PackageInfoRet materials;
  materials.set_package_label(2);
  materials.item_list().Add(Record(kIronOre, 45, static_cast<int>(PlaceOf(kIronOre))));
  // The listing names only the ore, so the objects of the other materials go back to the pool with
  // their old counts in them.
  server.Push(materials);
  ASSERT_EQ(bag.GetBagItemCount(kMoonpetal), 0);
  // No stack can lie at place 0, so the call is logged and adds nothing.
  bag.OtherSystemAddItem(0, kMoonpetal, 1, false);
  EXPECT_TRUE(Logged("OtherSystemAddBagItem gid = 0"));
  bag.OtherSystemAddItem(kFreePlace, kMoonpetal, 4, true);
  const Ptr<BagItem> added = bag.GetBagItemFromGID(kFreePlace);
  EXPECT_EQ(added->id(), kMoonpetal);
  // The 4 is the new stack's full count. If a reused object kept its former count, the sum would
  // be higher.
  EXPECT_EQ(added->num, 4);
  EXPECT_TRUE(added->bind);
  // Here the number is an increase: 4 + 2 = 6, in the same object.
  bag.OtherSystemAddItem(kFreePlace, kMoonpetal, 2, true);
  EXPECT_EQ(added->num, 6);
}

// What the message says depends on the used item's row; the cards are counted for the whole use.
TEST_F(InBag, AUseReplyTellsWhatTheItemGives) {
  // A lasting item has its hours in the second number: 168 / 24 = 7 days, and -1 means without
  // end. For the cards the number is multiplied by the uses: 5 * 2 = 10. A null text stands for a
  // use that is not commented on.
  const struct {
    int functionType;
    const char* functionValue;
    int subType;
    int used;
    const char* text;
  } cases[] = {
      {26, "1", 0, 1, nullptr},  // a lasting item without its time says nothing
      {1, "36,50", 0, 1, nullptr},
      {26, "1,168", 0, 1, "It lasts 7 days."},
      {26, "1, -1", 0, 1, "It lasts forever."},
      {21, "", 0, 1, "The item takes effect."},
      {0, "", 904, 1, "You learn something new."},
      {30, "5", 0, 2, "Lantern gives you 10 cards."},
  };
  SandboxWorld::Of(server).SetPlayerHealth(100);
  server.Settle();
  server.Mute<PackageUseReq>();
  for (const auto& use : cases) {
    SCOPED_TRACE(use.functionValue);
    // Each case replaces the row of the same id, and the update sets the stack back to 5 at the
    // same place, so no case depends on what the one before used up.
    ConfigMgr::Inst().ItemItem.Put({.id = kUnknown,
                                    .name = "Lantern",
                                    .functionType = use.functionType,
                                    .functionValue = use.functionValue,
                                    .itemType = 1,
                                    .subType = use.subType,
                                    .stackLimit = 9,
                                    .isCanUse = 1});
    Update({Record(kUnknown, 5, kFreePlace)});
    bag.RequestUse(kFreePlace, use.used);
    EXPECT_EQ(server.Expect<PackageUseReq>().num(), use.used);
    // A reply without a code counts as a success, which is what brings up the message.
    server.Reply<PackageUseRet>();
    if (use.text) {
      EXPECT_THAT(player.Texts(WinID::Msg), testing::Contains(use.text));
    } else {
      EXPECT_EQ(player.Alert(), "");
    }
  }
}

// A jewel new to the bag, and a refinement that breaks one more star, are offered for sharing as they come.
TEST_F(InBag, ANewJewelAndAFurtherBrokenStarAreOfferedForSharing) {
  auto& shares = ConfigMgr::Inst().ShareShare;
  // The places marked xxx are filled in order: the piece's name and its refinement here, the
  // jewel's level in the row below.
  shares.Put({.id = 5, .type = 5, .desc = "xxx refined to xxx", .pic = "share_card", .param = "1", .ifOpen = 1});
  shares.Put({.id = 6, .type = 6, .desc = "A jewel of level xxx", .pic = "share_card", .param = "5", .ifOpen = 1});
  ConfigMgr::Inst().ItemItem.Put(
      {.id = kUnknown, .name = "Star Jewel", .functionType = 6, .itemType = 1, .itemLevel = 5, .stackLimit = 9});
  // Gives the window three frames to open, reads it and closes it, so that each call reports just
  // what was offered since the one before. An empty result means that the window did not show.
  const auto offered = [&] {
    RunFrames(3);
    const bool shown = player.Shows(WinID::Share);
    const std::vector<std::string> texts = shown ? player.Texts(WinID::Share) : std::vector<std::string>();
    player.Close(WinID::Share);
    return texts;
  };
  Update({Record(kUnknown, 1, kFreePlace)});
  EXPECT_THAT(offered(), testing::Contains("A jewel of level 5"));
  // The same place goes from 1 to 2 pieces. The jewel was already held, so it does not arrive and
  // is not offered again.
  Update({Record(kUnknown, 2, kFreePlace)});
  EXPECT_THAT(offered(), IsEmpty()) << "only a jewel new to the bag";

  const uint32_t place = PlaceOf(kMilitiaSword);
  const auto refined = [&](int level, int stars) {
    ItemProtoInfo record = Record(kMilitiaSword, 1, static_cast<int>(place));
    record.set_refinelv(level);
    record.set_break_star(stars);
    record.set_identify(true);
    Update({record});
    return offered();
  };
  // The star before and after is compared: 0 to 1 is passed over, 1 to 1 is no change, and 1 to 2
  // is offered with the level it came with.
  EXPECT_THAT(refined(10, 1), IsEmpty()) << "the first star is no news";
  EXPECT_THAT(refined(11, 1), IsEmpty()) << "no new star";
  EXPECT_THAT(refined(20, 2), testing::Contains(ConfigMgr::GetEquipEquipCfg(kMilitiaSword)->name + " refined to 20"));
}

TEST_F(InBag, AnExpiredItemIsNamedAsItLeaves) {
  PackageDelRsp gone;
  // A message without items must not read a first one, and says nothing.
  server.Push(gone);
  EXPECT_EQ(player.Alert(), "");
  gone.del_lst().Add(static_cast<uint32_t>(kMoonpetal));
  gone.del_lst().Add(static_cast<uint32_t>(kIronOre));
  server.Push(gone);
  // Two items left, and the text names the first of the list.
  EXPECT_EQ(player.Alert(), ConfigMgr::GetItemItemCfg(kMoonpetal)->name + " has expired and is gone from your bag.");
}

TEST_F(InBag, AStarSoulMarksOnlyWhereRandomTravelIsAllowed) {
  server.Mute<MarkStarSoulReq>();
  // The numbers travel as they are given: the item's place 12 and the third mark. The hero stands
  // on a map that allows random travel, so the request goes out.
  bag.RequestMarkStarSoul(nullptr, 12, 3);
  const MarkStarSoulReq mark = server.Expect<MarkStarSoulReq>();
  EXPECT_EQ(mark.item_idx(), 12);
  EXPECT_EQ(mark.pos_idx(), 3);
  server.Reply<MarkStarSoulRsp>();
  EXPECT_EQ(player.Alert(), "The star soul remembers this place.");

  // A value of 0 in rndtrans forbids the mark. The scene's id is moved to this map as well,
  // because the check looks up the row of the map the hero is on.
  ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .rndtrans = 0});
  SceneMgr::Inst().m_sceneID = 100010;
  bag.RequestMarkStarSoul(nullptr, 12, 0);
  server.Settle();
  EXPECT_EQ(server.Unexpected<MarkStarSoulReq>(), 0);
  EXPECT_THAT(player.Texts(WinID::Msg), testing::Contains("Star souls cannot mark this place."));
}

// Putting a piece on over one whose holes hold gems says that the gems stay; the server's reply is all it takes.
TEST_F(InBag, ADressOverGemsSaysTheyStay) {
  const uint32_t place = PlaceOf(kMilitiaSword);
  // Plays one reply over a chosen worn piece: none at all, one with four empty holes when the gem
  // is 0, or one with a gem in its second hole. The worn library is emptied first, so the calls do
  // not build on each other.
  const auto dress = [&](std::optional<uint32_t> wornGem) {
    const Ptr<PlayerProperty> me = GameData::playerProperty();
    me->equipLib->ClearAll();
    if (wornGem) {
      ItemProtoInfo worn = Record(kMilitiaSword, 1, static_cast<int>(EEquipPos::EEquipPos_weapon));
      // The gem is not in the first hole, so a check that looked at that one alone would miss it.
      for (const uint32_t gem : {0u, *wornGem, 0u, 0u}) worn.inlay().Add(gem);
      const Ptr<EquipItem> piece = me->equipLib->NewItemToEnd<EquipItem>();
      piece->InitNetData(worn);
      piece->isPlayerEquip = true;
    }
    events->changes.Clear();
    const int dresses = events->dresses;
    PlayerEquipDressRet reply;
    reply.set_equip_type(1);
    reply.mutable_item_info() = Record(kMilitiaSword, 1, static_cast<int>(place));
    server.Push(reply);
    // The reply changes the bag and the dress, so both are announced, and the dress exactly once.
    EXPECT_EQ(events->changes.Last(), BagMgr::BagRetnType::UpdateRet);
    EXPECT_EQ(events->dresses, dresses + 1);
  };
  dress(std::nullopt);
  EXPECT_EQ(player.Alert(), "");
  dress(0);
  EXPECT_EQ(player.Alert(), "") << "the worn piece's holes are empty";
  dress(180106001);
  EXPECT_EQ(player.Alert(), "The gems stay in the slot.");
}

// The reply to a dress carries the piece as the server now holds it: the stack takes what changed, its binding.
TEST_F(InBag, ADressReplyRenewsThePieceItNames) {
  const uint32_t place = PlaceOf(kMilitiaSword);
  const Ptr<BagItem> sword = bag.getLibByType(EPackageLabel::EPackageLabel_equip)->GetItemByGid(place);
  // The sword has to start unbound, or the binding found at the end would prove nothing about the
  // reply.
  ASSERT_TRUE(sword && !sword->bind);
  PlayerEquipDressRet reply;
  reply.set_equip_type(1);
  reply.mutable_item_info() = Record(kMilitiaSword, 1, static_cast<int>(place), true);
  server.Push(reply);
  EXPECT_TRUE(sword->bind);
}

// What another feature puts into the bag, as the wheel's prize, is told to the bag's listeners like a server's update.
TEST_F(InBag, WhatAnotherFeatureAddsIsAnnouncedAsAnUpdate) {
  const int held = bag.GetBagItemCount(kHealing, ItemBindType::All);
  const Ptr<BagItem> stack = bag.GetBagItemFromID(kHealing, ItemBindType::All);
  ASSERT_TRUE(stack);
  events->changes.Clear();
  // The record's count is the new total of the stack, unlike the call with an id, which adds: 3
  // more than before has to be written as the old count plus 3.
  bag.OtherSystemAddItem(Record(kHealing, stack->num + 3, static_cast<int>(stack->gid)), false);
  EXPECT_EQ(bag.GetBagItemCount(kHealing, ItemBindType::All), held + 3);
  EXPECT_TRUE(events->changes.Contains(BagMgr::BagRetnType::UpdateRet));
}

TEST_F(InBag, ATakingOffWithoutAPlaceInTheBagIsIgnored) {
  bag.RequestPlayerDress(PlaceOf(kMilitiaSword), EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  const int held = bag.curGridCount();
  PlayerEquipUndressRet reply;
  reply.set_pos(static_cast<int>(EEquipPos::EEquipPos_weapon));
  // Place 0 is no place in the bag. Had the piece been taken off all the same, it would be in
  // neither library, so the whole reply is dropped and the sword stays on.
  reply.set_dst_pos(0);
  server.Push(reply);
  EXPECT_TRUE(Logged("taking off into place 0 is ignored"));
  EXPECT_TRUE(GameData::playerProperty()->equipLib->GetItemByGid(1));
  EXPECT_EQ(bag.curGridCount(), held);
}

// What other features ask of the bag: stacks and counts of an id, currencies, whether the player may use a row, and
// objects for display.
TEST_F(InBag, OtherFeaturesReadTheBagByIdKindAndCurrency) {
  const Ptr<List<Ptr<BagItem>>> ores = bag.GetAllBagItemByID(kIronOre, ItemBindType::All);
  ASSERT_TRUE(ores);
  EXPECT_EQ(ores->Count(), 1);
  EXPECT_EQ(ores->First()->num, 45);
  // For an id without a row the answer is null and not an empty list, so callers have to test it
  // before counting.
  EXPECT_EQ(bag.GetAllBagItemByID(kUnknown, ItemBindType::All), nullptr);
  EXPECT_TRUE(Logged("Not Contain itemid =180199999"));
  EXPECT_TRUE(Logged("GetBagItemFromID Error itemId = 180199999"));
  EXPECT_TRUE(bag.IsEnoughItemInBag(kHealing, 20));
  EXPECT_FALSE(bag.IsEnoughItemInBag(kHealing, 21));

  const std::pair<EItemSpecialId, PlayerAttr> currencies[] = {{EItemSpecialId::Money, PlayerAttr::P_GOLD},
                                                              {EItemSpecialId::MoneyBind, PlayerAttr::P_GOLD_BIND},
                                                              {EItemSpecialId::Ingot, PlayerAttr::P_DIAMOND},
                                                              {EItemSpecialId::IngotBind, PlayerAttr::P_DIAMOND_BIND}};
  // The currencies get the different amounts 101 to 104, so two of them read from each other's
  // attribute would be noticed.
  uint32_t amount = 100;
  for (const auto& [id, attribute] : currencies) SandboxWorld::Of(server).SetPlayerAttribute(attribute, ++amount);
  server.Settle();
  amount = 100;
  for (const auto& [id, attribute] : currencies) {
    EXPECT_EQ(bag.GetBagItemCount(static_cast<int>(id)), static_cast<int>(++amount)) << static_cast<int>(id);
  }

  // Daily items by their sub-type, each list its own.
  const std::pair<int, List<Ptr<BagItem>> (BagMgr::*)() const> kinds[] = {{562, &BagMgr::GetAllPetSkillBookItem},
                                                                          {561, &BagMgr::GetAllPetUpdateStarItem},
                                                                          {563, &BagMgr::GetAllPetUpdateQualityItem},
                                                                          {3, &BagMgr::GetAllPetEatItem}};
  // All four items are in the bag before the first list is read, each at a place of its own. A
  // list that let in another sub-type would then have more than one entry.
  int offset = 0;
  for (const auto& [subType, read] : kinds) {
    ConfigMgr::Inst().ItemItem.Put({.id = kUnknown - 10 + offset, .name = "Pet", .itemType = 1, .subType = subType});
    Update({Record(kUnknown - 10 + offset, 1, kFreePlace + offset)});
    ++offset;
  }
  offset = 0;
  for (const auto& [subType, read] : kinds) {
    const List<Ptr<BagItem>> found = (bag.*read)();
    ASSERT_EQ(found.Count(), 1) << subType;
    EXPECT_EQ(found.First()->id(), kUnknown - 10 + offset++);
  }

  // The worn pieces come first in the view that the chat's item links offer, and quest items are left out.
  bag.RequestPlayerDress(PlaceOf(kMilitiaSword), EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  const Ptr<BagLibrary> linked = bag.AllBagAndActorEquipLibrary();
  ASSERT_TRUE(linked->GetItemAtIndex(0));
  EXPECT_TRUE(Cast<EquipItem>(linked->GetItemAtIndex(0))->isPlayerEquip);
  EXPECT_TRUE(linked->GetItemById(kIronOre, ItemBindType::All));
  EXPECT_TRUE(linked->GetItemById(kHealing, ItemBindType::All));
  EXPECT_FALSE(linked->GetItemById(kPelt, ItemBindType::All));
}

TEST_F(InBag, ARowIsUsableAtTheLevelCallingSexAndRaceItAsksFor) {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  const int level = static_cast<int>(me->level());
  const int calling = static_cast<int>(me->prof());
  const int sex = static_cast<int>(me->sex());
  const int race = static_cast<int>(me->GetAttr(PlayerAttr::P_RACE));
  // Each row asks for one thing and leaves the others at 0, which asks for nothing. The third
  // meets race, sex and calling at once, and those after it miss by one.
  const struct {
    ItemItemConfig row;
    bool usable;
  } items[] = {
      {{.levelRequest = level}, true},
      {{.levelRequest = level + 1}, false},
      {{.raceRequest = race, .sexRequest = sex, .careerRequest = calling}, true},
      {{.careerRequest = calling + 1}, false},
      {{.sexRequest = sex + 1}, false},
      {{.raceRequest = race + 1}, false},
  };
  for (const auto& item : items) EXPECT_EQ(bag.VerifyItemCanUse(item.row), item.usable);
  // A copy of the row, so that raising the level does not change the table the game reads.
  EquipEquipConfig sword = *ConfigMgr::GetEquipEquipCfg(kMilitiaSword);
  EXPECT_TRUE(bag.VerifyEquipCanUse(sword));
  sword.wearLevel = level + 1;
  EXPECT_FALSE(bag.VerifyEquipCanUse(sword));
  // The bow is a hunter's and the hero is not one, so it is refused for its calling.
  EXPECT_FALSE(bag.VerifyEquipCanUse(*ConfigMgr::GetEquipEquipCfg(kBow)));
}

TEST_F(InBag, DisplayObjectsOfEquipmentAndCountsComeFreshAndBound) {
  List<Ptr<BagItem>> shown{bag.NewBagItemFromId(kMilitiaSword, 1, ItemBindType::Bind)};
  ASSERT_TRUE(As<EquipItem>(shown[0]));
  EXPECT_TRUE(shown[0]->bind);
  EXPECT_EQ(shown[0]->gid, 0u);
  // Moving a list to the cache also empties it, so the caller does not go on holding objects that
  // are free for reuse.
  bag.MoveToCache(shown);
  EXPECT_TRUE(shown.IsEmpty());
  const Ptr<BagItem> ring = bag.NewBagItemFromId(kRing, 1, ItemBindType::NoBind);
  EXPECT_EQ(ring->id(), kRing);
  // The sword before it was bound. Should the ring be given that object, the binding has to be set
  // anew and not carried over.
  EXPECT_FALSE(ring->bind);

  // This call takes its count from the bag: all 20 draughts under All, and 0 when the binding
  // asked for is not held.
  const Ptr<BagItem> draughts = bag.NewBagItemAndNumFromId(kHealing, ItemBindType::All);
  EXPECT_EQ(draughts->num, 20);
  EXPECT_TRUE(draughts->bind);
  EXPECT_EQ(bag.NewBagItemAndNumFromId(kIronOre, ItemBindType::Bind)->num, 0) << "the ore is not bound";
}

TEST_F(InBag, TakingOffIntoAPlaceThatAStackHoldsReplacesTheStack) {
  bag.RequestPlayerDress(PlaceOf(kMilitiaSword), EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  const uint32_t orePlace = PlaceOf(kIronOre);
  PlayerEquipUndressRet reply;
  reply.set_pos(static_cast<int>(EEquipPos::EEquipPos_weapon));
  // The reply names a place that the client still thinks is taken. The server's word wins: the
  // clash is logged, the ore is removed and the sword takes the place.
  reply.set_dst_pos(static_cast<int>(orePlace));
  server.Push(reply);
  EXPECT_TRUE(Logged("which item 180102001 holds"));
  EXPECT_EQ(bag.GetBagItemCount(kIronOre), 0);
  EXPECT_EQ(bag.GetBagItemFromGID(orePlace)->id(), kMilitiaSword);

  // Nothing is to answer this request here, as the test looks only at the two numbers it carries.
  server.Mute<DeleteGodEquip>();
  bag.RequestDeleteGodEquip(2, 17);
  const DeleteGodEquip removal = server.Expect<DeleteGodEquip>();
  EXPECT_EQ(removal.type(), 2);
  EXPECT_EQ(removal.item_idx(), 17);
}

// A god piece comes off its own worn set; the ordinary set is left as it is.
TEST_F(InBag, TakingOffAGodPieceEmptiesItsOwnSet) {
  bag.RequestPlayerDress(PlaceOf(kMilitiaSword), EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  const Ptr<EquipItem> god = me->GEquipLib->NewItemToEnd<EquipItem>();
  god->set_id(kRing);
  god->num = 1;
  // The god piece has the same position as the worn sword, so the position alone cannot say which
  // of the two comes off.
  god->gid = static_cast<uint32_t>(EEquipPos::EEquipPos_weapon);
  god->isPlayerEquip = true;
  PlayerEquipUndressRet reply;
  // The type 1 in this reply selects the god set. Taken for the ordinary set, it would put the
  // sword into the bag and not the ring.
  reply.set_equip_type(1);
  reply.set_pos(static_cast<int>(EEquipPos::EEquipPos_weapon));
  reply.set_dst_pos(kFreePlace);
  server.Push(reply);
  EXPECT_EQ(me->GEquipLib->GetItemCount(), 0);
  ASSERT_TRUE(me->equipLib->GetItemByGid(1));
  EXPECT_EQ(me->equipLib->GetItemByGid(1)->id(), kMilitiaSword);
  ASSERT_TRUE(bag.GetBagItemFromGID(kFreePlace));
  EXPECT_EQ(bag.GetBagItemFromGID(kFreePlace)->id(), kRing);
}

TEST_F(InBag, ARefusedBuyBackShowsWhyAndKeepsTheList) {
  bag.SetRecyclePackageData({Record(kIronOre, 5, 1)});
  ReBuyBackRsp refusal;
  refusal.set_retcode(static_cast<int>(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH));
  // The refusal still carries a list, with another item in it. The code has to be checked before
  // the list is used, or the moonpetal would replace the ore.
  refusal.item_list().Add(Record(kMoonpetal, 1, 1));
  events->changes.Clear();
  server.Push(refusal);
  EXPECT_EQ(player.Alert(), "Your bag is full.");
  EXPECT_EQ(bag.RecycleBagLibrary()->GetItemAtIndex(0)->id(), kIronOre);
  EXPECT_THAT(events->changes, IsEmpty());
}

// A firework carries the greeting that the player wrote; another item carries none.
TEST_F(InBag, AFireworkCarriesItsGreeting) {
  ConfigMgr::Inst().ItemItem.Put(
      {.id = kUnknown, .name = "Firework", .functionType = 33, .itemType = 1, .stackLimit = 9});
  Update({Record(kUnknown, 3, kFreePlace)});
  server.Mute<PackageUseReq>();
  // The greeting has a slash followed by a digit, which the request carries in another form: "1/2"
  // becomes "1|sprit2", behind the prefix "0,0.".
  FireworkMgr::Inst().RequestUseFirework(kFreePlace, "Happy days. 1/2", 2);
  const PackageUseReq use = server.Expect<PackageUseReq>();
  EXPECT_EQ(use.index(), kFreePlace);
  EXPECT_EQ(use.num(), 2);
  EXPECT_EQ(use.arg().str(), "0,0.Happy days. 1|sprit2") << "as a chat line goes, and the receivers read it";
  // Lets the draught pass the check for a full gauge, so that its request can be compared: the
  // greeting must not linger into the next use.
  SandboxWorld::Of(server).SetPlayerHealth(100);
  server.Settle();
  bag.RequestUse(PlaceOf(kHealing), 1);
  EXPECT_EQ(server.Expect<PackageUseReq>().arg().str(), "");
}

}  // namespace kelm
