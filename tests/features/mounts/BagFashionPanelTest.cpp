// The bag window's fashion tab: the list, the figure and the boxes of the chosen fashion share the left panel.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/Graphic.h"
#include "features/mounts/fashion/windows/BagFashionPanel.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "ui/framework/IWin.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

// Each text of a box stands inside its backdrop, so that nothing of it is cut at the panel's edge, and the kinds' tabs
// stand clear of the fight power above them.
TEST_F(InWorld, TheFashionTabsBoxesHoldTheirTextsAndItsTabsClearTheFightPower) {
  player.Open(WinID::Package).Tap("Fashion");
  const Ref<Node> window = UIMgr::Inst().GetWin(WinID::Package)->GetNode();
  Ref<BagFashionPanel> panel;
  for (const auto& found : window->GetComponentsInChildren<BagFashionPanel>()) panel = found;
  ASSERT_TRUE(panel && panel->GetNode()->IsActiveInHierarchy());
  int texts = 0;
  for (const char* box : {"Details", "Collect"}) {
    const Ref<Node> part = panel->GetNode()->FindChild(box);
    ASSERT_TRUE(part) << box;
    const Ref<Graphic> backdrop = part->Child(0)->GetComponent<Graphic>();
    ASSERT_TRUE(backdrop) << box;
    const Bounds inside = backdrop->WorldBounds();
    for (const Ref<sp2dUILabel>& label : part->GetComponentsInChildren<sp2dUILabel>()) {
      if (!label->IsShown() || label->GetText().empty()) continue;
      ++texts;
      const Bounds text = label->WorldBounds();
      EXPECT_GE(text.Min().x, inside.Min().x - 1) << label->GetText();
      EXPECT_LE(text.Max().x, inside.Max().x + 1) << label->GetText();
    }
  }
  EXPECT_GE(texts, 6) << "the attributes, where to get it, and the collection's lines";
  const Ref<Node> power = window->FindInTree("attackInfo");
  ASSERT_TRUE(power);
  EXPECT_FALSE(LiesOver(*panel->GetNode()->FindChild("Tabs"), *power));
}

}  // namespace
}  // namespace kelm
