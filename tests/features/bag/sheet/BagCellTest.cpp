#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/PlayerBagItemData.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

using BagRows::kIronSword;
using BagRows::kMilitiaSword;

constexpr int kBow = 190104001;  // a hunter's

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
  server.Settle();
  player.Open(WinID::Package);
  RunFrames(3);

  const Ref<Node> bow = CellOf(kBow);
  ASSERT_TRUE(bow);
  EXPECT_TRUE(Shown(bow, "Vocation")) << "another profession's piece shows whose it is";
  EXPECT_EQ(bow->RequireChild("Icon")->GetComponent<Sprite>()->GetColor(), kRed);
  EXPECT_FALSE(Shown(bow, "Better"));

  const Ref<Node> better = CellOf(kIronSword);
  ASSERT_TRUE(better);
  EXPECT_TRUE(Shown(better, "Better"));
  EXPECT_EQ(better->RequireChild("Icon")->GetComponent<Sprite>()->GetColor(), kWhite);
  player.Shot("bag-cells");
}

}  // namespace
}  // namespace kelm
