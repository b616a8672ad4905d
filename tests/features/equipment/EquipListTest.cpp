/*
 * Builds the equipment lists from short markup, shows them with ShowData, lets two frames run, and
 * checks which rows appear and which one is reported as chosen. Pieces go into the worn or bag
 * library before ShowData, and SelRetn is set before it too, or an early choice would go unheard.
 * With tabs the list switches between worn and carried pieces, without them it shows what can be
 * decomposed, and a separate list shows the slots.
 */
#include "config/tables/Equip.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/equipment/windows/EquipListUI.h"
#include "features/equipment/windows/EquipSlotListUI.h"
#include "protocol/Bag.h"
#include "protocol/Records.h"
#include "tests/features/equipment/EquipmentRows.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/ShortElements.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using namespace EquipmentRows;

class EquipList : public InterfaceTest {
 protected:
  EquipList() { EquipmentRows::Put(); }

  // The decompose list is the same component in a tree without tabs, so leaving them out is what
  // selects that behaviour.
  Ref<EquipListUI> Make(bool withTabs) {
    root = InstantiateElements(
        std::string(R"(<node><node name="List" with="EquipListUI">)") +
        (withTabs ? R"(<tabs id="btnGroup"><tab text="Worn"/><tab text="Carried"/></tabs>)" : "") +
        R"(<list id="listItemContainer" size="300 400"><cell size="300 60" with="EquipListItemUI"/>)"
        R"(</list></node></node>)");
    const Ref<EquipListUI> list = root->FindInTree("List")->GetComponent<EquipListUI>();
    list->SelRetn = [this](const Ptr<EquipItem>& piece) { reported.Add(piece); };
    return list;
  }

  // The level goes into the record before InitNetData reads it. Pieces are added at the end, so
  // the order of the calls is their order in the bag library.
  static Ptr<EquipItem> Carry(int id, int gid, int refineLevel = 0) {
    const Ptr<EquipItem> piece = BagMgr::Inst().EquipLibrary()->NewItemToEnd<EquipItem>();
    ProtoBuf::ItemProtoInfo info = Record(id, gid);
    info.set_refinelv(refineLevel);
    piece->InitNetData(info);
    return piece;
  }

  Ref<Node> root;
  // What SelRetn was given, in order, with a null for a choice of nothing. The tests look at the
  // last entry, so earlier reports do not matter.
  List<Ptr<EquipItem>> reported;
};

TEST_F(EquipList, ACarriedPieceOpensTheCarriedTabAndIsChosen) {
  Wear(kWeapon, 0);
  Carry(kRing, 20);
  // The wanted piece is the second one carried, so choosing the first row by default would not
  // pass.
  const Ptr<EquipItem> carried = Carry(kWeapon, 21);
  const Ref<EquipListUI> list = Make(true);
  list->ShowData(carried, false);
  RunFrames(2);
  EXPECT_EQ(root->GetComponentInChildren<ToggleGroup>()->SelectedIndex(), EquipListUI::kCarriedTab);
  EXPECT_EQ(list->Shown()->GetItemCount(), 2);
  ASSERT_FALSE(reported.IsEmpty());
  EXPECT_EQ(reported.Last(), carried);
}

TEST_F(EquipList, AnEmptyCarriedTabChoosesNothing) {
  const Ptr<EquipItem> worn = Wear(kWeapon, 0);
  const Ref<EquipListUI> list = Make(true);
  list->ShowData(worn, false);
  RunFrames(2);
  root->GetComponentInChildren<ToggleGroup>()->SetSelectedIndex(EquipListUI::kCarriedTab);
  RunFrames(2);
  // Silence is not enough here: the list has to report null, and its own mEquipItem has to be null
  // as well.
  ASSERT_FALSE(reported.IsEmpty());
  EXPECT_FALSE(reported.Last());
  EXPECT_FALSE(list->mEquipItem);
}

TEST_F(EquipList, TheDecomposeListShowsWhatCanBeDecomposedInReverseOrder) {
  // These edits change the table's own row, which lets kRing be listed at refine level 0. The
  // weapon's row stays as it is: of two weapons with the same id, the one refined to 2 is listed
  // and the plain one is not. The god weapon stays out even at level 3.
  ConfigMgr::Inst().EquipEquip.GetData(kRing)->decomposeID = 180101001;
  ConfigMgr::Inst().EquipEquip.GetData(kRing)->quality = 4;
  const Ptr<EquipItem> plain = Carry(kWeapon, 30);
  const Ptr<EquipItem> refined = Carry(kWeapon, 31, 2);
  const Ptr<EquipItem> ring = Carry(kRing, 32);
  Carry(kGodWeapon, 33, 3);
  const Ref<EquipListUI> list = Make(false);
  list->ShowData(nullptr, false);
  RunFrames(2);
  EXPECT_EQ(list->Shown()->mList, (List<Ptr<BagItem>>{refined, ring}));
  EXPECT_FALSE(list->Shown()->mList.Contains(plain));
}

TEST_F(EquipList, TheSlotListShowsEverySlotInPositionOrder) {
  const Ptr<EquipItem> weapon = Wear(kWeapon, 2);
  // Slot 11 arrives through an update after the basic eight, yet the list has to show it before
  // slot 6 and not at the end.
  ProtoBuf::EquipSlotProto secondRing;
  secondRing.set_index(11);
  GameData::playerProperty()->equipSlotLib->UpdateNetData({secondRing}, GameData::playerProperty()->equipLib);
  root = InstantiateElements(
      R"(<node><node name="Slots" with="EquipSlotListUI"><list id="listItemContainer" size="300 600">)"
      R"(<cell size="300 60" with="EquipSlotItemUI"><icon id="slotIconObj" name="Icon" size="48"/></cell></list></node></node>)");
  const Ref<EquipSlotListUI> list = root->FindInTree("Slots")->GetComponent<EquipSlotListUI>();
  List<Ptr<EquipSlotItem>> chosen;
  list->SelRetn = [&](const Ptr<EquipSlotItem>& slot) { chosen.Add(slot); };
  const Ptr<EquipSlotItem> first = GameData::playerProperty()->equipSlotLib->GetItemByGid(1);
  list->ShowData(first);
  RunFrames(2);
  List<int> numbers;
  for (const auto& slot : list->Shown()->mList) numbers.Add(slot->gid);
  EXPECT_EQ(numbers, (List<int>{1, 2, 3, 4, 5, 11, 6, 7, 8}));
  ASSERT_FALSE(chosen.IsEmpty());
  EXPECT_EQ(chosen.Last(), first);
  EXPECT_EQ(chosen.Last()->equipItem(), weapon);

  // An empty slot shows its picture; a slot with a piece shows the piece alone.
  const Ref<ItemContainer> cells = root->GetComponentInChildren<ItemContainer>();
  // Row 0 is slot 1 with the weapon, row 1 the empty slot 2. IsActiveSelf reads the icon's own
  // switch, whatever the state of its parents.
  const auto picture = [&](int row) { return cells->getBaseItem(row)->GetNode()->FindChild("Icon"); };
  EXPECT_FALSE(picture(0)->IsActiveSelf());
  EXPECT_TRUE(picture(1)->IsActiveSelf());
}

}  // namespace
}  // namespace kelm
