/*
 * Describes equipment without attributes, holes or gems: texts are empty, numbers are 0 and both
 * configuration rows are null. InitNetData discards what the server sent, so an item reads the
 * same before and after it.
 */
#include "features/equipment/EquipItem.h"

#include "config/tables/Equip.h"
#include "features/equipment/AttriData.h"
#include "features/equipment/EquipSlotData.h"
#include "protocol/Common.h"

namespace kelm {

namespace {

// Shared empty collections for the getters that return references. They live as long as the
// program, so such a reference does not dangle; as they are const, no item can add to what the
// others see.
const BaseCacheLibrary<AttriData> kNoRows;
const BaseCacheLibrary<EquipSlotData> kNoHoles;
const List<Ptr<BagItem>> kNoGems;

}  // namespace

std::string EquipItem::icon() const { return {}; }
std::string EquipItem::desc() const { return {}; }
std::string EquipItem::name() const { return {}; }
int EquipItem::type() const { return {}; }
int EquipItem::Quality() const { return {}; }
bool EquipItem::isCanSell() const { return false; }
bool EquipItem::isMarket() const { return false; }

bool EquipItem::godSuit() const { return false; }
void EquipItem::InitNetData(const ItemProtoInfo&, bool, const Ptr<EquipSlotLibrary>&) {}
// Null, as is suitConfig, so callers must check the row before reading a field.
Row<EquipEquipConfig> EquipItem::equipConfig() const { return nullptr; }
Row<EquipSuitConfig> EquipItem::suitConfig() const { return nullptr; }
int EquipItem::maxRefineLv() const { return 0; }
int EquipItem::equipSlotPos() const { return 0; }
int EquipItem::strengthenlevel() const { return 0; }
List<int> EquipItem::source() const { return {}; }
int EquipItem::comat() { return 0; }
int EquipItem::score() const { return 0; }
int EquipItem::comat_without_inaly() { return 0; }
// Returns 0 whatever the three switches say, in line with comat() and comat_without_inaly().
int EquipItem::GetComat(bool, bool, bool) { return 0; }
// This and the next five getters return the same object, so its address does not tell which kind
// of attribute was asked for.
const BaseCacheLibrary<AttriData>& EquipItem::strengthenAttrList() { return kNoRows; }
const BaseCacheLibrary<AttriData>& EquipItem::refineAttrList() { return kNoRows; }
const BaseCacheLibrary<AttriData>& EquipItem::additionalAttriList() { return kNoRows; }
const BaseCacheLibrary<AttriData>& EquipItem::makeAttriList() { return kNoRows; }
const BaseCacheLibrary<AttriData>& EquipItem::inalyCollectAttriList() { return kNoRows; }
const BaseCacheLibrary<AttriData>& EquipItem::inalyNextCollectAttriList() { return kNoRows; }
int EquipItem::collectInlayLevel() const { return 0; }
// Empty, so a loop over the holes runs zero times, and indexing needs a size check first.
const BaseCacheLibrary<EquipSlotData>& EquipItem::slotList() { return kNoHoles; }
const List<Ptr<BagItem>>& EquipItem::equipGemList() { return kNoGems; }

}  // namespace kelm
