/*
 * Builds the mall's pages and offers from the config tables, lays the server's replies over them
 * and tells the windows through UI_Mall_Event. ReadMallTypeConfig has to run first: it fills the
 * page list and the two id maps, which share the same objects, so a change made through a map
 * shows in the list too. Requests send a message and return; the answer comes later to a receiving
 * method, which updates the offers it concerns and then dispatches. The welfare level bands are
 * derived from the offers on first use and dropped when the tables are read again.
 */
#include "features/trade/UIMallMgr.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "config/tables/Item.h"
#include "config/tables/Mall.h"
#include "config/tables/Msg.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "features/guides/Unlocks.h"
#include "features/social/SocialMgr.h"
#include "features/trade/GiftMallParam.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/NpcShopWinParam.h"
#include "features/trade/TradeRules.h"
#include "features/trade/WelfareMallLimitLevel.h"
#include "features/trade/shops/NpcShopMgr.h"
#include "features/trade/windows/WinMallParam.h"
#include "login/sdk/VorskSDKManager.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// The coin is got as the mall's coin pouch.
constexpr int kCoinPouch = 180100903;
// The initialiser runs for its side effect during static initialisation, and the value itself is
// not read. The manager is reached inside the callback, so it is not needed until a top-up is
// asked for.
[[maybe_unused]] const bool kTopUpInstalled = [] {
  CurrencyMgr::SetTopUp(CurrencyType::Gold, [] { UIMallMgr::Inst().ChangeToMallByItemIDWithoutMsg(kCoinPouch); });
  return true;
}();

// A row id of the mall-type table, used by GetMallIDByItemIDWithRide.
constexpr int kRidePage = 200210006;
constexpr int kMsgInInstance = 101006;
constexpr int kMsgGoToOffer = 100747;  // "xxx can be bought in the mall. Go there?"
constexpr int kMsgNoOfferOfKind = 100748;
constexpr int kMsgBoughtFromSociety = 100527;
constexpr int kMsgBought = 100528;
constexpr int kMsgGiftSent = 100651;
constexpr int kMsgPayConfirm = 100253;
constexpr int kMsgGoToTopUp = 100006;

// Stable, like the list's own sort, but each priority is read from its row once rather than at every comparison.
void SortByPriority(List<Ptr<MallInfoItem>>& offers) {
  std::vector<std::pair<int, int>> keyed;  // priority, then place
  keyed.reserve(static_cast<size_t>(offers.Count()));
  // The place breaks ties, which makes the unstable std::sort give a stable result: priorities 5,
  // 2, 5 become the pairs (2,1), (5,0), (5,2), so the two fives keep their order.
  for (int i = 0; i < offers.Count(); ++i) keyed.emplace_back(offers[i]->priority(), i);
  std::sort(keyed.begin(), keyed.end());
  List<Ptr<MallInfoItem>> sorted;
  sorted.Reserve(offers.Count());
  for (const auto& [priority, place] : keyed) sorted.Add(offers[place]);
  offers = std::move(sorted);
}

// Page groups for which a reply to Mall_AskData is the full list of what is on offer.
// ReceiveMallData sets isClose to 1 on the whole page before it applies the entries, so an offer
// missing from the reply stays shut.
bool ShutsUnlistedOffers(int groupType) {
  return groupType == TradeRules::kSocietyBuy || groupType == TradeRules::kSocietySell ||
         groupType == TradeRules::kListedOnly;
}

// Makes a new library on each call, in the order of the source. Adding pages to it or removing
// them leaves the manager's own list as it was.
Ptr<MallPageDataLibrary> CopiesOf(const Ptr<MallPageDataLibrary>& pages, int groupType) {
  auto copies = New<MallPageDataLibrary>();
  for (const auto& page : *pages) {
    if (page->groupType() != groupType) continue;
    copies->NewItemToEnd()->Copy(page);
  }
  return copies;
}

}  // namespace

UIMallMgr::UIMallMgr() : allMallPageLib(New<MallPageDataLibrary>()), retnObj(New<MallRetnObj>()) {}

// The order matters: the bands are made from the offers of the welfare page, which exist only once
// the tables are read. The other way round, an empty band list would be built first.
bool UIMallMgr::Init() {
  ReadMallTypeConfig();
  GetAllWelfaremallLevelGroup();
  return true;
}

void UIMallMgr::ReadMallTypeConfig() {
  allMallPageLib->ClearAll();
  pagesById.clear();
  // Offers handed out earlier stay alive with whoever holds them, but server replies no longer
  // reach them after this.
  offersById.Clear();
  // The bands hold offers of the pages, which are made anew here.
  welfareMallLevelList.reset();
  allWelfareMallList.Clear();
  for (const auto& row : ConfigMgr::Inst().MallMalltype.configs()) {
    // A row id that comes twice finds its page already in the map, so the later row overwrites the
    // page's config and no second page is added.
    auto& page = pagesById[row->id];
    if (!page) page = allMallPageLib->NewItemToEnd();
    page->InitConfigData(row);
  }
  allMallPageLib->mList.Sort(&UIMallMgr::ComparePageBtnPriority);
  // Offers are placed through the maps and each page is sorted once, at the end: a search and a sort for every row
  // made building the pages quadratic.
  for (const auto& row : ConfigMgr::Inst().MallMall.configs()) {
    // An offer whose page is not in the mall-type table is left out altogether, so it is in
    // neither a page nor the index.
    const auto page = pagesById.find(row->mallType);
    if (page == pagesById.end()) continue;
    auto& offer = offersById.GetOrAdd(row->id);
    // For a repeated offer id the object stays in the page of its first row and takes the config
    // of the last one. The index keeps the order in which ids first appear in the table, which
    // ReceiveMallData relies on.
    if (!offer) offer = page->second->mallLib->NewItemToEnd();
    offer->InitConfigData(row);
  }
  for (const auto& page : *allMallPageLib) SortByPriority(page->mallLib->mList);
}

// Hands out the manager's own library, not a copy: whoever changes it changes the mall.
Ptr<MallPageDataLibrary> UIMallMgr::AllMallPageLib() const { return allMallPageLib; }
Ptr<MallPageDataLibrary> UIMallMgr::MallMallPageLib() const { return CopiesOf(allMallPageLib, TradeRules::kMainMall); }
Ptr<MallPageDataLibrary> UIMallMgr::WelfareMallDataLib() const {
  return CopiesOf(allMallPageLib, TradeRules::kWelfare);
}

Ptr<MallPageDataLibrary> UIMallMgr::NpcMallMallPageLib() const {
  auto pages = New<MallPageDataLibrary>();
  const int npc = NpcShopMgr::Inst().CurNpcId();
  for (const auto& page : *allMallPageLib) {
    if (page->groupType() != TradeRules::kNpcMall) continue;
    // A page that names the NPC twice is its tab twice.
    for (const auto& part : Split(page->groupParam(), ';')) {
      // A part that is not a number gives an empty optional, which is unequal to every NPC id and
      // so is skipped. With the parameter "12; 15" and NPC 15 open, the first part fails, the
      // second matches after trimming, and the page is copied once.
      if (ParseInt(Trim(part)) != npc) continue;
      pages->NewItemToEnd()->Copy(page);
    }
  }
  return pages;
}

// The two kinds carry different payloads: success brings a mall id, which is turned into its page
// id through the table, while refreshByMallType brings the page id itself. A payload of another
// type counts as id 0.
std::optional<UIMallMgr::PageNews> UIMallMgr::NewsOfShownPage(const Any& change,
                                                              const Ptr<MallPageInfoItem>& shown) const {
  const auto news = As<MallRetnObj>(change);
  if (!news) return std::nullopt;
  int pageId = 0;
  if (news->m_Type == MallRetnType::success) {
    pageId = GetMallType(As<int>(news->obj).value_or(0));
  } else if (news->m_Type == MallRetnType::refreshByMallType) {
    pageId = As<int>(news->obj).value_or(0);
  } else {
    return std::nullopt;
  }
  const auto page = allMallPageLib->GetItemByID(pageId);
  // Pages are compared by id and not by pointer, because a window may show one of the copies made
  // by CopiesOf. The page returned is the manager's own.
  if (!page || !shown || shown->id != page->id) {
    Log::Info("MallPageItemData no find , id = {0}", pageId);
    return std::nullopt;
  }
  return PageNews{.kind = news->m_Type, .page = page};
}

// Asks the table and not the index, so it also answers for an offer that was left out because its
// page is unknown.
int UIMallMgr::GetMallType(int mallId) const {
  const auto row = ConfigMgr::GetMallMallCfg(mallId);
  return row ? row->mallType : 0;
}

// Gives nothing both for a mall id without a row and for a row whose page is not held. The reply
// handlers call it first to drop news of such offers.
Ptr<MallPageInfoItem> UIMallMgr::PageOf(int mallId) const {
  const auto page = pagesById.find(GetMallType(mallId));
  return page == pagesById.end() ? nullptr : page->second;
}

Ptr<MallInfoItem> UIMallMgr::OfferOf(int mallId) const {
  const auto* offer = offersById.Find(mallId);
  return offer ? *offer : nullptr;
}

Ptr<MallInfoItem> UIMallMgr::GetMallInfoByID(int mallId) const { return OfferOf(mallId); }
Ptr<MallInfoItem> UIMallMgr::GetMallInfoByMallID(int mallId) const { return OfferOf(mallId); }

// The pages stand in ascending priority, so when several sell the item the one with the lowest
// priority number wins. Welfare, NPC and society pages are passed over.
Ptr<MallPageInfoItem> UIMallMgr::MainMallPageSelling(int itemId) const {
  for (const auto& page : *allMallPageLib) {
    if (page->groupType() == TradeRules::kMainMall && page->mallLib->GetMallItemByItemID(itemId)) return page;
  }
  return nullptr;
}

Ptr<MallInfoItem> UIMallMgr::MainMallOffer(int itemId) const {
  const auto page = MainMallPageSelling(itemId);
  return page ? page->mallLib->GetMallItemByItemID(itemId) : nullptr;
}

Ptr<MallInfoItem> UIMallMgr::GetMallInfoByItemID(int itemId) const { return MainMallOffer(itemId); }

int UIMallMgr::GetMallIDByItemID(int itemId) const {
  const auto offer = MainMallOffer(itemId);
  return offer ? offer->id : 0;
}

// Looks in one fixed page and does not fall back to the others. The page must also belong to the
// main mall, otherwise the answer is 0 even if it sells the item.
int UIMallMgr::GetMallIDByItemIDWithRide(int itemId) const {
  const auto page = pagesById.find(kRidePage);
  if (page == pagesById.end() || page->second->groupType() != TradeRules::kMainMall) return 0;
  const auto offer = page->second->mallLib->GetMallItemByItemID(itemId);
  return offer ? offer->id : 0;
}

bool UIMallMgr::OpenMall(int pageIndex, int itemId) {
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_SHOPPING)) return true;
  // The mall stays shut inside an instance, and the player is told so; this comes after the unlock
  // check, so a locked mall does not give this message.
  if (SceneMgr::Inst().IsDuplicate()) {
    AlertMgr::Inst().ShowMsg(kMsgInInstance);
    return true;
  }
  auto param = New<WinMallParam>();
  param->m_Type = pageIndex;
  param->m_ItemId = itemId;
  UIMgr::Inst().Open(WinID::Mall, param);
  return true;
}

void UIMallMgr::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

// Tabs count from 0 and page priorities from 1, so a page of priority 3 is tab 2. This holds as
// long as the main-mall priorities run 1, 2, 3 without gaps.
void UIMallMgr::AskToGo(const Ptr<MallPageInfoItem>& page, int itemId) {
  const auto item = ConfigMgr::GetItemItemCfg(itemId);
  const int tab = page->priority() - 1;
  // The callback keeps two plain numbers and not the page, since the tables may be read again
  // before the player answers. An item without a row is named by its id in the question.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgGoToOffer, AlertCallback([tab, itemId](AlertReturnType answer) {
                          if (answer == AlertReturnType::OK) UIMallMgr::Inst().OpenMall(tab, itemId);
                        }),
                        item ? item->name : ToText(itemId));
}

bool UIMallMgr::ChangeToMallByItemID(int itemId) {
  const auto page = MainMallPageSelling(itemId);
  if (!page) return false;
  AskToGo(page, itemId);
  return true;
}

// Also the way to top up gold, through the callback installed at the top. The result says whether
// a page sells the item, not whether the window opened, as OpenMall may still decline.
bool UIMallMgr::ChangeToMallByItemIDWithoutMsg(int itemId) {
  const auto page = MainMallPageSelling(itemId);
  if (!page) return false;
  OpenMall(page->priority() - 1, itemId);
  return true;
}

// Takes the first match in page priority and then offer priority, and stops there. Offers whose
// item has no row are skipped, and the message that nothing was found appears only after all
// main-mall pages have been searched.
void UIMallMgr::ChangeToMallByFuncType(int functionType, bool needTip) {
  for (const auto& page : *allMallPageLib) {
    if (page->groupType() != TradeRules::kMainMall) continue;
    for (const auto& offer : *page->mallLib) {
      const auto item = offer->itemConfig();
      if (!item || item->functionType != functionType) continue;
      if (needTip) {
        AskToGo(page, offer->itemID());
      } else {
        OpenMall(page->priority() - 1, offer->itemID());
      }
      return;
    }
  }
  AlertMgr::Inst().ShowMsg(kMsgNoOfferOfKind);
}

void UIMallMgr::ImmediatelyBuyMall(int mallId, int count) {
  const auto offer = allMallPageLib->GetItemInfoByMallID(mallId);
  if (!offer) return;
  // Widened before the multiplication, since the product can pass the range of int: 50,000 times
  // 100,000 is 5,000,000,000, while int ends at 2,147,483,647.
  const int64_t total = static_cast<int64_t>(offer->totalPrice()) * count;
  // Only diamonds are compared, whatever the offer's currency: every caller sells for diamonds.
  if (!TradeRules::Holds(PlayerAttr::P_DIAMOND, total)) {
    AlertMgr::Inst().ShowMoneyNoEnough(offer->moneyType());
    return;
  }
  // Nothing is sent until the player chooses to pay. The balance was compared before the question,
  // so the server has the last word if it has changed since; its refusal arrives in
  // ReceiveMallBuy.
  AlertMgr::Inst().Show(AlertType::CANCELPAY, kMsgPayConfirm, AlertCallback([mallId, count](AlertReturnType answer) {
                          if (answer == AlertReturnType::PAY) UIMallMgr::Inst().RequsetMallBuy(mallId, count);
                          if (answer == AlertReturnType::GOTO) AlertMgr::Inst().ShowMsg(kMsgGoToTopUp);
                        }),
                        total, UIUtility::GetMoneyTypeIconInRichText(offer->moneyType()), 1, offer->name());
}

void UIMallMgr::OpenGiftByMallID(int mallId, int count) {
  SocialMgr::Inst().currentUserID = 0;
  auto param = New<GiftMallParam>();
  param->m_mallData = GetMallInfoByMallID(mallId);
  param->m_count = count;
  UIMgr::Inst().Open(WinID::GiftMallTips, param);
}

// npcIndex is a place in the fixed merchant list and not an NPC id: 2 stands for 240160010. An
// index below 0 or above 3 opens nothing.
void UIMallMgr::OpenNpcMall(int npcIndex, int shopIndex) {
  auto param = New<NpcShopWinParam>();
  static const List<int> merchants{240150156, 240160011, 240160010, 240160009};
  if (npcIndex < 0 || npcIndex >= merchants.Count()) return;
  param->m_npcId = merchants[npcIndex];
  param->m_Type = 1;
  param->shopIndex = shopIndex;
  ShowWindow(WinID::NPCShop, param);
}

// Answered through ReceiveMallData. Questions about data, times, sales and exchanges go to the
// center server, while buying and giving go to the logic server.
void UIMallMgr::RequsetMallData(int mallType) {
  Mall_AskData request;
  request.set_mall_type(static_cast<uint32_t>(mallType));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void UIMallMgr::RequsetMallBuy(uint32_t mallId, uint32_t count) {
  Mall_BuyReq request;
  request.set_char_id(GameData::playerProperty()->id);
  request.set_mall_id(mallId);
  request.set_count(count);
  // Kept because the refusal branch of ReceiveMallBuy takes the offer from here and not from the
  // reply. It holds one id, that of the latest request.
  mall_id = mallId;
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void UIMallMgr::RequsetMallInfo(int mallId) {
  Mall_GetTimeReq request;
  request.set_mall_id(static_cast<uint32_t>(mallId));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void UIMallMgr::RequestSellItem(int mallId, int itemIdx, int count) {
  Mall_SellReq request;
  request.set_item_idx(itemIdx);
  request.set_mall_id(static_cast<uint32_t>(mallId));
  request.set_count(static_cast<uint32_t>(count));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void UIMallMgr::RequestExchange(int exchangeId, int) {
  // One at a time: the one caller exchanges a single piece.
  Mall_ExchangeReq request;
  request.set_exchange_id(static_cast<uint32_t>(exchangeId));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void UIMallMgr::RequsetMallGift(int mallId, int count, uint64_t friendId, const std::string& message) {
  Mall_HandselReq request;
  request.set_mall_id(static_cast<uint32_t>(mallId));
  request.set_count(static_cast<uint32_t>(count));
  request.set_target_id(friendId);
  request.set_msg(message);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// The same event object is used each time, so a kind sent through this overload leaves the payload
// of an earlier event in obj. Listeners have to look at m_Type before they read it.
void UIMallMgr::Dispatch(MallRetnType type) {
  retnObj->m_Type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Mall_Event, retnObj);
}

void UIMallMgr::Dispatch(MallRetnType type, Any payload) {
  // The payload goes in before the event is sent, so listeners see it together with its type.
  retnObj->obj = std::move(payload);
  Dispatch(type);
}

void UIMallMgr::ReceiveMallData(const Mall_AskDataRsp& reply) {
  const int mallType = static_cast<int>(reply.mall_type());
  // Done before the entries are applied: the other way round it would shut the offers that the
  // reply has just described. In the remaining groups an offer the reply does not mention keeps
  // its state.
  if (ShutsUnlistedOffers(TradeRules::PageGroupOf(mallType))) {
    const auto page = pagesById.find(mallType);
    if (page != pagesById.end()) {
      for (const auto& offer : *page->second->mallLib) offer->isClose = 1;
    }
  }
  // The server lists offers in the tables' order, which is the order they were indexed in, and a page's offers stand
  // together there. So each entry is looked for first just after the one before, and by its hash only when that
  // misses: a long reply then reads the index from front to back instead of at random.
  int next = 0;
  for (const auto& entry : reply.data()) {
    const int mallId = static_cast<int>(entry.mall_id());
    // After a match at place 41, next is 42. If the following entry is the offer at 42 no hash is
    // needed; if it is the one at 57, IndexOf finds it and the walk goes on from 58.
    const bool inOrder = next < offersById.Count() && offersById.EntryAt(next).first == mallId;
    const int place = inOrder ? next : offersById.IndexOf(mallId);
    // An unknown id is skipped without moving next, so the entry after it can still be found in
    // order.
    if (place < 0) continue;
    offersById.EntryAt(place).second->InitNetData(entry);
    next = place + 1;
  }
  // Sent even when the page is not held; NewsOfShownPage then finds no page and gives its listener
  // nothing.
  Dispatch(MallRetnType::refreshByMallType, mallType);
}

void UIMallMgr::ReceiveMallBuy(const Mall_BuyRsp& reply) {
  if (Refused(reply.retcode())) {
    // The limit was reached although the client still offered the item, so the page's data is
    // asked for again to bring the counts up to date.
    if (reply.retcode() == static_cast<int>(ERetCode::RET_MALL_BUY_COUNT_LIMIT)) {
      if (const auto offer = GetMallInfoByMallID(static_cast<int>(mall_id))) RequsetMallData(offer->mallType());
    }
    return;
  }
  const int mallId = static_cast<int>(reply.mall_id());
  if (mallId == 0) return;
  if (const auto offer = PageOf(mallId) ? OfferOf(mallId) : nullptr) {
    const int group = TradeRules::PageGroupOf(offer->mallType());
    if (group == TradeRules::kWelfare) {
      // A welfare purchase asks for fresh data of its page and sends an event of its own, in
      // addition to the general success event at the end.
      RequsetMallData(offer->mallType());
      Dispatch(MallRetnType::welfareMallSuccess, mallId);
    }
    if (group == TradeRules::kSocietySell) {
      AlertMgr::Inst().ShowMsg(kMsgBoughtFromSociety, offer->name(), reply.count());
    } else {
      const auto text = ConfigMgr::GetMsgMsgCfg(kMsgBought);
      AlertMgr::Inst().ShowList(AlertType::MSG,
                                Utility::getContentFromString(Utility::changeEnterString(text ? text->content : ""),
                                                              offer->name(), reply.count()),
                                nullptr, {});
    }
  }
  // Sent for any mall id other than 0, even one whose offer is not held, in which case no message
  // is shown.
  Dispatch(MallRetnType::success, mallId);
}

void UIMallMgr::ReceiveMallUpdateData(const Mall_Chang_Notify& notify) {
  const int mallId = static_cast<int>(notify.mall_id());
  if (!PageOf(mallId)) return;
  const auto offer = OfferOf(mallId);
  if (!offer) return Log::Info("MallData is null, mall_id = {0}", mallId);
  offer->InitNetData(notify);
  // isClose is read after InitNetData, so the new state decides the kind: 2 gives updateNotify and
  // any other value updateActive. The payload is the offer itself, not its id.
  Dispatch(offer->isClose == 2 ? MallRetnType::updateNotify : MallRetnType::updateActive, offer);
}

void UIMallMgr::ReceiveMallInfoTime(const Mall_GetTimeRsp& reply) {
  const int mallId = static_cast<int>(reply.mall_id());
  if (!PageOf(mallId)) return;
  const auto offer = OfferOf(mallId);
  if (!offer) return Log::Info("MallData is null, mall_id = {0}", mallId);
  offer->InitNetData(reply);
  Dispatch(MallRetnType::updateTime, offer);
}

// A failed sale ends here without a message or an event. On success the event goes out even if the
// offer is unknown, and carries no payload of its own.
void UIMallMgr::ResponseMallSell(const Mall_SellRsp& reply) {
  if (reply.retcode() != 0) return;
  const int mallId = static_cast<int>(reply.mall_id());
  const auto offer = PageOf(mallId) ? OfferOf(mallId) : nullptr;
  if (offer && TradeRules::PageGroupOf(offer->mallType()) == TradeRules::kSocietySell) {
    AlertMgr::Inst().ShowMsg(kMsgBoughtFromSociety, offer->name(), reply.count());
  }
  Dispatch(MallRetnType::updateSell);
}

void UIMallMgr::MallRefreshByMallType(const C2C_Mall_Fresh& reply) {
  const int mallType = static_cast<int>(reply.mall_type());
  const auto page = pagesById.find(mallType);
  if (page != pagesById.end()) {
    for (const auto& entry : reply.data()) {
      const int mallId = static_cast<int>(entry.mall_id());
      // Unlike ReceiveMallData, this looks only among the offers of the named page and shuts none
      // beforehand. An id that belongs to another page is logged and not applied.
      if (const auto offer = page->second->mallLib->GetItemByID(mallId)) {
        offer->InitNetData(entry);
      } else {
        Log::Info("MallData is null, mall_id = {0}", mallId);
      }
    }
  }
  Dispatch(MallRetnType::refreshByMallType, mallType);
}

void UIMallMgr::ReceiveExchange(const Mall_ExchangeRsp&) { Dispatch(MallRetnType::exchange); }

void UIMallMgr::ReceiveMallGift(const Mall_HandselRsp& reply) {
  if (Refused(reply.retcode())) return;
  Dispatch(MallRetnType::giftSuccess);
  AlertMgr::Inst().ShowMsg(kMsgGiftSent);
}

// The first welfare page by priority. The welfare methods that ask the server or read the table
// treat 0 as having no welfare mall and do nothing more.
int UIMallMgr::WelfareMallTypeId() const {
  for (const auto& page : *allMallPageLib) {
    if (page->groupType() == TradeRules::kWelfare) return page->id;
  }
  return 0;
}

List<Ptr<MallPageInfoItem>> UIMallMgr::GetWelfareMallType() const { return WelfareMallDataLib()->mList; }

Ptr<MallPageInfoItem> UIMallMgr::WelfareMallTypePageInfo() const { return GetWelfareMallType().GetOr(0); }

List<Ptr<MallInfoItem>> UIMallMgr::AllWelfareMallList() {
  const auto page = WelfareMallTypePageInfo();
  if (!page) return {};
  // The page found above is a copy and serves only for its id. The offers are taken from the
  // manager's own page, the one that server replies update.
  const auto source = allMallPageLib->GetItemByID(page->id);
  allWelfareMallList = source ? source->mallLib->mList : List<Ptr<MallInfoItem>>();
  return allWelfareMallList;
}

// The list exists after the call even if it has no bands, so the dereference holds. The reference
// is good until ReadMallTypeConfig resets the list, so callers should not keep it.
const List<Ptr<WelfareMallLimitLevel>>& UIMallMgr::WelfareMallLevelList() {
  GetAllWelfaremallLevelGroup();
  return *welfareMallLevelList;
}

void UIMallMgr::GetAllWelfaremallLevelGroup() {
  if (welfareMallLevelList) return;
  // Set before the loop, so a welfare mall without any usable limits also counts as built and is
  // not gone through again.
  welfareMallLevelList.emplace();
  for (const auto& offer : AllWelfareMallList()) {
    const std::string& text = offer->config()->levelLimit;
    if (text.empty()) continue;
    const auto parts = Split(text, ';');
    if (parts.size() != 2) continue;
    const auto first = ParseInt(Trim(parts[0]));
    const auto second = ParseInt(Trim(parts[1]));
    if (!first || !second) continue;
    // The two numbers may stand in either order: "30;10" and "10;30" both give a band from 10 up
    // to 30. Text that is empty, has other than two parts or holds a part that is no number leaves
    // the offer out of the bands.
    const int low = std::min(*first, *second);
    const int high = std::max(*first, *second);
    bool joined = false;
    for (const auto& band : *welfareMallLevelList) {
      // Offers are grouped by their lower level alone, and the first offer of a band sets its
      // upper one: after "10;30", an offer with "10;40" joins the band and maxLevel stays 30.
      if (band->minLevel != low) continue;
      band->mallItemList.Add(offer);
      joined = true;
    }
    if (joined) continue;
    auto band = New<WelfareMallLimitLevel>();
    band->minLevel = low;
    band->maxLevel = high;
    band->mallItemList.Add(offer);
    welfareMallLevelList->Add(band);
  }
}

List<Ptr<MallInfoItem>> UIMallMgr::GetCurWelfaremallList() {
  const int64_t level = GameData::playerProperty()->level();
  Ptr<WelfareMallLimitLevel> found;
  for (const auto& band : WelfareMallLevelList()) {
    // The upper level is excluded, so with bands 1 to 20 and 20 to 40 a player of level 20 is in
    // the second only. Should bands overlap, the last one in the list wins.
    if (band->minLevel <= level && level < band->maxLevel) found = band;
  }
  return found ? found->mallItemList : List<Ptr<MallInfoItem>>();
}

int UIMallMgr::GetNextLevel() {
  const int64_t level = GameData::playerProperty()->level();
  const auto& bands = WelfareMallLevelList();
  // The next band is the next in the list, which follows the order of the welfare offers. At level
  // 15, in a band from 1 to 20 followed by one from 20, the answer is 5. In the last band, or
  // outside them all, it is -1.
  for (int i = 0; i + 1 < bands.Count(); ++i) {
    if (bands[i]->minLevel <= level && level < bands[i]->maxLevel) {
      return static_cast<int>(bands[i + 1]->minLevel - level);
    }
  }
  return -1;
}

void UIMallMgr::CurLevelWelfareMallDate() {
  const int64_t level = GameData::playerProperty()->level();
  for (const auto& band : WelfareMallLevelList()) {
    // A band the player has outgrown counts for nothing. At level 5 a band from 10 to 20 sets only
    // isHadWelfareMall, as it is still to come; at level 12 it sets both flags.
    if (level >= band->maxLevel) continue;
    isHadWelfareMall = true;
    if (level >= band->minLevel) isHadCurWelfareMall = true;
  }
}

bool UIMallMgr::IsAllSoldOut() {
  for (const auto& offer : GetCurWelfaremallList()) {
    if (offer->hasRefresh && offer->amount != 0) return true;
  }
  return false;
}

void UIMallMgr::GetWelfareMallDateAtInit() {
  // Page id 0 means there is no welfare mall, and then no request is sent. The answer comes in
  // through ReceiveMallData like that of any other page.
  if (const int page = WelfareMallTypeId()) RequsetMallData(page);
}

// Fills the two public lists straight from the table, row and id side by side, so the same index
// in both means the same offer. They follow the table's order, not the priority.
void UIMallMgr::ReadWelfareMallConfig() {
  welfareMallConfig.Clear();
  welfareMallDatalist.Clear();
  const int welfare = WelfareMallTypeId();
  if (welfare == 0) return;
  for (const auto& row : ConfigMgr::Inst().MallMall.configs()) {
    if (row->mallType != welfare) continue;
    welfareMallConfig.Add(row);
    welfareMallDatalist.Add(row->id);
  }
}

// Compares instead of subtracting, as a difference of two ints can overflow and turn the order
// round.
int UIMallMgr::ComparePageBtnPriority(const Ptr<MallPageInfoItem>& a, const Ptr<MallPageInfoItem>& b) {
  return a->priority() < b->priority() ? -1 : (a->priority() > b->priority() ? 1 : 0);
}

int UIMallMgr::CompareMallPriority(const Ptr<MallInfoItem>& a, const Ptr<MallInfoItem>& b) {
  return a->priority() < b->priority() ? -1 : (a->priority() > b->priority() ? 1 : 0);
}

}  // namespace kelm
