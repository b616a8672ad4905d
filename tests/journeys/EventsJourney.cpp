// The events window from the player's side: Events from the main screen opens on the wheel; a spin runs the pointer
// round to its prize and offers another, and with the skip the dialog comes at once; a top-up row opens the purchase
// window on its package, paid through the store's stand-in; the month card is bought and its day's reward taken; and
// the packages show their first-purchase bonus and, once bought, the later one.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/TurntablePanel.h"
#include "features/welfare/windows/UIOperate.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr int kWheel = 690101001;
constexpr int kMonthCard = 690101010;
constexpr int kSingle = 690101007;

class Events : public InWorld {
 protected:
  void TearDown() override { TurntablePanel::noAni = false; }

  void Settled() {
    server.Settle();
    player.Settle();
  }
  void Choose(int page) {
    player.Tap("item" + std::to_string(page));
    Settled();
  }
  uint32_t Diamonds() { return GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND); }
};

JOURNEY(Events, WelfareEventsWheelTopUpMonthCardAndPackages) {
  // The events open once the role has earned them.
  OpenFunction(640134002);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 500);
  Settled();

  // 1. Events: window 41 on its first tab, the wheel.
  player.Tap("Events");
  Settled();
  ASSERT_TRUE(player.Shows(WinID::Operate));
  EXPECT_EQ(player.Window<UIOperate>(WinID::Operate)->CurrentId(), kWheel);
  player.Shot("journey/events-1-wheel");

  // 2. One spin: the pointer runs at least five slots to its prize, blinks, and the dialog offers another.
  const auto wheel = UIMgr::Inst()
                         .GetWin<UIOperate>(WinID::Operate)
                         ->GetNode()
                         ->FindInTree("Turntable")
                         ->GetComponent<TurntablePanel>();
  player.Tap("SpinOnce");
  player.Tap("Pay");
  Settled();
  ASSERT_TRUE(wheel->Animating());
  RunSeconds(0.2f);
  EXPECT_TRUE(wheel->Animating()) << "five slots take a quarter of a second";
  RunSeconds(3);
  EXPECT_FALSE(wheel->Animating());
  EXPECT_TRUE(player.Find("WheelDialog"));
  EXPECT_EQ(Diamonds(), 480u);
  player.Shot("journey/events-2-won");
  player.Tap("WheelOk");
  // With the skip ticked, the dialog comes at once.
  player.Tap("SkipAnimation");
  player.Tap("SpinOnce");
  player.Tap("Pay");
  Settled();
  EXPECT_FALSE(wheel->Animating());
  EXPECT_TRUE(player.Find("WheelDialog"));
  player.Tap("WheelOk");

  // 3. A single top-up row's button: the purchase window opens and that package's purchase starts.
  Choose(kSingle);
  player.Tap("item690206031/TopUp");
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.diamonds.60");
  Settled();
  ASSERT_TRUE(player.Shows(WinID::Purchase));
  EXPECT_EQ(Diamonds(), 460u + 120u) << "60 and the first purchase's 60";
  // 5. Each package shows its price, its diamonds and its bonus; the one bought, its later bonus.
  EXPECT_THAT(player.Texts(WinID::Purchase),
              IsSupersetOf({"Buy for $6.00", "60", "Each time +6", "Buy for $30.00", "300", "First time +300"}));
  player.Shot("journey/events-3-purchase");
  player.Close(WinID::Purchase);
  Settled();
  ASSERT_TRUE(player.Shows(WinID::Operate));
  Choose(kWheel);
  Choose(kSingle);
  EXPECT_TRUE(player.Find("item690206031/Take")) << "the top-up reached the row";

  // 4. The month card: bought, then today's reward taken; the button greys until tomorrow.
  Choose(kMonthCard);
  player.Tap("BuyCard");
  Settled();
  EXPECT_TRUE(player.Find("TakeCard"));
  EXPECT_THAT(player.Texts(WinID::Operate), Contains("Days left: 30"));
  player.Tap("TakeCard");
  Settled();
  EXPECT_FALSE(player.Find("TakeCard")->GetComponent<Button>()->IsClickable());
  EXPECT_THAT(player.Texts(WinID::Operate), Contains("Days left: 29"));
  player.Shot("journey/events-4-month-card");
}

}  // namespace
}  // namespace kelm
