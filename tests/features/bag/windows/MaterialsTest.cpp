/*
 * Checks two bag windows, the one that lists where a material comes from and the one that picks an
 * item from a list, together with the count text of a material. The helpers put config rows in
 * place or build materials, and each window test hands a parameter object to player.Open and then
 * reads the result from the window's node tree or its visible texts. Parameter objects are changed
 * and reused between openings, so the order of closing, changing and opening again matters. The
 * sweep entries at the end supply a filled parameter for each window.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "config/tables/Item.h"
#include "config/tables/Link.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/materials/MaterialSourceParam.h"
#include "features/bag/windows/materials/MaterialSourceUI.h"
#include "features/bag/windows/operate/ItemSelectUI.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/SampleItem.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {
namespace {

constexpr int kHerb = 180200001;
constexpr int kGold = 180111002;

void AddHerb() {
  // One of the three sources has link 0, which has no row in the link table here. It is there to
  // be left out: the tests expect two sources from these three entries.
  ConfigMgr::Inst().ItemItem.Put(
      {.id = kHerb, .name = "Herb", .icon = "herb_moonpetal", .source = {{.link = 0}, {.link = 901}, {.link = 902}}});
  ConfigMgr::Inst().LinkLink.Put({.id = 901, .desc = "The herbalist in town"});
  ConfigMgr::Inst().LinkLink.Put({.id = 902, .desc = "Wild boars"});
}

// The id is set apart from the sample's name and count because CountText treats gold differently
// from other items, so the id alone can change the text for the same held and needed numbers.
Ptr<MaterialItem> Material(int id, int held, int needed) {
  const auto material = New<MaterialItem>();
  material->bagItem = New<SampleItem>("Herb", held);
  material->bagItem->set_id(id);
  material->needCount = needed;
  return material;
}

class Materials : public InterfaceTest {};

TEST_F(Materials, ShowWhatIsHeldOverWhatIsNeededInTheColourOfEnough) {
  // Only the held number is wrapped in a colour; the "/5" after it stays plain. Holding exactly
  // what is needed, 5 of 5, already counts as enough.
  const auto short_ = [](std::string_view text) { return UIUtility::setTextColor(text, TextType::NoCondition); };
  EXPECT_EQ(MaterialItemUI::CountText(*Material(kHerb, 3, 5)), short_("3") + "/5");
  EXPECT_EQ(MaterialItemUI::CountText(*Material(kHerb, 5, 5)),
            UIUtility::setTextColor("5", TextType::Condition) + "/5");
  // Gold shows only what is needed.
  EXPECT_EQ(MaterialItemUI::CountText(*Material(kGold, 10, 200)), short_("200"));
  struct Case {
    int held, needed, times;
  };
  // times() is how often the held amount covers the need, rounded down: 7 held at 3 each gives 2,
  // and 2 held at 3 gives 0. A need of 0 must give 0 rather than divide by it.
  for (const Case& c : {Case{7, 3, 2}, Case{7, 0, 0}, Case{2, 3, 0}}) {
    EXPECT_EQ(Material(kHerb, c.held, c.needed)->times(), c.times) << c.held << "/" << c.needed;
  }
}

TEST_F(Materials, ListOnlyTheSourcesThatLeadSomewhere) {
  AddHerb();
  // This edits the herb's config row in place, so it has to follow AddHerb and come before the
  // window opens and shows the quality and description.
  ConfigMgr::GetItemItemCfg(kHerb)->itemQuality = 3;
  ConfigMgr::GetItemItemCfg(kHerb)->desc = "Grows by the river.";
  const auto param = New<MaterialSourceParam>();
  param->Item = BagMgr::Inst().NewBagItemFromId(kHerb, 1, ItemBindType::OutBind);
  player.Open(WinID::MaterialSource, param);
  const Ref<MaterialSourceUI> window = player.Window<MaterialSourceUI>(WinID::MaterialSource);
  EXPECT_EQ(window->Sources().Count(), 2);
  EXPECT_TRUE(player.Sees("Wild boars"));
  EXPECT_TRUE(player.Sees("The herbalist in town"));
  // The item itself: its name, its words, its icon in the frame of its quality.
  EXPECT_TRUE(player.Sees("Herb"));
  EXPECT_TRUE(player.Sees("Grows by the river."));
  const Ref<Node> shown = window->GetNode();
  EXPECT_EQ(shown->FindInTree("m_Quality")->GetComponent<Sprite>()->SpriteName(), "icon_blueBG");
  EXPECT_EQ(shown->FindInTree("m_Icon")->GetComponent<Sprite>()->SpriteName(), "herb_moonpetal");
}

// A host places the window under a node of its own, without the backdrop; without one it comes back to its place.
TEST_F(Materials, AHostPlacesTheSourcesUnderItsOwnNode) {
  AddHerb();
  const auto param = New<MaterialSourceParam>();
  param->Item = BagMgr::Inst().NewBagItemFromId(kHerb, 1, ItemBindType::OutBind);
  player.Open(WinID::MaterialSource, param);
  // The node is fetched once and used through all three openings, so the test also relies on the
  // window keeping the same node after it is closed.
  const Ref<Node> window = player.Window<MaterialSourceUI>(WinID::MaterialSource)->GetNode();
  // Parent and position are recorded before any host is involved; the last opening is compared
  // with them.
  const Ref<Node> windows = window->Parent();
  const Vec3 own = window->LocalPosition();
  // The backdrop is known only by its sprite's name. Children without a Sprite are passed over by
  // the null check before the name is read.
  const Ref<Node> backdrop = window->Children().Find([](const Ref<Node>& part) {
    const Ref<Sprite> look = part->GetComponent<Sprite>();
    return look && look->SpriteName() == "veil";
  });
  ASSERT_TRUE(backdrop);
  EXPECT_TRUE(backdrop->IsActiveSelf());
  player.Close(WinID::MaterialSource);

  const Ref<Node> host = Node::Create("Host");
  host->SetParent(windows);
  param->Parent = host;
  param->LocalPos = {30, -40, 0};
  player.Open(WinID::MaterialSource, param);
  EXPECT_EQ(window->Parent(), host);
  // Converting to Vec2 leaves z out of the comparison.
  EXPECT_EQ(Vec2(window->LocalPosition()), Vec2(30, -40));
  EXPECT_FALSE(backdrop->IsActiveSelf());
  player.Close(WinID::MaterialSource);

  // LocalPos still holds (30, -40, 0) here. Without a host it must have no effect, and the window
  // has to return to its recorded position.
  param->Parent = nullptr;
  player.Open(WinID::MaterialSource, param);
  EXPECT_EQ(window->Parent(), windows);
  EXPECT_EQ(window->LocalPosition(), own);
  EXPECT_TRUE(backdrop->IsActiveSelf());
}

TEST_F(Materials, TheChoiceStartsAtTheFirstItemAndKeepsAnItemThatIsNotHeld) {
  const auto param = New<ItemSelectParam>();
  param->list = {New<SampleItem>("Blue stone", 0), New<SampleItem>("Red stone", 4)};
  Ptr<BagItem> confirmed;
  // The callback writes to a local by reference and stays in the parameter for both openings, so
  // the second confirmation overwrites the first.
  param->callback = [&](const Ptr<BagItem>& item) { confirmed = item; };
  player.Open(WinID::ItemSelect, param);
  EXPECT_TRUE(player.Sees("4")) << "the count of what is held";
  EXPECT_FALSE(player.Sees("0")) << "nothing held shows no count";
  // Each cell names its item and greys what is not held; the frame marks the choice.
  const auto cells = [&] {
    std::vector<std::tuple<std::string, bool, bool>> shown;
    for (const auto& cell :
         player.Window<IWin>(WinID::ItemSelect)->GetNode()->GetComponentsInChildren<ItemSelectItemUI>()) {
      const Ref<Node> node = cell->GetNode();
      shown.emplace_back(node->RequireChild("m_Name")->GetComponent<sp2dUILabel>()->GetText(),
                         node->RequireChild("Icon")->GetComponent<Sprite>()->IsGrey(),
                         node->RequireChild("m_Selected")->IsActiveSelf());
    }
    return shown;
  };
  using Cell = std::tuple<std::string, bool, bool>;
  EXPECT_THAT(cells(), testing::ElementsAre(Cell{"Blue stone", true, true}, Cell{"Red stone", false, false}));
  player.Tap("Confirm");
  // Nothing was tapped before Confirm, so this is the preselected first item, accepted although
  // its count is 0.
  EXPECT_EQ(confirmed, param->list[0]);
  // Without isCloseUI the caller closes it.
  EXPECT_TRUE(player.Shows(WinID::ItemSelect));

  // Another choice is the one confirmed, and with isCloseUI the window closes itself.
  player.Close(WinID::ItemSelect);
  param->isCloseUI = true;
  player.Open(WinID::ItemSelect, param);
  // The card is found through its description text: the sprite sits on the parent of the label
  // reading "A sample.". With no such label the result is null, which the assertion below catches
  // before the sprite is used.
  const auto card = [&] {
    for (const auto& label :
         player.Window<IWin>(WinID::ItemSelect)->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->GetText() == "A sample.") return label->GetNode()->Parent()->GetComponent<Sprite>();
    }
    return Ref<Sprite>();
  };
  ASSERT_TRUE(card());
  EXPECT_TRUE(card()->IsGrey()) << "the blue stone is not held";
  player.Tap("Red stone");
  EXPECT_THAT(player.Texts(WinID::ItemSelect), testing::Contains("A sample."));
  EXPECT_FALSE(card()->IsGrey());
  EXPECT_THAT(cells(), testing::ElementsAre(Cell{"Blue stone", true, false}, Cell{"Red stone", false, true}));
  player.Tap("Confirm");
  EXPECT_EQ(confirmed, param->list[1]);
  EXPECT_FALSE(player.Shows(WinID::ItemSelect));
}

SWEEP_WINDOW(MaterialSource) {
  AddHerb();
  const auto param = New<MaterialSourceParam>();
  param->Item = BagMgr::Inst().NewBagItemFromId(kHerb, 1, ItemBindType::OutBind);
  return param;
}

SWEEP_WINDOW(ItemSelect) {
  constexpr int kOre = 180102001;
  constexpr int kCrystal = 180102003;
  const auto param = New<ItemSelectParam>();
  // One item with a count of 0 and one with 4, so the sweep shows the window with both an unheld
  // and a held cell.
  param->list = {BagMgr::Inst().NewBagItemFromId(kOre, 0, ItemBindType::OutBind),
                 BagMgr::Inst().NewBagItemFromId(kCrystal, 4, ItemBindType::OutBind)};
  param->isCloseUI = true;
  return param;
}

}  // namespace
}  // namespace kelm
