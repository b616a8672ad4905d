/*
 * Turns the bag's contents into lists of cells for the windows, and decides which items to offer,
 * sell or put on. HandlerLibrarys reads BagMgr and fills four views, and the area prompts, the
 * batch sale and the dressing plans work from those views, so they see the bag as it stood at the
 * last fill and through that fill's filter. The better-equipment prompts keep a queue of their own
 * in tipsID, which is checked against the live bag when an entry is taken out. The worn pieces
 * come from the player's property, and its absence ends the prompts quietly. Comparisons use two
 * measures, the score and the total comat, and they can disagree about the same two pieces.
 */
#include "features/bag/BagOperateDataMgr.h"

#include <unordered_map>

#include "base/Checked.h"
#include "base/Text.h"
#include "config/tables/Area.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/GlobalStatic.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/PlayerDetailsInfoUI.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/LockedBagItem.h"
#include "features/guides/Unlocks.h"
#include "features/shared/quickuse/UseItemTipsUI.h"
#include "features/trade/UIMallMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

namespace {

using ProtoBuf::EEquipPos;

// A bag with this many open grids cannot grow, and shows no locked cells.
constexpr int kFullBag = 200;
// The views grow by whole rows.
constexpr int kCellsPerRow = 5;
// The equipment kinds of the row's `gold`.
constexpr int kOrdinary = 1;
// The row's `gold` uses these numbers, and the IsWearInCurPos that takes an int turns them into
// the worn library to search.
constexpr int kGod = 2;
// Sex 0 and 1 mean any sex.
constexpr int kFirstSex = 2;
// The highest qualities that the batch sale takes.
constexpr int kBatchEquipQuality = 3;
// Both limits are inclusive: equipment of quality 3 is offered for sale, while another item of
// quality 3 is not.
constexpr int kBatchItemQuality = 2;
// Shown when the new piece has the higher score but the lower comat, so that the player confirms
// the change first.
constexpr int kMsgWeakerButStronger = 100752;
// Where an area item may be used: on a map, or in an area.
constexpr int kOnMap = 1;
// The first number of an item's `otherRequest`, with the id of the map or the area after it.
constexpr int kInArea = 2;

// Decides whether a cell shows its item in a window of this type. An empty cell passes, since
// there is nothing to hide, and a type without a case hides every item.
bool ShouldAdd(BagShowType type, const Ptr<BagItem>& item) {
  if (!item) return true;
  switch (type) {
    case BagShowType::PlayerBag:
    case BagShowType::WarehouseBag:
    case BagShowType::Equip:
      return true;
    case BagShowType::AuctionBag:
      return item->isMarket();
    case BagShowType::GiftBag:
      return item->isGift() != 1;
  }
  return false;
}

// Moves the items to the front in their order, and the empty cells to the end.
void ListNullSort(List<Ptr<BagItem>>& cells) {
  // Where keeps the order of the items, and the list ends as long as it began: A, empty, B, empty
  // becomes A, B, empty, empty.
  List<Ptr<BagItem>> items = cells.Where([](const Ptr<BagItem>& cell) { return cell != nullptr; });
  const int empty = cells.Count() - items.Count();
  for (int index = 0; index < empty; ++index) items.Add(nullptr);
  cells = std::move(items);
}

// Builds the view of one label. A refused item still adds an empty cell and still counts towards
// the size, so the number of cells follows what the source holds and not what the filter lets
// through.
void HandleBagData(BagLibrary& view, const BagLibrary& source, BagShowType type) {
  int count = 0;
  for (const Ptr<BagItem>& item : source) {
    if (!item) continue;
    view.AddItem(ShouldAdd(type, item) ? item : nullptr);
    ++count;
  }
  // Up to the minimum the view has exactly kMinViewCells; above it the count is rounded up to a
  // whole row of five. Where 41 items exceed the minimum, (41 + 4) / 5 * 5 gives 45 cells, and 45
  // items stay at 45.
  const int size = count < BagOperateDataMgr::kMinViewCells + 1
                       ? BagOperateDataMgr::kMinViewCells
                       : (count + kCellsPerRow - 1) / kCellsPerRow * kCellsPerRow;
  while (view.GetItemCount() < size) view.AddItem(nullptr);
  // The padding already stands at the end, but refused items left gaps between the others, and
  // this closes them.
  ListNullSort(view.mList);
}

// May be null, so each caller tests it before reading a level, a sex or a worn piece.
Ptr<PlayerProperty> MainPlayer() { return GameData::playerProperty(); }

// The better-equipment prompts compare equipment by its kind and position.
bool SameKindAndPosition(const EquipItem& a, const EquipItem& b) {
  // Both rows are read without a test, so both pieces need their configuration.
  return a.equipConfig()->gold == b.equipConfig()->gold && a.equipConfig()->position == b.equipConfig()->position;
}

// The first worn piece of a library at a slot.
bool FindWorn(const BagLibrary& worn, EEquipPos pos, Ptr<EquipItem>& item) {
  // `item` is written only on a match; on false it keeps whatever the caller had in it.
  for (const Ptr<BagItem>& entry : worn) {
    const auto equipment = As<EquipItem>(entry);
    if (equipment && equipment->equipSlotPos() == static_cast<int>(pos)) {
      item = equipment;
      return true;
    }
  }
  return false;
}

// Null for a type that has no library here, which the callers treat as nothing worn.
const BagLibrary* WornOfType(const PlayerProperty& property, FashionData::EquipmentType type) {
  switch (type) {
    case FashionData::EquipmentType::NEquip:
      return property.equipLib.Get();
    case FashionData::EquipmentType::GEquip:
      return property.GEquipLib.Get();
    case FashionData::EquipmentType::FEquip:
      break;
  }
  return nullptr;
}

// The second slot of a ring or a bracer.
std::optional<EEquipPos> SecondSlotOf(EEquipPos part) {
  // Only the first slot leads to a second: asking with ring_ex or bracer_ex gives nothing, so the
  // pair is always entered from its first slot.
  if (part == EEquipPos::EEquipPos_ring) return EEquipPos::EEquipPos_ring_ex;
  if (part == EEquipPos::EEquipPos_bracer) return EEquipPos::EEquipPos_bracer_ex;
  return std::nullopt;
}

// Both ends count, and the test relies on the enum's order from weapon to wing.
bool IsWornPart(EEquipPos part) { return part >= EEquipPos::EEquipPos_weapon && part <= EEquipPos::EEquipPos_wing; }

// Needs a piece: a null pointer is not tested here.
int TotalComat(const Ptr<EquipItem>& item) { return item->GetTotalComat(true); }

// A gem's or a rune's share of an equipment's price.
int ShareOf(int itemId) {
  // The item's own price times the common coefficient, rounded: with a coefficient of 0.5, a price
  // of 100 would add 50. An id without a row adds 0.
  const auto row = ConfigMgr::GetItemItemCfg(itemId);
  return row ? RoundToInt(row->sellPrice * GlobalStatic::CommomWreckCoefficient) : 0;
}

}  // namespace

BagOperateDataMgr::BagOperateDataMgr()
    : m_equipLibrary(New<BagLibrary>()),
      m_allLibrary(New<BagLibrary>()),
      m_dailyLibrary(New<BagLibrary>()),
      m_materialLibrary(New<BagLibrary>()) {}

BagOperateDataMgr::~BagOperateDataMgr() = default;

bool BagOperateDataMgr::Reset() {
  tipsID.Clear();
  return true;
}

bool BagOperateDataMgr::UnInit() {
  tipsID.Clear();
  return true;
}

// Views.

void BagOperateDataMgr::HandlerLibrarys(BagShowType type) {
  // The code below only adds cells, so without this the previous fill would stay in front of the
  // new one.
  ClearData();
  BagMgr& bag = BagMgr::Inst();
  const int grids = bag.maxGridCount();
  // One pass over the bag instead of a search per grid: the first item of each place.
  std::unordered_map<uint32_t, Ptr<BagItem>> byPlace;
  // The view is made anew on every read, so it is held for the walk.
  const Ptr<BagLibrary> shown = bag.AllBagShowLibrary();
  // try_emplace leaves an entry that is already there, so when two items claim one place the one
  // met first is shown.
  for (const Ptr<BagItem>& item : *shown) {
    if (item) byPlace.try_emplace(item->gid, item);
  }
  // Places count from 1 while cells count from 0, so the item with gid 3 becomes the third cell.
  // An item whose gid lies outside 1 to `grids` does not appear in this view, though the label
  // views below still take it.
  for (int grid = 1; grid <= grids; ++grid) {
    const auto found = byPlace.find(static_cast<uint32_t>(grid));
    const Ptr<BagItem> cell = found != byPlace.end() ? found->second : nullptr;
    m_allLibrary->AddItem(ShouldAdd(type, cell) ? cell : nullptr);
  }
  switch (type) {
    case BagShowType::PlayerBag:
      // Locked cells follow the real grids, so they never shift an item away from its place. No
      // other window type adds them.
      if (grids < kFullBag) {
        for (int cell = 0; cell < kLockedCells; ++cell) m_allLibrary->AddItem(New<LockedBagItem>());
      }
      break;
    case BagShowType::AuctionBag:
    case BagShowType::GiftBag:
    case BagShowType::Equip:
      // These windows list their items without gaps, so a cell's position no longer tells the
      // item's place. The player's bag and the warehouse keep the gaps, and there it still does.
      ListNullSort(m_allLibrary->mList);
      break;
    case BagShowType::WarehouseBag:
      break;
  }
  // The label views are always packed, whatever the type; only m_allLibrary can keep the places of
  // the bag.
  HandleBagData(*m_equipLibrary, *bag.EquipLibrary(), type);
  HandleBagData(*m_materialLibrary, *bag.BagCommonLibrary(), type);
  HandleBagData(*m_dailyLibrary, *bag.DayBagLibrary(), type);
}

void BagOperateDataMgr::ClearData() {
  m_equipLibrary->ClearAll();
  m_allLibrary->ClearAll();
  m_dailyLibrary->ClearAll();
  m_materialLibrary->ClearAll();
}

// Better-equipment prompts.

bool BagOperateDataMgr::VerifyAddTipsID(const Ptr<BagItem>& item) const {
  // A piece is worth a prompt when it is not queued yet, the feature is open, it is identified,
  // and the player's level, sex and profession fit it. It must then beat what is worn. The cheap
  // tests come first, and the later lines rely on the equipment and the player found by the
  // earlier ones.
  if (!item || tipsID.Contains(item)) return false;
  if (!Utility::IsOpenSystem(static_cast<ProtoBuf::FunctionUnlock_ID_TYPE>(kTipsLevelLimit), false)) return false;
  const auto equipment = As<EquipItem>(item);
  if (!equipment || !equipment->identified) return false;
  const auto property = MainPlayer();
  if (!property) return false;
  const EquipEquipConfig& row = *equipment->equipConfig();
  // A negative level in the row becomes 0 before the cast; cast as it is, it would turn into a
  // huge unsigned number that no player reaches.
  if (property->level() < static_cast<uint32_t>(std::max(row.wearLevel, 0))) return false;
  if (row.sex >= kFirstSex && static_cast<uint32_t>(row.sex) != property->sex()) return false;
  if (static_cast<uint32_t>(row.profession) != property->prof()) return false;
  Ptr<EquipItem> worn;
  // An empty slot makes any piece an improvement. The row's `gold` selects ordinary or god
  // equipment, so a piece is compared with its own kind whichever set the details window shows.
  if (!IsWearInCurPos(static_cast<EEquipPos>(row.position), worn, *property, row.gold)) return true;
  // An equal score gives no prompt.
  return worn->score() < equipment->score();
}

// Keeps the queue to the strongest piece for a kind and position: the new piece takes the place of
// a weaker queued one, is dropped when the queued one is at least as strong, and joins the end
// when there is no rival. With 300 queued, a piece of 350 replaces it and one of 300 does not.
void BagOperateDataMgr::AddTipsID(const Ptr<BagItem>& item) {
  if (!VerifyAddTipsID(item)) return;
  const auto equipment = Cast<EquipItem>(item);
  bool found = false;
  for (int index = tipsID.Count() - 1; index >= 0; --index) {
    const auto queued = As<EquipItem>(tipsID[index]);
    // An entry that is used up is no rival, so it neither blocks the new piece nor gives up its
    // place to it.
    if (!queued || queued->num <= 0 || !SameKindAndPosition(*queued, *equipment)) continue;
    found = true;
    if (TotalComat(queued) < TotalComat(equipment)) tipsID[index] = item;
  }
  if (!found) tipsID.Add(item);
  // Fired for each piece that passes the check, even when the stronger queued one stayed.
  GameEvent::Inst().DispatchEvent(enumGameEvent::ChangeEquip);
}

// Gives the oldest queued piece that is still in the bag, and drops the stale ones in front of it
// for good. The piece returned stays queued until RefreshTipsByEquipItem or a clear removes it, so
// asking again gives the same one.
Ptr<BagItem> BagOperateDataMgr::GetBagItemFromList() {
  while (!tipsID.IsEmpty()) {
    const Ptr<BagItem> first = tipsID[0];
    // The very object, not whatever now lies at its place: a sold piece's place may hold another.
    if (first && BagMgr::Inst().GetBagItemFromGID(first->gid) == first) return first;
    tipsID.RemoveAt(0);
  }
  return nullptr;
}

// Puts on the piece the player accepted from a prompt, asking first when its score and its comat
// disagree.
void BagOperateDataMgr::RefreshByWear(const Ptr<BagItem>& item) {
  const auto equipment = As<EquipItem>(item);
  const auto property = MainPlayer();
  if (!equipment || !property) return;
  const EquipEquipConfig& row = *equipment->equipConfig();
  const auto position = static_cast<EEquipPos>(row.position);
  const uint32_t gid = equipment->gid;
  const int kind = row.gold;
  // Captures plain values and not the item, because the answer may come later, when the object
  // could hold something else.
  const auto dress = [gid, position, kind] { BagMgr::Inst().RequestPlayerDress(gid, position, kind); };
  Ptr<EquipItem> worn;
  // Worn with score 100 and comat 50, against a new piece with score 120 and comat 40, raises the
  // question. A new piece that is no worse in comat is put on directly, and so is one for an empty
  // slot.
  if (IsWearInCurPos(position, worn, *property, kind) && worn->score() < equipment->score() &&
      worn->comat() > equipment->comat()) {
    AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgWeakerButStronger, [dress](AlertReturnType answer) {
      if (answer == AlertReturnType::OK) dress();
    });
  } else {
    dress();
  }
  // Runs on either branch and whatever the player answers, so a refused piece leaves the queue as
  // well.
  RefreshTipsByEquipItem(equipment);
}

// Drops the piece itself and every queued rival for its position that it outscores. With a score
// of 120, a queued 110 goes and a queued 120 stays, as do other positions, the other kind and
// entries that are not equipment.
void BagOperateDataMgr::RefreshTipsByEquipItem(const Ptr<EquipItem>& item) {
  if (!item) return;
  tipsID.Remove(item);
  // Read once before the queue is rebuilt, since the filter compares each entry with the same
  // number.
  const int score = item->score();
  tipsID = tipsID.Where([&](const Ptr<BagItem>& entry) {
    const auto queued = As<EquipItem>(entry);
    return !queued || !SameKindAndPosition(*queued, *item) || queued->score() >= score;
  });
}

// Offers the pieces that become wearable at exactly the present level. Pieces of lower levels are
// passed over, so a rise in level does not prompt for them again.
void BagOperateDataMgr::RefreshByLevel() {
  const auto property = MainPlayer();
  if (!property) return;
  for (const Ptr<BagItem>& item : *BagMgr::Inst().EquipLibrary()) {
    const auto equipment = As<EquipItem>(item);
    if (!equipment) continue;
    const EquipEquipConfig& row = *equipment->equipConfig();
    if (static_cast<uint32_t>(row.profession) == property->prof() &&
        static_cast<uint32_t>(row.wearLevel) == property->level()) {
      AddTipsID(item);
    }
  }
}

// Unlike Reset and UnInit, which empty the queue silently, this also tells the listeners.
void BagOperateDataMgr::ClearList() {
  tipsID.Clear();
  GameEvent::Inst().DispatchEvent(enumGameEvent::ChangeEquip);
}

// Area-use prompts.

bool BagOperateDataMgr::VerifyAreaAddTipsID(const Ptr<BagItem>& item) const {
  // Needs a common item with something left in its stack, a level the player has reached, and a
  // row that allows both the use and the prompt. As with equipment, a negative level counts as 0.
  const auto common = As<BagCommonItem>(item);
  const auto property = MainPlayer();
  if (!common || common->num == 0 || !property) return false;
  const ItemItemConfig& row = *common->itemConfig();
  return static_cast<uint32_t>(std::max(common->level(), 0)) <= property->level() && row.isCanUse == 1 && row.isPop > 0;
}

void BagOperateDataMgr::AddAreaTipsID(const Ptr<BagItem>& item) {
  if (VerifyAreaAddTipsID(item)) UseItemTipsUI::addUseItem(item);
}

// Reads the daily view and not the bag itself, so nothing is offered until HandlerLibrarys has
// filled it. A condition of "1,205" offers the item on map 205, and "2,37" offers it while the
// player stands in area 37.
void BagOperateDataMgr::EnterAreaAddTips() {
  for (const Ptr<BagItem>& cell : *m_dailyLibrary) {
    const auto common = As<BagCommonItem>(cell);
    if (!common) continue;
    const std::string& request = common->itemConfig()->otherRequest;
    if (request.empty()) continue;
    const std::vector<std::string> parts = Split(request, ',');
    // Both numbers must be there and readable. Further parts are ignored, and a bad condition is
    // logged and skips that item alone.
    const std::optional<int> kind = parts.size() >= 2 ? ParseInt(Trim(parts[0])) : std::nullopt;
    const std::optional<int> value = parts.size() >= 2 ? ParseInt(Trim(parts[1])) : std::nullopt;
    if (!kind || !value) {
      Log::Error("Item {0} has bad extra conditions", common->id());
      continue;
    }
    // A kind other than these two offers nothing and logs nothing.
    if (*kind == kOnMap && SceneMgr::Inst().m_sceneID == *value) {
      AddAreaTipsID(common);
    } else if (*kind == kInArea && GameData::GetPlayerOnArea().Exists(
                                       [&](const Ptr<PlacedArea>& area) { return area->conf->id == *value; })) {
      AddAreaTipsID(common);
    }
  }
}

void BagOperateDataMgr::ClearAreaList() { UseItemTipsUI::TryClose(0); }

// Selling.

List<Ptr<BagItem>> BagOperateDataMgr::BatchSellItems() {
  // Keeps the result in the member too, while GetBatchSellItems leaves the member as it was.
  m_BatchSellItems = GetBatchSellItems();
  return m_BatchSellItems;
}

// Collects from the three label views, so an item hidden by the last fill's filter is not offered
// for sale. Empty cells drop out through the cast or the null test.
List<Ptr<BagItem>> BagOperateDataMgr::GetBatchSellItems() const {
  List<Ptr<BagItem>> items;
  for (const Ptr<BagItem>& cell : *m_equipLibrary) {
    const auto equipment = As<EquipItem>(cell);
    if (equipment && ConfigMgr::GetEquipEquipCfg(equipment->id()) && equipment->isCanSell() &&
        equipment->Quality() <= kBatchEquipQuality) {
      items.Add(cell);
    }
  }
  for (const auto& view : {m_dailyLibrary, m_materialLibrary}) {
    for (const Ptr<BagItem>& cell : *view) {
      if (cell && cell->isCanSell() && cell->Quality() <= kBatchItemQuality) items.Add(cell);
    }
  }
  return items;
}

// The price of one piece, without regard to the stack's size. `rareEquip` is only ever raised, so
// the caller sets it to false beforehand; it tells that something set into the equipment is part
// of the price. An id in neither table costs 0.
int BagOperateDataMgr::GetItemSellPrice(const Ptr<BagItem>& item, bool& rareEquip, bool&) const {
  if (!item) return 0;
  const auto equipRow = ConfigMgr::GetEquipEquipCfg(item->id());
  if (!equipRow) {
    const auto itemRow = ConfigMgr::GetItemItemCfg(item->id());
    return itemRow ? itemRow->sellPrice : 0;
  }
  // This test holds for equipment only; other items have already returned their row's price above.
  if (!item->isCanSell()) return 0;
  // Summed in 64 bits so that the shares cannot overflow on the way, and clamped to an int at the
  // end. A piece of 1000 with a rune share of 50 and two gem shares of 30 comes to 1110.
  int64_t price = equipRow->sellPrice;
  if (const auto equipment = As<EquipItem>(item)) {
    if (equipment->holy != 0) {
      rareEquip = true;
      price += ShareOf(equipment->holy);
    }
    for (const uint32_t gem : equipment->inlayList) {
      // 0 marks a socket without a gem.
      if (gem == 0) continue;
      rareEquip = true;
      price += ShareOf(static_cast<int>(gem));
    }
  }
  return static_cast<int>(std::clamp<int64_t>(price, 0, std::numeric_limits<int>::max()));
}

// Worn equipment.

bool BagOperateDataMgr::IsWearInCurPos(EEquipPos pos, Ptr<EquipItem>& item, const PlayerProperty& property) const {
  // Searches the set that the details window is showing, so the same call can answer differently
  // once the player switches sets. The dressing methods below depend on this too.
  const BagLibrary* worn = WornOfType(property, PlayerDetailsInfoUI::CurrentWorkEquipmentType);
  return worn && FindWorn(*worn, pos, item);
}

bool BagOperateDataMgr::IsWearInCurPos(EEquipPos pos, Ptr<EquipItem>& item, const PlayerProperty& property,
                                       FashionData::EquipmentType type) const {
  const BagLibrary* worn = WornOfType(property, type);
  return worn && FindWorn(*worn, pos, item);
}

bool BagOperateDataMgr::IsWearInCurPos(EEquipPos pos, Ptr<EquipItem>& item, const PlayerProperty& property,
                                       int equipKind) const {
  // Any kind besides these two counts as nothing worn.
  const BagLibrary* worn = equipKind == kOrdinary ? property.equipLib.Get()
                           : equipKind == kGod    ? property.GEquipLib.Get()
                                                  : nullptr;
  return worn && FindWorn(*worn, pos, item);
}

// Looks at the part's own slot and then, for a ring or a bracer, at the second one, so a ring worn
// only in ring_ex still counts.
bool BagOperateDataMgr::IsWear(EEquipPos part, Ptr<EquipItem>& item, const PlayerProperty& property) const {
  // Cleared first because the slot search leaves `item` alone on failure; without this a caller
  // could read a piece from an earlier call.
  item = nullptr;
  if (!IsWornPart(part)) return false;
  if (IsWearInCurPos(part, item, property)) return true;
  const std::optional<EEquipPos> second = SecondSlotOf(part);
  return second && IsWearInCurPos(*second, item, property);
}

bool BagOperateDataMgr::IsWear(EEquipPos part, Ptr<EquipItem>& item, const PlayerProperty& property,
                               FashionData::EquipmentType type) const {
  item = nullptr;
  if (!IsWornPart(part)) return false;
  if (IsWearInCurPos(part, item, property, type)) return true;
  const std::optional<EEquipPos> second = SecondSlotOf(part);
  return second && IsWearInCurPos(*second, item, property, type);
}

bool BagOperateDataMgr::IsPartEquip(EEquipPos part, Ptr<EquipItem>& item, const PlayerProperty& property) const {
  return IsWear(part, item, property);
}

bool BagOperateDataMgr::IsPartEquip(EEquipPos part, Ptr<EquipItem>& item, const PlayerProperty& property,
                                    FashionData::EquipmentType type) const {
  return IsWear(part, item, property, type);
}

// Sorts the stronger piece to the front. It also sets isContainPlayerSlotInfo on both pieces
// before their totals are read, and the flag stays set afterwards.
int BagOperateDataMgr::CompareEquip(const Ptr<EquipItem>& a, const Ptr<EquipItem>& b) {
  a->isContainPlayerSlotInfo = true;
  b->isContainPlayerSlotInfo = true;
  const int first = TotalComat(a);
  const int second = TotalComat(b);
  return first > second ? -1 : (first < second ? 1 : 0);
}

// Returns the strongest candidate for the position, or `worn` when no candidate beats it. Worn at
// 500, candidates of 480 and 520 give 520, while 480 and 500 give the worn piece, since a tie
// changes nothing. With no worn piece it gives the best candidate, or null when none fits.
Ptr<EquipItem> BagOperateDataMgr::GetBettleEquip(EEquipPos position, const Ptr<EquipItem>& worn,
                                                 const List<Ptr<BagItem>>& candidates) const {
  List<Ptr<EquipItem>> fitting;
  for (const Ptr<BagItem>& candidate : candidates) {
    const auto equipment = As<EquipItem>(candidate);
    if (!equipment) continue;
    const auto row = ConfigMgr::GetEquipEquipCfg(equipment->id());
    if (row && row->position == static_cast<int>(position)) fitting.Add(equipment);
  }
  fitting.Sort(&BagOperateDataMgr::CompareEquip);
  if (fitting.IsEmpty()) return worn;
  if (worn && TotalComat(worn) >= TotalComat(fitting[0])) return worn;
  return fitting[0];
}

// Plans the best set for the player out of the equipment view. The plan receives a slot and the
// piece to put there, and m_CompareItems holds the candidates that are still free.
void BagOperateDataMgr::DressOperate(DressPlan& plan, const PlayerProperty& property) {
  m_CompareItems.Clear();
  for (const Ptr<BagItem>& cell : *m_equipLibrary) {
    const auto equipment = As<EquipItem>(cell);
    if (equipment && static_cast<uint32_t>(equipment->equipConfig()->profession) == property.prof()) {
      m_CompareItems.Add(cell);
    }
  }
  std::map<EEquipPos, Ptr<EquipItem>> worn;
  for (int slot = static_cast<int>(EEquipPos::EEquipPos_weapon); slot < static_cast<int>(EEquipPos::EEquipPos_limit);
       ++slot) {
    const auto position = static_cast<EEquipPos>(slot);
    Ptr<EquipItem> item;
    // The order matters: `item` is null unless the search succeeded. A worn piece of another
    // profession counts as an empty slot here.
    const bool wears = IsWearInCurPos(position, item, property) &&
                       static_cast<uint32_t>(item->equipConfig()->profession) == property.prof();
    worn[position] = wears ? item : nullptr;
  }
  for (const auto& [position, item] : worn) {
    // A ring or a bracer has two slots, which are filled together from the pieces of the first slot's kind.
    if (position == EEquipPos::EEquipPos_ring_ex || position == EEquipPos::EEquipPos_bracer_ex) continue;
    if (const std::optional<EEquipPos> second = SecondSlotOf(position)) {
      Ptr<EquipItem> first = item;
      Ptr<EquipItem> other = worn[*second];
      HandlerCompare(position, position, *second, first, other, plan, property);
      continue;
    }
    // The candidate need not be taken off the list, since it fits this one position and no later
    // slot will look for it.
    const Ptr<EquipItem> best = GetBettleEquip(position, item, m_CompareItems);
    if (best && best != item) plan[position] = best;
  }
}

void BagOperateDataMgr::WearEquip(EEquipPos position, EEquipPos& slot, Ptr<EquipItem>& item,
                                  const PlayerProperty&) const {
  // Compares with nothing worn, so `item` is the best piece in the bag even when the worn one is
  // stronger, and null when none fits.
  slot = position;
  item = GetBettleEquip(position, nullptr, m_equipLibrary->mList);
}

// Finds the best piece for a paired position and the slot it should go to: an empty slot first,
// otherwise the weaker one. With 300 in the first slot and 280 in the second it takes the second;
// when both are equal, it takes the first.
void BagOperateDataMgr::HandlerRepeatPos(EEquipPos position, EEquipPos firstSlot, EEquipPos secondSlot, EEquipPos& slot,
                                         Ptr<EquipItem>& item, const PlayerProperty& property) const {
  item = GetBettleEquip(position, nullptr, m_equipLibrary->mList);
  Ptr<EquipItem> first;
  Ptr<EquipItem> second;
  const bool firstWorn = IsWearInCurPos(firstSlot, first, property);
  const bool secondWorn = IsWearInCurPos(secondSlot, second, property);
  if (!firstWorn) {
    slot = firstSlot;
  } else if (!secondWorn) {
    slot = secondSlot;
  } else {
    slot = TotalComat(second) < TotalComat(first) ? secondSlot : firstSlot;
  }
}

// Shares the best candidates between the two slots of a pair, giving the first choice to the slot
// that gains more from it.
void BagOperateDataMgr::HandlerCompare(EEquipPos position, EEquipPos firstSlot, EEquipPos secondSlot,
                                       Ptr<EquipItem>& firstItem, Ptr<EquipItem>& secondItem, DressPlan& plan,
                                       const PlayerProperty& property) {
  const bool firstWorn = IsWearInCurPos(firstSlot, firstItem, property);
  const bool secondWorn = IsWearInCurPos(secondSlot, secondItem, property);
  // Puts the best candidate against `current` at `slot`, unless that is `current` itself.
  const auto place = [&](EEquipPos slot, const Ptr<EquipItem>& current, bool evenIfWorn) {
    const Ptr<EquipItem> best = GetBettleEquip(position, current, m_CompareItems);
    if (!best || (best == current && !evenIfWorn)) return false;
    plan[slot] = best;
    // A piece can fill one slot only; left in the list, it would be planned for both.
    m_CompareItems.Remove(best);
    return true;
  };
  if (firstWorn && secondWorn) {
    // On a tie the first slot counts as the weaker. Worn at 100 and 200 with candidates of 250 and
    // 150, the 250 goes to the slot of 100, and the 200 then stays, as only 150 is left.
    const bool firstIsWeaker = TotalComat(secondItem) >= TotalComat(firstItem);
    const EEquipPos weakSlot = firstIsWeaker ? firstSlot : secondSlot;
    const EEquipPos strongSlot = firstIsWeaker ? secondSlot : firstSlot;
    const Ptr<EquipItem> weak = firstIsWeaker ? firstItem : secondItem;
    const Ptr<EquipItem> strong = firstIsWeaker ? secondItem : firstItem;
    // If nothing beats the weaker piece, nothing beats the stronger one either.
    if (!place(weakSlot, weak, false)) return;
    place(strongSlot, strong, false);
  } else if (firstWorn) {
    // The empty slot takes the best candidate, and the worn piece then competes with what remains.
    place(secondSlot, secondItem, true);
    place(firstSlot, firstItem, false);
  } else {
    // When only the second slot is filled, its worn piece enters the plan as well if no remaining
    // candidate beats it.
    place(firstSlot, firstItem, true);
    place(secondSlot, secondItem, true);
  }
}

// Maps each filled slot of the ordinary set to its item id. Empty slots have no entry, and without
// a player the map is empty.
std::map<EEquipPos, int> BagOperateDataMgr::GetCurEquipSuitInfo() const {
  std::map<EEquipPos, int> suits;
  const auto property = MainPlayer();
  if (!property) return suits;
  for (const Ptr<BagItem>& item : *property->equipLib) {
    if (const auto equipment = As<EquipItem>(item)) {
      suits[static_cast<EEquipPos>(equipment->equipSlotPos())] = equipment->id();
    }
  }
  return suits;
}

// True when the bag already holds the item, bound or not. Otherwise the mall is opened at that
// item and the answer is false.
bool BagOperateDataMgr::BagItemGOTOStore(int itemId) const {
  if (BagMgr::Inst().AllBagLibrary()->GetItemById(itemId, ItemBindType::All)) return true;
  UIMallMgr::Inst().ChangeToMallByItemID(itemId);
  return false;
}

}  // namespace kelm
