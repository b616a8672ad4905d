/*
 * Describes every item with empty texts, zero numbers and an empty configuration row, so the row
 * must be checked before its fields are read. Items count as neither sellable nor fit for the
 * market.
 */
#include "features/bag/BagCommonItem.h"

namespace kelm {

std::string BagCommonItem::icon() const { return {}; }
std::string BagCommonItem::desc() const { return {}; }
std::string BagCommonItem::name() const { return {}; }
int BagCommonItem::type() const { return {}; }
int BagCommonItem::Quality() const { return {}; }
Row<ItemItemConfig> BagCommonItem::itemConfig() const { return {}; }
float BagCommonItem::CDProgress() const { return 0; }

int BagCommonItem::useLevel() const { return 0; }
bool BagCommonItem::isCanSell() const { return false; }
bool BagCommonItem::isMarket() const { return false; }
int BagCommonItem::NextLevelItemId() const { return 0; }
int BagCommonItem::leftTimes() const { return 0; }
}  // namespace kelm
