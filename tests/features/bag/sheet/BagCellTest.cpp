#include <gmock/gmock.h>

#include <map>
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/PlayerBagItemData.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dFilledSprite.h"

namespace kelm {
namespace {

using BagRows::kIronSword;
using BagRows::kMilitiaSword;

constexpr int kBow = 190104001;      // a hunter's
constexpr int kHealing = 180101001;  // cools alone for three seconds

class BagCell : public InWorld {
 protected:
  // The cell that shows that item in the open bag list.
  Ref<Node> CellOf(int id) {
    for (const auto& cell :
         player.Window<IWin>(WinID::BagShow)->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
      const auto item = As<BagItem>(cell->m_Data);
      if (item && item->id() == id) return cell->GetNode();
    }
    return nullptr;
  }
  static bool Shown(const Ref<Node>& cell, std::string_view part) { return cell->RequireChild(part)->IsActiveSelf(); }
};

TEST_F(BagCell, MarksWhatTheMainPlayerCannotUseAndWhatIsBetterThanTheWornPiece) {
  BagMgr& bag = BagMgr::Inst();
  bag.RequestPlayerDress(bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All)->gid,
                         ProtoBuf::EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, BagRows::IronSword(20)));
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, SandboxBag::Piece(kBow)));
  server.Settle();
  player.Open(WinID::Package);
  RunFrames(3);

  const Ref<Node> bow = CellOf(kBow);
  ASSERT_TRUE(bow);
  EXPECT_TRUE(Shown(bow, "Vocation")) << "another profession's piece shows whose it is";
  EXPECT_EQ(bow->RequireChild("Vocation")->GetComponent<Sprite>()->SpriteName(), "common_shestb");  // the hunter's
  EXPECT_EQ(bow->RequireChild("Icon")->GetComponent<Sprite>()->GetColor(), kRed);
  EXPECT_FALSE(Shown(bow, "Better"));

  const Ref<Node> better = CellOf(kIronSword);
  ASSERT_TRUE(better);
  EXPECT_TRUE(Shown(better, "Better"));
  EXPECT_EQ(better->RequireChild("Better")->GetComponent<Sprite>()->SpriteName(), "common_lvjt");
  EXPECT_EQ(better->RequireChild("Icon")->GetComponent<Sprite>()->GetColor(), kWhite);
  player.Shot("bag-cells");

  // With the iron sword worn, the militia's shows that it is the weaker.
  bag.RequestPlayerDress(bag.GetBagItemFromID(kIronSword, ItemBindType::All)->gid,
                         ProtoBuf::EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  player.Close(WinID::Package).Open(WinID::Package);
  RunFrames(3);
  const Ref<Node> weaker = CellOf(kMilitiaSword);
  ASSERT_TRUE(weaker);
  EXPECT_TRUE(Shown(weaker, "Better"));
  EXPECT_EQ(weaker->RequireChild("Better")->GetComponent<Sprite>()->SpriteName(), "common_lvjt2");

  // A second iron sword scores as the worn one does: it is neither better nor worse.
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, BagRows::IronSword(20)));
  server.Settle();
  player.Close(WinID::Package).Open(WinID::Package);
  RunFrames(3);
  const Ref<Node> same = CellOf(kIronSword);
  ASSERT_TRUE(same);
  EXPECT_FALSE(Shown(same, "Better"));
}

// A new item glints in its cell on its first showing; once it has left the bag, the cell that showed it glints no
// more, though nothing else comes to it.
TEST_F(BagCell, TheNewGlintLeavesWithItsItem) {
  player.Open(WinID::Package);
  RunFrames(3);
  SandboxBag& bag = SandboxBag::Of(server);
  ProtoBuf::ItemProtoInfo bow;
  bow.set_item_id(kBow);
  bow.set_item_num(1);
  ASSERT_TRUE(bag.Gain(server, bow));
  server.Settle();
  RunFrames(3);
  const auto glinting = [&] {
    int count = 0;
    for (const auto& cell :
         player.Window<IWin>(WinID::BagShow)->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
      const Ref<Node> effect = cell->GetNode()->FindChild("Effect");
      if (effect && effect->ChildCount() > 0) ++count;
    }
    return count;
  };
  ASSERT_EQ(glinting(), 1) << "the new bow glints";
  const auto marked = [&] {
    int count = 0;
    for (const auto& cell :
         player.Window<IWin>(WinID::BagShow)->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
      if (Shown(cell->GetNode(), "New")) ++count;
    }
    return count;
  };
  EXPECT_EQ(marked(), 1) << "and carries the new mark";
  int place = 0;
  for (const auto& [at, stack] : bag.items) {
    if (stack.item_id() == static_cast<uint32_t>(kBow)) place = at;
  }
  bag.Empty(server, place);
  server.Settle();
  RunFrames(3);
  EXPECT_EQ(glinting(), 0);
}

// A stack that cools shows how much of its cooldown is left, and only while it lasts.
TEST_F(BagCell, ACoolingStackShowsWhatIsLeftOfItsCooldown) {
  SandboxWorld::Of(server).SetPlayerHealth(1);
  server.Settle();
  player.Open(WinID::Package);
  RunFrames(3);
  const Ptr<BagItem> draught = BagMgr::Inst().GetBagItemFromID(kHealing, ItemBindType::All);
  const auto cooling = [&] {
    std::map<int, float> shown;
    for (const auto& cell :
         player.Window<IWin>(WinID::BagShow)->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
      const auto item = As<BagItem>(cell->m_Data);
      const Ref<Node> mask = cell->GetNode()->RequireChild("Cooling");
      if (item && mask->IsActiveSelf()) shown[item->id()] = mask->GetComponent<sp2dFilledSprite>()->FillAmount();
    }
    return shown;
  };
  EXPECT_THAT(cooling(), testing::IsEmpty());
  BagMgr::Inst().RequestUse(draught->gid, 1);
  server.Settle();
  RunFrames(2);
  // The draught cools alone, for three seconds.
  const std::map<int, float> started = cooling();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_GT(started.at(kHealing), 0.9f);
  RunSeconds(1.5f);
  EXPECT_NEAR(cooling().at(kHealing), 0.5f, 0.1f);
  RunSeconds(1.7f);
  EXPECT_THAT(cooling(), testing::IsEmpty());

  // A held item's cell shows no lock.
  for (const auto& cell :
       player.Window<IWin>(WinID::BagShow)->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
    if (As<BagItem>(cell->m_Data)) EXPECT_FALSE(Shown(cell->GetNode(), "Locked"));
  }
}

}  // namespace
}  // namespace kelm
