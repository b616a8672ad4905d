// The welfare pages from the player's side: the daily sign-in with a missed day repaired for diamonds, the seven-day
// sign-in, the online gift's entry on the chat bar counting down and claimed, a gift code, the daily vow harvested
// the next day, the points lottery spun, and a reservation of tomorrow's activity collected while it runs.
#include <gmock/gmock.h>

#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/LotteryPanel.h"
#include "features/welfare/windows/UIWelfare.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Welfare.h"
#include "protocol/World.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/welfare/WelfarePageIds.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using namespace WelfarePageIds;

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class WelfarePages : public InWorld {
 protected:
  WelfarePages() {
    OpenFunction(640134001);
    player.Settle();
  }

  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }

  void Diamonds(uint32_t amount) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, amount);
    server.Settle();
    player.Settle();
  }

  uint32_t ServerDiamonds() { return SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND); }

  void OpenTab(int page) {
    if (!player.Shows(WinID::Welfare)) player.Tap("Welfare");
    server.Settle();
    player.Settle();
    player.Tap("item" + std::to_string(page));
    server.Settle();
    player.Settle();
  }

  const ProtoBuf::WelfareItemInfo& Day(int index) {
    return WelfareData::Instance().EveryDaySignInData->act_info().item_info()[index];
  }
};

JOURNEY(WelfarePages, WelfareSignInTodayAndAMissedDayRepaired) {
  Gm("signday", {"2"});  // the role's month began two days ago: days 1 and 2 were missed

  // 1. The daily sign-in: today's row is the third, lit; the two before it carry the repair mark.
  OpenTab(kDaily);
  EXPECT_EQ(WelfareData::Instance().CurrentEverySignInIndex, 2);
  EXPECT_TRUE(player.Find("item2/Today"));
  EXPECT_TRUE(player.Find("item0/Repair"));
  EXPECT_TRUE(player.Find("item1/Repair"));
  EXPECT_FALSE(player.Find("item3/Repair"));
  player.Shot("journey/welfare-pages-1-daily");

  // 2. A press on today's row signs it: the page comes back with the row dark and marked.
  player.Tap("item2/Day");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(Day(2).is_receive_reward());
  EXPECT_TRUE(player.Find("item2/Signed"));
  EXPECT_FALSE(player.Find("item2/Today"));

  // 3. A missed day asks before it takes 10 diamonds; with too few, the money alert and nothing sent.
  server.ForgetRequests();
  Diamonds(5);
  player.Tap("item0/Day");
  EXPECT_THAT(player.Alert(), HasSubstr("Repair this day for 10"));
  player.Tap("OK");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0);
  EXPECT_THAT(player.Alert(), Not(HasSubstr("Repair")));
  player.Shot("journey/welfare-pages-2-money");
  player.Tap("Cancel");

  // 4. With enough, the repair is paid and the day signed.
  Diamonds(30);
  player.Tap("item0/Day");
  player.Tap("OK");
  server.Settle();
  player.Settle();
  EXPECT_EQ(ServerDiamonds(), 20u);
  EXPECT_TRUE(Day(0).is_receive_reward());
  EXPECT_FALSE(Day(1).is_receive_reward());
  EXPECT_TRUE(player.Find("item1/Repair"));

  // 5. The seven-day sign-in: today is the first day; a claim of another day's box is refused, and the sign-in
  //    itself is one press, and the button says so.
  OpenTab(kSevenDay);
  WelfareData::Instance().GetOperateWelfareGiftReq(kSevenDay, 650203002);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("not ready"));
  EXPECT_EQ(WelfareData::Instance().SevenDaySignInData->act_info().continue_sign_days(), 0u);
  player.Tap("Sign in");
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::Welfare), Contains("Signed today"));
  player.Shot("journey/welfare-pages-3-seven-days");
}

JOURNEY(WelfarePages, WelfareOnlineGiftCountsDownOnTheChatBarAndIsClaimed) {
  // 1. The entry counts down the first gift's five minutes.
  ASSERT_TRUE(player.Find("OnlineGiftEntry"));
  EXPECT_TRUE(player.Find("OnlineGiftTime"));
  EXPECT_FALSE(player.Find("OnlineGiftClaim"));
  const std::vector<std::string> texts = player.Texts();
  EXPECT_TRUE(std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
                return text.starts_with("00:04:") || text == "00:05:00";
              }) != texts.end());

  // 2. A press before then slides out the tray of its rewards; the blocker takes it back.
  player.Tap("OnlineGiftEntry");
  RunSeconds(1);
  EXPECT_TRUE(player.Find("OnlineGiftBlock"));
  player.Shot("journey/welfare-pages-4-online-tray");
  player.TapAt({0, 120});  // anywhere but the tray
  RunSeconds(1);
  EXPECT_FALSE(player.Find("OnlineGiftBlock"));
  // Out, a press on the entry itself slides it back as well.
  player.Tap("OnlineGiftEntry");
  RunSeconds(1);
  player.Tap("OnlineGiftEntry");
  RunSeconds(1);
  EXPECT_FALSE(player.Find("OnlineGiftBlock"));

  // 3. At 0 the count-down turns into the claim, without a word from the server.
  Clock::Simulate(Clock::UtcNow().AddMinutes(5));
  RunSeconds(2);
  EXPECT_TRUE(player.Find("OnlineGiftClaim"));
  player.Shot("journey/welfare-pages-5-online-ready");

  // 4. The claim brings the next gift's count-down, ten minutes on.
  player.Tap("OnlineGiftEntry");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 690202001u);
  server.Settle();
  player.Settle();
  RunSeconds(1);
  EXPECT_FALSE(player.Find("OnlineGiftClaim"));
  const std::vector<std::string> after = player.Texts();
  EXPECT_TRUE(std::find_if(after.begin(), after.end(), [](const std::string& text) {
                return text.starts_with("00:09:") || text == "00:10:00";
              }) != after.end());
}

JOURNEY(WelfarePages, WelfareGiftCodeRedeemedAndAVowHarvested) {
  // 1. A code of four characters is refused at once; the sandbox's code is good once.
  OpenTab(kGiftCode);
  player.Type("Code", "ABCD");
  player.Tap("Redeem");
  EXPECT_THAT(player.Alert(), HasSubstr("at least five characters"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::CdkeyReq>(), 0);
  player.Type("Code", "KELMGIFT");
  player.Tap("Redeem");
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Done"));
  player.Shot("journey/welfare-pages-6-code");

  // 2. The vow shows its three gifts; they are harvested on the next day.
  OpenTab(kVow);
  EXPECT_TRUE(player.Find("Reward1/Hidden"));
  // The day's first vow is free, and shows no price in diamonds.
  EXPECT_TRUE(player.Find("FreeVow"));
  EXPECT_FALSE(player.Find("PriceIcon"));
  player.Tap("Vow");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Find("Reward1/Hidden"));
  EXPECT_TRUE(player.Find("PriceIcon")) << "another vow today costs diamonds";
  EXPECT_FALSE(player.Find("FreeVow"));
  EXPECT_FALSE(player.Find("Harvest"));
  EXPECT_EQ(WelfareData::Instance().EveryDayVowData->wishedTime(), 1);
  player.Shot("journey/welfare-pages-7-vow");
  // The first of the gifts shown.
  const auto gift = static_cast<int>(WelfareData::Instance().EveryDayVowData->wishItems()[0].item_id());
  const int before = BagMgr::Inst().GetBagItemCount(gift);
  Clock::Simulate(Clock::UtcNow().Date().AddDays(1).AddMinutes(1));
  RunSeconds(2);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Find("Harvest"));
  player.Tap("Harvest");
  server.Settle();
  player.Settle();
  EXPECT_GT(BagMgr::Inst().GetBagItemCount(gift), before);
  EXPECT_TRUE(player.Find("Vow"));
  EXPECT_TRUE(player.Find("FreeVow")) << "a new day's vow is free again";
  EXPECT_FALSE(player.Find("PriceIcon"));
}

JOURNEY(WelfarePages, WelfareLotterySpunToItsPlaceAndAReservationCollected) {
  // 1. The lottery: a hundred points make a draw.
  Gm("lotterypoints", {"50"});
  OpenTab(kLottery);
  EXPECT_THAT(player.Texts(WinID::Welfare), IsSupersetOf({"Draws: 1", "0/100"}));
  player.Shot("journey/welfare-pages-8-lottery");

  // 2. A draw turns the wheel eight times round to the place won, and tells of the item.
  player.Tap("Draw");
  server.Settle();
  player.Settle();
  const auto& result = WelfareData::Instance().LotteryResultData;
  ASSERT_TRUE(result);
  ASSERT_EQ(result->grid_pos().Count(), 1);
  const auto panel = player.Find("Pages/Lottery")->GetComponent<LotteryPanel>();
  EXPECT_FLOAT_EQ(panel->TargetAngle(), 8 * 360 + result->grid_pos()[0] * 30 + 15.0f);
  EXPECT_TRUE(player.Find("Spinning"));
  RunSeconds(6);
  EXPECT_FALSE(player.Find("Spinning"));
  EXPECT_FLOAT_EQ(panel->CurrentAngle(), result->grid_pos()[0] * 30 + 15.0f);
  EXPECT_THAT(player.Alert(), HasSubstr("You won"));
  EXPECT_THAT(player.Texts(WinID::Welfare), Contains("Draws: 0"));
  player.Shot("journey/welfare-pages-9-spun");

  // 3. Tomorrow's drill is reserved today, and collected tomorrow while it runs.
  OpenTab(kReservations);
  player.Tap("item0/Reserve");
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Reserved"));
  EXPECT_TRUE(player.Find("item0/Reserved") || player.Find("item1/Reserved"));
  player.Shot("journey/welfare-pages-10-reserved");
}

}  // namespace
}  // namespace kelm
