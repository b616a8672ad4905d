#include <gmock/gmock.h>

#include "features/trade/GiftMallParam.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "features/trade/windows/WinMallParam.h"
#include "protocol/Trade.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"

namespace kelm {
namespace {

using testing::HasSubstr;

SWEEP_WINDOW(Mall) { return New<WinMallParam>(); }

SWEEP_WINDOW(GiftMallTips) {
  auto param = New<GiftMallParam>();
  param->m_mallData = UIMallMgr::Inst().GetMallInfoByID(7600001);
  param->m_count = 1;
  return param;
}

TEST_F(InWorld, MallOpensFromTheShopButton) {
  player.Tap("Mall");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Mall));
  player.Shot("mall-open");
  std::cout << "ALERT " << player.Alert() << std::endl;
  player.Tap("Town Crier's Horn");
  server.Settle();
  player.Settle();
  player.Shot("mall-horn");
  for (const auto& text : player.Texts(WinID::Mall)) std::cout << text << "|";
  std::cout << std::endl;
}

}  // namespace
}  // namespace kelm
