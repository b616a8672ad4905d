/*
 * Answers these item queries with constants, so none of them reads an id or a config row: the
 * texts are empty, type and quality are 0, and both sale flags are false.
 */
#include "features/equipment/LockedBagItem.h"

namespace kelm {

std::string LockedBagItem::icon() const { return {}; }
std::string LockedBagItem::desc() const { return {}; }
std::string LockedBagItem::name() const { return {}; }
int LockedBagItem::type() const { return 0; }
int LockedBagItem::OverLap() const { return 1; }
int LockedBagItem::Quality() const { return 0; }
bool LockedBagItem::isMarket() const { return false; }
bool LockedBagItem::isCanSell() const { return false; }
int LockedBagItem::isGift() const { return 1; }
int LockedBagItem::giveCostType() const { return 1; }
int LockedBagItem::giveCostNum() const { return 0; }

}  // namespace kelm
