/*
 * Opens the bag window with a parameter whose m_Type picks the page, then checks the module the
 * window reports and the page nodes that can be found. A refused tab must leave both the module
 * and the tab strip as they were. The sweep at the end opens the window with the same kind of
 * parameter.
 */
#include <gmock/gmock.h>

#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/windows/BagUI.h"
#include "features/bag/windows/WinBagParam.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using ModuleType = WinBagParam::ModuleType;

Ptr<WinBagParam> On(ModuleType page) {
  const auto param = New<WinBagParam>();
  param->m_Type = page;
  return param;
}

class CharacterWindow : public InWorld {};

TEST_F(CharacterWindow, OpensOnThePageAskedForAndShowsOnlyThatPage) {
  player.Open(WinID::Bag, On(ModuleType::Skill));
  const Ref<BagUI> window = player.Window<BagUI>(WinID::Bag);
  EXPECT_EQ(window->CurrentModule(), ModuleType::Skill);
  EXPECT_TRUE(player.Find("Pages/Skills"));
  EXPECT_FALSE(player.Find("Pages/Attributes"));
  player.Shot("character-skills");
}

TEST_F(CharacterWindow, RefinementNeedsAGuildAndKeepsTheTabThatWasChosen) {
  player.Open(WinID::Bag, On(ModuleType::Skill));
  player.Tap("Refinement");
  EXPECT_THAT(player.Alert(), HasSubstr("guild"));
  const Ref<BagUI> window = player.Window<BagUI>(WinID::Bag);
  EXPECT_EQ(window->CurrentModule(), ModuleType::Skill);
  // The index is compared with the enum cast to int, so the tab order has to follow the ModuleType
  // values.
  EXPECT_EQ(player.Find("m_ButtonGroup")->GetComponent<ToggleGroup>()->SelectedIndex(),
            static_cast<int>(ModuleType::Skill));
}

SWEEP_WINDOW(Bag) { return On(ModuleType::Skill); }

}  // namespace
}  // namespace kelm
