// The festival window from the player's side, against the sandbox's Lantern Fair, which ends at midnight after
// the tests' noon: the icon opens the window on its first tab with the festival's span, its description and its
// opening effect once a login; a reached day is claimed; lanterns are exchanged after a confirmation; the bargain is
// opened and shows its discount, its price and a countdown that stops at the festival's end.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/festival/UIFestival.h"
#include "protocol/Attributes.h"
#include "protocol/Festivals.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kLantern = 700100001;

class Festival : public InWorld {
 protected:
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }

  void TapAndSettle(std::string_view what) {
    player.Tap(what);
    server.Settle();
    player.Settle();
  }

  void OpenTheLantern() {
    player.Tap(*FestivalMgr::Inst().FestivalDict.Find(kLantern));
    server.Settle();
    player.Settle();
  }

  std::string Text(std::string_view what) {
    const Ref<Node> node = player.Find(what);
    const auto label = node ? node->GetComponentInChildren<sp2dUILabel>(Inactive::Include) : nullptr;
    return label ? label->GetText() : std::string("(no such label)");
  }

  bool Clickable(std::string_view what) {
    const Ref<Node> node = player.Find(what);
    const auto button = node ? node->GetComponent<Button>() : nullptr;
    return button && button->IsClickable();
  }
};

JOURNEY(Festival, FestivalLanternOpenedItsDayClaimedLanternsExchangedAndTheBargainCountingDown) {
  // 1. The icon opens the festival on its first tab, with its span and that page's description; the opening effect
  //    plays the first time only.
  OpenTheLantern();
  ASSERT_TRUE(player.Shows(WinID::Festival));
  EXPECT_EQ(player.Window<UIFestival>(WinID::Festival)->CurId, 1);
  EXPECT_THAT(player.Texts(WinID::Festival),
              IsSupersetOf({"1 May 2024, 00:00 to 16 May 2024, 00:00", "Log in on each day of the festival.",
                            "Festival greetings", "Lantern bargain", "Ghost hunt", "Day 1"}));
  EXPECT_TRUE(player.Find("efx_festival_lantern")) << "the opening effect";
  player.Shot("journey/festival-1-greetings");
  player.Tap("UIFestival/Close");
  EXPECT_FALSE(player.Shows(WinID::Festival));
  OpenTheLantern();
  EXPECT_FALSE(player.Find("efx_festival_lantern")) << "once a login";

  // 2. The festival is in its fifteenth day: a reached day's claim is answered, and its button greys with
  //    "Claimed"; the next day's stays.
  ASSERT_TRUE(Clickable("day700120001/Claim"));
  TapAndSettle("day700120001/Claim");
  EXPECT_EQ(player.Alert(), "Done.");
  EXPECT_EQ(Text("day700120001/Claim"), "Claimed");
  EXPECT_FALSE(Clickable("day700120001/Claim"));
  EXPECT_EQ(Text("day700120002/Claim"), "Claim");

  // 3. The exchange: three mana draughts make two healing draughts, after a confirmation; the uses and the held
  //    count follow.
  Gm("additem", {"180101002", "3"});
  TapAndSettle("tab700110003");
  EXPECT_THAT(player.Texts(WinID::Festival), Contains("Used 0 of 5"));
  const int held = BagMgr::Inst().GetBagItemCount(180101002, ItemBindType::All);
  EXPECT_THAT(player.Texts(WinID::Festival), Contains(std::to_string(held) + "/3"));
  TapAndSettle("recipe700130001/Swap");
  EXPECT_THAT(player.Alert(), HasSubstr("Make this exchange?"));
  TapAndSettle("OK");
  EXPECT_THAT(player.Texts(WinID::Festival), Contains("Used 1 of 5"));
  EXPECT_THAT(player.Texts(WinID::Festival), Contains(std::to_string(held - 3) + "/3"));
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101002, ItemBindType::All), held - 3);
  player.Shot("journey/festival-3-exchange");

  // 4. The bargain opens with its effect: the discount drawn, the price to pay, the buy button, and a countdown in
  //    red that ends with the festival at midnight, not a day after the opening.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 2000);
  server.Settle();
  TapAndSettle("tab700110007");
  EXPECT_THAT(player.Texts(WinID::Festival), Contains("Full price: 648 diamonds"));
  server.ForgetRequests();
  TapAndSettle("OpenOffer");
  EXPECT_TRUE(player.Find("Efx_festival_zhekou"));
  const auto& sale = FestivalMgr::Inst().CurFestivalInfo->festival().festival_purchase().purchase();
  ASSERT_NE(sale.open_time(), 0u);
  int toPay = 0;
  FestivalMgr::Inst().GetPriceOff(648, static_cast<int>(sale.discount()), toPay);
  EXPECT_THAT(player.Texts(WinID::Festival), IsSupersetOf({std::to_string(100 - sale.discount()) + "% off",
                                                           "Price: " + std::to_string(toPay) + " diamonds"}));
  EXPECT_TRUE(Clickable("Opened/Buy"));
  EXPECT_THAT(Text("Opened/Countdown"), HasSubstr("[FF0000]11:59:"));
  const std::string before = Text("Opened/Countdown");
  RunSeconds(2);
  EXPECT_NE(Text("Opened/Countdown"), before) << "it counts";
  player.Shot("journey/festival-4-bargain");
  EXPECT_EQ(server.Unexpected<ProtoBuf::FestivalRewardReq>(), 0) << "opening buys nothing";

  // Bought with a press: the bought look, and the diamonds go.
  TapAndSettle("Opened/Buy");
  EXPECT_EQ(Text("Opened/Buy"), "Bought");
  EXPECT_FALSE(Clickable("Opened/Buy"));
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND), 2000u - toPay);
}

}  // namespace
}  // namespace kelm
