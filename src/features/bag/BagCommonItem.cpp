/*
 * Joins an item's table row with the state the server sends for it: uses, marks, fund and
 * activation. Most getters read the row by ID on each call and need that row to exist. The setters
 * for fund and activation also tell other managers, while the emblem attribute lists are built on
 * first request and kept until InitDataByConfig drops them.
 */
#include "features/bag/BagCommonItem.h"

#include "base/Text.h"
#include "config/lookups/FightPower.h"
#include "config/tables/Compose.h"
#include "config/tables/Emblem.h"
#include "config/tables/Item.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagCDLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "protocol/Records.h"
#include "ui/framework/currency/CurrencyMgr.h"

namespace kelm {

namespace {

// The row's rule for an item that may not be traded, sold, or given.
constexpr int kForbidden = 1;
// The tracker that a full fund note finishes.

// The first comma-separated field of a row's function value, when it is an integer.
std::optional<int> FirstField(const std::string& functionValue) {
  return ParseInt(Trim(Split(functionValue, ',').front()));
}

List<ProtoBuf::Attr> AttributesOf(const EmblemEmblemConfig& row) {
  List<ProtoBuf::Attr> attributes;
  for (const auto& entry : row.attribute) {
    ProtoBuf::Attr attribute;
    attribute.set_AttrNum(static_cast<uint32_t>(entry.ID));
    attribute.set_Attrvalue(static_cast<uint32_t>(entry.Value));
    attributes.Add(attribute);
  }
  return attributes;
}

}  // namespace

Row<ItemItemConfig> BagCommonItem::itemConfig() const { return ConfigMgr::GetItemItemCfg(ID); }

int BagCommonItem::level() const { return itemConfig()->itemLevel; }
int BagCommonItem::sellprice() const { return itemConfig()->sellPrice; }
std::string BagCommonItem::icon() const { return itemConfig()->icon; }
std::string BagCommonItem::desc() const { return itemConfig()->desc; }
std::string BagCommonItem::name() const { return itemConfig()->name; }
int BagCommonItem::type() const { return itemConfig()->itemType; }
int BagCommonItem::OverLap() const { return itemConfig()->stackLimit; }
int BagCommonItem::Quality() const { return itemConfig()->itemQuality; }
int BagCommonItem::useLevel() const { return itemConfig()->levelRequest; }
// A bound item can't be traded, whatever its row allows.
bool BagCommonItem::isMarket() const { return itemConfig()->tradeControl != kForbidden && !bind; }
bool BagCommonItem::isCanSell() const { return itemConfig()->sellControl != kForbidden; }
// Returns a rule number, not a yes or no: 1 means it may not be given, and whatever can't be
// traded gets that too.
int BagCommonItem::isGift() const { return isMarket() ? itemConfig()->isGive : kForbidden; }
int BagCommonItem::giveCostType() const { return itemConfig()->giveCostType; }
int BagCommonItem::giveCostNum() const { return itemConfig()->giveCostNum; }

// Uses and marks are cleared before the soul part is read, so an item updated without one doesn't
// keep its old values.
void BagCommonItem::InitNetData(const ProtoBuf::ItemProtoInfo& info) {
  BagItem::InitNetData(info);
  areaid = static_cast<int>(info.areaid());
  SetActived(info.active() == 1);
  SetFund(info.fund());
  remainHPMP_value = info.hpmp_value();
  times = 0;
  mark_list.reset();
  if (info.has_soul()) {
    times = info.soul().use_times();
    mark_list = info.soul().mark_list();
  }
}

void BagCommonItem::InitDataByConfig() {
  emblemBaseAttr.reset();
  emblemAddAttr.reset();
}

// The source must be a BagCommonItem as well, or the reference cast throws. The fund is copied
// directly, not through SetFund, so a copy sends no coin event and moves no tracker.
void BagCommonItem::Init(const BagItem& item) {
  BagItem::Init(item);
  const auto& other = dynamic_cast<const BagCommonItem&>(item);
  times = other.times;
  mark_list = other.mark_list;
  areaid = other.areaid;
  fund = other.fund;
  remainHPMP_value = other.remainHPMP_value;
}

Ptr<BagItem> BagCommonItem::Clone() const {
  const auto copy = New<BagCommonItem>();
  copy->Init(*this);
  return copy;
}

void BagCommonItem::CopyFrom(const BagItem& item) { Init(item); }

// Types below kCoolsByItem have no cooldown, so they skip the library search.
float BagCommonItem::CDProgress() const {
  if (itemConfig()->coolingType < BagCDItem::kCoolsByItem) return 0;
  const Ptr<BagCDItem> cooldown = BagMgr::Inst().CDLib().GetItemByItemID(ID);
  return cooldown ? cooldown->progress() : 0;
}

// Scans the recipes in table order and returns the first that uses this item as a material, or
// null.
Row<ComposeComposeConfig> BagCommonItem::composeConfig() const {
  for (const auto& recipe : ConfigMgr::Inst().ComposeCompose.configs()) {
    for (const auto& material : recipe->item) {
      if (material.id == ID) return recipe;
    }
  }
  return nullptr;
}

// The recipe's own ID serves as the id of the item it makes; 0 means that no recipe uses this one.
int BagCommonItem::NextLevelItemId() const {
  const auto recipe = composeConfig();
  return recipe ? recipe->ID : 0;
}

// The function value is the total number of uses: "5" with 2 used leaves 3. An empty value is
// logged and counts as 0, but text that is no number fails.
int BagCommonItem::leftTimes() const {
  const std::string& value = itemConfig()->functionValue;
  if (value.empty()) {
    Log::Error("functionValue is  error id = {0}", ID);
    return 0;
  }
  const std::optional<int> uses = ParseInt(Trim(value));
  if (!uses) Fail("the function value {0} of item {1} is no number", value, ID);
  return *uses - times;
}

// Only the first field counts, so "5000,3" gives 5000. If it is no integer, the last known maximum
// stands.
int BagCommonItem::MaxFund() {
  if (const std::optional<int> value = FirstField(itemConfig()->functionValue)) maxFund = *value;
  return maxFund;
}

// A fund of 0 is stored silently. Other values announce a coin change, and reaching the maximum
// sets the tracker before that event goes out.
void BagCommonItem::SetFund(int value) {
  fund = value;
  if (value == 0) return;
  if (value >= MaxFund()) TrackerMgr::Inst().SetLastTracker(TrackerType::Runbusiness);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Coin, New<CurrencyMgr::CoinRetnObj>());
}

// Activating makes this item the treasure manager's current one; deactivating leaves that
// reference alone.
void BagCommonItem::SetActived(bool value) {
  Actived = value;
  if (value) TreasureMgr::Inst().BagGid = Share(this);
}

Row<EmblemEmblemConfig> BagCommonItem::emblemConfig() const { return ConfigMgr::GetEmblemEmblemCfg(ID); }

// Relies on an emblem's levels having consecutive ids from level 1: id 2005 at level 5 leads back
// to 2001.
Row<EmblemEmblemConfig> BagCommonItem::baseConfig() const {
  return ConfigMgr::GetEmblemEmblemCfg(ID - emblemConfig()->level + 1);
}

// Returns a reference into the cached list, which InitDataByConfig destroys, so callers must not
// hold it past that call.
const List<ProtoBuf::Attr>& BagCommonItem::EmblemBaseAttr() {
  if (!emblemBaseAttr) emblemBaseAttr = AttributesOf(*baseConfig());
  return *emblemBaseAttr;
}

const List<ProtoBuf::Attr>& BagCommonItem::EmblemAddAttr() {
  if (!emblemAddAttr) emblemAddAttr = AttributesOf(*emblemConfig());
  return *emblemAddAttr;
}

// The lists above hold the table's keys, as the tip names them; the power counts the emblem as the window does.
int BagCommonItem::base_comat() { return Utility::GetEmblemComat(*baseConfig()); }
int BagCommonItem::total_comat() { return Utility::GetEmblemComat(*emblemConfig()); }

}  // namespace kelm
