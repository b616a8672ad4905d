/*
 * Compares two items key by key: a nonzero result settles the pair, a 0 hands it to the next key,
 * and the id comes last. The keys are compared rather than subtracted, so no pair of values can
 * overflow. The equipment orders read their keys through Cast<EquipItem>, which is why their lists
 * must hold equipment and no empty places.
 */
#include "features/bag/BagItemComparers.h"

#include "config/tables/Equip.h"
#include "features/bag/BagItem.h"
#include "features/equipment/EquipItem.h"

namespace kelm {

namespace {

// Below 0 when `a` goes first, for a key that orders from high to low.
int HigherFirst(int a, int b) { return a > b ? -1 : (a < b ? 1 : 0); }
// HigherFirst gives only -1, 0 or 1, so the negation just swaps the two sides and keeps 0 for
// equal keys.
int LowerFirst(int a, int b) { return -HigherFirst(a, b); }

}  // namespace

int ItemCmp::operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const {
  if (const int byQuality = HigherFirst(a->Quality(), b->Quality())) return byQuality;
  return LowerFirst(a->id(), b->id());
}

int EquipCmp::operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const {
  const auto first = Cast<EquipItem>(a);
  const auto second = Cast<EquipItem>(b);
  const int firstPosition = first->equipConfig()->position;
  const int secondPosition = second->equipConfig()->position;
  // Position leads only between two worn pieces. A worn piece of position 5 and quality 4 still
  // goes before a bag piece of position 1 and quality 3, because that pair falls through to
  // quality.
  if (first->isPlayerEquip && second->isPlayerEquip && firstPosition != secondPosition) {
    return LowerFirst(firstPosition, secondPosition);
  }
  if (const int byQuality = HigherFirst(a->Quality(), b->Quality())) return byQuality;
  if (const int byPosition = LowerFirst(firstPosition, secondPosition)) return byPosition;
  return HigherFirst(a->id(), b->id());
}

int EquipComatCmp::operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const {
  if (const int byPower = HigherFirst(Cast<EquipItem>(a)->comat(), Cast<EquipItem>(b)->comat())) return byPower;
  return HigherFirst(a->id(), b->id());
}

int EquipRecyleCmp::operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const {
  if (const int byQuality = HigherFirst(a->Quality(), b->Quality())) return byQuality;
  const int firstLevel = Cast<EquipItem>(a)->equipConfig()->wearLevel;
  const int secondLevel = Cast<EquipItem>(b)->equipConfig()->wearLevel;
  if (const int byLevel = HigherFirst(firstLevel, secondLevel)) return byLevel;
  return HigherFirst(a->id(), b->id());
}

int EquipRefineCmp::operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const {
  if (const int byRefine = HigherFirst(Cast<EquipItem>(a)->refinelev, Cast<EquipItem>(b)->refinelev)) return byRefine;
  return HigherFirst(a->id(), b->id());
}

}  // namespace kelm
