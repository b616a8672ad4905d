// The forge's pages at work against the sandbox: each page once as it goes well and once as it is refused, with the
// request on the wire and what the page shows afterwards.
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/pages/EquipRecyleUI.h"
#include "features/equipment/windows/EquipUI.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kBronzeBlade = 190601001;
constexpr int kGildedBlade = 190601002;
constexpr int kRuby = 181601001;
constexpr int kGarnet = 181601004;
constexpr int kEdgeRune = 181601021;
constexpr int kScrap = 181601010;
constexpr int kSeerStone = 181601011;

ItemProtoInfo Piece(int id) {
  ItemProtoInfo piece;
  piece.set_item_id(static_cast<uint32_t>(id));
  piece.set_item_num(1);
  piece.set_identify(true);
  return piece;
}

Ptr<EquipItem> Carried(int id) { return As<EquipItem>(BagMgr::Inst().GetBagItemFromID(id, ItemBindType::All)); }

int Count(int id) { return BagMgr::Inst().GetBagItemCount(id, ItemBindType::All); }

class Forge : public InWorld {
 protected:
  // Opens the window on a page, and waits for the page to be there.
  template <class Page>
  Ref<Page> OpenOn(EEquipType page, const Ptr<EquipItem>& piece = nullptr, const Ptr<BagItem>& item = nullptr) {
    const Ptr<EquipWinparam> param = New<EquipWinparam>();
    param->equipType = page;
    param->equipItem = piece;
    param->bagItem = item;
    player.Open(WinID::Equip, param);
    const Ref<EquipUI> window = player.Window<EquipUI>(WinID::Equip);
    const Ref<Page> shown = window ? window->GetNode()->template GetComponentInChildren<Page>() : nullptr;
    if (!shown) throw std::runtime_error("the page is not shown");
    return shown;
  }

  void Gain(const ItemProtoInfo& item) {
    ASSERT_TRUE(SandboxBag::Of(server).Gain(server, item));
    player.Settle();
  }
};

// A refined blade with two gems and a rune gives its scrap, the scrap and stones of its refine level, the gems and
// the rune: 2 scrap of its own and 1 of refine level 1 make one entry of 3.
JOURNEY(Forge, EquipmentDecompose) {
  ItemProtoInfo blade = Piece(kBronzeBlade);
  blade.set_refinelv(1);
  blade.inlay() = {static_cast<uint32_t>(kRuby), static_cast<uint32_t>(kGarnet), 0};
  blade.set_holy(kEdgeRune);
  Gain(blade);
  Await("the blade in the bag", [] { return static_cast<bool>(Carried(kBronzeBlade)); });
  const Ptr<EquipItem> piece = Carried(kBronzeBlade);

  const Ref<EquipRecyleUI> page = OpenOn<EquipRecyleUI>(EEquipType::ERecycle, piece);
  ASSERT_EQ(page->chosen(), piece);
  std::vector<std::pair<int, int>> yield;
  for (const Ptr<BagItem>& entry : page->yield()->mList) yield.emplace_back(entry->id(), entry->num);
  EXPECT_EQ(yield,
            (std::vector<std::pair<int, int>>{{kScrap, 3}, {kSeerStone, 2}, {kRuby, 1}, {kGarnet, 1}, {kEdgeRune, 1}}));
  EXPECT_TRUE(player.Sees("Bronze Blade") || player.Find("Piece"));

  // Refined, it is asked about first.
  player.Tap("DecomposeButton");
  EXPECT_EQ(player.Alert(), "This piece has been refined. Decompose it all the same?");
  player.Tap("OK");
  const auto request = server.Expect<EquipForge_DecomposeReq>();
  EXPECT_EQ(request.index(), static_cast<int>(piece->gid));
  Await("the yield in the bag", [] { return Count(kScrap) == 3 && Count(kSeerStone) == 2 && Count(kEdgeRune) == 1; });
  EXPECT_EQ(Count(kEdgeRune), 1);
  EXPECT_FALSE(Carried(kBronzeBlade));
  EXPECT_FALSE(page->chosen());
  EXPECT_EQ(page->yield()->GetItemCount(), 0);

  // A fine piece is asked about whatever its level; the server may still say no.
  Gain(Piece(kGildedBlade));
  Await("the gilded blade", [] { return static_cast<bool>(Carried(kGildedBlade)); });
  Await("the gilded blade chosen", [&] { return page->chosen() == Carried(kGildedBlade); });
  player.Tap("DecomposeButton");
  EXPECT_EQ(player.Alert(), "This is a fine piece. Decompose it all the same?");
  player.Tap("OK");
  server.Expect<EquipForge_DecomposeReq>();
  server.Reply<EquipForge_DecomposeRsp>(ERetCode::RET_PACKAGE_DECOMPOSE_QUALITY_LIMIT);
  player.Settle();
  EXPECT_EQ(player.Alert(), "That piece is too fine to be taken apart here.");
  EXPECT_TRUE(Carried(kGildedBlade));
  EXPECT_EQ(page->chosen(), Carried(kGildedBlade));
  EXPECT_EQ(Count(kScrap), 3);
}

}  // namespace
}  // namespace kelm
