/*
 * Runs the guild errand by reading the player's trade goods from the bag and sending requests
 * whose outcomes arrive in separate reply handlers. The checks on goods and fund go through
 * Carried(), a cached reading renewed when the bag's revision changes, so they follow the bag and
 * not the replies. Three members bridge the wait for an answer: curBusinessID serves the hand-in
 * notice, isGold the exchange message, and pending the open confirmation. Reset clears all three
 * together with the server's list of businesses.
 */
#include "features/trade/TradeRoadMgr.h"

#include <algorithm>

#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Constant.h"
#include "config/tables/Guild.h"
#include "config/tables/Mall.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/trade/CurrencyWinParam.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "hud/GainTipsMgr.h"
#include "hud/gaintips/GainTipsLibrary.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

constexpr int kSubmitTakesAlong = 621;  // the sub type of items that a hand-in takes with the goods
constexpr int kGuildShop = 2;
// The guild money is a creature attribute, named as the player's attributes are.
constexpr auto kGuildMoney = static_cast<PlayerAttr>(CreatureCommonAttr::C_UNION_MONEY);
constexpr int kMsgExchangedGold = 100529;
constexpr int kMsgExchangedDiamonds = 100530;
constexpr int kMsgSubmitTakesAlong = 100532;
constexpr int kMsgGuildMoneyGained = 100655;
constexpr int kMsgConfirmGold = 100441;
constexpr int kMsgConfirmDiamonds = 100442;
constexpr int kMsgNoGoods = 100826;
constexpr int kMsgFundNotFull = 100827;
constexpr int kMsgNothingToExchange = 100828;
constexpr int kMsgAlreadyCarrying = 100829;
constexpr int kMsgGoldShort = 100222;
constexpr int kMsgDiamondsShort = 100102;

// The trade road's coin is one of the currencies; a negative figure holds nothing.
[[maybe_unused]] const bool kCurrencyInstalled = [] {
  // The clamp comes before the cast because a fund of -1 would otherwise turn into the largest
  // 64-bit figure.
  CurrencyMgr::SetSource(CurrencyType::RunBusiness,
                         [] { return static_cast<uint64_t>(std::max(TradeRoadMgr::Inst().GetTradeGold(), 0)); });
  return true;
}();

}  // namespace

const TradeRoadMgr::Goods& TradeRoadMgr::Carried() const {
  // The world map and the minimap ask for every NPC mark on every frame: the bag is read only after it has changed.
  const uint64_t revision = BagMgr::Inst().Revision();
  // The reference returned points into the cache, which the next read after a bag change
  // overwrites, so callers copy the count or the pointer and don't hold on to the reference.
  if (goods && goods->revision == revision) return *goods;
  const List<Ptr<BagItem>> items = BagMgr::Inst().GetBagItemsByFunctionType(ItemType);
  goods = Goods{.revision = revision, .count = items.Count(), .first = items.IsEmpty() ? nullptr : items[0]};
  return *goods;
}

// The NPC list is kept, since it comes from the config tables and not from the role. Dropping the
// goods forces a fresh read of the bag even if its revision number happens to match, and clearing
// pending also lets go of its callback.
bool TradeRoadMgr::Reset() {
  tradeType.Clear();
  currentLayer = 0;
  curBusinessID = 0;
  isGold = false;
  goods.reset();
  pending = {};
  return true;
}

bool TradeRoadMgr::VerifyGet() const { return Carried().count == 0; }

Ptr<BagCommonItem> TradeRoadMgr::GetTradeItem() const { return As<BagCommonItem>(Carried().first); }

bool TradeRoadMgr::VerifySubmit() const {
  const Ptr<BagCommonItem> item = GetTradeItem();
  // The test against 0 matters when the maximum is 0 as well: 0 of 0 would otherwise count as
  // full. With a maximum of 1000, a fund of 999 fails and 1000 passes.
  return item && item->Fund() != 0 && item->Fund() >= item->MaxFund();
}

bool TradeRoadMgr::VerifySubmitMsg() const {
  return !BagMgr::Inst().GetBagItemsBySubType(kSubmitTakesAlong, kSubmitTakesAlong).IsEmpty();
}

int TradeRoadMgr::GetTradeGold() const {
  const Ptr<BagCommonItem> item = GetTradeItem();
  return item ? item->Fund() : 0;
}

std::optional<int64_t> TradeRoadMgr::MissingFundIn(int rateConstant) const {
  std::optional<int64_t> missing = MissingFund();
  if (!missing) return std::nullopt;
  // With a fund of 250 out of 1000, 750 is missing; a rate of 100 makes that 7. The rate of 0 is
  // caught first because it can't be divided by.
  if (const auto rate = ConfigMgr::GetConstantConstantCfg(rateConstant)) {
    *missing = rate->constantdata == 0 ? 0 : *missing / rate->constantdata;
  }
  return missing;
}

std::string_view TradeRoadMgr::NpcMapMark(int npcId) const {
  // The NPC is tested first, so the bag is consulted only for NPCs that keep a trade road shop.
  return VerifyNPCIsTrade(npcId) && !VerifyGet() ? "ditu_paosbs" : "ditu_biaos15";
}

bool TradeRoadMgr::VerifyNPCIsTrade(int npcId) const {
  // Built on the first call and kept from then on, so later calls are a single set lookup. A
  // parameter such as "12; 34;x" adds 12 and 34; a part that is not a number is skipped.
  if (!npcShopList) {
    npcShopList.emplace();
    for (const auto& row : ConfigMgr::Inst().MallMalltype.configs()) {
      if (row->groupType != TradeRules::kSocietyBuy) continue;
      for (const auto& part : Split(row->groupParam, ';')) {
        if (const auto id = ParseInt(Trim(part))) npcShopList->insert(*id);
      }
    }
  }
  return npcShopList->contains(npcId);
}

void TradeRoadMgr::RequestAllTips() { GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::CGOpenRunBusinessReq()); }

void TradeRoadMgr::ReceiveTradeRoadRequest(int typeId) {
  ProtoBuf::CGReceiveRunBusinessReq request;
  request.set_businessId(static_cast<uint32_t>(typeId));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void TradeRoadMgr::SubmitTradeRoadRequest() {
  const Ptr<BagItem> first = Carried().first;
  if (!first) return;
  // Remembered for SubmitTradeRoadResponse, which looks up the reward by this id. It has to be
  // taken now, from the goods being handed in.
  curBusinessID = first->id();
  ProtoBuf::CGSubmitRunBusinessReq request;
  request.set_businessId(static_cast<uint32_t>(curBusinessID));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void TradeRoadMgr::ExchangeTradeRoadRequest(int num, int businessId, bool gold) {
  // ExchangeTradeRoadResponse picks its message by this flag, so it tells of the latest request
  // sent.
  isGold = gold;
  using Kind = ProtoBuf::CGExchangeRunBusinessReq::EXCHANGETYPE;
  ProtoBuf::CGExchangeRunBusinessReq request;
  request.set_type(gold ? Kind::EXCHANGETYPE_COIN : Kind::EXCHANGETYPE_DIAMOND);
  request.set_num(static_cast<uint32_t>(num));
  request.set_businessId(static_cast<uint32_t>(businessId));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void TradeRoadMgr::ResponseAllTips(const ProtoBuf::GCOpenRunBusinessRsp& reply) {
  // A refused reply leaves the earlier list standing and raises no event.
  if (reply.ret() != 0) return;
  tradeType.Clear();
  for (const uint32_t id : reply.businessId()) tradeType.Add(static_cast<int>(id));
  GameEvent::Inst().DispatchEvent(enumGameEvent::UITradeRoad);
}

void TradeRoadMgr::CloseNpcWindow() const { NpcLogic::Inst().SetUI(false, WinID::NPC); }

void TradeRoadMgr::ReceiveTradeRoadResponse(const ProtoBuf::GCReceiveRunBusinessRsp& reply) {
  if (reply.ret() != 0) return;
  TrackerMgr::Inst().StartTracker(TrackerType::Runbusiness);
  CloseNpcWindow();
  currentLayer = 0;
}

void TradeRoadMgr::SubmitTradeRoadResponse(const ProtoBuf::GCSubmitRunBusinessRsp& reply) {
  if (reply.ret() != 0) return;
  // Only the notice of guild money depends on a known id and its row; without them the tracker is
  // still completed and the window closed.
  if (curBusinessID != 0) {
    if (const auto business = ConfigMgr::GetGuildRunbusinessCfg(curBusinessID)) {
      auto notice = New<GainTipsItem>();
      notice->num = business->unionGold;
      notice->type = GainTipsType::Item;
      const std::string money = ToText(business->unionGold) + UIUtility::GetAttrNameById(kGuildMoney);
      notice->name = Utility::changeEnterString(Utility::getMsgContentFromId(kMsgGuildMoneyGained, money));
      GainTipsMgr::Inst().GetGainTipsLibrary()->AddItemInChat(notice);
    }
  }
  TrackerMgr::Inst().CompleteTracker(TrackerType::Runbusiness);
  CloseNpcWindow();
  currentLayer = 0;
}

void TradeRoadMgr::ExchangeTradeRoadResponse(const ProtoBuf::GCExchangeRunBusinessRsp& reply) {
  if (reply.ret() != 0) return;
  AlertMgr::Inst().ShowMsg(isGold ? kMsgExchangedGold : kMsgExchangedDiamonds);
}

void TradeRoadMgr::SubmitTradeRoadTask() {
  if (VerifySubmit()) {
    // The player is asked only if other items would go along with the goods; otherwise the hand-in
    // is sent straight away.
    if (VerifySubmitMsg()) {
      AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgSubmitTakesAlong, {this, &TradeRoadMgr::SubmitMsg});
      return;
    }
    return SubmitTradeRoadRequest();
  }
  // VerifySubmit fails both without goods and with a fund that is short, so VerifyGet tells the
  // two apart for the message.
  AlertMgr::Inst().ShowMsg(VerifyGet() ? kMsgNoGoods : kMsgFundNotFull);
}

void TradeRoadMgr::SubmitMsg(AlertReturnType answer) {
  // The request reads the carried goods again, so if they left the bag while the question was
  // open, nothing is sent.
  if (answer == AlertReturnType::OK) SubmitTradeRoadRequest();
}

std::optional<int64_t> TradeRoadMgr::MissingFund() const {
  const Ptr<BagCommonItem> item = GetTradeItem();
  if (!item) return std::nullopt;
  // Subtracted in 64 bits and left signed: a fund of 1200 against a maximum of 1000 gives -200,
  // which AskToExchange turns away.
  return static_cast<int64_t>(item->MaxFund()) - item->Fund();
}

void TradeRoadMgr::AskToExchange(bool gold, std::optional<int64_t> amount, Delegate<void(AlertReturnType)> answered) {
  if (!amount) {
    if (!gold) AlertMgr::Inst().ShowMsg(kMsgNothingToExchange);
    return;
  }
  if (*amount < 0) {
    if (gold) AlertMgr::Inst().ShowMsg(kMsgNothingToExchange);
    return;
  }
  // An amount of 0 passes both checks above and is still asked about. The figures are fixed here
  // so that the answer acts on what the dialog showed, even if the bag changes meanwhile. The
  // `after` callback is left alone, as FillFundAndSubmit has already stored it.
  pending.amount = *amount;
  // The item can't be null here: both callers take the amount from MissingFund, which yields one
  // only when there are trade goods.
  pending.business = GetTradeItem()->id();
  pending.gold = gold;
  CloseNpcWindow();
  AlertMgr::Inst().Show(
      AlertType::CANCELANDOK, gold ? kMsgConfirmGold : kMsgConfirmDiamonds, std::move(answered),
      Utility::getCoinRichText(static_cast<int>(pending.amount), gold ? CurrencyType::Gold : CurrencyType::Diamond));
}

void TradeRoadMgr::Exchange(bool gold) {
  // The whole missing fund: unlike the fill buttons, this form applies no exchange rate, checks no money and hands
  // nothing in.
  AskToExchange(gold, MissingFund(), {this, [this](AlertReturnType answer) {
                                        if (answer != AlertReturnType::OK) return;
                                        ExchangeTradeRoadRequest(static_cast<int>(pending.amount), pending.business,
                                                                 pending.gold);
                                      }});
}

void TradeRoadMgr::FillFundAndSubmit(bool byGold, int rateConstant, Delegate<void()> after) {
  // Stored before asking because FillAnswered reads it. If no question is shown or the player
  // declines, it isn't run, and the next fill replaces it.
  pending.after = std::move(after);
  AskToExchange(byGold, MissingFundIn(rateConstant), {this, &TradeRoadMgr::FillAnswered});
}

void TradeRoadMgr::FillAnswered(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  // The money is checked at the answer, not when the button was pressed, since it may have been
  // spent in between. When it is short, neither request goes out and `after` doesn't run.
  if (!TradeRules::Holds(pending.gold ? CurrencyType::Gold : CurrencyType::Diamond, pending.amount)) {
    return AlertMgr::Inst().ShowMsg(pending.gold ? kMsgGoldShort : kMsgDiamondsShort);
  }
  // The purchase must go out before the hand-in, which relies on the fund it fills. VerifySubmit
  // is not asked in between, because the bag can still show the old fund until the server has
  // answered.
  ExchangeTradeRoadRequest(static_cast<int>(pending.amount), pending.business, pending.gold);
  SubmitTradeRoadRequest();
  if (pending.after) pending.after();
}

void TradeRoadMgr::TradeRoadExchangeByGold() { Exchange(true); }

void TradeRoadMgr::TradeRoadExchangeByDiamond() { Exchange(false); }

void TradeRoadMgr::OpenGuildShop() {
  CloseNpcWindow();
  auto param = New<CurrencyWinParam>();
  param->shopType = kGuildShop;
  UIMallMgr::Inst().ShowWindow(WinID::CampShop, param);
}

void TradeRoadMgr::BtnClicked(int index) {
  // One errand at a time: goods in the bag block a new one before the index is even looked at.
  if (!VerifyGet()) return AlertMgr::Inst().ShowMsg(kMsgAlreadyCarrying);
  // The index counts in the list of the last open reply, which may have been replaced since the
  // buttons were drawn. With ids 7, 8 and 9, index 1 requests 8, and index 3 does nothing.
  if (index < 0 || index >= tradeType.Count()) return;
  ReceiveTradeRoadRequest(tradeType[index]);
}

}  // namespace kelm
