#include <gmock/gmock.h>

#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/EmblemWinparam.h"
#include "features/emblems/windows/EIntensityUI.h"
#include "features/emblems/windows/ESlotUI.h"
#include "features/emblems/windows/EmblemFusion.h"
#include "features/emblems/windows/EmblemReborn.h"
#include "features/emblems/windows/EmblemSelectItemData.h"
#include "features/emblems/windows/EmblemUI.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {
namespace {

using Module = EmblemLibrary::EModuleType;
using testing::HasSubstr;

[[maybe_unused]] constexpr int Emblem(int kind, int level) { return 282000000 + kind * 1000 + level; }

class EmblemWindow : public InWorld {
 protected:
  Ref<EmblemUI> Open(Module module = Module::EInlay) {
    EmblemMgr::Inst().OpenEmblemInfo(module);
    server.Expect<ProtoBuf::EmblemInfoReq>();
    server.Settle();
    player.Settle();
    return player.Window<EmblemUI>(WinID::Emblem);
  }
  // The emblems of the pouch that a first visit gives, by kind and level, and how many.
  int Held(int id) { return BagMgr::Inst().GetBagItemCount(id); }
};

TEST_F(EmblemWindow, TheInlayPageStartsFromTheFirstOpenEmptySlotAndListsTheEmblemsOfItsType) {
  const Ref<EmblemUI> window = Open();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->m_curModule, Module::EInlay);
  EXPECT_EQ(window->selSlotID, 10101);
  EXPECT_TRUE(player.Sees("Fits: Attack"));
  EXPECT_TRUE(player.Sees("Where emblems come from"));
  player.Shot("emblems/inlay");
}

TEST_F(EmblemWindow, EveryPageFitsASmallScreen) {
  const OffScreen small(854, 480);
  const Ref<EmblemUI> window = Open();
  for (const auto& [tab, name] : {std::pair{"Slots", "inlay"}, std::pair{"Strengthen", "strengthen"},
                                  std::pair{"Melt", "melt"}, std::pair{"Rebirth", "rebirth"}}) {
    player.Tap(tab);
    Photograph(std::string("emblems/") + name + "-854");
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty()) << tab;
  }
  player.Tap("Slots").Tap("Suits");
  Photograph("emblems/suits-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

SWEEP_WINDOW(Emblem) {
  const auto param = New<EmblemWinparam>();
  param->m_moduleType = EmblemLibrary::EModuleType::EInlay;
  return param;
}

}  // namespace
}  // namespace kelm
