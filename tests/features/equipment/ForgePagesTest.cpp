// The forge's pages on a small screen, the material compose pop-up in the window sweep, and the compose page's cells
// for the cases worked by hand.
#include <gmock/gmock.h>

#include <algorithm>

#include "config/tables/Compose.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOpType.h"
#include "features/bag/windows/materials/MaterialSourceParam.h"
#include "features/bag/windows/materials/MaterialSourceUI.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/pages/EquipClearAttr.h"
#include "features/equipment/pages/EquipClearUI.h"
#include "features/equipment/pages/EquipGemListItemUI.h"
#include "features/equipment/pages/EquipGemSlotItemUI.h"
#include "features/equipment/pages/EquipInlayUI.h"
#include "features/equipment/pages/EquipMaterialComposeUI.h"
#include "features/equipment/pages/EquipRecyleUI.h"
#include "features/equipment/pages/EquipRuneUI.h"
#include "features/equipment/pages/GemComposeItemUI.h"
#include "features/equipment/pages/MaterialComposeItemUI.h"
#include "features/equipment/windows/EquipListUI.h"
#include "features/equipment/windows/EquipUI.h"
#include "features/equipment/windows/GemComposeUI.h"
#include "hud/MainUI.h"
#include "protocol/Attributes.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using namespace BagRows;

// The player's attribute numbers, as pieces carry them; their table rows are 7 and 9.
constexpr auto kHealth = static_cast<uint32_t>(PlayerAttr::P_MAX_HP);
constexpr auto kAttack = static_cast<uint32_t>(PlayerAttr::P_AP);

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

Attr Attribute(uint32_t type, uint32_t value) {
  Attr attribute;
  attribute.set_AttrNum(type);
  attribute.set_Attrvalue(value);
  return attribute;
}

Ptr<EquipItem> Carried(int id) { return As<EquipItem>(BagMgr::Inst().GetBagItemFromID(id, ItemBindType::All)); }

// The attributes of the opened rows, in the order shown.
std::vector<int> Shown(const EquipClearUI& page) {
  std::vector<int> types;
  for (const Ptr<EquipClearAttr>& row : page.rows()) {
    if (row->hasopen) types.push_back(row->attri1->type);
  }
  return types;
}

class ForgePages : public InWorld {
 protected:
  template <class Page>
  Ref<Page> OpenOn(EEquipType page, const Ptr<EquipItem>& piece) {
    const Ptr<EquipWinparam> param = New<EquipWinparam>();
    param->equipType = page;
    param->equipItem = piece;
    player.Open(WinID::Equip, param);
    return player.Window<EquipUI>(WinID::Equip)->GetNode()->GetComponentInChildren<Page>();
  }

  void SetAttribute(PlayerAttr attribute, uint32_t value) {
    SandboxWorld::Of(server).SetPlayerAttribute(attribute, value);
    Await("the attribute", [&] { return GameData::playerProperty()->GetAttr(attribute) == value; });
  }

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
  health.set_AttrNum(kHealth);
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
// cells that they leave empty are filled from a second source of the other binding. Entries of the recipe without an
// id or without a count take no part.
TEST_F(ForgePages, TheRecipeCellsShareWhatTheBagHolds) {
  ConfigMgr::Inst().ComposeCompose.Put(
      {.ID = 181601002,
       .composeType = 1,
       .item = {{.num = 3, .id = kRuby}, {.num = 0, .id = kRuby}, {.num = 2, .id = 0}}});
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

// A slot paid for at once opens with the piece's own order of attributes kept for one drawing; the next sorts them
// again. Health sorts first (see the journey), so the stored order, attack first, shows that nothing was sorted.
TEST_F(ForgePages, AnUnlockPaidAtOnceKeepsTheStoredOrderForOneDrawing) {
  ItemProtoInfo coat = Stack(kWardensCoat, 1);
  coat.refineex() = {Attribute(kAttack, 5), Attribute(kHealth, 40)};
  Gain(coat);
  SetAttribute(PlayerAttr::P_DIAMOND, 60);
  const Ref<EquipClearUI> page = OpenOn<EquipClearUI>(EEquipType::EClear, Carried(kWardensCoat));
  ASSERT_TRUE(page);
  EXPECT_EQ(Shown(*page), (std::vector<int>{kHealth, kAttack}));

  player.Tap("Unlock");
  server.Expect<EquipScrutinyUnlockReq>();
  Await("the third slot open", [&] { return Shown(*page).size() == 3; });
  EXPECT_EQ(Shown(*page)[0], static_cast<int>(kAttack));
  EXPECT_EQ(Shown(*page)[1], static_cast<int>(kHealth));

  Gain(Stack(kSeerStone, 1));
  EXPECT_EQ(Shown(*page)[0], static_cast<int>(kHealth));
}

// The second slot costs bound diamonds: without them the player may pay in diamonds, after a question, and without
// either is told which are missing. A piece that no slot row fits has no rows at all.
TEST_F(ForgePages, ASlotPaidInBoundDiamondsOffersDiamondsInstead) {
  ItemProtoInfo coat = Stack(kWardensCoat, 1);
  coat.refineex() = {Attribute(kHealth, 40)};
  Gain(coat);
  Gain(Stack(kBronzeBlade, 1));
  const Ref<EquipClearUI> page = OpenOn<EquipClearUI>(EEquipType::EClear, Carried(kWardensCoat));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->rows().Count(), 3);
  EXPECT_TRUE(player.Sees("Unlock for"));

  SetAttribute(PlayerAttr::P_DIAMOND_BIND, 0);
  SetAttribute(PlayerAttr::P_DIAMOND, 0);
  player.Tap("Unlock");
  EXPECT_EQ(player.Alert(), "You need more Bound diamonds.");
  EXPECT_EQ(server.Unexpected<EquipScrutinyUnlockReq>(), 0);

  SetAttribute(PlayerAttr::P_DIAMOND, 20);
  player.Tap("Unlock");
  EXPECT_THAT(player.Alert(), testing::StartsWith("Not enough"));
  player.Tap("Pay");
  server.Expect<EquipScrutinyUnlockReq>();
  Await("the second slot open", [&] { return Shown(*page).size() == 2; });

  page->SelRetn(Carried(kBronzeBlade));
  player.Settle();
  EXPECT_TRUE(page->rows().IsEmpty());
  EXPECT_TRUE(player.Sees("This piece has no extra attributes to see anew."));
  // Scrutinised all the same, it is refused for that, and its material stays.
  Gain(Stack(kSeerStone, 1));
  player.Tap("Scrutinise");
  EXPECT_EQ(server.Expect<EquipScrutinyReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_SCRUTINY).equip_pos(),
            static_cast<int>(Carried(kBronzeBlade)->gid));
  server.Settle();
  EXPECT_EQ(player.Alert(), "This piece has no extra attributes to see anew.");
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kSeerStone, ItemBindType::All), 1);
}

// A piece of a kind that has extra attributes, none of them open yet, has nothing to see anew either: it is refused,
// and the stone stays.
TEST_F(ForgePages, APieceWithNoExtraAttributeOpenYetIsRefusedItsScrutinyAndKeepsItsStone) {
  Gain(Stack(kWardensCoat, 1));
  Gain(Stack(kSeerStone, 1));
  const Ref<EquipClearUI> page = OpenOn<EquipClearUI>(EEquipType::EClear, Carried(kWardensCoat));
  ASSERT_TRUE(page);
  ASSERT_TRUE(Shown(*page).empty());
  player.Tap("Scrutinise");
  server.Expect<EquipScrutinyReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_SCRUTINY);
  server.Settle();
  EXPECT_EQ(player.Alert(), "This piece has no extra attributes to see anew.");
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kSeerStone, ItemBindType::All), 1);
}

// A bar takes ingots, an ingot scraps, and here a scrap rubies: three links, in a pop-up that hangs in the main screen.
// Choosing the first link drops the other two and lists the bar's materials again; choosing the last changes nothing
// but the sources shown beside.
TEST_F(ForgePages, ChoosingALinkOfTheComposeChainCutsItBack) {
  ConfigMgr::Inst().ComposeCompose.Put({.ID = kScrap, .composeType = 3, .item = {{.num = 2, .id = kRuby}}});
  const Ptr<EquipMaterialParam> param = New<EquipMaterialParam>();
  param->parent = player.Window<MainUI>(WinID::Main)->GetNode();
  param->bagItem = BagMgr::Inst().NewBagItemFromId(kSteelBar, 1, ItemBindType::OutBind);
  player.Open(WinID::MaterialCompose, param);
  const Ref<EquipMaterialComposeUI> window = player.Window<EquipMaterialComposeUI>(WinID::MaterialCompose);
  ASSERT_TRUE(window);
  const auto push = [&](int id) {
    for (const Ref<MaterialComposeItemUI>& cell : window->GetNode()->GetComponentsInChildren<MaterialComposeItemUI>()) {
      if (cell->mItem && cell->mItem->id() == id) {
        player.Tap(cell->GetNode()->FindInTree("Plus"));
        return;
      }
    }
    FAIL() << "no material " << id;
  };
  push(kBronzeIngot);
  push(kScrap);
  ASSERT_EQ(window->chain().Count(), 3);
  EXPECT_EQ(window->materials()[0]->bagItem->id(), kRuby);

  // The rubies have no recipe: they open their sources beside the pop-up, and choosing a link puts those away.
  push(kRuby);
  EXPECT_TRUE(player.Shows(WinID::MaterialSource));
  EXPECT_TRUE(window->GetNode()->FindInTree("Sources")->IsActiveInHierarchy());
  EXPECT_EQ(window->chain().Count(), 3);

  const Ref<Node> chain = window->GetNode()->FindInTree("Chain");
  player.Tap(chain->FindInTree("item2"));
  EXPECT_EQ(window->chain().Count(), 3);
  EXPECT_EQ(window->target()->id(), kScrap);
  EXPECT_FALSE(window->GetNode()->FindInTree("Sources")->IsActiveInHierarchy());
  player.Tap(chain->FindInTree("item0"));
  ASSERT_EQ(window->chain().Count(), 1);
  EXPECT_EQ(window->target()->id(), kSteelBar);
  ASSERT_EQ(window->materials().Count(), 2);
  EXPECT_EQ(window->materials()[0]->bagItem->id(), kBronzeIngot);
  // The row of materials stands centred under the product, where the lines from it lead.
  const Ref<Node> popUp = window->GetNode();
  const auto middle = [&](std::string_view part) {
    const auto plus = [](const Node& node) { return node.Name() == "Plus"; };
    return SubtreeBounds(*popUp->FindInTree(part), *popUp, Inactive::Skip, plus).center.x;
  };
  EXPECT_NEAR(middle("Materials"), middle("Target"), 1.0f);

  // The sources that hung beside the pop-up show by themselves again when next opened alone.
  player.Close(WinID::MaterialCompose);
  const Ptr<MaterialSourceParam> alone = New<MaterialSourceParam>();
  alone->Item = BagMgr::Inst().NewBagItemFromId(kRuby, 1, ItemBindType::OutBind);
  player.Open(WinID::MaterialSource, alone);
  EXPECT_TRUE(player.Shows(WinID::MaterialSource));
}

// With nothing in the bag to decompose, the page's list says which pieces it would hold.
TEST_F(ForgePages, AnEmptyDecomposeListSaysWhichPiecesComeApart) {
  const Ref<EquipRecyleUI> page = OpenOn<EquipRecyleUI>(EEquipType::ERecycle, nullptr);
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->chosen());
  EXPECT_TRUE(player.Sees("A piece comes apart once it is refined"));
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Gain(Stack(kBronzeBlade, 1));
  Await("the blade listed", [&] { return !player.Sees("A piece comes apart once it is refined"); });
}

// An ordinary piece that was never refined is taken apart at the first press.
TEST_F(ForgePages, APlainPieceIsDecomposedWithoutAQuestion) {
  Gain(Stack(kBronzeBlade, 1));
  const Ref<EquipRecyleUI> page = OpenOn<EquipRecyleUI>(EEquipType::ERecycle, Carried(kBronzeBlade));
  ASSERT_TRUE(page && page->chosen());
  player.Tap("DecomposeButton");
  EXPECT_EQ(server.Expect<EquipForge_DecomposeReq>().index(), static_cast<int>(page->chosen()->gid));
  Await("the scrap", [] { return BagMgr::Inst().GetBagItemCount(kScrap, ItemBindType::All) == 2; });
}

// Whatever empty hole was tapped, a gem goes into the first one; a gem finer than the piece's grade is set only after
// a question that names the piece's best gem level and the share of the gem's worth it keeps.
TEST_F(ForgePages, AGemGoesIntoTheFirstEmptyHoleAndAFinerOneIsAskedAbout) {
  ItemProtoInfo blade = Stack(kBronzeBlade, 1);
  blade.inlay() = {0, static_cast<uint32_t>(kRuby)};
  Gain(blade);
  Gain(Stack(kRuby3, 1));
  const Ref<EquipInlayUI> page = OpenOn<EquipInlayUI>(EEquipType::EInlay, Carried(kBronzeBlade));
  ASSERT_TRUE(page);
  const auto holes = page->GetNode()->FindInTree("Holes")->GetComponentsInChildren<EquipGemSlotItemUI>();
  ASSERT_EQ(holes.Count(), 4);
  player.Tap(holes[2]->GetNode()->FindInTree("Hole"));
  EXPECT_EQ(EquipMgr::Inst().slotIndex, 2);

  player.Tap("GemRow");
  player.Tap("Inlay");
  EXPECT_EQ(player.Alert(),
            "This piece holds gems up to level 2. A finer gem gives 60% of its worth here. Set it all the same?");
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<EquipForge_InlayReq>(), 0);
  player.Tap("GemRow");
  player.Tap("Inlay");
  player.Tap("OK");
  EXPECT_EQ(server.Expect<EquipForge_InlayReq>().hole_idx(), 1);
  // The gem's row names it with its level and what it gives.
  EXPECT_TRUE(player.Sees("Ruby III (Lv 3)"));
  EXPECT_TRUE(player.Sees("Attack+60"));
}

// A tap on an empty hole while the bag holds no gem that fits says so, rather than nothing.
TEST_F(ForgePages, AnEmptyHoleWithNoGemToFitItSaysSo) {
  Gain(Stack(kBronzeBlade, 1));
  const Ref<EquipInlayUI> page = OpenOn<EquipInlayUI>(EEquipType::EInlay, Carried(kBronzeBlade));
  ASSERT_TRUE(page);
  const auto holes = page->GetNode()->FindInTree("Holes")->GetComponentsInChildren<EquipGemSlotItemUI>();
  ASSERT_FALSE(holes.IsEmpty());
  player.Tap(holes[0]->GetNode()->FindInTree("Hole"));
  EXPECT_EQ(player.Alert(), "You have no gem that fits this hole.");
  LetTimePass(3.5f);
  Gain(Stack(kRuby, 1));
  player.Tap(holes[0]->GetNode()->FindInTree("Hole"));
  EXPECT_EQ(player.Alert(), "");
}

// Under a gem type the finer gems come first; a type the bag holds none of offers a row that says so.
TEST_F(ForgePages, TheGemsOfATypeComeFinestFirst) {
  Gain(Stack(kBronzeBlade, 1));
  Gain(Stack(kRuby, 1));
  Gain(Stack(kRuby3, 1));
  Gain(Stack(kRuby2, 1));
  // A second ruby of the first level, of a higher id, comes before the first.
  constexpr int kTwinRuby = 181601099;
  ItemItemConfig twin = *ConfigMgr::GetItemItemCfg(kRuby);
  twin.id = kTwinRuby;
  ConfigMgr::Inst().ItemItem.Put(twin);
  BagMgr::Inst().OtherSystemAddItem(180, kTwinRuby, 1, false);
  const Ref<EquipInlayUI> page = OpenOn<EquipInlayUI>(EEquipType::EInlay, Carried(kBronzeBlade));
  ASSERT_TRUE(page);
  const auto rows = [&] {
    std::vector<int> ids;
    for (const Ref<EquipGemListItemUI>& row : page->GetNode()->GetComponentsInChildren<EquipGemListItemUI>()) {
      if (row->bagItem) ids.push_back(row->bagItem->id());
      if (row->noGemItem) ids.push_back(0);
    }
    return ids;
  };
  EXPECT_EQ(rows(), (std::vector<int>{kRuby3, kRuby2, kTwinRuby, kRuby}));
  player.Tap(player.Find("Garnets(0)"));
  EXPECT_EQ(rows(), (std::vector<int>{0}));
}

// A gem set leaves the page as the player had it: the gem type opened stays open, now without that gem, and of the
// holes only the one chosen is marked.
TEST_F(ForgePages, AGemSetLeavesTheOpenedTypeOpenAndOneHoleMarked) {
  ItemProtoInfo blade = Stack(kBronzeBlade, 1);
  blade.inlay() = {0, 0};
  Gain(blade);
  Gain(Stack(kRuby, 1));
  Gain(Stack(kGarnet, 1));
  const Ref<EquipInlayUI> page = OpenOn<EquipInlayUI>(EEquipType::EInlay, Carried(kBronzeBlade));
  ASSERT_TRUE(page);
  const auto rows = [&] {
    std::vector<int> ids;
    for (const Ref<EquipGemListItemUI>& row : page->GetNode()->GetComponentsInChildren<EquipGemListItemUI>()) {
      if (row->bagItem) ids.push_back(row->bagItem->id());
      if (row->noGemItem) ids.push_back(0);
    }
    return ids;
  };
  const auto markedHoles = [&] {
    int marked = 0;
    for (const Ref<Sprite>& mark : page->GetNode()->FindInTree("Holes")->GetComponentsInChildren<Sprite>()) {
      marked += mark->SpriteName() == "slot_selected";
    }
    return marked;
  };
  player.Tap(player.Find("Garnets(1)"));
  ASSERT_EQ(rows(), (std::vector<int>{kGarnet}));
  player.Tap("GemRow");
  player.Tap("Inlay");
  server.Expect<EquipForge_InlayReq>();
  server.Settle();
  Await("the garnet set", [] { return BagMgr::Inst().GetBagItemCount(kGarnet, ItemBindType::All) == 0; });
  player.Settle();
  EXPECT_EQ(rows(), (std::vector<int>{0})) << "the garnets stay open, with none left";
  EXPECT_LE(markedHoles(), 1);
}

// The compose pop-up of a material that no recipe makes shows where it is found instead, and does not stay open.
TEST_F(ForgePages, AMaterialThatNothingMakesShowsWhereItIsFound) {
  const Ptr<EquipMaterialParam> param = New<EquipMaterialParam>();
  param->bagItem = BagMgr::Inst().NewBagItemFromId(kIronOre, 1, ItemBindType::OutBind);
  player.Open(WinID::MaterialCompose, param);
  EXPECT_TRUE(player.Shows(WinID::MaterialSource));
  EXPECT_FALSE(player.Shows(WinID::MaterialCompose));
}

// A piece whose open holes all hold gems takes no more, and says so.
TEST_F(ForgePages, APieceWithEveryHoleFilledTakesNoGem) {
  ItemProtoInfo blade = Stack(kBronzeBlade, 1);
  blade.inlay() = {static_cast<uint32_t>(kRuby), static_cast<uint32_t>(kRuby), static_cast<uint32_t>(kRuby),
                   static_cast<uint32_t>(kRuby)};
  Gain(blade);
  Gain(Stack(kRuby, 1));
  ASSERT_TRUE(OpenOn<EquipInlayUI>(EEquipType::EInlay, Carried(kBronzeBlade)));
  player.Tap("GemRow");
  player.Tap("Inlay");
  EXPECT_EQ(player.Alert(), "Every open hole holds a gem already.");
  EXPECT_EQ(server.Unexpected<EquipForge_InlayReq>(), 0);
}

// A rune opens the gem page on the piece that it fits, here the jerkin that every warrior carries, which the page then
// works on: where the clothes' gem types list runes, the rune shown there goes onto the jerkin.
TEST_F(ForgePages, ARuneOpensTheGemPageOnThePieceItFits) {
  ConfigMgr::Inst().EquipPositiongem.Put({.id = 2, .profession = 1, .position = 2, .gemtype = {71, 0, 0, 0}});
  ConfigMgr::Inst().EquipGemname.Put({.gemType = 71, .gemName = "Wall runes"});
  constexpr int kPaddedJerkin = 190101002;
  Gain(Stack(kWallRune, 1));
  const Ptr<EquipWinparam> param = New<EquipWinparam>();
  param->equipType = EEquipType::EInlay;
  param->bagItem = BagMgr::Inst().GetBagItemFromID(kWallRune, ItemBindType::All);
  player.Open(WinID::Equip, param);
  EXPECT_TRUE(player.Sees("Wall runes(1)"));

  player.Tap("GemRow");
  player.Tap("Inlay");
  const auto request = server.Expect<EquipRune_UpOperateReq>();
  EXPECT_EQ(request.equip_type(), 1);
  EXPECT_EQ(request.equip_pos(), static_cast<int>(Carried(kPaddedJerkin)->gid));
  EXPECT_EQ(request.item_idx(), BagMgr::Inst().GetBagItemFromID(kWallRune, ItemBindType::All)->gid);
}

// The materials' tab lists what the forge's recipes take or make, and nothing of the gems'; a bar, which no recipe
// takes, is listed but cannot be put in.
TEST_F(ForgePages, ATabListsItsOwnRecipesAndAProductOnlyCannotBePutIn) {
  Gain(Stack(kRuby, 3));
  Gain(Stack(kScrap, 4));
  Gain(Stack(kSteelBar, 1));
  const Ref<GemComposeUI> page = OpenCompose(nullptr);
  ASSERT_TRUE(page);
  const auto ids = [&] {
    std::vector<int> listed;
    for (const Any& entry : page->listed()) {
      if (const auto item = As<BagItem>(entry)) listed.push_back(item->id());
    }
    std::sort(listed.begin(), listed.end());
    return listed;
  };
  // With the iron ore that every new hero carries, which smelts into scrap.
  EXPECT_EQ(ids(), (std::vector<int>{kIronOre, kRuby, kScrap, kSteelBar}));
  player.Tap("Materials");
  EXPECT_EQ(ids(), (std::vector<int>{kIronOre, kScrap, kSteelBar}));

  for (const Ref<GemComposeItemUI>& cell : page->GetNode()->GetComponentsInChildren<GemComposeItemUI>()) {
    if (!cell->mItem) continue;
    const auto operations = As<ItemOpParam>(cell->GetOpParam());
    ASSERT_TRUE(operations);
    EXPECT_EQ(operations->opList.Contains(ItemOpType::Op_In), cell->mItem->id() != kSteelBar) << cell->mItem->id();
  }
}

// The list puts the lower kinds first and, within a kind, the finer gem first, whatever the bag's order; the stacks
// that fill the shown recipe leave it, and come back once the tip of a cell has taken them out.
TEST_F(ForgePages, TheListPutsLowerKindsAndFinerGemsFirstAndLeavesOutWhatIsInUse) {
  Gain(Stack(kSteelBar, 1));
  Gain(Stack(kRuby, 3));
  Gain(Stack(kScrap, 4));
  Gain(Stack(kRuby2, 1));
  const Ref<GemComposeUI> page = OpenCompose(nullptr);
  ASSERT_TRUE(page);
  const auto ids = [&] {
    std::vector<int> listed;
    for (const Any& entry : page->listed()) {
      if (const auto item = As<BagItem>(entry)) listed.push_back(item->id());
    }
    return listed;
  };
  EXPECT_EQ(ids(), (std::vector<int>{kIronOre, kRuby2, kRuby, kScrap, kSteelBar}));

  // The rubies' cell puts them in through its tip.
  for (const Ref<GemComposeItemUI>& cell : page->GetNode()->GetComponentsInChildren<GemComposeItemUI>()) {
    if (cell->mItem && cell->mItem->id() == kRuby && page->listed().Contains(Any(cell->mItem))) {
      player.Tap(cell->GetNode());
      break;
    }
  }
  ASSERT_TRUE(player.Shows(WinID::ItemTips));
  player.Tap("Put in");
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  ASSERT_TRUE(page->full());
  EXPECT_EQ(page->product()->id(), kRuby2);
  EXPECT_EQ(ids(), (std::vector<int>{kIronOre, kRuby2, kScrap, kSteelBar}));
  Ref<ItemContainer> cells;
  for (const Ref<ItemContainer>& container : page->GetNode()->GetComponentsInChildren<ItemContainer>()) {
    if (container->GetNode()->IsActiveInHierarchy() && container->m_ItemDatas.Count() == 3) cells = container;
  }
  ASSERT_TRUE(cells);
  player.Tap(cells->getBaseItem(0)->GetNode());
  ASSERT_TRUE(player.Shows(WinID::ItemTips));
  player.Tap("Take out");
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  EXPECT_EQ(ids(), (std::vector<int>{kIronOre, kRuby2, kRuby, kScrap, kSteelBar}));
  EXPECT_FALSE(player.CanTap("ComposeOne"));
  EXPECT_FALSE(player.CanTap("ComposeAll"));
}

// Two unbound rubies and four bound ones: the bound ones fill the third cell. Once a compose has used up the unbound
// ones, the bound stack takes the first place, and the recipe is filled from it alone.
TEST_F(ForgePages, WhenTheChosenStackIsUsedUpTheSecondTakesItsPlace) {
  Gain(Stack(kRuby, 2));
  Gain(Stack(kRuby, 4, true));
  const Ref<GemComposeUI> page = OpenCompose(BagMgr::Inst().GetBagItemFromID(kRuby, ItemBindType::NoBind));
  ASSERT_TRUE(page);
  page->GemSelIndexRes(0, BagMgr::Inst().GetBagItemFromID(kRuby, ItemBindType::Bind));
  ASSERT_TRUE(page->full());

  player.Tap("ComposeOne");
  EXPECT_EQ(player.Alert(), "Bound and unbound pieces go in together, so what comes out is bound. Go on?");
  player.Tap("OK");
  server.Expect<EquipForge_ComposeReq>();
  Await("the unbound rubies used up", [] { return BagMgr::Inst().GetBagItemCount(kRuby, ItemBindType::NoBind) == 0; });
  player.Settle();
  std::vector<std::pair<int, bool>> cells;
  for (const Ptr<BagItem>& cell : page->materialCells()) cells.emplace_back(cell->num, cell->bind);
  EXPECT_EQ(cells, (std::vector<std::pair<int, bool>>{{1, true}, {1, true}, {1, true}}));
  ASSERT_TRUE(EquipMgr::Inst().bagItem);
  EXPECT_TRUE(EquipMgr::Inst().bagItem->bind);
}

// Combining spends the pieces: a double tap on Combine combines once.
TEST_F(ForgePages, ADoubleTapOnCombineCombinesOnce) {
  Gain(Stack(kRuby, 9));
  const Ref<GemComposeUI> page = OpenCompose(BagMgr::Inst().GetBagItemFromID(kRuby, ItemBindType::NoBind));
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->full());
  player.DoubleTap("ComposeOne");
  server.Expect<EquipForge_ComposeReq>();
  server.Settle();
  EXPECT_EQ(server.Unexpected<EquipForge_ComposeReq>(), 0) << "the second tap combined again";
}

// The rune page shows the player's figure while it is shown, in one slot however often it comes back.
TEST_F(ForgePages, TheRunePageHoldsOneFigureWhileShown) {
  player.Open(WinID::Equip);
  // The page is built when its tab is first chosen.
  EXPECT_FALSE(player.Window<EquipUI>(WinID::Equip)->GetNode()->GetComponentInChildren<EquipRuneUI>(Inactive::Include));
  player.Tap("Runes");
  const Ref<EquipRuneUI> page = player.Window<EquipUI>(WinID::Equip)->GetNode()->GetComponentInChildren<EquipRuneUI>();
  ASSERT_TRUE(page);
  const int slot = page->modelSlot();
  EXPECT_NE(slot, UIModelToTextureMgr::kNoSlot);
  player.Tap("Gems");
  EXPECT_FALSE(UIModelToTextureMgr::Inst().HasModelShow());
  player.Tap("Runes");
  EXPECT_EQ(page->modelSlot(), slot);
  player.Tap("Gems");
  EXPECT_FALSE(UIModelToTextureMgr::Inst().HasModelShow());
}

// A piece that joins the decompose list while another is chosen leaves the choice where it was: the page goes on
// showing the chosen piece's yield, and the list marks that piece, not the one now standing in its place.
TEST_F(ForgePages, APieceGainedWhileDecomposingLeavesTheChosenPieceChosen) {
  Gain(Stack(kBronzeBlade, 1));
  ItemProtoInfo coat = Stack(kWardensCoat, 1);
  coat.set_refinelv(1);
  Gain(coat);
  const Ptr<EquipItem> chosen = Carried(kWardensCoat);
  const Ref<EquipRecyleUI> page = OpenOn<EquipRecyleUI>(EEquipType::ERecycle, chosen);
  ASSERT_TRUE(page);
  const Ref<EquipListUI> list = page->GetNode()->GetComponentInChildren<EquipListUI>();
  ASSERT_TRUE(list);
  ASSERT_EQ(page->chosen(), chosen);
  ASSERT_EQ(list->mEquipItem, chosen);
  const int before = list->Shown()->GetItemCount();

  Gain(Stack(kBronzeBlade, 1));
  RunFrames(2);
  EXPECT_EQ(list->Shown()->GetItemCount(), before + 1) << "the new blade is listed";
  EXPECT_EQ(page->chosen(), chosen);
  EXPECT_EQ(list->mEquipItem, chosen);
}

// Bound diamonds enough: a slot paid in them opens at once, and nothing is asked. As with diamonds, the stored order
// is kept for one drawing: the rolled health after the attack the piece had.
TEST_F(ForgePages, ASlotPaidInBoundDiamondsOpensAtOnceWhenTheyAreEnough) {
  ItemProtoInfo coat = Stack(kWardensCoat, 1);
  coat.refineex() = {Attribute(kAttack, 5)};
  Gain(coat);
  const Ref<EquipClearUI> page = OpenOn<EquipClearUI>(EEquipType::EClear, Carried(kWardensCoat));
  ASSERT_TRUE(page);
  SetAttribute(PlayerAttr::P_DIAMOND_BIND, 100000);
  SetAttribute(PlayerAttr::P_DIAMOND, 0);
  player.Tap("Unlock");
  server.Expect<EquipScrutinyUnlockReq>();
  EXPECT_EQ(player.Alert(), "");
  Await("the second slot open", [&] { return Shown(*page).size() == 2; });
  EXPECT_EQ(Shown(*page), (std::vector<int>{kAttack, kHealth}));
}

}  // namespace
}  // namespace kelm
