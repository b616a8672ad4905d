// A small window with a list, written from nothing, and one of each other kind of container.
#include "engine/platform/Screen.h"
#include "engine/scene/Registration.h"
#include "resources/ResMgr.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "tests/support/ShortElements.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/TreeItemContainer2.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

// Builds windows from inline markup and runs the list containers through opening, scrolling,
// picking and drawing. Entries makes the rows, each container hands a row to a RosterCell, and a
// picked cell of the roster goes to TestRosterUI::OnPicked, which writes the choice under the
// list. One journey plays the roster window at three screen shapes and then compares two pictures;
// the other fills six more containers and reads their texts. AtEveryShape leaves the screen at its
// last shape, 1280 by 720, and the picture areas at the end of the first journey are measured for
// that size.
struct RosterEntry {
  std::string name;
};

// Names count from 1 while the containers' start index counts from 0, so index 22 of Entries("",
// 80) is the cell that reads "23". A count of 0 gives an empty list.
static List<Ptr<RosterEntry>> Entries(std::string_view prefix, int count) {
  List<Ptr<RosterEntry>> entries;
  for (int i = 1; i <= count; ++i) entries.Add(New<RosterEntry>(RosterEntry{fmt::format("{}{}", prefix, i)}));
  return entries;
}

class RosterCell : public BaseItem {
  void BindData(const Any& /*data*/) override { m_Name->SetText(Data<RosterEntry>()->name); }

  Ref<sp2dUILabel> m_Name;
};
COMPONENT(RosterCell, BaseItem, FIELDS(m_Name));

class TestRosterUI : public IWin {
  // Entry 0 is picked as the list is filled: the journey reads "With Traveller 1" at its last
  // opening without a tap.
  void Register() override { m_List->ShowNewItems(Entries("Traveller ", 500), 0); }
  void OnPicked(const Ref<BaseItem>& cell) { m_Chosen->SetText("With " + cell->Data<RosterEntry>()->name); }

  Ref<ItemContainer> m_List;
  Ref<sp2dUILabel> m_Chosen;
};
COMPONENT(TestRosterUI, IWin, FIELDS(m_List, m_Chosen), HANDLERS(OnPicked));

namespace {

using testing::Contains;
using testing::Not;

constexpr const char* kRoster = R"(
<window name="Roster" size="380 600" title="Roster" layout="column" active="false" with="TestRosterUI">
  <list id="m_List" size="*" select="OnPicked" empty="Nobody is here">
    <cell size="* 56" with="RosterCell"><label id="m_Name" align="left" anchor="left"/></cell>
  </list>
  <label id="m_Chosen" color="gold"/>
</window>)";

constexpr const char* kOthers = R"(
<panel size="860 600" title="Containers" layout="grid" columns="3" gap="24">
  <list id="Bag" size="254 240" columns="4"><cell size="54" sprite="slot" with="RosterCell"><label id="m_Name"/></cell></list>
  <tree id="Tree" size="254 240"><cell size="* 40" with="RosterCell"><label id="m_Name"/></cell></tree>
  <wheel id="Wheel" size="254 180" loop="true"><cell size="200 60" with="RosterCell"><label id="m_Name"/></cell></wheel>
  <pages id="Pages" size="254 240" columns="2" rows="3">
    <cell size="120 56" with="RosterCell" click="SelectCell"><label id="m_Name"/></cell>
  </pages>
  <items id="Items" size="254 240" columns="3">
    <cell size="80" with="RosterCell" click="SelectCell"><label id="m_Name"/></cell>
  </items>
  <sidelist id="Side" size="254 240" columns="2"><cell size="100 116" with="RosterCell"><label id="m_Name"/></cell></sidelist>
</panel>)";

void ShowOthers() {
  const Ref<Node> panel = InstantiateElements(kOthers);
  const auto container = [&](const char* name) { return panel->FindInTree(name)->GetComponent<ItemContainer>(); };
  // Given before the chapters are shown, so that the quests are at hand when the first chapter
  // opens. The function takes no argument, so it offers the same two quests whichever chapter
  // asks.
  Cast<TreeItemContainer2>(container("Tree"))->treeNodeChildsDeg = [] { return Boxed(Entries("Quest ", 2)); };
  container("Tree")->ShowNewItems(Entries("Chapter ", 6), 0);
  // At four cells a row, index 22 lies in the sixth row, and a height of 240 holds little more
  // than four rows of 54, so "23" shows only if the bag scrolls to it.
  container("Bag")->ShowNewItems(Entries("", 80), 22);
  container("Wheel")->ShowNewItems(Entries("Level ", 9), 3);
  // A page holds 2 x 3 = 6 prayers. Index 1 is Prayer 2, on the first page, whose last cell is the
  // "Prayer 6" looked for later.
  container("Pages")->ShowNewItems(Entries("Prayer ", 14), 1);
  container("Items")->ShowNewItems(Entries("", 5), 4);
  container("Side")->ShowNewItems(Entries("Mount ", 12));
}

void AtEveryShape(const std::function<void(const std::string& shape)>& look) {
  const std::pair<const char*, glm::ivec2> shapes[] = {
      {"4x3", {1024, 768}}, {"21x9", {1680, 720}}, {"16x9", {1280, 720}}};
  // The 16x9 shape must stay last, for the pixel areas used after the loop. Two frames let the
  // layout follow the new size before anything is tapped.
  for (const auto& [name, size] : shapes) {
    SCOPED_TRACE(name);
    Screen::Resize(size.x, size.y);
    RunFrames(2);
    look(name);
  }
}

JOURNEY(InterfaceTest, WindowsWithAList) {
  const Ref<Node> root = InstantiateElements(kRoster);
  root->SetParent(ResMgr::Inst().root());
  UIMgr::Inst().AddWinByOther(WinID::Team, root->GetComponent<IWin>());

  AtEveryShape([&](const std::string& shape) {
    player.Open(WinID::Team).Tap("Traveller 3");
    EXPECT_TRUE(player.Sees("With Traveller 3"));
    // Eight drags of 200 make 1600, some 28 rows of 56, which takes Traveller 3 far out of sight.
    for (int i = 0; i < 8; ++i) player.Drag("m_List", {0, 200});
    RunSeconds(2);
    EXPECT_FALSE(player.CanTap("Traveller 3"));
    EXPECT_LE(root->FindInTree("Content")->ChildCount(), 10) << "cells are reused";
    // A reused cell must pass on the entry it holds now, not the one it was first filled with.
    EXPECT_THAT(player.TapAt({0, 0}).Texts(), Not(Contains("With Traveller 3")));
    player.Shot("lists/window-" + shape);
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
    EXPECT_FALSE(player.Tap("Close").Shows(WinID::Team));
  });

  player.Open(WinID::Team);
  EXPECT_THAT(player.Texts(), Contains("With Traveller 1"));
  const Ptr<Texture> atStart = player.Shot("lists/start");
  player.Drag("m_List", {0, 150});
  const Ptr<Texture> scrolled = player.Shot("lists/scrolled");
  // The window, 380 by 600 in the middle of 1280 by 720, spans 450 to 830 across and 60 to 660 up.
  // This area lies within the list; the next runs from 594 to the top of the screen, where a
  // scrolled cell that is not clipped would show.
  EXPECT_GT(CountChanges(*atStart, *scrolled, {490, 160, 300, 400}), 1000);
  EXPECT_EQ(CountChanges(*atStart, *scrolled, {450, 594, 380, 126}), 0) << "cells show above the list";
}

JOURNEY(InterfaceTest, WindowsWithEveryOtherContainer) {
  ShowOthers();
  AtEveryShape([&](const std::string& shape) {
    player.Shot("lists/containers-" + shape);
    EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"23", "Quest 2", "Level 4", "Prayer 6", "5", "Mount 1"}));
  });
}

}  // namespace
}  // namespace kelm
