// Answers the auction house: the bots' goods to browse, search and buy in any count, the role's own listings with
// their price rules, taking them back, and watching. Every price, count and holding is judged here again.
#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/AuctionFee.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxAuction.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxMail.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using Filter = ProtoBuf::AuctioneerFilterItemReq::FilterType;
using SearchType = ProtoBuf::AuctioneerSearchItemReq::AuctionSearchType;

// The ids from here to kMoonpetal are the goods that Stock lists for the bots. Each must have a
// row in the item or equipment table to get a proper category, level and price.
constexpr uint32_t kSword = 190101001;
constexpr uint32_t kJerkin = 190101002;
constexpr uint32_t kRing = 190101003;
constexpr uint32_t kBow = 190104001;
constexpr uint32_t kDagger = 190103001;
constexpr uint32_t kMace = 190105001;
constexpr uint32_t kHealing = 180101001;
constexpr uint32_t kMana = 180101002;
constexpr uint32_t kOre = 180102001;
constexpr uint32_t kMoonpetal = 180102002;
// The one position at which EquipmentPlace lets the profession choose the filter.
constexpr uint32_t kWeaponPosition = 1;
// The tradeControl value that MayBeSold refuses; other values pass.
constexpr int kForbidden = 1;
constexpr uint32_t kSystemLetter = 3;

// Where a listing is found: its own filter type and that of its main category.
struct Place {
  // Whatever no rule places lands under Other, so every listing has a category to be sorted and
  // filtered by.
  Filter sub = Filter::OtherItem;
  Filter main = Filter::en_Big_Other;
};

// The ranges are inclusive and do not overlap, so the order of the tests does not matter. A
// subtype between them, such as 3 to 20 or 555, takes the default place.
Place ItemPlace(int subType) {
  if (subType == 1) return {Filter::HpYaoShui, Filter::en_Big_YaoShui};
  if (subType == 2) return {Filter::MpYaoShui, Filter::en_Big_YaoShui};
  if (subType >= 21 && subType <= 50) return {Filter::BaoShi, Filter::en_Big_YangCheng};
  if (subType >= 101 && subType <= 150) return {Filter::QiangHuaCaiLiao, Filter::en_Big_YangCheng};
  if (subType >= 151 && subType <= 500) return {Filter::JingLianCaiLiao, Filter::en_Big_YangCheng};
  if (subType >= 501 && subType <= 550) return {Filter::EquipZhiTu, Filter::en_Big_Forge};
  if (subType >= 551 && subType <= 554) {
    // Four filters in a row starting at YaoCai: subtype 551 gives YaoCai itself and 554 the third
    // one after it. The enum values must stay consecutive for this.
    return {static_cast<Filter>(static_cast<int>(Filter::YaoCai) + subType - 551), Filter::en_Big_ByWork};
  }
  if (subType >= 556 && subType <= 559) return {Filter::BuffYaoShui, Filter::en_Big_Forge};
  return {};
}

// The filter numbers are computed from the table's numbers, so the enum must keep its values: a
// weapon of profession 3 is filter 3, positions 2 to 4 are filters 6 to 8, and positions 5 to 8
// are filters 9 to 12. A weapon with a profession outside 1 to 5 goes to the default place.
Place EquipmentPlace(int position, int profession) {
  if (position == static_cast<int>(kWeaponPosition) && profession >= 1 && profession <= 5) {
    return {static_cast<Filter>(profession), Filter::en_Big_Equip};
  }
  if (position >= 2 && position <= 4) return {static_cast<Filter>(position + 4), Filter::en_Big_Defend};
  if (position >= 5 && position <= 8) return {static_cast<Filter>(position + 4), Filter::en_Big_Jewelry};
  return {};
}

// The item table is asked before the equipment table, as in the lookups below, so an id found in
// both counts as an item. An id in neither takes the default place.
Place PlaceOf(uint32_t id) {
  if (const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(id))) return ItemPlace(item->subType);
  if (const auto piece = ConfigMgr::GetEquipEquipCfg(static_cast<int>(id))) {
    return EquipmentPlace(piece->position, piece->profession);
  }
  return {};
}

// Equipment counts by the level needed to wear it. An unknown id has level 0, which LevelFits
// accepts for the choices 0 and 1.
uint32_t LevelOf(uint32_t id) {
  if (const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(id))) return static_cast<uint32_t>(item->itemLevel);
  if (const auto piece = ConfigMgr::GetEquipEquipCfg(static_cast<int>(id)))
    return static_cast<uint32_t>(piece->wearLevel);
  return 0;
}

std::string NameOf(uint32_t id) {
  if (const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(id))) return item->name;
  if (const auto piece = ConfigMgr::GetEquipEquipCfg(static_cast<int>(id))) return piece->name;
  return "";
}

// An unknown id has quality 0, which no search for a particular quality matches, since a requested
// 0 means any quality.
int QualityOf(uint32_t id) {
  if (const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(id))) return item->itemQuality;
  if (const auto piece = ConfigMgr::GetEquipEquipCfg(static_cast<int>(id))) return piece->quality;
  return 0;
}

// The item table must lack the id, which keeps this in step with the lookups above that prefer the
// item row.
bool IsEquipment(uint32_t id) {
  return !ConfigMgr::GetItemItemCfg(static_cast<int>(id)) && ConfigMgr::GetEquipEquipCfg(static_cast<int>(id));
}

// 0 is every level; 1 and the tens are bands of ten, 2 to 9 single levels.
bool LevelFits(uint32_t level, uint32_t wanted) {
  if (wanted == 0) return true;
  // Level 0 belongs to this band too, so goods without a level are found here.
  if (wanted == 1) return level <= 9;
  if (wanted < 10) return level == wanted;
  // A wanted level of 20 takes 20 to 29.
  return level >= wanted && level < wanted + 10;
}

// The band that a level falls in, as the level choice names it.
uint32_t BandOf(uint32_t level) { return level < 10 ? 1 : std::min<uint32_t>(level / 10 * 10, 60); }

// A bound stack is refused before its row is looked at, and an id with no row in either table
// cannot be sold.
bool MayBeSold(const ItemProtoInfo& stack) {
  if (stack.bind() != 0) return false;
  if (const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(stack.item_id())))
    return item->tradeControl != kForbidden;
  if (const auto piece = ConfigMgr::GetEquipEquipCfg(static_cast<int>(stack.item_id()))) {
    return piece->tradeControl != kForbidden;
  }
  return false;
}

// Every type other than gold means diamonds here, so a type that comes from a client must be
// checked first, as the sale request does.
ProtoBuf::PlayerAttr PurseOf(uint32_t moneyType) {
  return moneyType == SandboxAuction::kGold ? ProtoBuf::PlayerAttr::P_GOLD : ProtoBuf::PlayerAttr::P_DIAMOND;
}

// Equipment starts from the piece that the bag builds, other goods from an empty record; the id
// and count are then set on both.
ItemProtoInfo Stack(uint32_t id, int count) {
  ItemProtoInfo item = IsEquipment(id) ? SandboxBag::Piece(id) : ItemProtoInfo();
  item.set_item_id(id);
  item.set_item_num(count);
  return item;
}

// A piece as its sale letter names it: "Copper Ring", or "7 Moonpetal" for more than one.
std::string Named(const ItemProtoInfo& item) {
  // Stands in the letter when neither table knows the id.
  std::string name = "piece";
  if (const auto row = ConfigMgr::GetItemItemCfg(static_cast<int>(item.item_id()))) name = row->name;
  if (const auto row = ConfigMgr::GetEquipEquipCfg(static_cast<int>(item.item_id()))) name = row->name;
  return item.item_num() > 1 ? Format("{0} {1}", item.item_num(), name) : name;
}

// An amount as a letter says it: diamonds, or gold, silver and copper without the units that are nothing.
std::string Money(uint64_t amount, uint32_t moneyType) {
  if (moneyType != SandboxAuction::kGold) return Format(amount == 1 ? "{0} diamond" : "{0} diamonds", amount);
  std::string coins;
  // Gold is 10000 copper and silver 100, so 12345 becomes "1 gold 23 silver 45 copper" and 10005
  // becomes "1 gold 5 copper".
  const std::pair<uint64_t, const char*> units[] = {
      {amount / 10000, "gold"}, {amount / 100 % 100, "silver"}, {amount % 100, "copper"}};
  for (const auto& [count, unit] : units) {
    if (count != 0) coins += Format("{0}{1} {2}", coins.empty() ? "" : " ", count, unit);
  }
  // With every unit skipped the text would be blank, so a zero amount is written out.
  return coins.empty() ? "0 copper" : coins;
}

// The id of the role being played, which decides whose listings are one's own and whose watch list
// applies.
uint64_t Viewer(SandboxServer& server) { return SandboxWorld::Of(server).PlayerId(); }

// Returns pointers into auction.listings, so the result must be used before any listing in it is
// erased.
std::vector<const SandboxListing*> Sorted(const SandboxAuction& auction, auto&& fits) {
  std::vector<const SandboxListing*> found;
  for (const auto& [id, listing] : auction.listings) {
    if (fits(listing)) found.push_back(&listing);
  }
  // Category comes first, then item, then price, so among listings of a single item the front one
  // is the cheapest; the buy request relies on this. The global id settles equal prices in favour
  // of the earlier listing and keeps pages stable between requests.
  std::ranges::sort(found, [](const SandboxListing* a, const SandboxListing* b) {
    const Place pa = PlaceOf(a->item.item_id());
    const Place pb = PlaceOf(b->item.item_id());
    return std::tuple(pa.main, pa.sub, a->item.item_id(), a->price, a->globalId) <
           std::tuple(pb.main, pb.sub, b->item.item_id(), b->price, b->globalId);
  });
  return found;
}

// Pages count from 0. The reply names the page really shown, which may differ from the one asked
// for.
ProtoBuf::AuctioneerSearchItemRsp Page(SandboxServer& server, const std::vector<const SandboxListing*>& found,
                                       uint32_t page) {
  const SandboxAuction& auction = SandboxAuction::Of(server);
  // Rounds up, so one listing more than a full page makes a second page.
  const uint32_t pages =
      static_cast<uint32_t>((found.size() + SandboxAuction::kPageSize - 1) / SandboxAuction::kPageSize);
  // A page past the end becomes the last one, which also helps when listings have sold since the
  // client last looked. The test for no pages must come first, because pages is unsigned and 0 - 1
  // would wrap to a huge number.
  const uint32_t shown = pages == 0 ? 0 : std::min(page, pages - 1);
  ProtoBuf::AuctioneerSearchItemRsp reply;
  reply.set_pageall(pages);
  reply.set_pageitemnum(SandboxAuction::kPageSize);
  reply.set_currentpage(shown);
  const size_t first = static_cast<size_t>(shown) * SandboxAuction::kPageSize;
  for (size_t i = first; i < found.size() && i < first + SandboxAuction::kPageSize; ++i) {
    reply.itemInfo().Add(auction.Shown(*found[i], Viewer(server), server.Now()));
  }
  return reply;
}

// Expired listings go back when a request comes in, not by a timer. It may erase listings, so
// handlers call it before they take an iterator or a sorted list.
void Settle(SandboxServer& server) { SandboxAuction::Of(server).ReturnExpired(server); }

ANSWER(AuctioneerFilterItemReq) {
  Settle(server);
  const SandboxAuction& auction = SandboxAuction::Of(server);
  const Filter type = request.type();
  // The auction is const here, so the viewer's set is looked up without creating one; a role that
  // has watched nothing gets an empty set.
  const std::set<uint64_t> watched =
      auction.watched.contains(Viewer(server)) ? auction.watched.at(Viewer(server)) : std::set<uint64_t>();
  const auto found = Sorted(auction, [&](const SandboxListing& listing) {
    // The level choice applies to every filter, including NONE and the watch list.
    if (!LevelFits(LevelOf(listing.item.item_id()), request.level())) return false;
    const Place place = PlaceOf(listing.item.item_id());
    if (type == Filter::NONE) return true;
    // Watching is kept by listing id, so an id whose listing has gone simply matches nothing.
    if (type == Filter::en_Big_GuanZhu) return watched.contains(listing.globalId);
    // One test serves both a main category and a filter within it.
    return place.sub == type || place.main == type;
  });
  client.Send(Page(server, found, request.pageNum()));
}

// The named kinds compare the main category; the rest compare the profession.
bool KindFits(SearchType type, uint32_t id) {
  const auto piece = IsEquipment(id) ? ConfigMgr::GetEquipEquipCfg(static_cast<int>(id)) : nullptr;
  const Place place = PlaceOf(id);
  switch (type) {
    case SearchType::en_searchAll:
      return true;
    case SearchType::en_searchYancheng:
      return place.main == Filter::en_Big_YangCheng;
    case SearchType::en_searchFuYe:
      return place.main == Filter::en_Big_ByWork;
    case SearchType::en_searchYaoShui:
      return place.main == Filter::en_Big_YaoShui;
    case SearchType::en_searchQITa:
      return place.main == Filter::en_Big_Other;
    // The remaining types are read as a profession number, so goods that are not equipment never
    // match them.
    default:
      return piece && piece->profession == static_cast<int>(type);
  }
}

ANSWER(AuctioneerSearchItemReq) {
  Settle(server);
  // Both sides are lowered, so the search ignores case and finds the text anywhere in the name.
  const std::string name = ToLower(request.itemname());
  const auto found = Sorted(SandboxAuction::Of(server), [&](const SandboxListing& listing) {
    const uint32_t id = listing.item.item_id();
    if (!name.empty() && !Contains(ToLower(NameOf(id)), name)) return false;
    const uint32_t level = LevelOf(id);
    // Equal bounds are a single choice from the level list: 20 and 20 means 20 to 29, and 0 and 0
    // means every level. Different bounds are an inclusive range in which a maximum of 0 leaves
    // the top open, so 30 and 0 means 30 and above.
    if (request.levelmin() == request.levelmax()) {
      if (!LevelFits(level, request.levelmin())) return false;
    } else if (level < request.levelmin() || (request.levelmax() != 0 && level > request.levelmax())) {
      return false;
    }
    const bool gold = listing.moneyType == SandboxAuction::kGold;
    // Each coin has its own price limit, compared with the price of one piece, and a limit of 0
    // means none.
    if (gold && request.moneymax() != 0 && listing.price > request.moneymax()) return false;
    if (!gold && request.diamondmax() != 0 && listing.price > request.diamondmax()) return false;
    if (request.quality() != 0 && QualityOf(id) != static_cast<int>(request.quality())) return false;
    return KindFits(request.type(), id);
  });
  client.Send(Page(server, found, request.currpage()));
}

// Returns nothing, so a handler can refuse and leave in one return statement.
void BuyAnswer(SandboxPeer& client, ERetCode code) {
  ProtoBuf::AuctioneerBuyItemRsp reply;
  reply.set_retCode(static_cast<int>(code));
  client.Send(reply);
}

// All refusals come before anything changes. Then the goods enter the bag before the money leaves
// the purse, so a full bag costs the buyer nothing.
ANSWER(AuctioneerBuyItemReq) {
  Settle(server);
  SandboxAuction& auction = SandboxAuction::Of(server);
  const auto found = auction.listings.find(request.globalId());
  // The item id must match the listing as well, so a request that names the wrong goods gets the
  // same answer as one for a listing already gone.
  if (found == auction.listings.end() || found->second.item.item_id() != request.itemid()) {
    return BuyAnswer(client, ERetCode::RET_AUCTIONEER_ITEM_BUYING);
  }
  SandboxListing& listing = found->second;
  if (listing.sellerId == Viewer(server)) return BuyAnswer(client, ERetCode::RET_AUCTIONEER_CANT_BUY_MYSELF);
  const uint32_t count = request.itemnum();
  // The zero test matters: a count of 0 would pass every later check and report a purchase of
  // nothing.
  if (count == 0 || count > static_cast<uint32_t>(listing.item.item_num())) {
    return BuyAnswer(client, ERetCode::RET_AUCTIONEER_ITEM_BUYING);
  }
  // The cheapest of the others' listings of this item in this money is sold first.
  const auto cheaper = Sorted(auction, [&](const SandboxListing& other) {
    return other.item.item_id() == listing.item.item_id() && other.moneyType == listing.moneyType &&
           other.sellerId != Viewer(server);
  });
  // The comparison is strict, so a listing at the same price as the cheapest may be bought. With
  // others at 200 and 300, buying the one at 300 is refused, and the reply carries the first page
  // of the cheaper choices.
  if (!cheaper.empty() && cheaper.front()->price < listing.price) {
    ProtoBuf::AuctioneerBuyItemRsp reply;
    reply.set_retCode(static_cast<int>(ERetCode::RET_AUCTIONEER_NOT_THE_CHEAPEST));
    reply.set_itemid(listing.item.item_id());
    reply.set_type(static_cast<uint32_t>(PlaceOf(listing.item.item_id()).sub));
    reply.set_level(BandOf(LevelOf(listing.item.item_id())));
    reply.set_tarPageInfo(Page(server, cheaper, 0));
    return client.Send(reply);
  }
  SandboxWorld& world = SandboxWorld::Of(server);
  const ProtoBuf::PlayerAttr purse = PurseOf(listing.moneyType);
  // With a balance of 1000 and a price of 300 the division below gives 3, so three pieces are
  // affordable and a fourth is refused.
  const uint64_t balance = world.PlayerAttribute(purse);
  // Division, so that no product can pass 64 bits.
  if (listing.price != 0 && count > balance / listing.price) {
    return BuyAnswer(client,
                     listing.moneyType == SandboxAuction::kGold ? ERetCode::RET_GOLD_LACK : ERetCode::RET_DIAMOND_LACK);
  }
  // A copy of the listed item, so refinement and other properties travel with it while only the
  // count and bag place are changed.
  ItemProtoInfo bought = listing.item;
  bought.set_item_num(static_cast<int>(count));
  bought.set_index(0);
  if (!SandboxBag::Of(server).Gain(server, bought)) return BuyAnswer(client, ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  // The check above guarantees that price times count is at most the balance, so this cannot go
  // below zero.
  world.SetPlayerAttribute(purse, static_cast<uint32_t>(balance - listing.price * count));
  listing.item.set_item_num(listing.item.item_num() - static_cast<int>(count));
  // A listing bought in part stays with the rest. The erase ends the life of the listing
  // reference, so nothing may read it afterwards.
  if (listing.item.item_num() == 0) auction.listings.erase(found);
  BuyAnswer(client, ERetCode::RET_SUCCESS);
}

// The bag place is sent back with every answer, refusals included.
void SaleAnswer(SandboxPeer& client, ERetCode code, int index) {
  ProtoBuf::AuctioneerSaleItemRsp reply;
  reply.set_retCode(static_cast<int>(code));
  reply.set_index(index);
  client.Send(reply);
}

ANSWER(AuctioneerSaleItemReq) {
  Settle(server);
  SandboxAuction& auction = SandboxAuction::Of(server);
  SandboxBag& bag = SandboxBag::Of(server);
  const int place = request.index();
  const auto found = bag.items.find(place);
  if (found == bag.items.end()) return SaleAnswer(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS, place);
  // A copy: the bag changes only through Put, once every check has passed.
  ItemProtoInfo stack = found->second;
  // Both counts are signed, so this also turns away negative requests, which would otherwise add
  // to the stack.
  if (request.itemnum() <= 0 || request.itemnum() > stack.item_num()) {
    return SaleAnswer(client, ERetCode::RET_PACKAGE_ITEM_NUM_LACK, place);
  }
  const uint32_t moneyType = static_cast<uint32_t>(request.type());
  // A negative refine level is raised to 0 before the cast, since it would turn into a huge
  // unsigned number.
  const SandboxPriceRule rule =
      SandboxAuction::RuleOf(stack.item_id(), static_cast<uint32_t>(std::max(stack.refinelv(), 0)));
  // Both price limits are inclusive, and the price is for one piece, not for the stack.
  if (!MayBeSold(stack) || (moneyType != SandboxAuction::kGold && moneyType != SandboxAuction::kDiamond) ||
      request.price() < rule.minPrice || request.price() > rule.maxPrice) {
    return SaleAnswer(client, ERetCode::RET_AUCTIONEER_ITEM_TYPE_ERROR, place);
  }
  // The limit counts listings, not pieces: a stack of 99 uses one place.
  if (auction.OnSaleBy(Viewer(server)) >= SandboxAuction::kMostOnSale) {
    return SaleAnswer(client, ERetCode::RET_AUCTIONEER_ITEM_SALE_MAX, place);
  }
  ItemProtoInfo sold = stack;
  sold.set_item_num(request.itemnum());
  sold.set_index(0);
  // The stack shrinks in the bag before the listing is made, so the same pieces are never in both.
  // Selling the whole stack hands Put a count of 0.
  stack.set_item_num(stack.item_num() - request.itemnum());
  bag.Put(server, stack);
  // Besides adding the listing, this starts the wait after which a bot may buy it.
  auction.ListForRole(server, server.State<Accounts>().playing, sold, request.price(), moneyType);
  SaleAnswer(client, ERetCode::RET_SUCCESS, place);
}

// Only the seller may take a listing back. What returns is the count still unsold.
ANSWER(AuctioneerSoldOutReq) {
  Settle(server);
  SandboxAuction& auction = SandboxAuction::Of(server);
  ProtoBuf::AuctioneerSoldOutRsp reply;
  const auto found = auction.listings.find(request.globalId());
  if (found == auction.listings.end() || found->second.sellerId != Viewer(server)) {
    reply.set_retCode(static_cast<int>(ERetCode::RET_AUCTIONEER_NOT_YOUR_ITEM));
    return client.Send(reply);
  }
  // A full bag leaves the listing as it was.
  if (!SandboxBag::Of(server).Gain(server, found->second.item)) {
    reply.set_retCode(static_cast<int>(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH));
    return client.Send(reply);
  }
  // Erased only after Gain, which reads the item out of this very listing.
  auction.listings.erase(found);
  reply.set_retCode(static_cast<int>(ERetCode::RET_SUCCESS));
  client.Send(reply);
}

ANSWER(AuctioneerMySaleItemListReq) {
  Settle(server);
  const SandboxAuction& auction = SandboxAuction::Of(server);
  ProtoBuf::AuctioneerMysaleItemListRsp reply;
  for (const SandboxListing* listing :
       Sorted(auction, [&](const SandboxListing& own) { return own.sellerId == Viewer(server); })) {
    reply.itemInfo().Add(auction.Shown(*listing, Viewer(server), server.Now()));
  }
  client.Send(reply);
}

// Others' listings of the thing being priced, in diamonds: a role's sale always asks diamonds, so a listing in coins is
// no price to set one's own against.
ANSWER(AuctioneerSamItemReq) {
  Settle(server);
  const SandboxAuction& auction = SandboxAuction::Of(server);
  ProtoBuf::AuctioneerSamItemListRsp reply;
  for (const SandboxListing* listing : Sorted(auction, [&](const SandboxListing& other) {
         return other.item.item_id() == request.itemconfigid() && other.sellerId != Viewer(server) &&
                other.moneyType == SandboxAuction::kDiamond;
       })) {
    reply.itemInfo().Add(auction.Shown(*listing, Viewer(server), server.Now()));
  }
  client.Send(reply);
}

// Computed from the tables alone, without touching the listings. The sale request uses the same
// rule, so the limits shown here are the ones it enforces.
ANSWER(AuctioneerItemPriceReq) {
  const SandboxPriceRule rule = SandboxAuction::RuleOf(request.itemid(), request.refineLev());
  ProtoBuf::AuctioneerItemPriceRsp reply;
  reply.set_retcode(0);
  reply.set_itemid(request.itemid());
  reply.set_sellprice(rule.sellPrice);
  reply.set_minprice(rule.minPrice);
  reply.set_maxprice(rule.maxPrice);
  reply.set_fixPrice(rule.fixPrice);
  client.Send(reply);
}

ANSWER(AuctioneerAddFocusIdReq) {
  SandboxAuction& auction = SandboxAuction::Of(server);
  ProtoBuf::AuctioneerAddFocusIdRsp reply;
  reply.set_globalId(request.globalId());
  const auto found = auction.listings.find(request.globalId());
  // Creates an empty watch list the first time a role watches something.
  std::set<uint64_t>& watched = auction.watched[Viewer(server)];
  ERetCode code = ERetCode::RET_SUCCESS;
  // The insert is the last condition of this chain, so a listing is added only when it exists, is
  // equipment and belongs to someone else. A failed insert means that it was watched already.
  if (found == auction.listings.end()) {
    code = ERetCode::RET_AUCTIONEER_ITEM_BUYING;
  } else if (!IsEquipment(found->second.item.item_id())) {
    code = ERetCode::RET_AUCTIONEER_NOT_EQUIT_ITEM;
  } else if (found->second.sellerId == Viewer(server)) {
    code = ERetCode::RET_AUCTIONEER_ITEM_NOT_FOCUS_YOUSLEF;
  } else if (!watched.insert(request.globalId()).second) {
    code = ERetCode::RET_AUCTIONEER_IS_FOCUS_ITEM;
  }
  reply.set_retCode(static_cast<int>(code));
  client.Send(reply);
}

ANSWER(AuctioneerDeleteFocusIdReq) {
  SandboxAuction& auction = SandboxAuction::Of(server);
  ProtoBuf::AuctioneerDeleteFocusIdRsp reply;
  reply.set_globalId(request.globalId());
  // The listing itself is not looked up, so a watch can still be removed after the goods have
  // sold.
  const bool removed = auction.watched[Viewer(server)].erase(request.globalId()) != 0;
  reply.set_retCode(
      static_cast<uint32_t>(removed ? ERetCode::RET_SUCCESS : ERetCode::RET_AUCTIONEER_NOT_IN_FOCUS_LIST));
  client.Send(reply);
}

GM_VERB(auctionbuy, "the bots buy every listing of the role now") {
  SandboxAuction& auction = SandboxAuction::Of(server);
  // The ids are gathered first because BotBuys erases from the map that the loop walks.
  std::vector<uint64_t> own;
  for (const auto& [id, listing] : auction.listings) {
    if (listing.sellerId == SandboxWorld::Of(server).PlayerId()) own.push_back(id);
  }
  for (const uint64_t id : own) auction.BotBuys(server, id);
  return 0;
}

// What the bots bring to market: enough swords for three pages, a few of everything else, gold and diamonds. Each
// asks about what the thing is worth, in whichever coin it takes: in coins, whole silver pieces between its worth in
// copper and twice that; in diamonds, within the band that the house suggests to a role. What is worth less than half
// a silver piece goes for diamonds.
void Stock(SandboxServer& server, SandboxAuction& auction) {
  const double now = server.Now();
  const List<Ptr<SandboxPerson>>& people = SandboxPeople::Of(server).All();
  // Without people there are no sellers, and the remainder in the next line would divide by zero.
  if (people.IsEmpty()) return;
  // Wraps round when there are fewer people than goods: with five people, bot(7) is the one at
  // index 2.
  const auto bot = [&](int i) -> const SandboxPerson& { return *people[i % people.Count()]; };
  // Three groups of four swords: i / 4 is 0, 1 and 2, giving prices of 200, 300 and 400 copper.
  for (int i = 0; i < 12; ++i) {
    auction.ListForBot(bot(i), Stack(kSword, 1), 200 + 100 * static_cast<uint64_t>(i / 4), SandboxAuction::kGold, now);
  }
  // The equipment that a role also sells asks diamonds, as a role's own sale does, within the house's band.
  const auto diamonds = [](uint32_t item) { return SandboxAuction::RuleOf(item, 0).maxPrice; };
  // The top of the band is twice the suggested price, so a role can list the same goods below the
  // bot and stay within the rule.
  auction.ListForBot(bot(1), Stack(kBow, 1), diamonds(kBow), SandboxAuction::kDiamond, now);
  auction.ListForBot(bot(2), Stack(kDagger, 1), 3, SandboxAuction::kDiamond, now);
  auction.ListForBot(bot(3), Stack(kMace, 1), diamonds(kMace), SandboxAuction::kDiamond, now);
  auction.ListForBot(bot(4), Stack(kJerkin, 1), diamonds(kJerkin), SandboxAuction::kDiamond, now);
  auction.ListForBot(bot(5), Stack(kRing, 1), 5, SandboxAuction::kDiamond, now);
  // The two healing listings share a price, so this one, with the lower id, is sorted first.
  auction.ListForBot(bot(6), Stack(kHealing, 40), 100, SandboxAuction::kGold, now);
  auction.ListForBot(bot(7), Stack(kHealing, 15), 100, SandboxAuction::kGold, now);
  auction.ListForBot(bot(8), Stack(kMana, 25), 1, SandboxAuction::kDiamond, now);
  auction.ListForBot(bot(9), Stack(kOre, 99), 1, SandboxAuction::kDiamond, now);
  auction.ListForBot(bot(10), Stack(kMoonpetal, 20), 1, SandboxAuction::kDiamond, now);
}

}  // namespace

SandboxAuction& SandboxAuction::Of(SandboxServer& server) {
  SandboxAuction& auction = server.State<SandboxAuction>();
  // The flag is set before stocking starts, so a call of Of from within Stock would not stock
  // again. It is kept with the world, so a restored market is not filled a second time.
  if (!std::exchange(auction.stocked, true)) Stock(server, auction);
  return auction;
}

uint64_t SandboxAuction::WorthInCopper(uint32_t itemId, uint32_t refineLevel) {
  int shopPrice = 0;
  if (const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(itemId))) shopPrice = item->sellPrice;
  if (const auto piece = ConfigMgr::GetEquipEquipCfg(static_cast<int>(itemId))) shopPrice = piece->sellPrice;
  // Ten times the shop price, plus a tenth of the shop price times ten for each refine level up to
  // 100. A shop price of 50 is worth 500 copper unrefined, 750 at level 5 and 5500 at level 100. A
  // missing or zero price counts as 1, so nothing is worth less than 10 copper.
  return static_cast<uint64_t>(std::max(shopPrice, 1)) * 10 * (10 + std::min(refineLevel, 100u)) / 10;
}

SandboxPriceRule SandboxAuction::RuleOf(uint32_t itemId, uint32_t refineLevel) {
  // Rounds up, so goods worth a fraction of a diamond are still priced at one.
  const uint64_t diamonds = (WorthInCopper(itemId, refineLevel) + kCopperPerDiamond - 1) / kCopperPerDiamond;
  // The upper limit keeps the doubled maximum price within 32 bits.
  const auto price = static_cast<uint32_t>(std::clamp<uint64_t>(diamonds, 1, UINT32_MAX / 2));
  // A suggested price of 5 gives a minimum of 2, a maximum of 10 and a fixPrice of 4; the minimum
  // never falls below 1.
  return {.sellPrice = price, .minPrice = std::max(price / 2, 1u), .maxPrice = price * 2, .fixPrice = price * 4 / 5};
}

// What is left after the fee, so the fee and the proceeds named in the sale letter always add up
// to the total.
uint64_t SandboxAuction::Proceeds(uint64_t total) { return total - AuctionFee::Of(total); }

// The seller pointer stays empty, which marks a bot's listing: BotBuys refuses it and
// ReturnExpired passes it over.
SandboxListing& SandboxAuction::ListForBot(const SandboxPerson& bot, const ItemProtoInfo& item, uint64_t price,
                                           uint32_t moneyType, double now) {
  SandboxListing& listing = listings[nextId];
  // The entry is made under the current id and the counter moves on only now, so the map key and
  // globalId agree and no id is handed out twice.
  listing.globalId = nextId++;
  listing.sellerId = bot.id;
  listing.sellerName = bot.name;
  listing.item = item;
  listing.price = price;
  listing.moneyType = moneyType;
  listing.endsAt = now + kListingSeconds;
  return listing;
}

SandboxListing& SandboxAuction::ListForRole(SandboxServer& server, const Ptr<SandboxRole>& role,
                                            const ItemProtoInfo& item, uint64_t price, uint32_t moneyType) {
  SandboxListing& listing = listings[nextId];
  listing.globalId = nextId++;
  listing.sellerId = role->info.playerId();
  listing.sellerName = role->info.playername();
  listing.seller = role;
  listing.item = item;
  listing.price = price;
  listing.moneyType = moneyType;
  listing.endsAt = server.Now() + kListingSeconds;
  // The timer keeps the id, not the reference, because the listing may be sold or taken back
  // before it fires.
  const uint64_t id = listing.globalId;
  server.Later(kBotBuysAfter, [&server, id] { SandboxAuction::Of(server).BuyIfFair(server, id); });
  return listing;
}

// A listing that has gone or asks too much is left alone, and no further visit is arranged from
// here.
bool SandboxAuction::BuyIfFair(SandboxServer& server, uint64_t globalId) {
  const auto found = listings.find(globalId);
  return found != listings.end() && IsFair(found->second) && BotBuys(server, globalId);
}

// Compares the price of one piece: coins against the worth in copper, diamonds against the
// suggested price. With a suggestion of 5, a listing at 5 is bought, while one at 6 is allowed on
// sale but not bought by this check.
bool SandboxAuction::IsFair(const SandboxListing& listing) {
  const uint32_t refineLevel = static_cast<uint32_t>(std::max(listing.item.refinelv(), 0));
  if (listing.moneyType == kGold) return listing.price <= WorthInCopper(listing.item.item_id(), refineLevel);
  return listing.price <= RuleOf(listing.item.item_id(), refineLevel).sellPrice;
}

bool SandboxAuction::BotBuys(SandboxServer& server, uint64_t globalId) {
  const auto found = listings.find(globalId);
  if (found == listings.end() || !found->second.seller) return false;
  const SandboxListing& listing = found->second;
  const uint64_t total = listing.price * static_cast<uint64_t>(std::max(listing.item.item_num(), 0));
  const ProtoBuf::PlayerAttr purse = PurseOf(listing.moneyType);
  // A pointer of its own, so the seller does not depend on the listing that is erased below.
  const Ptr<SandboxRole> seller = listing.seller;
  // Added in 64 bits and then capped, because the purse holds 32 bits and would otherwise wrap to
  // a small sum.
  const uint64_t paid = std::min<uint64_t>(seller->Attribute(purse) + Proceeds(total), UINT32_MAX);
  // A seller who is playing is paid through the world and gets the letter in the open mailbox; any
  // other seller has the role record and its own mail state changed directly.
  const bool playing = server.State<Accounts>().playing == seller;
  if (playing) {
    SandboxWorld::Of(server).SetPlayerAttribute(purse, static_cast<uint32_t>(paid));
  } else {
    seller->SetAttribute(purse, static_cast<uint32_t>(paid));
  }
  SandboxLetter letter;
  letter.head.set_type(kSystemLetter);
  letter.head.set_createTime(static_cast<uint64_t>(Clock::UtcNow().UnixSeconds()));
  letter.head.mutable_topic().set_str("Sold at the auction house");
  letter.content.set_str(Format("Your {0} sold for {1}. The house's fee of {2}% came to {3}, so you received {4}.",
                                Named(listing.item), Money(total, listing.moneyType), AuctionFee::Percent(),
                                Money(AuctionFee::Of(total), listing.moneyType),
                                Money(Proceeds(total), listing.moneyType)));
  if (playing) {
    SandboxMail::Of(server).Deliver(server, letter);
  } else {
    seller->State<SandboxMail>().Deliver(server, letter, false);
  }
  // Must come last, since the letter still reads the item and the coin from the listing.
  listings.erase(found);
  return true;
}

void SandboxAuction::ReturnExpired(SandboxServer& server) {
  const Ptr<SandboxRole>& playing = server.State<Accounts>().playing;
  // Bots' listings have an empty seller, so without this test an empty playing role would equal
  // them and their goods would count as its own.
  if (!playing) return;
  std::vector<uint64_t> ended;
  for (const auto& [id, listing] : listings) {
    // Only the playing role's listings are considered; another role's expired goods wait until
    // that role plays.
    if (listing.seller == playing && listing.endsAt <= server.Now()) ended.push_back(id);
  }
  for (const uint64_t id : ended) {
    // If the bag is full the listing stays and is tried again at the next request that settles.
    if (SandboxBag::Of(server).Gain(server, listings[id].item)) listings.erase(id);
  }
}

ProtoBuf::AuctioneerItemData SandboxAuction::Shown(const SandboxListing& listing, uint64_t viewer, double now) const {
  ProtoBuf::AuctioneerItemData shown;
  shown.set_globalid(listing.globalId);
  shown.set_data(listing.item);
  shown.set_saleid(listing.sellerId);
  shown.set_salename(listing.sellerName);
  // An expired listing that could not be returned shows 0 seconds; a negative value must not reach
  // the unsigned cast. Fractions are dropped, so 59.9 shows as 59.
  shown.set_lefttime(static_cast<uint32_t>(std::max(listing.endsAt - now, 0.0)));
  shown.set_price(listing.price);
  shown.set_moneytype(listing.moneyType);
  // Uses find because this method is const and the viewer may have no watch list.
  const auto own = watched.find(viewer);
  shown.set_isfocus(own != watched.end() && own->second.contains(listing.globalId) ? 1 : 0);
  return shown;
}

int SandboxAuction::OnSaleBy(uint64_t roleId) const {
  return static_cast<int>(
      std::ranges::count_if(listings, [&](const auto& entry) { return entry.second.sellerId == roleId; }));
}

}  // namespace kelm

namespace kelm {

// A role's listing names its seller, whom the world file gives back apart; the bots come back for it.
void Restored(SandboxServer& server, SandboxAuction& auction) {
  const List<Ptr<SandboxRole>> roles = server.State<Accounts>().AllRoles();
  for (auto& [id, listing] : auction.listings) {
    // Bots' ids match no role, so their seller stays empty and they get no timer. For a role's
    // listing the full wait starts anew.
    listing.seller = roles.Find([&](const auto& role) { return role->info.playerId() == listing.sellerId; });
    if (!listing.seller) continue;
    server.Later(SandboxAuction::kBotBuysAfter, [&server, id] { SandboxAuction::Of(server).BuyIfFair(server, id); });
  }
}

// The seller pointer is left out on purpose of this list, and Restored finds it again from
// sellerId. A new field that must outlast a restart has to be named here.
KEEP_RECORD(SandboxListing, &SandboxListing::globalId, &SandboxListing::sellerId, &SandboxListing::sellerName,
            &SandboxListing::item, &SandboxListing::price, &SandboxListing::moneyType, &SandboxListing::endsAt)
KEEP_WORLD_STATE(SandboxAuction, &SandboxAuction::listings, &SandboxAuction::watched, &SandboxAuction::nextId,
                 &SandboxAuction::stocked)

}  // namespace kelm
