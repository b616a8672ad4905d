// The quick-use offer, the tip of trade goods and the tip of an emblem combination.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/tables/Emblem.h"
#include "config/tables/Skill.h"
#include "engine/platform/Key.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "features/equipment/tips/TipsPlacement.h"
#include "features/equipment/tips/VoucherItemTipsUI.h"
#include "features/shared/quickuse/UseItemTipsUI.h"
#include "protocol/Bag.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kRoll = 181501010;  // offered one at a time
constexpr int kCake = 181501009;  // offered as a whole stack

class QuickUse : public InWorld {
 protected:
  QuickUse() {
    // The offer's template is loaded by the first map, and reading it takes real time.
    EXPECT_TRUE(RunUntilReally([&] { return !!offer.script(); }));
    UseItemTipsUI::TryClose(0);
  }

  Ptr<BagItem> Carry(int id, int num) {
    const uint32_t gid = nextGid++;
    BagMgr::Inst().OtherSystemAddItem(gid, id, num, false);
    return BagMgr::Inst().GetBagItemFromGID(gid);
  }

  int Use() {
    player.Settle();
    player.Tap("Use");
    return server.Expect<PackageUseReq>().num();
  }

  UseItemTipsUI& offer = UseItemTipsUI::Inst();
  uint32_t nextGid = 90;
};

TEST_F(QuickUse, OffersTheTaskFirstThenEachItemOnceAsItsKindAsks) {
  const Ptr<BagItem> rolls = Carry(kRoll, 7);
  UseItemTipsUI::addUseItem(rolls);
  UseItemTipsUI::addUseItem(rolls);
  EXPECT_EQ(offer.itemlist.Count(), 1);
  Carry(kCake, 7);
  EXPECT_TRUE(UseItemTipsUI::SetUseItem(kCake, 55, 2));
  EXPECT_TRUE(UseItemTipsUI::SetUseItem(kCake, 55, 2));
  player.Shot("tips/quick_use");
  EXPECT_EQ(Use(), 2);
  // A pop-up item one at a time; another, its whole stack.
  EXPECT_EQ(Use(), 1);
  UseItemTipsUI::addUseItem(kCake);
  EXPECT_EQ(Use(), 7);
  EXPECT_FALSE(UseItemTipsUI::IsVisible());
  // An offer for an item that the bag lacks shows nothing.
  EXPECT_FALSE(UseItemTipsUI::SetUseItem(181599999, 77, 1));
  UseItemTipsUI::addUseItem(181599999);
  EXPECT_FALSE(UseItemTipsUI::IsVisible());
}

// Draughts that come with a story's step, a letter or a gift go to the quick potions, and bring no offer to use
// them; a bread roll still does.
TEST_F(QuickUse, AGainedDraughtBringsNoOfferAndABreadRollDoes) {
  const auto gain = [&](int id) {
    ProtoBuf::ItemProtoInfo stack;
    stack.set_item_id(id);
    stack.set_item_num(2);
    SandboxBag::Of(server).Gain(server, stack);
    server.Settle();
    player.Settle();
  };
  for (const int draught : {180101001, 180101002}) {
    gain(draught);
    EXPECT_FALSE(UseItemTipsUI::IsVisible()) << draught;
  }
  gain(kRoll);
  EXPECT_TRUE(UseItemTipsUI::IsVisible());
}

// The back key takes the offer off the screen with the dialogs.
TEST_F(QuickUse, TheBackKeyPutsTheOfferAway) {
  UseItemTipsUI::addUseItem(Carry(kRoll, 2));
  player.Settle();
  ASSERT_TRUE(player.CanTap("UseItem"));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.Find("UseItem"));
}

// A task's offer without an item repeats the task's last request.
TEST_F(QuickUse, AnOfferWithoutAnItemRepeatsTheLastRequest) {
  Carry(kCake, 7);
  EXPECT_TRUE(UseItemTipsUI::SetUseItem(kCake, 55, 2));
  EXPECT_EQ(Use(), 2);
  EXPECT_TRUE(UseItemTipsUI::SetUseItem(0, 56, 5));
  EXPECT_TRUE(UseItemTipsUI::IsVisible());
  EXPECT_EQ(Use(), 2);
}

TEST_F(QuickUse, ClosesForItsOwnTaskOrForAll) {
  Carry(kCake, 3);
  UseItemTipsUI::SetUseItem(kCake, 55, 1);
  UseItemTipsUI::addUseItem(Carry(kRoll, 1));
  UseItemTipsUI::TryClose(56);
  EXPECT_TRUE(UseItemTipsUI::IsVisible());
  UseItemTipsUI::TryClose(55);
  EXPECT_FALSE(UseItemTipsUI::IsVisible());
  EXPECT_TRUE(offer.itemlist.IsEmpty());
}

// A spent stack at the head of the queue is passed over for the next; letting the offer go forgets all of it.
TEST_F(QuickUse, PassesOverASpentStackAndForgetsAllWhenLetGo) {
  const Ptr<BagItem> rolls = Carry(kRoll, 1);
  const Ptr<BagItem> cakes = Carry(kCake, 3);
  UseItemTipsUI::addUseItem(rolls);
  UseItemTipsUI::addUseItem(cakes);
  rolls->num = 0;
  UseItemTipsUI::addUseItem(cakes);
  player.Settle();
  player.Tap("UseItem");
  const PackageUseReq used = server.Expect<PackageUseReq>();
  EXPECT_EQ(used.index(), static_cast<int32_t>(cakes->gid));
  EXPECT_EQ(used.num(), 3);
  EXPECT_FALSE(UseItemTipsUI::IsVisible());

  UseItemTipsUI::addUseItem(Carry(kRoll, 2));
  UseItemTipsUI::addUseItem(Carry(kCake, 2));
  player.Tap("DismissUseItem");
  EXPECT_FALSE(UseItemTipsUI::IsVisible());
  EXPECT_FALSE(player.Find("UseItem"));
  EXPECT_TRUE(offer.itemlist.IsEmpty());
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
}

TEST(VoucherTips, TheContentIsAtLeastTheRoomOfItsTemplate) {
  for (const auto& [info, content] : {std::pair(300.0f, 430.0f), {500.0f, 530.0f}, {0.0f, 430.0f}}) {
    EXPECT_EQ(VoucherItemTipsUI::ContentHeight(info), content) << info;
  }
}

TEST_F(InWorld, TradeGoodsFromASlotShowTheirFundAndNoButtons) {
  const auto silk = MakeBagItem<BagCommonItem>(181501004, 1, 93);
  silk->SetFund(640);
  TipsMgr::Inst().ShowTips(enumTipsType::VoucherTips, kZero, kZero, ETipsShowAlign::Auto, silk, New<ItemOpParam>());
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::VoucherTips));
  EXPECT_TRUE(player.Sees("640"));
  EXPECT_TRUE(player.Sees("Not tradeable"));
  const auto tip = UIMgr::Inst().GetWin<VoucherItemTipsUI>(WinID::VoucherTips);
  EXPECT_FALSE(player.CanTap("More"));
  EXPECT_TRUE(tip->opParam()->opList.IsEmpty());
}

TEST_F(InWorld, AnEmblemLevelShowsItsAttributesAndItsSkillOnlyWhereItHasOne) {
  const auto show = [&](int level) {
    TipsMgr::Inst().ShowTips(enumTipsType::EmblemTips, kZero, kZero, ETipsShowAlign::Auto, level, Any());
    player.Settle();
  };
  show(281500001);
  EXPECT_TRUE(player.Sees("Might:10"));
  EXPECT_FALSE(player.Sees("Cleave, level 1"));
  TipsMgr::Inst().Close();
  show(281500002);
  EXPECT_TRUE(player.Sees("Guard:8"));
  EXPECT_TRUE(player.Sees("Cleave, level 1"));
  player.Tap("Level 2");
  const auto levelsListed = [&] {
    const std::vector<std::string> texts = player.Texts(WinID::EmblemTips);
    return std::count(texts.begin(), texts.end(), "Level 1") + std::count(texts.begin(), texts.end(), "Level 2") +
           std::count(texts.begin(), texts.end(), "Level 3");
  };
  EXPECT_EQ(levelsListed(), 4) << "the button and the list of three";
  player.Tap("Level 3");
  EXPECT_EQ(levelsListed(), 1) << "the list closes, and the button names the chosen level";
  EXPECT_TRUE(player.Sees("Cleave, level 2"));
  EXPECT_TRUE(player.Sees("Might:35"));
  EXPECT_TRUE(player.Sees("4 s"));
  TipsMgr::Inst().Close();

  // A skill without a cooldown loses only that line.
  ConfigMgr::GetSkillSkillCfg(290000120)->cd = 0;
  show(281500002);
  EXPECT_TRUE(player.Sees("Cleave, level 1"));
  EXPECT_FALSE(player.Sees("4 s"));
  EXPECT_TRUE(player.Sees("mana"));
  TipsMgr::Inst().Close();

  // The player's level is the description's last argument, after the skill's level, four attributes and six zeros.
  ConfigMgr::GetSkillSkillCfg(290000120)->desc = "Strikes <6,(10,2)> more.";
  show(281500002);
  const int level = static_cast<int>(GameData::playerProperty()->level());
  ASSERT_GT(level, 0);
  EXPECT_TRUE(player.Sees(Format("Strikes {0} more.", 10 + 2 * level)));
}

TEST_F(InWorld, AnEmblemLevelIsMadeOfTheEmblemsOfItsLevelOfEachPart) {
  // The combination names the parts 11 and 12, and zeros for the rest; the rows of a part are its levels in order.
  auto& emblems = ConfigMgr::Inst().EmblemEmblem;
  emblems.Put({.emblemID = 1, .subID = 11});
  emblems.Put({.emblemID = 2, .subID = 12});
  emblems.Put({.emblemID = kCake, .subID = 11});
  emblems.Put({.emblemID = kRoll, .subID = 12});
  TipsMgr::Inst().ShowTips(enumTipsType::EmblemTips, kZero, kZero, ETipsShowAlign::Auto, 281500002, Any());
  player.Settle();
  const Ref<Node> members = player.Find("E Members");
  ASSERT_TRUE(members);
  List<int> ids;
  for (const Any& cell : members->GetComponent<ItemContainer>()->m_ItemDatas) ids.Add(Cast<BagItem>(cell)->id());
  EXPECT_EQ(ids, (List<int>{kCake, kRoll}));
  player.Shot("tips/emblem_members");
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

TEST(TipsPlacement, AnEdgeOffTheScreenMovesBackByItsOverflowAndAMargin) {
  struct Case {
    Vec2 min, max;
    Vec3 move;
  };
  const Case cases[] = {
      {{-700, -100}, {-400, 100}, {80, 0, 0}},    // 60 past the left edge
      {{400, -100}, {700, 100}, {-80, 0, 0}},     // and the right
      {{-100, 100}, {100, 400}, {0, -60, 0}},     // 40 past the top
      {{-100, -400}, {100, 100}, {0, 60, 0}},     // and the bottom
      {{-700, -400}, {-400, -100}, {80, 60, 0}},  // both at once
      {{-100, -100}, {100, 100}, {0, 0, 0}},      // on the screen
  };
  for (const Case& c : cases) {
    Bounds box;
    box.center = {(c.min + c.max) / 2.0f, 0};
    box.size = {c.max - c.min, 0};
    EXPECT_EQ(BackOntoScreen(box), c.move);
  }
}

}  // namespace
}  // namespace kelm
