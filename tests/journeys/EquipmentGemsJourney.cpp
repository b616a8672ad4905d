// The forge's pages at work against the sandbox: each page once as it goes well and once as it is refused, with the
// request on the wire and what the page shows afterwards.
#include "base/Format.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotData.h"
#include "features/equipment/pages/EquipClearAttr.h"
#include "features/equipment/pages/EquipClearItemUI.h"
#include "features/equipment/pages/EquipClearUI.h"
#include "features/equipment/pages/EquipGemListUI.h"
#include "features/equipment/pages/EquipGemSlotItemUI.h"
#include "features/equipment/pages/EquipInlayUI.h"
#include "features/equipment/pages/EquipMaterialComposeUI.h"
#include "features/equipment/pages/EquipRecyleUI.h"
#include "features/equipment/pages/EquipRuneSlotItemUI.h"
#include "features/equipment/pages/EquipRuneUI.h"
#include "features/equipment/pages/MaterialComposeItemUI.h"
#include "features/equipment/pages/MaterialComposeTopItemUI.h"
#include "features/equipment/tips/EquipInfoYulan.h"
#include "features/equipment/windows/EquipUI.h"
#include "features/equipment/windows/GemComposeUI.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/equipment/ShownEffects.h"
#include "tests/support/BagRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using namespace BagRows;

constexpr int kGildedBlade = 190601002;
// As the pieces carry them: the player's attribute numbers, whose table rows are 7 and 9.
constexpr auto kHealth = static_cast<uint32_t>(PlayerAttr::P_MAX_HP);
constexpr auto kAttack = static_cast<uint32_t>(PlayerAttr::P_AP);

ItemProtoInfo Piece(int id) {
  ItemProtoInfo piece;
  piece.set_item_id(static_cast<uint32_t>(id));
  piece.set_item_num(1);
  piece.set_identify(true);
  return piece;
}

ProtoBuf::Attr Attribute(uint32_t type, uint32_t value) {
  ProtoBuf::Attr attribute;
  attribute.set_AttrNum(type);
  attribute.set_Attrvalue(value);
  return attribute;
}

ItemProtoInfo Stack(int id, int count, bool bound = false) {
  ItemProtoInfo stack;
  stack.set_item_id(static_cast<uint32_t>(id));
  stack.set_item_num(count);
  stack.set_bind(bound ? 1 : 0);
  return stack;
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
  // The answer's effect flies for 0.6 s; 0.8 s after the answer the landing plays for a second.
  server.Settle();
  const Ref<Node> shown = page->GetNode();
  RunSeconds(0.3f);
  EXPECT_EQ(ShownEffects(shown, "EquipRecycle1"), 1);
  RunSeconds(0.38f);
  EXPECT_EQ(ShownEffects(shown, "EquipRecycle1"), 0);
  EXPECT_EQ(ShownEffects(shown, "EquipRecycle"), 0);
  RunSeconds(0.3f);
  EXPECT_EQ(ShownEffects(shown, "EquipRecycle"), 1);
  RunSeconds(0.6f);
  EXPECT_EQ(ShownEffects(shown, "EquipRecycle"), 1);
  RunSeconds(0.4f);
  EXPECT_EQ(ShownEffects(shown, "EquipRecycle"), 0);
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

// The coat has two of its three attribute slots open. One attribute is locked and kept through a scrutiny, the roll
// replaces the attributes, and a scrutiny that the stones cannot pay for is refused before anything is sent.
JOURNEY(Forge, EquipmentScrutiny) {
  ItemProtoInfo coat = Piece(kWardensCoat);
  coat.refineex() = {Attribute(kAttack, 5), Attribute(kHealth, 40)};
  Gain(coat);
  Gain(Stack(kSeerStone, 3));
  Await("the coat and the stones", [] { return Carried(kWardensCoat) && Count(kSeerStone) == 3; });
  const Ref<EquipClearUI> page = OpenOn<EquipClearUI>(EEquipType::EClear, Carried(kWardensCoat));
  ASSERT_EQ(page->shown(), Carried(kWardensCoat));

  // Health sorts before attack, by the priorities of their table rows 7 and 9; the third slot is closed, and offers
  // its unlock.
  ASSERT_EQ(page->rows().Count(), 3);
  EXPECT_EQ(page->rows()[0]->attri1->type, static_cast<int>(kHealth));
  EXPECT_EQ(page->rows()[0]->attri1->slotValue, 100);
  EXPECT_EQ(page->rows()[1]->attri1->type, static_cast<int>(kAttack));
  EXPECT_EQ(page->rows()[1]->attri1->slotValue, 20);
  EXPECT_FALSE(page->rows()[2]->hasopen);
  EXPECT_TRUE(player.Sees("Health:"));
  EXPECT_TRUE(player.Sees("40/100"));
  EXPECT_TRUE(player.Sees("Attack:"));
  EXPECT_TRUE(player.Sees("5/20"));
  // An extra attribute counts by the row of its own number (its number plus 549, folded back by 547, less two): health
  // (9) at attack's 3 a point and attack (11) at defence's 2, so 40 × 3 + 5 × 2.
  EXPECT_EQ(Carried(kWardensCoat)->naked_comat(), 130);
  EXPECT_TRUE(player.Sees("130"));
  EXPECT_TRUE(player.Sees("Scrutinise the piece to roll its attributes anew."));
  EXPECT_TRUE(player.CanTap("Unlock"));
  EXPECT_FALSE(player.CanTap("ReplaceButton"));
  EXPECT_EQ(page->material()->needCount, 1);

  // Locking health leaves attack, which cannot be locked as well; one lock costs the second row's two stones.
  const auto cellOf = [&](uint32_t type) {
    for (const Ref<EquipClearItemUI>& cell : page->GetNode()->GetComponentsInChildren<EquipClearItemUI>()) {
      if (cell->item_ && cell->item_->attri1 && cell->item_->attri1->type == static_cast<int>(type)) {
        return cell->GetNode()->FindInTree("Lock");
      }
    }
    throw std::runtime_error("no such row");
  };
  player.Tap(cellOf(kHealth));
  EXPECT_EQ(player.Alert(), "Locked: the scrutiny keeps it.");
  player.Tap(cellOf(kAttack));
  EXPECT_EQ(player.Alert(), "At least one attribute has to stay unlocked.");
  EXPECT_EQ(page->locked(), List<uint32_t>{kHealth});
  EXPECT_EQ(page->material()->needCount, 2);

  // The server says no to the first scrutiny, and nothing changes.
  player.Tap("ScrutinyButton");
  server.Expect<EquipScrutinyReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_SCRUTINY);
  server.Reply<EquipScrutinyRsp>(ERetCode::RET_PACKAGE_COMPOSE_MATERIAL_LACK);
  player.Settle();
  EXPECT_EQ(player.Alert(), "Not enough materials.");
  EXPECT_FALSE(page->rows()[0]->attri2);
  EXPECT_FALSE(player.CanTap("ReplaceButton"));
  EXPECT_EQ(Count(kSeerStone), 3);

  player.Tap("ScrutinyButton");
  const auto request = server.Expect<EquipScrutinyReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_SCRUTINY);
  EXPECT_EQ(request.equip_type(), 1);
  EXPECT_EQ(request.equip_pos(), static_cast<int>(Carried(kWardensCoat)->gid));
  EXPECT_EQ(request.attid_list(), List<uint32_t>{kHealth});
  EXPECT_FALSE(request.bind());
  EXPECT_FALSE(request.costToHighAttr());
  Await("the roll", [&] { return page->rows()[0]->attri2 != nullptr; });
  EXPECT_EQ(player.Alert(), "Scrutinised.");
  EXPECT_EQ(page->rows()[0]->attri2->type, static_cast<int>(kHealth));
  EXPECT_TRUE(page->rows()[0]->attri2->islock);
  EXPECT_EQ(page->rows()[0]->attri2->baseValue, 40);
  EXPECT_TRUE(player.CanTap("ReplaceButton"));
  EXPECT_EQ(Count(kSeerStone), 1);
  // The sandbox's first roll is of the second kind of the scrutiny row, attack, sent by the player's number.
  const AttriData& attackRolled = *page->rows()[1]->attri2;
  EXPECT_EQ(attackRolled.type, static_cast<int>(kAttack));
  EXPECT_EQ(attackRolled.slotValue, 20);
  EXPECT_TRUE(player.Sees(Format("{0}/{1}", attackRolled.baseValue, attackRolled.slotValue)));
  // Beside the score now, the score that the roll would give: health's 40 × 3 and the rolled attack's 2 a point.
  const Ref<Node> rolledScore = page->GetNode()->FindInTree("Rolled");
  ASSERT_TRUE(rolledScore && rolledScore->IsActiveSelf());
  const int next = 40 * 3 + attackRolled.baseValue * 2;
  EXPECT_THAT(rolledScore->GetComponent<sp2dUILabel>()->GetText(), testing::HasSubstr(ToText(next)));

  const List<ProtoBuf::Attr> rolled = Carried(kWardensCoat)->scrAttrList;
  player.Tap("ReplaceButton");
  server.Expect<EquipScrutinyReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_REPLACE);
  // The answer's effect plays at once, and the flight 0.6 s later.
  server.Settle();
  RunSeconds(0.45f);
  EXPECT_EQ(ShownEffects(page->GetNode(), "EquipRefineOne"), 1);
  EXPECT_EQ(ShownEffects(page->GetNode(), "BreakSuccess2"), 0);
  RunSeconds(0.35f);
  EXPECT_EQ(ShownEffects(page->GetNode(), "BreakSuccess2"), 1);
  Await("the roll in place", [&] { return Carried(kWardensCoat)->scrAttrList.IsEmpty(); });
  ASSERT_EQ(Carried(kWardensCoat)->refineexList.Count(), rolled.Count());
  for (int i = 0; i < rolled.Count(); ++i) {
    EXPECT_EQ(Carried(kWardensCoat)->refineexList[i].AttrNum(), rolled[i].AttrNum());
    EXPECT_EQ(Carried(kWardensCoat)->refineexList[i].Attrvalue(), rolled[i].Attrvalue());
  }
  EXPECT_FALSE(player.CanTap("ReplaceButton"));
  EXPECT_FALSE(rolledScore->IsActiveSelf());
  // The tips' range preview finds both of the rolled attributes in the coat's row.
  const auto ranges = EquipInfoYulan::ExtraRanges(Carried(kWardensCoat));
  ASSERT_EQ(ranges.Count(), 2);
  EXPECT_EQ(ranges[0]->itemName, "Health");
  EXPECT_EQ(ranges[0]->itemValue, "10-100");
  EXPECT_EQ(ranges[1]->itemName, "Attack");
  EXPECT_EQ(ranges[1]->itemValue, "2-20");
  EXPECT_EQ(ranges[1]->quality, 3);

  // One stone is left, and the lock still asks for two.
  server.ForgetRequests();
  player.Tap("ScrutinyButton");
  EXPECT_EQ(player.Alert(), "You need more Seer's Stone.");
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_SCRUTINY), 0);

  // The third slot is paid in diamonds: 50 of them, which the player has only after a while.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 10);
  player.Settle();
  player.Tap("Unlock");
  EXPECT_EQ(player.Alert(), "You need more Diamonds.");
  EXPECT_EQ(server.Unexpected<EquipScrutinyUnlockReq>(), 0);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 60);
  player.Settle();
  player.Tap("Unlock");
  const auto unlock = server.Expect<EquipScrutinyUnlockReq>();
  EXPECT_EQ(unlock.equip_pos(), static_cast<int>(Carried(kWardensCoat)->gid));
  Await("the third slot open", [&] { return page->rows().Count() == 3 && page->rows()[2]->hasopen; });
  EXPECT_FALSE(player.CanTap("Unlock"));
  // Paid at once, the rows keep the piece's order: the new attribute is the last, and the scrutiny row knows it.
  EXPECT_GT(page->rows()[2]->attri1->slotValue, 0);
}

std::vector<int> Counts(const List<Ptr<BagItem>>& cells) {
  std::vector<int> counts;
  for (const Ptr<BagItem>& cell : cells) counts.push_back(cell->num);
  return counts;
}

// Seven rubies fill the three units of the recipe 3, 2 and 2 times: combining all makes two, and the one ruby left
// cannot make another.
JOURNEY(Forge, EquipmentGemCompose) {
  Gain(Stack(kRuby, 7));
  Await("the rubies", [] { return Count(kRuby) == 7; });
  const Ptr<BagItem> rubies = BagMgr::Inst().GetBagItemFromID(kRuby, ItemBindType::All);
  const Ref<GemComposeUI> page = OpenOn<GemComposeUI>(EEquipType::ECompose, nullptr, rubies);
  EXPECT_EQ(Counts(page->materialCells()), (std::vector<int>{3, 2, 2}));
  ASSERT_TRUE(page->product());
  EXPECT_EQ(page->product()->id(), kRuby2);
  EXPECT_EQ(page->product()->num, 2);
  EXPECT_TRUE(page->full());
  EXPECT_TRUE(player.Sees("Ruby II"));

  player.Tap("ComposeAll");
  const auto request = server.Expect<EquipForge_ComposeReq>();
  EXPECT_EQ(request.idx(), static_cast<int>(rubies->gid));
  EXPECT_EQ(request.type(), 2);
  EXPECT_EQ(request.compose_id(), kRuby2);
  // The reply lights the three units at once (efx160008_2, whose copies are named Compose_2) and the product half a
  // second later (Compose_1), each for half a second.
  const Ref<Node> shown = page->GetNode();
  ASSERT_TRUE(RunUntil([&] { return ShownEffects(shown, "Compose_2") > 0; }, 1));
  EXPECT_EQ(ShownEffects(shown, "Compose_2"), 3);
  EXPECT_EQ(ShownEffects(shown, "Compose_1"), 0);
  RunSeconds(0.4f);
  EXPECT_EQ(ShownEffects(shown, "Compose_1"), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(ShownEffects(shown, "Compose_2"), 0);
  EXPECT_EQ(ShownEffects(shown, "Compose_1"), 1);
  RunSeconds(0.5f);
  EXPECT_EQ(ShownEffects(shown, "Compose_1"), 0);
  Await("two rubies of the next level", [] { return Count(kRuby2) == 2 && Count(kRuby) == 1; });
  player.Settle();
  EXPECT_EQ(Counts(page->materialCells()), (std::vector<int>{1, 0, 0}));
  EXPECT_FALSE(page->full());
  EXPECT_EQ(page->product()->num, 1);

  server.ForgetRequests();
  player.Tap("ComposeOne");
  EXPECT_EQ(player.Alert(), "You need more Ruby I.");
  EXPECT_EQ(server.Unexpected<EquipForge_ComposeReq>(), 0);
}

// A steel bar takes two ingots and a stone; an ingot takes four scraps, so the player makes the ingot first. Without
// the scraps nothing is sent.
JOURNEY(Forge, EquipmentMaterialCompose) {
  const Ptr<EquipMaterialParam> param = New<EquipMaterialParam>();
  param->bagItem = BagMgr::Inst().NewBagItemFromId(kSteelBar, 1, ItemBindType::OutBind);
  player.Open(WinID::MaterialCompose, param);
  const Ref<EquipMaterialComposeUI> window = player.Window<EquipMaterialComposeUI>(WinID::MaterialCompose);
  ASSERT_TRUE(window && player.Shows(WinID::MaterialCompose));
  ASSERT_EQ(window->materials().Count(), 2);
  EXPECT_EQ(window->materials()[0]->bagItem->id(), kBronzeIngot);
  EXPECT_EQ(window->materials()[0]->needCount, 2);
  EXPECT_EQ(window->materials()[1]->bagItem->id(), kSeerStone);
  EXPECT_TRUE(player.Find("Two"));
  EXPECT_FALSE(player.Find("Three"));

  const auto plusOf = [&](int id) {
    for (const Ref<MaterialComposeItemUI>& cell : window->GetNode()->GetComponentsInChildren<MaterialComposeItemUI>()) {
      if (cell->mItem && cell->mItem->id() == id) return cell->GetNode()->FindInTree("Plus");
    }
    throw std::runtime_error("no such material");
  };
  // One link of the chain is marked: the one being made.
  const auto marked = [&] {
    int count = 0;
    for (const Ref<Sprite>& mark : player.Find("Chain")->GetComponentsInChildren<Sprite>()) {
      count += mark->SpriteName() == "slot_selected";
    }
    return count;
  };
  EXPECT_EQ(marked(), 1);
  player.Tap(plusOf(kBronzeIngot));
  EXPECT_EQ(marked(), 1);
  ASSERT_EQ(window->chain().Count(), 2);
  // An arrow leads from each link of the chain to the next, none from the last.
  std::vector<bool> arrows;
  for (const Ref<MaterialComposeTopItemUI>& link :
       player.Find("Chain")->GetComponentsInChildren<MaterialComposeTopItemUI>()) {
    arrows.push_back(link->GetNode()->FindInTree("arrowObj")->IsActiveSelf());
  }
  EXPECT_EQ(arrows, (std::vector<bool>{true, false}));
  EXPECT_EQ(window->target()->id(), kBronzeIngot);
  ASSERT_EQ(window->materials().Count(), 1);
  EXPECT_EQ(window->materials()[0]->bagItem->id(), kScrap);
  EXPECT_EQ(window->materials()[0]->needCount, 4);
  EXPECT_TRUE(player.Sees("0/4"));

  player.Tap("MakeButton");
  EXPECT_EQ(player.Alert(), "A material is missing.");
  EXPECT_EQ(server.Unexpected<EquipForge_ComposeMaterialReq>(), 0);

  Gain(Stack(kScrap, 4));
  Await("the scraps counted", [&] { return window->materials()[0]->bagItem->num == 4; });
  player.Tap("MakeButton");
  const auto request = server.Expect<EquipForge_ComposeMaterialReq>();
  EXPECT_EQ(request.dst_item_id(), kBronzeIngot);
  EXPECT_EQ(request.dst_num(), 1);
  Await("the ingot", [] { return Count(kBronzeIngot) == 1; });
  Await("the scraps spent", [&] { return window->materials()[0]->bagItem->num == 0; });
  EXPECT_EQ(window->chain()[1]->num, 1);
}

// A blade takes a ruby into its first hole, the server refuses a second, and the first comes out again.
JOURNEY(Forge, EquipmentInlay) {
  ItemProtoInfo blade = Piece(kBronzeBlade);
  blade.inlay() = {0, 0};
  Gain(blade);
  Gain(Stack(kRuby, 2));
  Await("the blade and the rubies", [] { return Carried(kBronzeBlade) && Count(kRuby) == 2; });
  const Ref<EquipInlayUI> page = OpenOn<EquipInlayUI>(EEquipType::EInlay, Carried(kBronzeBlade));
  ASSERT_EQ(page->shown(), Carried(kBronzeBlade));
  // Opals fit too but have no name, so the list has rubies and garnets; the rubies are open, as some are held.
  const Ref<EquipGemListUI> gems = page->GetNode()->GetComponentInChildren<EquipGemListUI>();
  EXPECT_EQ(gems->nodes(), (List<Any>{21, 22}));
  EXPECT_EQ(gems->openNode(), 0);
  EXPECT_TRUE(player.Sees("Rubies(2)"));
  EXPECT_TRUE(player.Sees("Attack+10"));

  // A tap on the gem's icon is a tap on its row, which offers the inlay.
  TapAt(ScreenPointOf(*player.Find("GemRow")->GetComponentInChildren<BaseItemUi>()->GetNode()));
  player.Settle();
  player.Tap("Inlay");
  const auto request = server.Expect<EquipForge_InlayReq>();
  EXPECT_EQ(request.equip_type(), 1);
  EXPECT_EQ(request.equip_pos(), static_cast<int>(Carried(kBronzeBlade)->gid));
  EXPECT_EQ(request.hole_idx(), 1);
  EXPECT_EQ(request.stone_idx(), static_cast<int>(BagMgr::Inst().GetBagItemFromID(kRuby, ItemBindType::All)->gid));
  // The answer lights the hole for a second.
  server.Settle();
  EXPECT_TRUE(RunUntil([&] { return ShownEffects(page->GetNode(), "EquipInaly") == 1; }, 0.2f));
  RunSeconds(0.7f);
  EXPECT_EQ(ShownEffects(page->GetNode(), "EquipInaly"), 1);
  RunSeconds(0.5f);
  EXPECT_EQ(ShownEffects(page->GetNode(), "EquipInaly"), 0);
  Await("the ruby set", [] { return Carried(kBronzeBlade)->inlayList.GetOr(0) == static_cast<uint32_t>(kRuby); });
  Await("the page redrawn", [&] { return page->shown() && page->shown()->inlayList.GetOr(0) != 0; });
  EXPECT_EQ(Count(kRuby), 1);
  EXPECT_TRUE(player.Sees("Rubies(1)"));
  // The holes show the ruby and the marks of the open holes: a piece from the server has four.
  const auto holes = page->GetNode()->FindInTree("Holes")->GetComponentsInChildren<EquipGemSlotItemUI>();
  ASSERT_EQ(holes.Count(), 4);
  const auto shows = [&](int hole) {
    std::string shown;
    for (const char* part : {"Gem", "Add", "Closed"}) {
      if (holes[hole]->GetNode()->FindInTree(part)->IsActiveSelf()) shown += part;
    }
    return shown;
  };
  EXPECT_EQ(shows(0), "Gem");
  EXPECT_EQ(shows(1), "Add");
  EXPECT_EQ(shows(3), "Add");

  // The server refuses the second ruby, and nothing changes.
  player.Tap("GemRow");
  player.Tap("Inlay");
  EXPECT_EQ(server.Expect<EquipForge_InlayReq>().hole_idx(), 2);
  server.Reply<EquipForge_InlayRsp>(ERetCode::RET_PACKAGE_ALREADY_INLAY);
  player.Settle();
  EXPECT_EQ(player.Alert(), "That hole holds a gem already.");
  EXPECT_EQ(Count(kRuby), 1);
  EXPECT_EQ(Carried(kBronzeBlade)->inlayList.GetOr(1), 0u);

  // The set ruby comes out again, into the bag.
  player.Tap(holes[0]->GetNode()->FindInTree("Hole"));
  player.Tap("Remove");
  EXPECT_EQ(server.Expect<EquipForge_TakeOffReq>().hole_idx(), 1);
  Await("the ruby back", [] { return Count(kRuby) == 2 && Carried(kBronzeBlade)->inlayList.GetOr(0) == 0; });

  // A piece that the client knows with two holes only offers the other two together, for twice the ingots of one.
  Carried(kBronzeBlade)->inlayList = {0, 0};
  page->ShowData(Carried(kBronzeBlade), false);
  player.Settle();
  EXPECT_EQ(shows(1), "Add");
  EXPECT_EQ(shows(2), "Closed");
  player.Tap(holes[3]->GetNode()->FindInTree("Hole"));
  EXPECT_TRUE(player.Sees("Open 2 gem holes?"));
  EXPECT_TRUE(player.Sees("20"));
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 15);
  player.Settle();
  player.Tap("OpenButton");
  EXPECT_EQ(player.Alert(), "You need more Diamonds.");
  EXPECT_EQ(server.Unexpected<EquipForge_DigHoleReq>(), 0);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 25);
  player.Settle();
  player.Tap("OpenButton");
  const auto dig = server.Expect<EquipForge_DigHoleReq>();
  EXPECT_EQ(dig.hole_idx(), 4);
  EXPECT_EQ(dig.equip_pos(), static_cast<int>(Carried(kBronzeBlade)->gid));
  server.Settle();
  EXPECT_TRUE(RunUntil([&] { return ShownEffects(page->GetNode(), "EquipOpenSlot") == 1; }, 0.2f));
  Await("the panel closed", [&] { return !player.Find("OpenHoles"); });
}

Ptr<EquipItem> WornWeapon() { return As<EquipItem>(GameData::playerProperty()->equipLib->GetItemByGid(1)); }

// The sword in hand takes a weapon rune and gives it back; a clothes rune finds no clothes to go on.
JOURNEY(Forge, EquipmentRune) {
  BagMgr::Inst().RequestPlayerDress(BagMgr::Inst().GetBagItemFromID(kMilitiaSword, ItemBindType::All)->gid,
                                    EEquipPos::EEquipPos_weapon, 1);
  Await("the sword in hand", [] { return WornWeapon() && WornWeapon()->id() == kMilitiaSword; });
  Gain(Stack(kEdgeRune, 1));
  Gain(Stack(kWallRune, 1));
  Await("the runes", [] { return Count(kEdgeRune) == 1 && Count(kWallRune) == 1; });

  player.Open(WinID::Equip);
  player.Tap("Runes");
  const Ref<EquipRuneUI> page = player.Window<EquipUI>(WinID::Equip)->GetNode()->GetComponentInChildren<EquipRuneUI>();
  ASSERT_TRUE(page);
  EXPECT_NE(page->modelSlot(), -1);
  const Ref<EquipGemListUI> runes = page->GetNode()->GetComponentInChildren<EquipGemListUI>();
  ASSERT_EQ(runes->flat().Count(), 10);
  EXPECT_EQ(As<BagItem>(runes->flat()[0])->id(), kEdgeRune);
  EXPECT_FALSE(As<BagItem>(runes->flat()[1]));

  player.Tap(runes->GetNode()->FindInTree("item0")->FindInTree("bgItem"));
  player.Tap("Set rune");
  const auto request = server.Expect<EquipRune_UpOperateReq>();
  EXPECT_EQ(request.equip_type(), 2);
  EXPECT_EQ(request.equip_pos(), 1);
  EXPECT_EQ(request.item_idx(), BagMgr::Inst().GetBagItemFromID(kEdgeRune, ItemBindType::All)->gid);
  Await("the rune on the sword", [] { return WornWeapon()->holy == kEdgeRune && Count(kEdgeRune) == 0; });
  Await("the hole showing it", [&] {
    const auto hole = page->GetNode()->FindInTree("Holes")->GetComponentInChildren<EquipRuneSlotItemUI>();
    return hole && hole->bagItem && hole->bagItem->id() == kEdgeRune;
  });

  // The clothes' hole lists clothes runes; there are no clothes to take one.
  const auto holes = page->GetNode()->FindInTree("Holes")->GetComponentsInChildren<EquipRuneSlotItemUI>();
  ASSERT_EQ(holes.Count(), 2);
  // The sword's hole shows its rune, the other its open mark, and only a tapped empty hole is marked chosen.
  const auto shows = [&](int hole, const char* part) {
    return holes[hole]->GetNode()->FindInTree(part)->IsActiveSelf();
  };
  EXPECT_TRUE(shows(0, "Rune"));
  EXPECT_FALSE(shows(0, "addObj"));
  EXPECT_FALSE(shows(1, "Rune"));
  EXPECT_TRUE(shows(1, "addObj"));
  EXPECT_FALSE(shows(1, "lockObj"));
  EXPECT_FALSE(shows(1, "selObj")) << "not tapped yet";
  player.Tap(holes[1]->GetNode()->FindInTree("Hole"));
  EXPECT_TRUE(shows(1, "selObj"));
  EXPECT_FALSE(shows(0, "selObj"));
  EXPECT_EQ(As<BagItem>(runes->flat()[0])->id(), kWallRune);
  server.ForgetRequests();
  player.Tap(runes->GetNode()->FindInTree("item0")->FindInTree("bgItem"));
  player.Tap("Set rune");
  EXPECT_EQ(player.Alert(), "Nothing is worn in this slot.");
  EXPECT_EQ(server.Unexpected<EquipRune_UpOperateReq>(), 0);

  // With no grid free the rune is not asked off, since it would have nowhere to go.
  SandboxBag& carried = SandboxBag::Of(server);
  List<int> filled;
  while (const std::optional<int> place = carried.FreePlace()) {
    Gain(SandboxBag::Piece(kMilitiaSword));
    filled.Add(*place);
  }
  Await("a full bag", [] { return BagMgr::Inst().IsFullInBag(kEdgeRune, 1); });
  server.ForgetRequests();
  player.Tap(holes[0]->GetNode()->FindInTree("Hole"));
  player.Tap("Take off");
  EXPECT_EQ(player.Alert(), "The bag is full.");
  EXPECT_EQ(server.Unexpected<EquipRune_DownOperateReq>(), 0);
  for (const int place : filled) carried.Empty(server, place);
  player.Settle();

  // The sword's rune comes off again.
  player.Tap(holes[0]->GetNode()->FindInTree("Hole"));
  player.Tap("Take off");
  const auto off = server.Expect<EquipRune_DownOperateReq>();
  EXPECT_EQ(off.equip_type(), 2);
  EXPECT_EQ(off.equip_pos(), 1);
  Await("the rune back", [] { return WornWeapon()->holy == 0 && Count(kEdgeRune) == 1; });
}

}  // namespace
}  // namespace kelm
