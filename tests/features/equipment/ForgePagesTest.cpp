// The forge's pages on a small screen, the material compose pop-up in the window sweep, and the compose page's cells
// for the cases worked by hand.
#include <gmock/gmock.h>

#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/pages/EquipMaterialComposeUI.h"
#include "features/equipment/windows/EquipUI.h"
#include "features/equipment/windows/GemComposeUI.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kRuby = 181601001;
constexpr int kSteelBar = 181601013;
constexpr int kBronzeBlade = 190601001;
constexpr int kWardensCoat = 190601003;

SWEEP_WINDOW(MaterialCompose) {
  const Ptr<EquipMaterialParam> param = New<EquipMaterialParam>();
  param->bagItem = BagMgr::Inst().NewBagItemFromId(kSteelBar, 1, ItemBindType::OutBind);
  return param;
}

ItemProtoInfo Stack(int id, int count, bool bound = false) {
  ItemProtoInfo stack;
  stack.set_item_id(static_cast<uint32_t>(id));
  stack.set_item_num(count);
  stack.set_bind(bound ? 1 : 0);
  stack.set_identify(true);
  return stack;
}

class ForgePages : public InWorld {
 protected:
  void Gain(const ItemProtoInfo& item) {
    const int id = static_cast<int>(item.item_id());
    const int before = BagMgr::Inst().GetBagItemCount(id, ItemBindType::All);
    ASSERT_TRUE(SandboxBag::Of(server).Gain(server, item));
    Await("the item in the bag",
          [&] { return BagMgr::Inst().GetBagItemCount(id, ItemBindType::All) == before + item.item_num(); });
  }

  void EmptyBagOf(int id) {
    SandboxBag& bag = SandboxBag::Of(server);
    for (const auto& [place, stack] : std::map(bag.items)) {
      if (stack.item_id() == static_cast<uint32_t>(id)) bag.Empty(server, place);
    }
    Await("the bag emptied of it", [&] { return BagMgr::Inst().GetBagItemCount(id, ItemBindType::All) == 0; });
  }

  Ref<GemComposeUI> OpenCompose(const Ptr<BagItem>& gem) {
    const Ptr<EquipWinparam> param = New<EquipWinparam>();
    param->equipType = EEquipType::ECompose;
    param->bagItem = gem;
    player.Open(WinID::Equip, param);
    return player.Window<EquipUI>(WinID::Equip)->GetNode()->GetComponentInChildren<GemComposeUI>();
  }
};

TEST_F(ForgePages, EveryPageFitsASmallScreen) {
  ItemProtoInfo blade = Stack(kBronzeBlade, 1);
  blade.set_refinelv(1);
  blade.inlay() = {static_cast<uint32_t>(kRuby), 0};
  Gain(blade);
  ItemProtoInfo coat = Stack(kWardensCoat, 1);
  Attr health;
  health.set_AttrNum(7);
  health.set_Attrvalue(40);
  coat.refineex().Add(health);
  coat.scr_attr().Add(health);
  Gain(coat);
  Gain(Stack(kRuby, 5));
  const Ptr<EquipItem> piece = As<EquipItem>(BagMgr::Inst().GetBagItemFromID(kBronzeBlade, ItemBindType::All));
  ASSERT_TRUE(piece);

  OffScreen screen(854, 480);
  const struct {
    EEquipType page;
    const char* tab;
    const char* name;
  } pages[] = {
      {EEquipType::EInlay, "Gems", "forge-gems"},
      {EEquipType::EInlay, "Runes", "forge-runes"},
      {EEquipType::ERecycle, "Decompose", "forge-decompose"},
      {EEquipType::ECompose, "Compose", "forge-compose"},
      {EEquipType::EClear, "Scrutiny", "forge-scrutiny"},
  };
  const Ptr<EquipWinparam> param = New<EquipWinparam>();
  param->equipType = EEquipType::ERecycle;
  param->equipItem = piece;
  param->bagItem = BagMgr::Inst().GetBagItemFromID(kRuby, ItemBindType::All);
  player.Open(WinID::Equip, param);
  for (const auto& shown : pages) {
    SCOPED_TRACE(shown.name);
    player.Tap(shown.tab);
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
    Photograph(std::string(shown.name) + "-854x480");
  }
  player.Close(WinID::Equip);
  const Ptr<EquipMaterialParam> bar = New<EquipMaterialParam>();
  bar->bagItem = BagMgr::Inst().NewBagItemFromId(kSteelBar, 1, ItemBindType::OutBind);
  player.Open(WinID::MaterialCompose, bar);
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Photograph("material-compose-854x480");
}

// The units of a three-ruby recipe: the first source's rubies spread over the cells, the first getting the rest;
// cells that they leave empty are filled from a second source of the other binding.
TEST_F(ForgePages, TheRecipeCellsShareWhatTheBagHolds) {
  const struct {
    int unbound;
    int bound;
    bool second;
    std::vector<int> cells;
    int product;
    bool full;
  } cases[] = {
      {7, 0, false, {3, 2, 2}, 2, true},
      {2, 2, true, {1, 1, 2}, 1, true},
      {1, 0, false, {1, 0, 0}, 1, false},
      {3, 0, false, {1, 1, 1}, 1, true},
      // A full recipe takes what is put in as its new first source: the five bound ones.
      {4, 5, true, {2, 2, 1}, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unbound << " unbound, " << c.bound << " bound");
    EmptyBagOf(kRuby);
    Gain(Stack(kRuby, c.unbound));
    if (c.bound > 0) Gain(Stack(kRuby, c.bound, true));
    const Ptr<BagItem> first = BagMgr::Inst().GetBagItemFromID(kRuby, ItemBindType::NoBind);
    ASSERT_TRUE(first);
    const Ref<GemComposeUI> page = OpenCompose(first);
    ASSERT_TRUE(page);
    if (c.second) page->GemSelIndexRes(0, BagMgr::Inst().GetBagItemFromID(kRuby, ItemBindType::Bind));
    std::vector<int> counts;
    for (const Ptr<BagItem>& cell : page->materialCells()) counts.push_back(cell->num);
    EXPECT_EQ(counts, c.cells);
    EXPECT_EQ(page->product()->num, c.product);
    EXPECT_EQ(page->full(), c.full);
    player.Close(WinID::Equip);
  }
}

}  // namespace
}  // namespace kelm
