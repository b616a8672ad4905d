/*
 * Checks EmblemMgr's model without any window, by feeding it server messages and reading back what
 * it stores, computes, sends or announces. The fixture gathers the type of each emblem event in a
 * list, so a test can check that an update or reply was announced exactly once or not at all.
 * Slots and suits reach the manager through its Notify methods and replies through its Response
 * methods, while items go into the bag through the test server. Several tests first add or change
 * rows in the config tables, and they must do so before the manager method that reads them is
 * called.
 */
#include <gmock/gmock.h>

#include "config/tables/Emblem.h"
#include "config/tables/Item.h"
#include "config/tables/Strong.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "tests/support/BagRows.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using Step = EmblemMgr::EmblemRetnType;
using testing::HasSubstr;

// The sandbox's emblems: kinds 1 to 8, four levels each, ids 2820KK00L.
constexpr int Emblem(int kind, int level) { return 282000000 + kind * 1000 + level; }
// A group's id is also the front part of its slots' ids: place 3 of group 101 is slot 101 * 100 +
// 3 = 10103.
constexpr int kPrimary = 101;
constexpr int kMiddle = 102;

// Builds one slot record as the server sends it. An itemId of 0, the default, means that the slot
// holds no emblem, and bind is 1 for a bound emblem and 0 for an unbound one.
ProtoBuf::EmblemSlot Slot(int group, int pos, bool open, int itemId = 0, int bind = 0) {
  ProtoBuf::EmblemSlot slot;
  slot.set_slotId(static_cast<uint32_t>(group * 100 + pos));
  slot.set_groupId(static_cast<uint32_t>(group));
  slot.set_posId(static_cast<uint32_t>(pos));
  slot.set_attrType(0);
  slot.set_open(open);
  slot.set_itemId(static_cast<uint32_t>(itemId));
  slot.set_bind(static_cast<uint32_t>(bind));
  return slot;
}

// Packs the records into one message in the order given, so a test can put a bad record before a
// good one.
ProtoBuf::EmblemSlotUpdate Update(std::initializer_list<ProtoBuf::EmblemSlot> slots) {
  ProtoBuf::EmblemSlotUpdate update;
  for (const auto& slot : slots) update.slot().Add(slot);
  return update;
}

// A suit of 0 says that the group has no active suit. Any other value is the id of a suit at one
// level, such as 283010112, and not the suit's type, such as 1011.
ProtoBuf::EmblemGroupSuitUpdate SuitUpdate(int group, int suit) {
  ProtoBuf::EmblemGroupSuitUpdate update;
  update.mutable_groupSuit().set_groupId(static_cast<uint32_t>(group));
  update.mutable_groupSuit().set_suitId(static_cast<uint32_t>(suit));
  return update;
}

// Shares the one EmblemMgr instance with the code under test and records emblem events in the
// order they arrive. The member initialisers run before the constructor's body, so the steps list
// exists by the time the listener is registered.
class Emblems : public InWorld {
 protected:
  Emblems() {
    GameEvent::Inst().AddEventListener(
        enumGameEvent::Emblem, [this](const Any& change) { steps.Add(Cast<EmblemMgr::EmblemRetnObj>(change)->type); });
  }

  // Places count from 1 in the protocol but from 0 in the stored list, hence the pos - 1. The
  // group and the place must exist, as nothing is checked here.
  const EmblemSlot& SlotAt(int group, int pos) { return *emblems.EmblemLib()[group][pos - 1]; }
  // The assertion is fatal only to this helper: if stocking fails, the failure is recorded and the
  // calling test still goes on.
  void Give(int id, int count, bool bound = false) {
    ASSERT_TRUE(BagRows::Stock(server, static_cast<uint32_t>(id), count, bound));
  }

  EmblemMgr& emblems = EmblemMgr::Inst();
  List<Step> steps;
};

// Of the six records, group 999 and place 5 of group 101 match no slot. The valid record for place
// 4 stands last on purpose, to show that a bad record does not end the loop.
TEST_F(Emblems, SlotRecordsAreStoredByGroupAndPlaceAndThoseOfNoSlotAreSkipped) {
  emblems.NotifyEmblemSlot(Update({Slot(kPrimary, 1, false), Slot(kPrimary, 2, true),
                                   Slot(kPrimary, 3, true, Emblem(3, 2), 1), Slot(999, 1, true, Emblem(1, 1)),
                                   Slot(kPrimary, 5, true, Emblem(1, 1)), Slot(kPrimary, 4, true, Emblem(4, 1))}));
  // The stored flag is the reverse of the message's: open = false becomes lockState = true.
  EXPECT_TRUE(SlotAt(kPrimary, 1).lockState);
  EXPECT_EQ(SlotAt(kPrimary, 1).item->emblemID, 0);
  EXPECT_FALSE(SlotAt(kPrimary, 2).lockState);
  // An open slot without an emblem still has its item object, and only the bagItem inside it is
  // null.
  EXPECT_FALSE(SlotAt(kPrimary, 2).item->bagItem);
  ASSERT_TRUE(SlotAt(kPrimary, 3).item->bagItem);
  EXPECT_EQ(SlotAt(kPrimary, 3).item->bagItem->id(), Emblem(3, 2));
  EXPECT_TRUE(SlotAt(kPrimary, 3).item->bagItem->bind);
  EXPECT_EQ(SlotAt(kPrimary, 3).item->emblemType, EmblemType::Life);
  // The two records of no slot are logged, and the record after them still counts.
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_EQ(SlotAt(kPrimary, 4).item->emblemID, Emblem(4, 1));
  // One message gives one event, however many records it carries.
  EXPECT_EQ(steps, List<Step>{Step::Slot});

  // Taking the emblem off leaves the slot empty, without an item to rate or to count in a suit.
  emblems.NotifyEmblemSlot(Update({Slot(kPrimary, 3, true)}));
  EXPECT_EQ(SlotAt(kPrimary, 3).item->emblemID, 0);
  EXPECT_FALSE(SlotAt(kPrimary, 3).item->bagItem);
}

// Sends each kind of reply twice, first with an error code and then with 0. The refusal must show
// its message and raise no event; the agreement must raise exactly the one step that belongs to
// the reply.
TEST_F(Emblems, AResultIsAnEventOnlyWhenTheServerAgreed) {
  struct Case {
    std::function<void(uint32_t)> reply;
    Step step;
  };
  // Turns a handler for one reply type into a plain function of the return code, so that handlers
  // of different types fit in one table. The tag names the type T, which must match the handler's
  // parameter. The handler pointer is captured by value because the returned function outlives
  // this call.
  const auto result = [this]<class T>(std::type_identity<T>, void (EmblemMgr::*handle)(const T&)) {
    return [this, handle](uint32_t code) {
      T reply;
      reply.set_retCode(code);
      (emblems.*handle)(reply);
    };
  };
  const Case cases[] = {
      {result(std::type_identity<ProtoBuf::EmblemOpenSlotRsp>(), &EmblemMgr::ResponseEmblemSlot), Step::Open},
      {result(std::type_identity<ProtoBuf::EmblemInayRsp>(), &EmblemMgr::ResponseEmblemInlay), Step::Inlay},
      {result(std::type_identity<ProtoBuf::EmblemInlayGroupRsp>(), &EmblemMgr::ResponseEmblemInlayGroup),
       Step::InlayGroup},
      {result(std::type_identity<ProtoBuf::EmblemTakeOffRsp>(), &EmblemMgr::ResponseEmblemTakeOff), Step::TakeOff},
      {result(std::type_identity<ProtoBuf::EmblemStrenthRsp>(), &EmblemMgr::ResponseEmblemStrenth), Step::Strenth},
      {result(std::type_identity<ProtoBuf::EmblemMeltingRsp>(), &EmblemMgr::ResponseEmblemMelting), Step::Melting},
      {result(std::type_identity<ProtoBuf::EmblemResetRsp>(), &EmblemMgr::ResponseEmblemReset), Step::Reset},
  };
  for (const Case& c : cases) {
    steps.Clear();
    c.reply(static_cast<uint32_t>(ERetCode::RET_EMBLEM_LACK_ELITE));
    player.Settle();
    EXPECT_THAT(player.Alert(), HasSubstr("emblem essence"));
    EXPECT_TRUE(steps.IsEmpty());
    c.reply(0);
    EXPECT_EQ(steps, List<Step>{c.step});
    // Gives the refusal's message time to go, so that the next case does not read it as its own.
    RunSeconds(3);
  }
}

TEST_F(Emblems, ASuitUpdateNamesAWokenSuitAndStoresEvenOneThatTheTablesLack) {
  emblems.NotifyEmblemSuit(SuitUpdate(kPrimary, 283010112));
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Ember Ward"));
  EXPECT_EQ(emblems.EmblemCompose()[kPrimary], 283010112);
  // The next check expects an empty alert, which would fail while this message is still on screen.
  ASSERT_TRUE(RunUntil([this] { return player.Alert().empty(); }, 5)) << "the message of the woken suit goes";

  emblems.NotifyEmblemSuit(SuitUpdate(kPrimary, 0));
  player.Settle();
  EXPECT_EQ(player.Alert(), "");
  EXPECT_EQ(emblems.EmblemCompose()[kPrimary], 0);

  // No row has the id 7777. The manager logs that but keeps the server's value, and the event is
  // raised as for a known suit.
  emblems.NotifyEmblemSuit(SuitUpdate(kMiddle, 7777));
  EXPECT_TRUE(Logged("7777"));
  EXPECT_EQ(emblems.EmblemCompose()[kMiddle], 7777);
  EXPECT_EQ(steps, (List<Step>{Step::Suit, Step::Suit, Step::Suit}));
}

// The first case traces the choice with kinds 1, 1 and 2 inlaid. Suit 9001 fails for want of kind
// 5, and 9002 fails because it needs kind 2 twice and only one is there. Suit 9003 needs 1 and 2
// and fits, with the surplus kind 1 doing no harm. The levels are 3, 2 and 3, so level 2 gives the
// row 9003002.
TEST_F(Emblems, AGroupFormsTheFirstSuitWhoseMembersItHoldsAtItsLowestLevel) {
  auto& suits = ConfigMgr::Inst().EmblemZuhe;
  auto& levels = ConfigMgr::Inst().EmblemZuhe_shengji;
  constexpr int kGroup = 103;
  // Group 103's own suits need more than three emblems; these come before them.
  suits.Put({.suitType = 9001, .suitCaseID = kGroup, .needEmblemSubID = {1, 5}});
  suits.Put({.suitType = 9002, .suitCaseID = kGroup, .needEmblemSubID = {1, 2, 2}});
  suits.Put({.suitType = 9003, .suitCaseID = kGroup, .needEmblemSubID = {1, 2}});
  // The row's id is the suit type times 1000 plus the level, so 9003 at level 2 is 9003002.
  for (int lv = 1; lv <= 3; ++lv) levels.Put({.suitID = 9003000 + lv, .suitType = 9003, .suitLv = lv});
  struct Case {
    List<int> inlaid;
    int suit;
  };
  const Case cases[] = {
      {{Emblem(1, 3), Emblem(1, 2), Emblem(2, 3)}, 9003002},  // kinds [1, 1, 2]: the lowest level is 2
      {{Emblem(2, 1)}, 0},
      {{}, 0},
  };
  for (const Case& c : cases) {
    std::vector<ProtoBuf::EmblemSlot> records;
    // Every case sends all twelve places. Those beyond its list go out empty, which clears the
    // emblems that the case before had put in.
    for (int pos = 1; pos <= 12; ++pos) records.push_back(Slot(kGroup, pos, true, c.inlaid.GetOr(pos - 1)));
    // Update() takes an initializer list, which cannot be made from a vector at run time, so the
    // message is filled here by hand.
    ProtoBuf::EmblemSlotUpdate update;
    for (const auto& record : records) update.slot().Add(record);
    emblems.NotifyEmblemSlot(update);
    EXPECT_EQ(emblems.GetComposeIdByConfig(kGroup), c.suit);
  }
}

TEST_F(Emblems, SuitsThatTheOpenSlotsCannotHoldSortFirstThenThoseOfTheProfessionThenTheValuable) {
  auto& suits = ConfigMgr::Inst().EmblemZuhe;
  // Two open attack slots in the middle grade.
  ProtoBuf::EmblemSlotUpdate update;
  for (int pos = 1; pos <= 8; ++pos) update.slot().Add(Slot(kMiddle, pos, pos == 1 || pos == 5 || pos % 4 != 1));
  emblems.NotifyEmblemSlot(update);
  emblems.curSlotType = EmblemSlotType::Middle;
  // This comes after the slot update, since the count checked next depends on the slots that the
  // update opened.
  emblems.InitUnlockDict();
  EXPECT_EQ(emblems.UnlockCounts(EmblemSlotType::Middle).GetOr(EmblemType::Attack), 2);
  const int profession = static_cast<int>(GameData::playerProperty()->prof());
  // The five suits differ in one sorting key at a time. 9101 and 9105 are equal in all of them,
  // and profession + 1 stands for a profession that is not the player's.
  suits.Put({.suitType = 9101,
             .suitCaseID = kMiddle,
             .occupationRecommend = profession + 1,
             .zuheValue = 10,
             .needEmblemSubID = {1, 2, 3, 4}});
  suits.Put({.suitType = 9102,
             .suitCaseID = kMiddle,
             .occupationRecommend = profession,
             .zuheValue = 5,
             .needEmblemSubID = {1, 2, 3, 4}});
  suits.Put({.suitType = 9103,
             .suitCaseID = kMiddle,
             .occupationRecommend = profession + 1,
             .zuheValue = 50,
             .needEmblemSubID = {1, 2, 3, 4}});
  // Kinds 1, 5 and 1 ask for three attack emblems where only two attack slots are open. Its value
  // is the lowest of the five, so only this lack can bring it to the front.
  suits.Put({.suitType = 9104,
             .suitCaseID = kMiddle,
             .occupationRecommend = profession + 1,
             .zuheValue = 1,
             .needEmblemSubID = {1, 5, 1, 2, 3, 4}});
  suits.Put({.suitType = 9105,
             .suitCaseID = kMiddle,
             .occupationRecommend = profession + 1,
             .zuheValue = 10,
             .needEmblemSubID = {1, 2, 3, 4}});
  // True here means that the open slots cannot hold the suit.
  EXPECT_TRUE(emblems.VerifySuitInfo(*ConfigMgr::GetEmblemZuheCfg(9104)));
  List<int> order = {9101, 9102, 9103, 9104, 9105};
  order.Sort(emblems.SuitCmp());
  // 9104 leads because it does not fit, then 9102 for the player's profession despite its value of
  // 5. The rest go by falling value: 50, then the two of 10, which keep the order they had in the
  // input.
  EXPECT_EQ(order, (List<int>{9104, 9102, 9103, 9101, 9105}));
  EXPECT_EQ(emblems.SuitCmp().Compare(9101, 9105), 0);
}

// Worked through: the first emblem gives 5 * 2 = 10 and the second 3 * 3 = 9. Their sum of 19,
// times the multiplier 2 and divided by 100, is 0.38. The third slot is open but empty and adds
// nothing.
TEST_F(Emblems, TheRatingWeighsEachInlaidEmblemByItsLevelAndQuality) {
  // Divisor 100, multiplier 2, then the factors of the qualities 1 to 3.
  ConfigMgr::GetStrongStrongLinkCfg(9)->lv = {{.plan = "100,2,1,2,3", .down = 1, .up = 10}};
  // The rating uses the level and quality of the item row, not the emblem's own level: this emblem
  // is of level 3 but weighs 5.
  ConfigMgr::GetItemItemCfg(Emblem(5, 3))->itemLevel = 5;
  ConfigMgr::GetItemItemCfg(Emblem(5, 3))->itemQuality = 2;
  ConfigMgr::GetItemItemCfg(Emblem(6, 4))->itemLevel = 3;
  ConfigMgr::GetItemItemCfg(Emblem(6, 4))->itemQuality = 3;
  emblems.NotifyEmblemSlot(
      Update({Slot(kPrimary, 1, true, Emblem(5, 3)), Slot(kPrimary, 2, true, Emblem(6, 4)), Slot(kPrimary, 3, true)}));
  EXPECT_FLOAT_EQ(emblems.EmblemCount(), 0.38f);
  // A band holds the levels at both of its bounds.
  const int level = static_cast<int>(GameData::playerProperty()->level());
  ConfigMgr::GetStrongStrongLinkCfg(9)->lv = {{.plan = "100,2,1,2,3", .down = level, .up = level}};
  EXPECT_FLOAT_EQ(emblems.EmblemCount(), 0.38f);
  // With no divisor there is no rating, rather than a division by nothing.
  ConfigMgr::GetStrongStrongLinkCfg(9)->lv = {{.plan = "0,2,1,2,3", .down = 1, .up = 10}};
  EXPECT_EQ(emblems.EmblemCount(), EmblemMgr::kUnrated);
  ConfigMgr::GetStrongStrongLinkCfg(9)->lv = {{.plan = "100,2,1,2,3", .down = 20, .up = 30}};
  // The only band now starts at 20, above the player's level, so no plan applies and the result is
  // 0.
  EXPECT_EQ(emblems.EmblemCount(), 0);
}

// The bag gets three stacks: three unbound and two bound of one emblem, and a single one of
// another kind. Bound and unbound emblems stay apart in the lists, while the count by id adds them
// up to 5.
TEST_F(Emblems, TheBagListsOneEntryPerStackAndTheUnfoldedListsOnePerEmblem) {
  Give(Emblem(2, 3), 3);
  Give(Emblem(2, 3), 2, true);
  Give(Emblem(8, 1), 1);
  const Ptr<EmblemLibrary> defence = emblems.GetBagItemListByType(EmblemType::Defence);
  ASSERT_TRUE(defence);
  EXPECT_EQ(defence->GetItemCount(), 2);
  EXPECT_EQ(emblems.GetEmblemItemNumByID(*ConfigMgr::GetEmblemEmblemCfg(Emblem(2, 3))), 5);
  // Sums emblemNum over the entries that match both id and binding. With six entries and sums of 3
  // and 2 for the first emblem, each entry must stand for a single piece.
  const auto count = [](const Ptr<EmblemLibrary>& list, int id, bool bound) {
    int n = 0;
    for (const auto& entry : *list) n += entry->emblemID == id && entry->bagItem->bind == bound ? entry->emblemNum : 0;
    return n;
  };
  const Ptr<EmblemLibrary> all = emblems.GetAllEmblemItemList();
  EXPECT_EQ(all->GetItemCount(), 6);
  EXPECT_EQ(count(all, Emblem(2, 3), false), 3);
  EXPECT_EQ(count(all, Emblem(2, 3), true), 2);
  const Ptr<EmblemLibrary> reborn = emblems.GetAllEmblemToReborn();
  // The emblem of kind 8 is at level 1 and has no lower level to go back to, so five of the six
  // remain.
  EXPECT_EQ(reborn->GetItemCount(), 5);
  EXPECT_EQ(count(reborn, Emblem(8, 1), false), 0);
}

// Both slots hold an emblem of the same id, so the answer has to come from the slot's own item and
// its group, not from the id. The group is an output that is checked only after a true result.
TEST_F(Emblems, AnItemCountsAsASuitMemberOnlyInAGroupWithAnActiveSuit) {
  emblems.NotifyEmblemSlot(Update({Slot(kPrimary, 1, true, Emblem(1, 1)), Slot(kMiddle, 1, true, Emblem(1, 1))}));
  const Ptr<BagItem> primary = SlotAt(kPrimary, 1).item->bagItem;
  const Ptr<BagItem> middle = SlotAt(kMiddle, 1).item->bagItem;
  int group = 0;
  EXPECT_FALSE(emblems.showCompose(primary, group));
  emblems.NotifyEmblemSuit(SuitUpdate(kMiddle, 283010112));
  EXPECT_FALSE(emblems.showCompose(primary, group));
  EXPECT_TRUE(emblems.showCompose(middle, group));
  EXPECT_EQ(group, kMiddle);
}

// The two picks share an id and differ in binding, and they must stay two lines of the request.
// The number sent follows the entry's emblemNum, and the bind flag follows its bag item.
TEST_F(Emblems, MeltingNamesEachKindWithItsCountAndBinding) {
  List<Ptr<EmblemItemData>> picked;
  for (const auto& [id, num, bound] : {std::tuple{Emblem(1, 1), 3, false}, std::tuple{Emblem(1, 1), 2, true}}) {
    const auto entry = New<EmblemItemData>();
    entry->emblemID = id;
    entry->emblemNum = num;
    entry->bagItem = BagMgr::Inst().NewBagItemFromId(id, 1, bound ? ItemBindType::Bind : ItemBindType::NoBind);
    picked.Add(entry);
  }
  emblems.RequestEmblemMelting(picked);
  const auto melt = server.Expect<ProtoBuf::EmblemMeltingReq>();
  // A fatal check, because the lines below index into the list.
  ASSERT_EQ(melt.item_list().Count(), 2);
  EXPECT_EQ(melt.item_list()[0].itemNum(), 3u);
  EXPECT_EQ(melt.item_list()[0].bind(), 0u);
  EXPECT_EQ(melt.item_list()[1].itemNum(), 2u);
  EXPECT_EQ(melt.item_list()[1].bind(), 1u);
}

// One recommendation per suit row: each member names its kind, with the bag's count of that kind's first level.
TEST_F(Emblems, TheRecommendationsListEverySuitWithTheBagsCountOfEachMember) {
  // Only the first level counts towards a member, so these three give 3 and the one of level 2
  // below adds nothing.
  Give(Emblem(1, 1), 3);
  Give(Emblem(1, 2), 1);
  // Kind 99 has no row while kind 2 has, which shows that one unknown member does not spoil the
  // rest of its suit.
  ConfigMgr::Inst().EmblemZuhe.Put({.suitType = 9201, .suitCaseID = 101, .needEmblemSubID = {99, 2}});
  const List<Ptr<EmblemSuit>> suits = emblems.GetRecommendList();
  EXPECT_EQ(suits.Count(), ConfigMgr::Inst().EmblemZuhe.configs().Count());
  const Ptr<EmblemSuit> ward = suits.Find([](const Ptr<EmblemSuit>& suit) { return suit->suitId == 1011; });
  ASSERT_TRUE(ward);
  EXPECT_EQ(ward->suitProf, 1);
  // The list has twelve places whatever the suit needs, and those beyond its members are null, as
  // place 3 shows below.
  ASSERT_EQ(ward->suitItems.Count(), 12);
  ASSERT_TRUE(ward->suitItems[0] && ward->suitItems[1]);
  // In a recommendation emblemID holds the kind, here 1, and not an item id such as 282001001.
  EXPECT_EQ(ward->suitItems[0]->emblemID, 1);
  EXPECT_EQ(ward->suitItems[0]->emblemNum, 3);
  EXPECT_EQ(ward->suitItems[0]->emblemType, EmblemType::Attack);
  EXPECT_EQ(ward->suitItems[1]->emblemNum, 0);
  EXPECT_EQ(ward->suitItems[1]->emblemType, EmblemType::Defence);
  EXPECT_FALSE(ward->suitItems[3]);
  // A kind that the emblem table lacks is logged and left empty.
  const Ptr<EmblemSuit> odd = suits.Find([](const Ptr<EmblemSuit>& suit) { return suit->suitId == 9201; });
  ASSERT_TRUE(odd);
  EXPECT_TRUE(Logged("99"));
  TakeErrors();
  EXPECT_FALSE(odd->suitItems[0]);
  EXPECT_TRUE(odd->suitItems[1]);
}

TEST_F(Emblems, EachGradeHasTheSlotsOfItsOwnGroup) {
  EXPECT_EQ(emblems.GetSlotItemListByGrade(EmblemSlotType::Primary), emblems.EmblemLib().Find(kPrimary));
  EXPECT_EQ(emblems.GetSlotItemListByGrade(EmblemSlotType::Middle), emblems.EmblemLib().Find(kMiddle));
  EXPECT_EQ(emblems.GetSlotItemListByGrade(EmblemSlotType::High), emblems.EmblemLib().Find(103));
  // 7 is not one of the three grades, and a grade without a group gives null rather than another
  // grade's slots.
  EXPECT_EQ(emblems.GetSlotItemListByGrade(static_cast<EmblemSlotType>(7)), nullptr);
}

}  // namespace
}  // namespace kelm
