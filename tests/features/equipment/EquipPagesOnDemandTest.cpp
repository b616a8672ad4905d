// The equipment window builds a page when it is first shown, from the installed package, even after the bundles
// that the window came from have been closed.
#include "engine/scene/Node.h"
#include "features/equipment/pages/EquipRealRefineUI.h"
#include "features/equipment/windows/EquipUI.h"
#include "protocol/Attributes.h"
#include "resources/ABResMgr.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr std::string_view kRefinePage = "UI/Prefab/Equip/RefinePage";

class EquipPagesOnDemand : public InWorld {};

TEST_F(EquipPagesOnDemand, APageIsBuiltWhenFirstShownAfterItsBundleHasClosed) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  player.Settle();
  player.Open(WinID::Equip);
  const Ref<Node> window = player.Window<EquipUI>(WinID::Equip)->GetNode();
  EXPECT_FALSE(window->GetComponentInChildren<EquipRealRefineUI>(Inactive::Include));
  EXPECT_FALSE(Assets::IsLoaded(kRefinePage));

  ABResMgr::inst->cache_keep_count = 0;
  ABResMgr::inst->release_cached_List();
  ASSERT_FALSE(Assets::Find(kRefinePage));

  const auto param = New<EquipWinparam>();
  param->equipType = EEquipType::ERefine;
  player.Open(WinID::Equip, param);
  player.Settle();
  const Ref<EquipRealRefineUI> page = window->GetComponentInChildren<EquipRealRefineUI>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->IsShown());
  EXPECT_EQ(page->GetNode()->Parent()->Name(), "Refine");
}

}  // namespace
}  // namespace kelm
