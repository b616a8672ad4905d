/*
 * Sends a gift request and takes in the server's answer, which replaces the day's count rather
 * than adding to it. Until a first answer comes presentCount is 0, so the gift window starts from
 * SocialMgr's count instead.
 */
#include "features/bag/gifts/BagGiftMrg.h"

#include "config/lookups/ConfigMgrEx.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/WelfareData.h"
#include "net/GameNetWork.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kConstGiftsADay = 130100246;
constexpr int kConstMonthCardGifts = 130100247;
constexpr int kMsgGiven = 100651;
// The items whose isGift says this are given as whole stacks.
constexpr int kWholeStack = 2;

}  // namespace

void BagGiftMrg::RequestGiftItem(uint32_t gid, uint64_t receiver, const std::string& message) {
  ProtoBuf::PackageHandselReq request;
  request.set_item_idx(gid);
  request.set_msg(message);
  request.set_target_id(receiver);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// The count is stored before the news goes out, because BagGiftUI reads presentCount when it
// handles that news.
void BagGiftMrg::ReceiveGiftItem(const ProtoBuf::PackageHandselRsp& reply) {
  presentCount = static_cast<int>(reply.handselTimes());
  BagMgr::Announce(BagMgr::BagRetnType::BagGift);
  AlertMgr::Inst().ShowMsg(kMsgGiven);
}

int BagGiftMrg::GetGiftCount(const BagItem& item) { return item.isGift() == kWholeStack ? item.num : 1; }

// The welfare data decides once it is there, even when it says no days are left; until then
// ykCount stands in.
bool BagGiftMrg::HasMonthCard() {
  if (const auto card = WelfareData::Instance().YueKaData) return card->ykleftdays() != 0;
  return GameData::Inst().ykCount != 0;
}

// With constants of, say, 5 and 3, the limit is 8 with a month card and 5 without.
int BagGiftMrg::DailyLimit() {
  return ConfigMgrEx::GetConstant(kConstGiftsADay) +
         (HasMonthCard() ? ConfigMgrEx::GetConstant(kConstMonthCardGifts) : 0);
}

}  // namespace kelm
