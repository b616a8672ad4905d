/*
 * Drives the dialogs that ask how many pieces of a stack to use or sell, from ItemOperate through
 * the window's buttons and text field to the callback or the request the server receives. Tests of
 * requests settle the server before they count or look up what arrived. The last tests call the
 * static helpers of ChoiceNumUI directly, and the sweeps supply parameters for opening each
 * dialog.
 */
#include <gmock/gmock.h>

#include "config/tables/Item.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOperate.h"
#include "features/bag/windows/operate/ChoiceNumUI.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Bag.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/SampleItem.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

// Keeps the item and the confirmed count as members, so a callback that captures the fixture can
// write to chosen. It starts at -1, which no confirmed count equals, so a callback that never ran
// shows up.
class NumberChoice : public InWorld {
 protected:
  Ref<ChoiceNumUI> OpenFor(int count, ItemOperate::Kind kind, Delegate<void(int)> callback = nullptr) {
    item = New<SampleItem>("Herb", count);
    // The sale request carries this gid as its index, which is how a test tells which stack was
    // sold.
    item->gid = 4;
    ItemOperate::ShowOperateItem(count, item, kind, std::move(callback));
    return player.Window<ChoiceNumUI>(WinID::ChoiceNumUI);
  }
  std::string Field() { return player.Find("m_TxtInput")->GetComponent<TextInput>()->GetText(); }

  Ptr<SampleItem> item;
  int chosen = -1;
};

TEST_F(NumberChoice, TheButtonsStayWithinTheStack) {
  const Ref<ChoiceNumUI> window = OpenFor(7, ItemOperate::kCallBack);
  EXPECT_EQ(window->CurrentCount(), 7);
  // The dialog opens at the full stack of 7, so plus has nothing left to add.
  player.Tap("+");
  EXPECT_EQ(window->CurrentCount(), 7);
  for (int i = 0; i < 5; ++i) player.Tap("-");
  EXPECT_EQ(window->CurrentCount(), 2);
  // From 2, two more taps would reach 0, but the count stops at 1.
  player.Tap("-").Tap("-");
  EXPECT_EQ(window->CurrentCount(), 1);
  EXPECT_EQ(Field(), "1");
  player.Tap("All");
  EXPECT_EQ(Field(), "7");
}

TEST_F(NumberChoice, TypingIsBoundedAndLettersAreUndone) {
  const Ref<ChoiceNumUI> window = OpenFor(7, ItemOperate::kCallBack, [this](int count) { chosen = count; });
  player.Type("m_TxtInput", "999");
  EXPECT_EQ(Field(), "7");
  player.Type("m_TxtInput", "3");
  EXPECT_EQ(window->CurrentCount(), 3);
  player.Type("m_TxtInput", "9");
  EXPECT_EQ(Field(), "7") << "a nine is a digit, held by the stack";
  // Starts the letter case from 3, which is neither the limit of 7 nor the floor of 1, so getting
  // 3 back shows that the earlier text was restored.
  player.Type("m_TxtInput", "3");
  player.Type("m_TxtInput", "x");
  EXPECT_EQ(Field(), "3");
  // An empty field may stand while the player types, and counts as one once the field is left.
  player.Type("m_TxtInput", "");
  EXPECT_EQ(Field(), "");
  // Losing focus is what turns the empty text into 1; the frames let that happen before the field
  // is read.
  player.Find("m_TxtInput")->GetComponent<TextInput>()->SetFocus(false);
  RunFrames();
  EXPECT_EQ(Field(), "1");
  // Here the field is still empty when Confirm is tapped, and the callback must receive 1 all the
  // same.
  player.Type("m_TxtInput", "");
  player.Tap("Confirm");
  EXPECT_EQ(chosen, 1);
  EXPECT_FALSE(player.Shows(WinID::ChoiceNumUI));

  // The one that an emptied field shows once it is left is the count confirmed.
  OpenFor(7, ItemOperate::kCallBack, [this](int count) { chosen = count; });
  // With 3 typed first, a count left over from before the field was emptied would be confirmed as
  // 3, not 1.
  player.Type("m_TxtInput", "3");
  player.Type("m_TxtInput", "");
  player.Find("m_TxtInput")->GetComponent<TextInput>()->SetFocus(false);
  RunFrames();
  ASSERT_EQ(Field(), "1");
  player.Tap("Confirm");
  EXPECT_EQ(chosen, 1);
}

TEST_F(NumberChoice, SellingAndUsingAskTheServerForTheChosenCount) {
  OpenFor(5, ItemOperate::kSell);
  // One tap takes 5 down to 4, the num expected below; the index of 4 comes from the gid instead.
  player.Tap("-").Tap("Confirm");
  const auto sale = server.Expect<ProtoBuf::PackageSellReq>();
  ASSERT_EQ(sale.sell().Count(), 1);
  EXPECT_EQ(sale.sell()[0].index(), 4u);
  EXPECT_EQ(sale.sell()[0].num(), 4);
  // A cancel sells nothing.
  OpenFor(5, ItemOperate::kSell);
  player.Tap("Cancel");
  EXPECT_FALSE(player.Shows(WinID::ChoiceNumUI));
  // Gives a stray request time to arrive, so that a count of zero means none was sent.
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PackageSellReq>(), 0);
}

TEST_F(NumberChoice, AUseAsksForTheChosenCountAndAKillingValueItemForNoMoreThanItNeeds) {
  GameData::playerProperty()->pkKillingValue = 25;
  // Both lower by ten, but only the first is a killing-value item.
  const std::tuple<int, int, int> cases[] = {{180199101, 23, 3}, {180199102, 22, 5}};
  for (const auto& [id, functionType, sent] : cases) {
    // The row goes in before the item is gained, so the id already has its type and value when the
    // stack reaches the bag.
    ConfigMgr::Inst().ItemItem.Put({.id = id,
                                    .name = "Penance",
                                    .functionType = functionType,
                                    .functionValue = "10",
                                    .itemType = 1,
                                    .stackLimit = 99,
                                    .isCanUse = 1});
    ProtoBuf::ItemProtoInfo record;
    record.set_item_id(id);
    record.set_item_num(5);
    // The stack comes from the sandbox server, and settling lets it reach BagMgr before the lookup
    // by id.
    SandboxBag::Of(server).Gain(server, record);
    server.Settle();
    const Ptr<BagItem> stack = BagMgr::Inst().GetBagItemFromID(id, ItemBindType::All);
    ASSERT_TRUE(stack);
    ItemOperate::ShowOperateItem(5, stack, ItemOperate::kUse, nullptr);
    player.Settle().Tap("Confirm");
    const auto use = server.Expect<ProtoBuf::PackageUseReq>();
    EXPECT_EQ(use.index(), static_cast<int>(stack->gid));
    // With a killing value of 25 and 10 off per piece, two pieces leave 5, so three are sent. The
    // other type has no such cap and sends all 5.
    EXPECT_EQ(use.num(), sent) << functionType;
    server.Settle();
  }
}

TEST_F(NumberChoice, ARareSaleShowsThePriceOfAllThePiecesAndSellsThem) {
  // The takings are no cost: a player without a coin sees them plain, not marked as short.
  GameData::playerProperty()->SetAttr(PlayerAttr::P_GOLD, 0);
  item = New<SampleItem>("Pearl", 3);
  item->gid = 9;
  // The price of 120 is for one piece: 3 pieces make 360 copper, shown as 3 silver and 60 copper.
  ItemOperate::ShowSellRareUI(item, ItemOperate::kRareItem, 3, 120);
  player.Settle();
  // 3 silver and 60 copper.
  EXPECT_THAT(player.Texts(WinID::SellRareItemUI), testing::IsSupersetOf({"3", "60"}));
  const Ref<Node> takings =
      player.Window<IWin>(WinID::SellRareItemUI)->GetNode()->GetComponentInChildren<CurrencyItemUI>()->GetNode();
  for (const auto& label : takings->GetComponentsInChildren<sp2dUILabel>()) {
    EXPECT_THAT(label->GetText(), testing::Not(testing::HasSubstr("[-]"))) << "shown as a cost";
  }
  EXPECT_TRUE(player.Sees("This is a rare item"));
  player.Tap("Sell");
  const auto sale = server.Expect<ProtoBuf::PackageSellReq>();
  EXPECT_EQ(sale.sell()[0].index(), 9u);
  EXPECT_EQ(sale.sell()[0].num(), 3);
  EXPECT_FALSE(player.Shows(WinID::SellRareItemUI));
}

// A piece with a gem is rare: its sale asks again, naming it so, and sells only on that yes.
TEST_F(NumberChoice, ARarePiecesSaleAsksAgainBeforeItSells) {
  const Ptr<BagItem> sword = BagMgr::Inst().GetBagItemFromID(190101001, ItemBindType::All);
  // One filled slot out of four is enough to make the sword rare.
  Cast<EquipItem>(sword)->inlayList = {0, 180102001, 0, 0};
  ItemOperate::ShowOperateItem(1, sword, ItemOperate::kSell, nullptr);
  player.Tap("Confirm");
  ASSERT_TRUE(player.Shows(WinID::SellRareItemUI));
  EXPECT_TRUE(player.Sees("This piece carries gems or a rune. Sell it all the same?"));
  // The first Confirm must only open the second dialog, so any sale it sent is given time to show
  // up here.
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PackageSellReq>(), 0);
  player.Tap("Sell");
  EXPECT_EQ(server.Expect<ProtoBuf::PackageSellReq>().sell()[0].index(), sword->gid);
}

// The helper is static and reads the player's property, so these cases need no open window.
class KillingValueItems : public InterfaceTest {};

TEST_F(KillingValueItems, UseNoMoreThanTheValueNeeds) {
  struct Case {
    int killing;
    int chosen;
    const char* each;
    int sent;
  };
  const Ptr<PlayerProperty> property = GameData::playerProperty();
  // In order: 25 at 10 each rounds up to 3; a value of 0 needs none; 30 would need 3, but only 2
  // were chosen; and "none" is not a number, so the chosen 5 stand uncapped.
  for (const Case& c : {Case{25, 5, "10", 3}, Case{0, 5, "10", 0}, Case{30, 2, "10", 2}, Case{25, 5, "none", 5}}) {
    property->pkKillingValue = c.killing;
    EXPECT_EQ(ChoiceNumUI::KillingValueUses(c.chosen, c.each), c.sent) << c.killing << " " << c.each;
  }
}

// Empty text passes, which fits a field that may stand empty during typing. Leading zeros pass
// too, while a sign or a space fails.
TEST(NumberText, IsDigitsOrNothing) {
  EXPECT_TRUE(ChoiceNumUI::IsNum(""));
  EXPECT_TRUE(ChoiceNumUI::IsNum("0123"));
  EXPECT_FALSE(ChoiceNumUI::IsNum("-1"));
  EXPECT_FALSE(ChoiceNumUI::IsNum("1 2"));
}

// The limit matches the sample's stack of 12, as it would for a whole stack.
SWEEP_WINDOW(ChoiceNumUI) {
  const auto param = New<ItemOperateParam>();
  param->m_MaxCount = 12;
  param->m_Obj = New<SampleItem>("Herb", 12);
  return param;
}

SWEEP_WINDOW(SellCommondItemUI) {
  const auto param = New<ItemOperateParam>();
  param->m_MaxCount = 3;
  param->m_Price = 120;
  param->m_Obj = New<SampleItem>("Herb", 3);
  return param;
}

// Has the same limit and price as the common sale, plus the rare type that this dialog is opened
// with.
SWEEP_WINDOW(SellRareItemUI) {
  const auto param = New<ItemOperateParam>();
  param->m_MaxCount = 3;
  param->m_Price = 120;
  param->m_RareType = ItemOperate::kRareItem;
  param->m_Obj = New<SampleItem>("Pearl", 3);
  return param;
}

}  // namespace
}  // namespace kelm
