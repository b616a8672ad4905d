// A small window with a list, written from nothing, and played beside one of each other kind of container.
#include "engine/scene/Registration.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/Pictures.h"
#include "tests/support/ShortElements.h"
#include "ui/widgets/lists/TreeItemContainer2.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

struct RosterEntry {
  std::string name;
};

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

class RosterUI : public Component {
  void OnShown() override { m_List->ShowNewItems(Entries("Traveller ", 500), 0); }
  void OnPicked(const Ref<BaseItem>& cell) { m_Chosen->SetText(cell->Data<RosterEntry>()->name); }

  Ref<ItemContainer> m_List;
  Ref<sp2dUILabel> m_Chosen;
};
COMPONENT(RosterUI, Component, FIELDS(m_List, m_Chosen), HANDLERS(OnPicked));

namespace {

constexpr const char* kRoster = R"(
<panel size="340 600" at="-440 0" title="Roster" layout="column" with="RosterUI">
  <list id="m_List" size="*" select="OnPicked" empty="Nobody is here">
    <cell size="* 56" with="RosterCell"><label id="m_Name" align="left" anchor="left"/></cell>
  </list>
  <label id="m_Chosen" color="gold"/>
</panel>)";

constexpr const char* kOthers = R"(
<panel size="860 600" at="180 0" title="Containers" layout="grid" columns="3" gap="24">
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
  Cast<TreeItemContainer2>(container("Tree"))->treeNodeChildsDeg = [] { return Boxed(Entries("Quest ", 2)); };
  container("Tree")->ShowNewItems(Entries("Chapter ", 6), 0);
  container("Bag")->ShowNewItems(Entries("", 80), 22);
  container("Wheel")->ShowNewItems(Entries("Level ", 9), 3);
  container("Pages")->ShowNewItems(Entries("Prayer ", 14), 1);
  container("Items")->ShowNewItems(Entries("", 5), 4);
  container("Side")->ShowNewItems(Entries("Mount ", 12));
}

TEST(Journey, WindowsWithLists) {
  SimulateEngine();
  MountSandboxAssets();
  const OffScreen screen;
  Node::Create("camera")->AddComponent<InterfaceCamera>();
  const Ref<Node> window = InstantiateElements(kRoster);
  const Ref<Node> list = window->FindChild("m_List");
  const auto chosen = window->FindChild("m_Chosen")->GetComponent<sp2dUILabel>();
  ShowOthers();
  RunFrames(2);
  EXPECT_EQ(chosen->GetText(), "Traveller 1");
  const Ptr<Texture> atStart = Photograph("lists/start");

  for (int i = 0; i < 5; ++i) DragAcross(ScreenPointOf(*list, {0, -200}), ScreenPointOf(*list, {0, 200}));
  TapAt(ScreenPointOf(*list));
  EXPECT_EQ(chosen->GetText(), "Traveller 37");
  EXPECT_LE(list->FindChild("View/Content")->ChildCount(), 10);

  const Ptr<Texture> scrolled = Photograph("lists/scrolled");
  EXPECT_GT(CountChanges(*atStart, *scrolled, {50, 120, 300, 470}), 1000);
  EXPECT_EQ(CountChanges(*atStart, *scrolled, {0, 594, 380, 126}), 0) << "cells show above the list";

  window->SetActive(false);
  window->SetActive(true);
  EXPECT_EQ(chosen->GetText(), "Traveller 1");
}

}  // namespace
}  // namespace kelm
