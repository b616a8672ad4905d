/*
 * Joins an offer's fixed config row with the state the server reports, and derives what a shop
 * shows: price, discount, limits and a preview item. InitConfigData comes first, because it sets
 * the id by which config() finds the row, and the getters use that row unchecked. The InitNetData
 * overloads then lay stock, times and closed state over it, each writing just what its message
 * carries. MallItemCmp sorts such offers for the player's profession.
 */
#include "features/trade/MallInfoItem.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Mall.h"
#include "core/utility/Texts.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kTextDiscount = 1;  // "xxx% off"
constexpr int kWholePrice = 100;  // a discount is the share paid, in hundredths
// An item of this function shows the second of its values in its function text.
constexpr int kFunctionWithShownValue = 25;

}  // namespace

void MallInfoItem::InitConfigData(const Row<MallMallConfig>& row) {
  id = row->id;
  amount = 0;
  time = 0;
  openTime = 0;
  // Stays false until one of the InitNetData overloads has run, which tells the server's values
  // from the zeros set here.
  hasRefresh = false;
  // An offer sold for a time stays shut until the server opens it.
  isClose = row->openTime != 0 && row->isClose == 0 ? 1 : row->isClose;
}

void MallInfoItem::InitNetData(const MallProtoInfo& info) {
  amount = info.amount();
  isClose = static_cast<int>(info.is_close());
  soldOut = info.sold_out();
  buyPrice = info.buy_price();
  sellPrice = info.sell_price();
  hasRefresh = true;
}

// Leaves soldOut, buyPrice and sellPrice as the last MallProtoInfo set them.
void MallInfoItem::InitNetData(const Mall_Chang_Notify& notify) {
  time = notify.time();
  amount = notify.count();
  isClose = static_cast<int>(notify.operate_type());
  hasRefresh = true;
}

// This reply carries no closed state, so isClose keeps its earlier value.
void MallInfoItem::InitNetData(const Mall_GetTimeRsp& reply) {
  time = reply.time();
  openTime = reply.open_time();
  amount = reply.count();
  hasRefresh = true;
}

Row<MallMallConfig> MallInfoItem::config() const { return ConfigMgr::GetMallMallCfg(id); }
int MallInfoItem::itemID() const { return config()->itemID; }
int MallInfoItem::mallType() const { return config()->mallType; }
int MallInfoItem::moneyType() const { return config()->moneyType; }
std::string MallInfoItem::moneyIcon() const { return CurrencyMgr::GetCurrencyIconByType(moneyType()); }
Row<ItemItemConfig> MallInfoItem::itemConfig() const { return ConfigMgr::GetItemItemCfg(itemID()); }
Row<EquipEquipConfig> MallInfoItem::equipConfig() const { return ConfigMgr::GetEquipEquipCfg(itemID()); }
// The item table takes precedence: an id counts as equipment only if it is in the equip table and
// not in the item table. An id in neither table counts as an item.
bool MallInfoItem::isItem() const { return itemConfig() || !equipConfig(); }

std::string MallInfoItem::icon() const { return isItem() ? itemConfig()->icon : equipConfig()->icon; }
std::string MallInfoItem::name() const { return isItem() ? itemConfig()->name : equipConfig()->name; }
std::string MallInfoItem::desc() const { return isItem() ? itemConfig()->desc : equipConfig()->desc; }
int MallInfoItem::Quality() const { return isItem() ? itemConfig()->itemQuality : equipConfig()->quality; }

std::string MallInfoItem::descriptionFun() const {
  if (!isItem()) return "";
  const auto item = itemConfig();
  if (item->functionType != kFunctionWithShownValue) return UIUtility::changeEnterString(item->descFunction);
  // A functionValue of "5,30,2" passes 30 on to the text. Fewer than three parts give an empty
  // description.
  const auto values = Split(item->functionValue, ',');
  if (values.size() < 3) return "";
  return UIUtility::changeEnterString(Utility::getContentFromString(item->descFunction, values[1]));
}

int MallInfoItem::price() {
  // -1 means that no price is held yet, so the config price is read once and kept. A price given
  // to set_price wins over it, and setting -1 brings the config price back on the next read.
  if (showPrice == -1) showPrice = config()->price;
  return showPrice;
}

void MallInfoItem::set_price(int value) { showPrice = value; }
std::string MallInfoItem::sPrice() { return ToText(price()); }
// The config counts in hundredths and this getter in tenths: 85 reads as 8.5 here, while sDiscount
// makes 15 of the same 85. A stored 0 means no sale.
float MallInfoItem::discount() const { return static_cast<float>(config()->discount) / 10; }
bool MallInfoItem::isDiscount() const { return discount() > 0; }
// As a player reads a sale: what it takes off, "15% off", not the share that is paid.
std::string MallInfoItem::sDiscount() const {
  return Utility::getUIMallContentFromId(kTextDiscount, kWholePrice - config()->discount);
}

int MallInfoItem::totalPrice() {
  if (!isDiscount()) return price();
  // In whole numbers: a float ceiling of 100 at 8.1 came out at 82.
  const int64_t scaled = static_cast<int64_t>(price()) * config()->discount;
  // Rounds up to a whole unit: a price of 99 at 85 scales to 8415, adding 99 gives 8514, and the
  // division gives 85 where the exact value is 84.15. Negative products need no such addition,
  // because integer division already cuts towards zero. The product is held in 64 bits since it
  // can pass the range of an int, and the clamp brings it back before the narrowing.
  const int64_t rounded = scaled >= 0 ? (scaled + 99) / 100 : scaled / 100;
  return static_cast<int>(std::clamp<int64_t>(rounded, 0, std::numeric_limits<int32_t>::max()));
}

std::string MallInfoItem::sTotalPrice() { return ToText(totalPrice()); }
int MallInfoItem::configClose() const { return config()->isClose; }
int MallInfoItem::priority() const { return config()->priority; }
int MallInfoItem::shipmentsQuantity() const { return config()->shipmentsQuantity; }
// In this group of getters a 0 in the config column means that the limit does not apply.
bool MallInfoItem::limitBuyAmount() const { return config()->buyAmount != 0; }
bool MallInfoItem::limitRefreshTime() const { return config()->refreshTime != 0; }
bool MallInfoItem::limitGoodsAmount() const { return config()->goodsAmount != 0; }
bool MallInfoItem::limitGoodsRefreshTime() const { return config()->goodsRefreshTime != 0; }
bool MallInfoItem::openTimeConfig() const { return config()->openTime != 0; }
bool MallInfoItem::isUseStackLimit() const { return !limitBuyAmount() && !limitGoodsAmount(); }
// isItem() is also true for an id in neither table, so the row is checked as well. Such an id gets
// 1, the same as equipment.
int MallInfoItem::stackLimit() const { return isItem() && itemConfig() ? itemConfig()->stackLimit : 1; }

// True when the player falls short: a limit of 3 stops VIP 2 and admits VIP 3. The limit goes
// through uint32_t so that widening it to 64 bits does not extend a sign.
bool MallInfoItem::vipLimit() const {
  const uint64_t vip = GameData::playerProperty()->GetAttr64(PlayerAttr::P_VIP);
  return vip < static_cast<uint64_t>(static_cast<uint32_t>(config()->vipLimit));
}

// True when the player's level shuts the offer out. The text is a single lowest level or a pair
// "low;high" whose upper end is exclusive, so "30;60" admits 30 to 59. An empty text, or a pair
// with a half that cannot be read, sets no limit. A pair whose low is not below its high shuts out
// every level.
bool MallInfoItem::levelLimit() const {
  const std::string& text = config()->levelLimit;
  if (text.empty()) return false;
  const int64_t level = GameData::playerProperty()->level();
  const auto parts = Split(text, ';');
  if (parts.size() == 2) {
    const auto low = ParseInt(Trim(parts[0]));
    const auto high = ParseInt(Trim(parts[1]));
    if (!low || !high) return false;
    return *low >= *high || level < *low || level >= *high;
  }
  return level < ParseInt(Trim(text)).value_or(0);
}

Ptr<BagItem> MallInfoItem::bagItem() {
  // Made on the first call and handed out again afterwards, so callers share one object and its
  // bind state is settled here.
  if (!mItem) {
    const auto bind = config()->isMarkBind == 1 ? ItemBindType::Bind : ItemBindType::NoBind;
    mItem = BagMgr::Inst().NewBagItemFromId(itemID(), 0, bind);
  }
  // Runs on each call for equipment, not just when the object is made.
  if (mItem && !isItem()) mItem->InitDataByConfig();
  return mItem;
}

// Offers for the player's own profession come first, and the rest follow by ascending profession
// number. For a player of profession 2, offers of 3, 0, 2 and 1 end up as 2, 0, 1, 3. Equal
// professions compare as 0, so their mutual order depends on the sort that is used.
int MallItemCmp::Compare(const Ptr<MallInfoItem>& x, const Ptr<MallInfoItem>& y) {
  const int own = static_cast<int>(GameData::playerProperty()->prof());
  const auto professionOf = [](const Ptr<MallInfoItem>& offer) {
    const auto item = offer->itemConfig();
    if (!item) return 0;
    // functionValue is read here as the id of a fashion row, with 0 for text that is not a number.
    // An offer without an item row or a fashion row counts as profession 0.
    const auto fashion = ConfigMgr::GetEquipFashionCfg(ParseInt(Trim(item->functionValue)).value_or(0));
    return fashion ? fashion->profession : 0;
  };
  const int px = professionOf(x);
  const int py = professionOf(y);
  if (px == own && py != own) return -1;
  if (px != own && py == own) return 1;
  return px < py ? -1 : (px > py ? 1 : 0);
}

}  // namespace kelm
