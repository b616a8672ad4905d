/*
 * Adds up what a worn piece gives in a list with one entry per attribute number, and turns such a
 * list into fight power. Both entry points find the equipment row by the piece's item id and let
 * the same helpers add to one running list. They differ in what they count: the attributes take
 * every source for any piece, while fight power counts strengthening, gems and the rune for
 * ordinary pieces only and books the refined extras under numbers of their own.
 */
#include "config/lookups/WornPiece.h"

#include <algorithm>

#include "base/Checked.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/FightPower.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Skill.h"
#include "core/utility/Attributes.h"
#include "core/utility/Formulas.h"
#include "core/utility/Texts.h"
#include "protocol/Records.h"

namespace kelm::Utility {
namespace {

constexpr int kOrdinary = 1;
constexpr int kHoles = 4;
constexpr int kThousandths = 1000;
constexpr float kPercent = 100;
// The power table keeps the extra attributes that refining changes under their own numbers, this far on.
constexpr uint32_t kExtraAttributeOffset = 549;

// Values of zero or less are dropped before the search, so they never create an entry.
void Add(List<ProtoBuf::Attr>& sums, uint32_t number, int value) {
  if (value <= 0) return;
  const int at = sums.FindIndex([&](const ProtoBuf::Attr& sum) { return sum.AttrNum() == number; });
  ProtoBuf::Attr& sum = at >= 0 ? sums[at] : sums.Emplace();
  sum.set_AttrNum(number);
  sum.set_Attrvalue(sum.Attrvalue() + static_cast<uint32_t>(value));
}

// Position, wear level and refine level must all match one row. Without one the proportion is 0
// and the base value stays as it was.
float RefineProportion(const EquipEquipConfig& equip, int refineLevel) {
  const auto row = ConfigMgr::Inst().EquipRefine.configs().FirstWhere([&](const EquipRefineConfig& r) {
    return r.position == equip.position && r.wearLevel == equip.wearLevel && r.refineLv == refineLevel;
  });
  return row ? row->refineProportion : 0;
}

// The base attributes, strengthened by the slot's level and then refined by the piece's.
void AddBase(List<ProtoBuf::Attr>& sums, const ProtoBuf::ItemProtoInfo& piece, const EquipEquipConfig& equip,
             int strengthenLevel) {
  const int gain = ConfigMgrEx::GetStrengthenGain(equip.quality, equip.wearLevel);
  const float refined = RefineProportion(equip, piece.refinelv());
  for (const ProtoBuf::Attr& attr : piece.baseattr()) {
    const int value = static_cast<int>(attr.Attrvalue());
    // The gain is in thousandths per level: 200 with gain 50 at level 3 adds 200 * 50 * 3 / 1000 =
    // 30. Dividing last keeps small gains from being cut to 0 too early.
    const int strengthened = value + value * gain * strengthenLevel / kThousandths;
    const auto base = static_cast<float>(strengthened);
    // Refining works on the strengthened value: 230 with a proportion of 0.5 becomes 345.
    Add(sums, attr.AttrNum(), TruncateToInt(base + base * refined));
  }
}

void AddGems(List<ProtoBuf::Attr>& sums, const ProtoBuf::ItemProtoInfo& piece, const EquipEquipConfig& equip) {
  const auto equipGrade = ConfigMgrEx::GetEquipGrade(equip.wearLevel);
  int inlaid = 0;
  int lowest = 0;
  for (const uint32_t gem : piece.inlay()) {
    const auto item = gem == 0 ? nullptr : ConfigMgr::GetItemItemCfg(static_cast<int>(gem));
    if (!item) continue;
    // Only a gem with an item row counts as inlaid. The first one sets the lowest level, and later
    // ones can only bring it down.
    lowest = inlaid++ == 0 ? item->itemLevel : std::min(lowest, item->itemLevel);
    const List<int> numberAndValue = SplitToInts(item->functionValue);
    int value = numberAndValue.GetOr(1);
    const auto gemGrade = ConfigMgrEx::GetGemGrade(item->itemLevel);
    // A gem of a higher grade than the piece counts at a percentage looked up by the difference:
    // at 80, a value of 55 becomes 44. Where either grade is unknown, the full value stays.
    if (equipGrade && gemGrade && equipGrade->grade < gemGrade->grade) {
      const auto kept = static_cast<float>(ConfigMgrEx::GetEquipGemGradeRatio(gemGrade->grade - equipGrade->grade));
      value = TruncateToInt(kept * static_cast<float>(value) / kPercent);
    }
    Add(sums, static_cast<uint32_t>(GetConfigIdByAttrId(numberAndValue.GetOr(0))), value);
  }
  // A piece with every socket filled takes the bonus of its lowest gem's level.
  if (inlaid < kHoles) return;
  for (const auto& row : ConfigMgr::Inst().EquipStore.configs()) {
    // The level must match exactly: gems of levels 5, 6, 6 and 7 take the bonus row for 5.
    if (row->position != equip.position || row->profession != equip.profession || row->collectNum != lowest) continue;
    for (const auto& bonus : row->collect)
      Add(sums, static_cast<uint32_t>(GetConfigIdByAttrId(bonus.Att)), bonus.Count);
  }
}

void AddPlain(List<ProtoBuf::Attr>& sums, const List<ProtoBuf::Attr>& attributes, uint32_t offset = 0) {
  for (const ProtoBuf::Attr& attr : attributes) Add(sums, attr.AttrNum() + offset, static_cast<int>(attr.Attrvalue()));
}

// A rune in its socket adds what its skill's description says it is worth.
int RuneWorth(const ProtoBuf::ItemProtoInfo& piece) {
  const auto rune = piece.holy() == 0 ? nullptr : ConfigMgr::GetItemItemCfg(piece.holy());
  if (!rune || rune->functionValue.empty()) return 0;
  const List<int> skillAndValue = SplitToInts(rune->functionValue);
  const auto skill = ConfigMgr::GetSkillSkillCfg(skillAndValue.GetOr(0));
  if (!skill || skill->fighting.empty()) return 0;
  // The rune's second number fills the skill's `fighting` text, and the result is read back as a
  // number.
  return ToInt(GetSkillDescription(skill->fighting, {skillAndValue.GetOr(1)}));
}

}  // namespace

List<ProtoBuf::Attr> WornPieceAttributes(const ProtoBuf::ItemProtoInfo& piece, int strengthenLevel) {
  List<ProtoBuf::Attr> sums;
  const auto equip = ConfigMgr::GetEquipEquipCfg(static_cast<int>(piece.item_id()));
  if (!equip) return sums;
  AddBase(sums, piece, *equip, strengthenLevel);
  // The extra and the maker's attributes go in flat, since strengthening and the refine proportion
  // scale base attributes only.
  AddPlain(sums, piece.refineex());
  AddPlain(sums, piece.make_attr());
  AddGems(sums, piece, *equip);
  return sums;
}

int WornPieceComat(const ProtoBuf::ItemProtoInfo& piece, int strengthenLevel) {
  const auto equip = ConfigMgr::GetEquipEquipCfg(static_cast<int>(piece.item_id()));
  if (!equip) return 0;
  List<ProtoBuf::Attr> counted;
  const bool ordinary = equip->gold == kOrdinary;
  if (ordinary) {
    AddBase(counted, piece, *equip, strengthenLevel);
    AddGems(counted, piece, *equip);
  } else {
    // The base values enter as stored here, without strengthening or refining.
    AddPlain(counted, piece.baseattr());
  }
  // The offset keeps these apart from the base: extra attribute 3 is counted as 552.
  AddPlain(counted, piece.refineex(), kExtraAttributeOffset);
  AddPlain(counted, piece.make_attr());
  // A rune's worth is already fight power, so it joins the result and not the list.
  return GetComat(counted, equip->profession) + (ordinary ? RuneWorth(piece) : 0);
}

}  // namespace kelm::Utility
