#include <gmock/gmock.h>

#include "config/tables/Functionunlock.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/bag/sheet/BagUI.h"
#include "features/bag/sheet/PlayerDetailAttrUI.h"
#include "features/bag/windows/WinBagParam.h"
#include "protocol/Attributes.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"

namespace kelm {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

Ptr<WinBagParam> Page(WinBagParam::ModuleType page, int second = 0) {
  const auto param = New<WinBagParam>();
  param->m_Type = page;
  param->m_secondType = second;
  return param;
}

SWEEP_WINDOW(Bag) { return Page(WinBagParam::ModuleType::PlayerAttrsInfo); }

class CharacterSheet : public InWorld {
 protected:
  // Whether that page of the window is shown.
  bool Shown(std::string_view page) {
    const Ref<Node> node = player.Window<BagUI>(WinID::Bag)->GetNode()->FindInTree(page);
    return node && node->IsActiveInHierarchy();
  }

  SandboxWorld& World() { return SandboxWorld::Of(server); }
};

TEST_F(CharacterSheet, ShowsTheServersAttributes) {
  World().SetPlayerAttribute(PlayerAttr::P_POWER, 37);
  World().SetPlayerAttribute(PlayerAttr::P_HP, 123);
  World().SetPlayerAttribute(PlayerAttr::P_MAX_HP, 456);
  World().SetPlayerAttribute(PlayerAttr::P_FIGHT_POWER, 4321);
  World().SetPlayerAttribute(PlayerAttr::P_MSPEED, 5600);
  World().SetPlayerAttribute(PlayerAttr::P_PHYHITRATE, 1234);
  server.Settle();
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::PlayerAttrsInfo));
  const auto texts = player.Texts(WinID::Bag);
  EXPECT_THAT(texts, Contains(" 37"));
  EXPECT_THAT(texts, Contains(" 123/456"));
  EXPECT_THAT(texts, Contains("4321"));
  EXPECT_THAT(texts, Contains(std::string(" ") + kRoleName));
  player.Shot("character-sheet");

  // A change while it is open shows at once. Nothing of nothing is an empty bar.
  World().SetPlayerAttribute(PlayerAttr::P_POWER, 38);
  World().SetPlayerAttribute(PlayerAttr::P_MP, 0);
  World().SetPlayerAttribute(PlayerAttr::P_MAX_MP, 0);
  server.Settle();
  EXPECT_THAT(player.Texts(WinID::Bag), Contains(" 38"));
  EXPECT_THAT(player.Texts(WinID::Bag), Contains(" 0/0"));
  const auto bars = player.Find("AttributesPanel")->GetComponentsInChildren<ProgressBar>();
  ASSERT_EQ(bars.Count(), 3);
  EXPECT_EQ(bars[1]->Value(), 0) << "mana";

  player.Tap("Details");
  // Movement speed is kept in thousandths, and a rate in hundredths of a per cent.
  EXPECT_THAT(player.Texts(WinID::Bag), Contains("Strength： 38"));
  const auto details = player.Window<BagUI>(WinID::Bag)->GetNode()->GetComponentInChildren<PlayerDetailAttrUI>();
  EXPECT_EQ(details->GetAttDesc(static_cast<int>(PlayerAttr::P_MSPEED)), "[d0c79b]Speed[-]： 5.6");
  EXPECT_EQ(details->GetAttDesc(static_cast<int>(PlayerAttr::P_PHYHITRATE)), "[d0c79b]Hit rate[-]： 12.34%");
  // A number that the attribute table does not have shows its name alone.
  EXPECT_EQ(details->GetAttDesc(static_cast<int>(PlayerAttr::P_HP)), "[d0c79b][-]： ");
  player.Shot("character-sheet-details");
}

TEST_F(CharacterSheet, OpensOnTheSkillsAndKeepsALockedPage) {
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::Skill));
  EXPECT_TRUE(Shown("SkillPanel"));
  EXPECT_FALSE(Shown("AttributesPanel"));
  player.Shot("character-sheet-skills");

  // The godship is not open yet: its lock is told, and the skills stay. It shares its function with the slot
  // strengthening, which the sandbox opens, so the lock is put here.
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put({.functionId = 640109001, .openTips = "This is not open yet."});
  player.Tap("Godship");
  EXPECT_THAT(player.Alert(), HasSubstr("not open"));
  EXPECT_TRUE(Shown("SkillPanel"));
  EXPECT_FALSE(Shown("Godship"));
}

TEST_F(CharacterSheet, TheMainScreensEntriesOpenIt) {
  player.Tap("Portrait").Tap("Attributes");
  ASSERT_TRUE(player.Shows(WinID::Bag));
  EXPECT_TRUE(Shown("AttributesPanel"));
  player.Tap("UIBag/Close");
  EXPECT_FALSE(player.Shows(WinID::Bag));

  // The menu stays open behind the window.
  player.Tap("Skills");
  ASSERT_TRUE(player.Shows(WinID::Bag));
  EXPECT_TRUE(Shown("SkillPanel"));
}

}  // namespace
}  // namespace kelm
