/*
 * Works out what strengthening a slot costs and gives, from the slot's level and one config row.
 * The slot number becomes a position, and position and profession pick the row. Its cost texts
 * hold segments split by '|', one for each range of levels, with numbers split by ','; its
 * attribute texts hold one curve each. Costs are worked out for level + 1, attributes for the
 * present and the next level. The texts are parsed again on each call, so a changed level shows at
 * once.
 */
#include "features/equipment/EquipSlotItem.h"

#include <cmath>

#include "base/Checked.h"
#include "base/Text.h"
#include "config/tables/Constant.h"
#include "config/tables/Equip.h"
#include "core/Log.h"
#include "core/utility/Attributes.h"
#include "core/utility/Texts.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Bag.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kSecondRing = 11;
constexpr int kSecondBracer = 12;
constexpr int kRing = 6;
constexpr int kBracer = 7;
constexpr int kMaterialNumbers = 6;
constexpr int kGoldNumbers = 5;
constexpr int kConstStrengthenCap = 130100025;
constexpr char kBadRatio[] = "Bad refining ratio: ";

float Number(const std::vector<std::string>& numbers, size_t index) { return Utility::ToFloat(numbers[index]); }

// What a strengthen level gives, from a text "a,b,c": a x² + b x + c, in single precision and truncated.
struct Curve {
  // Missing coefficients stay 0 and numbers after the third are ignored. "1,2,3" at level 2 gives
  // 4 + 4 + 3 = 11.
  explicit Curve(std::string_view text) {
    const std::vector<std::string> numbers = Split(text, ',');
    for (size_t i = 0; i < numbers.size() && i < 3; ++i) abc[i] = Utility::ToFloat(numbers[i]);
  }
  int operator()(int level) const {
    const float x = static_cast<float>(level);
    return TruncateToInt(x * (x * abc[0]) + x * abc[1] + abc[2]);
  }
  float abc[3] = {};
};

}  // namespace

int EquipSlotItem::GetEquipPositionByEquipedGid(int gid) {
  if (gid == kSecondRing) return kRing;
  if (gid == kSecondBracer) return kBracer;
  // 11 has become 6 and 12 has become 7 by now; 1 to 10 are their own position, and 0, 13 or a
  // negative number gives 0.
  return gid >= 1 && gid < kSecondRing ? gid : 0;
}

void EquipSlotItem::Init(int slot, const Ptr<BagLibrary>& worn) {
  equipLib = worn;
  gid = slot;
  level = 0;
  exp = 0;
}

void EquipSlotItem::InitNetData(const EquipSlotProto& proto, const Ptr<BagLibrary>& worn) {
  level = proto.strenlv();
  exp = proto.strenExp();
  gid = proto.index();
  equipLib = worn;
}

int EquipSlotItem::position() const { return GetEquipPositionByEquipedGid(gid); }

Ptr<EquipItem> EquipSlotItem::equipItem() const {
  if (!equipLib) return nullptr;
  // Looked up on each call and not kept, so a piece swapped in the worn library needs no change to
  // the slot.
  return As<EquipItem>(equipLib->GetItemByGid(static_cast<uint32_t>(gid)));
}

Row<EquipStrengthenConfig> EquipSlotItem::strengthenConfig() const {
  const int where = position();
  // The main player's profession, even when the slot belongs to another wearer.
  const int profession = static_cast<int>(GameData::playerProperty()->prof());
  return ConfigMgr::Inst().EquipStrengthen.configs().FirstWhere(
      [&](const EquipStrengthenConfig& row) { return row.position == where && row.profession == profession; });
}

std::optional<std::vector<std::string>> EquipSlotItem::MaterialSegment(int target, int* index) const {
  const std::string& text = strengthenConfig()->itemId;
  std::vector<std::string> numbers;
  int place = 0;
  for (const std::string& segment : Split(text, '|')) {
    numbers = Split(segment, ',');
    if (numbers.size() < kMaterialNumbers) {
      Log::Error("{0}{1}", kBadRatio, text);
      return std::nullopt;
    }
    // A segment reads first level, last level, material id, then three coefficients. Both ends
    // count, and the first match wins: with ranges 1 to 10 and 11 to 20, a slot at level 10 asks
    // for target 11 and gets the second segment, place 1.
    if (Utility::ToInt(numbers[0]) <= target && target <= Utility::ToInt(numbers[1])) {
      if (index) *index = place;
      return numbers;
    }
    ++place;
  }
  return numbers;
}

int EquipSlotItem::materialIndex() const {
  int index = 0;
  MaterialSegment(level + 1, &index);
  return index;
}

int EquipSlotItem::getStrengthenMaterialID() const { return getStrengthenMaterialID(level + 1); }

int EquipSlotItem::getStrengthenMaterialID(int target) const {
  const auto numbers = MaterialSegment(target);
  return numbers ? Utility::ToInt((*numbers)[2]) : 0;
}

int EquipSlotItem::getStrengthenMaterialCountByRatio() const { return getStrengthenMaterialCountByRatio(level + 1); }

int EquipSlotItem::getStrengthenMaterialCountByRatio(int target) const {
  const auto numbers = MaterialSegment(target);
  if (!numbers) return 0;
  const float t = static_cast<float>(target);
  const float count = t * (t * Number(*numbers, 3)) + t * Number(*numbers, 4) + Number(*numbers, 5);
  // Rounded up, unlike the gold: coefficients 0, 0.5 and 1 for target 3 give 2.5, so 3 pieces.
  return TruncateToInt(std::ceil(count));
}

int EquipSlotItem::goldNeedCount() const {
  const std::string& text = strengthenConfig()->gold;
  const List<std::string> segments(Split(text, '|'));
  // Gold segments name no levels of their own. They are picked by the place of the material
  // segment, so both texts must list the same ranges in the same order.
  const std::vector<std::string> p = Split(segments[materialIndex()], ',');
  if (p.size() < kGoldNumbers) {
    Log::Error("{0}{1}", kBadRatio, text);
    return 0;
  }
  const float n = static_cast<float>(level + 1);
  const float base = n * Number(p, 0);
  // With "2,1,1,3,0.5" at level 1, n is 2 and base 4: (64 - 4 - 2 + 3) * 0.5 = 30.5, truncated to
  // 30.
  const float gold = (base * base * base - n * n * Number(p, 1) - n * Number(p, 2) + Number(p, 3)) * Number(p, 4);
  return TruncateToInt(gold);
}

int EquipSlotItem::maxStrengthenLv() const { return static_cast<int>(GameData::playerProperty()->level()); }

int EquipSlotItem::maxPlayerLevel() const {
  return ConfigMgr::GetConstantConstantCfg(kConstStrengthenCap)->constantdata;
}

int EquipSlotItem::maxRefineLv() const {
  const int where = position();
  // Stays 0 when the refine table has no row for the position.
  int highest = 0;
  for (const auto& row : ConfigMgr::Inst().EquipRefine.configs()) {
    if (row->position == where && row->refineLv > highest) highest = row->refineLv;
  }
  return highest;
}

int EquipSlotItem::getRefineMaterialCountByRatio(int count) const { return count; }

const List<Ptr<AttriData>>& EquipSlotItem::strengthenAttrList() {
  mStrengthenAttrList.ClearAllToCache();
  const auto config = strengthenConfig();
  const bool atMost = level >= maxPlayerLevel();
  for (const auto& entry : config->streng) {
    // An entry without a positive type gives no row.
    if (entry.type <= 0) continue;
    const Curve curve(entry.then);
    const Ptr<AttriData> row = mStrengthenAttrList.NewItemToEnd();
    row->type = Utility::GetConfigIdByAttrId(entry.type);
    row->baseValue = row->nowValue = curve(level);
    // The difference of two truncated values, so now plus next is exactly what the next level will
    // show. With "1,2,3" at level 2: 18 - 11 = 7.
    row->nextAddValue = curve(level + 1) - row->nowValue;
    row->max = atMost;
  }
  mStrengthenAttrList.mList.Sort(cmp);
  return mStrengthenAttrList.mList;
}

const List<Ptr<AttriData>>& EquipSlotItem::strengthenNextLvAttrList() {
  mStrengthenNextLvAttrList.ClearAllToCache();
  const auto config = strengthenConfig();
  for (const auto& entry : config->streng) {
    if (entry.type <= 0) continue;
    const Curve curve(entry.then);
    const Ptr<AttriData> row = mStrengthenNextLvAttrList.NewItemToEnd();
    row->type = Utility::GetConfigIdByAttrId(entry.type);
    // Holds the next level's total, not the gain; it equals nowValue + nextAddValue in the other
    // list.
    row->baseValue = curve(level + 1);
  }
  mStrengthenNextLvAttrList.mList.Sort(cmp);
  return mStrengthenNextLvAttrList.mList;
}

void EquipSlotItem::ClearSlotDataToCache() {}

}  // namespace kelm
