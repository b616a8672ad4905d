/*
 * Holds one piece of equipment and works out from its attributes what the panels show and what it
 * is worth in fight power. Its state comes from a protocol message, from the config tables or from
 * another item; most other answers are derived again on each call. The list builders refill pooled
 * lists that belong to the item, so a returned reference holds its result only until the same
 * builder runs again, and one builder may run another. The fight power methods gather rows of
 * several builders in listtmp, sum them through GetComatByList and empty the scratch lists through
 * Tally.
 */
#include "features/equipment/EquipItem.h"

#include "base/Checked.h"
#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/FightPower.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Skill.h"
#include "core/utility/Attributes.h"
#include "core/utility/Formulas.h"
#include "core/utility/Texts.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Common.h"
#include "protocol/Records.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kOrdinary = 1;
constexpr int kGod = 2;
constexpr int kLevelsPerBreak = 5;
constexpr int kNoOwnRefineCap = -1;
constexpr int64_t kNeverExpires = -10000;
constexpr int64_t kNeverExpiresEither = -20000;
constexpr int kLowestGemLevelStart = 100;
constexpr float kPercent = 100;
constexpr int kThousandths = 1000;

ProtoBuf::Attr MakeAttr(uint32_t number, uint32_t value) {
  ProtoBuf::Attr attr;
  attr.set_AttrNum(number);
  attr.set_Attrvalue(value);
  return attr;
}

// MoveToCache takes a list, so the item is wrapped in one of its own. The caller's pointer is
// emptied so that nothing goes on using an object the cache may hand out again.
void GiveBack(Ptr<BagItem>& item) {
  if (!item) return;
  List<Ptr<BagItem>> one{item};
  BagMgr::Inst().MoveToCache(one);
  item = nullptr;
}

// A row of a derived list, with the fields that every builder sets.
Ptr<AttriData> NewRow(BaseCacheLibrary<AttriData>& list, int type, int baseValue, int nowValue) {
  const Ptr<AttriData> row = list.NewItemToEnd();
  row->type = type;
  row->baseValue = baseValue;
  row->nowValue = nowValue;
  return row;
}

int Value(const ProtoBuf::Attr& attr) { return static_cast<int>(attr.Attrvalue()); }

}  // namespace

int EquipItem::level() const { return 0; }
void EquipItem::set_level(int) {}
// The accessors below read the table row without a test, so ID must name a row of the equip table
// by the time they are called.
int EquipItem::sellprice() const { return equipConfig()->sellPrice; }
std::string EquipItem::icon() const { return equipConfig()->icon; }
std::string EquipItem::desc() const { return equipConfig()->desc; }
std::string EquipItem::name() const { return equipConfig()->name; }
int EquipItem::type() const { return kEquipType; }
int EquipItem::OverLap() const { return 1; }
int EquipItem::Quality() const { return equipConfig()->quality; }
bool EquipItem::isMarket() const { return equipConfig()->tradeControl != 1 && !bind; }
bool EquipItem::isCanSell() const { return equipConfig()->sellControl != 1; }
// A piece that cannot be traded answers 1 whatever isGive says.
int EquipItem::isGift() const { return isMarket() ? equipConfig()->isGive : 1; }
int EquipItem::giveCostType() const { return equipConfig()->giveCostType; }
int EquipItem::giveCostNum() const { return equipConfig()->giveCostNum; }
List<int> EquipItem::source() const { return equipConfig()->source; }

void EquipItem::InitNetData(const ProtoBuf::ItemProtoInfo& info) {
  isPlayerEquip = false;
  BagItem::InitNetData(info);
  baseAttrList = info.baseattr();
  scrAttrList = info.scr_attr();
  conAttrList = info.con_attr();
  refineexList = info.refineex();
  makeAttrList = info.make_attr();
  creator = info.maker();
  identified = info.identify();
  strengthenMake = info.add_by_deputy();
  // Only a god suit piece can be time-limited, and either of the two negative ticks means that it
  // is not. limitGodTime takes the tick as sent, so read it together with limitGod.
  limitGod = godSuit() && info.end_tick() != kNeverExpires && info.end_tick() != kNeverExpiresEither;
  limitGodTime = info.end_tick();
  blessvalue = info.refine_bless_val();
  inlayList.Clear();
  inlayBindList.Clear();
  // Both lists get an entry for each of the kHoles holes, also where the message is shorter, so
  // that index and hole stay the same in the two.
  for (int hole = 0; hole < kHoles; ++hole) {
    inlayList.Add(info.inlay().GetOr(hole));
    inlayBindList.Add(info.inlay_bind().GetOr(hole));
  }
  holy = info.holy();
  refinelev = info.refinelv();
  breakNum = info.break_star();
  mSlotLib = nullptr;
}

void EquipItem::InitNetData(const ProtoBuf::ItemProtoInfo& info, bool worn, const Ptr<EquipSlotLibrary>& slots) {
  InitNetData(info);
  isContainPlayerSlotInfo = false;
  mSlotLib = slots;
  isPlayerEquip = worn;
}

// Builds the piece from its table row, identified and with valueMax for each base attribute. The
// inlay lists end up empty, which slotList reads as every hole locked.
void EquipItem::InitDataByConfig() {
  _setStrengthen();
  const auto config = equipConfig();
  identified = true;
  baseAttrList.Clear();
  refineexList.Clear();
  makeAttrList.Clear();
  conAttrList.Clear();
  for (const auto& attribute : config->attribute) {
    if (attribute.type == 0) continue;
    baseAttrList.Add(MakeAttr(Utility::GetConfigIdByAttrId(attribute.type), attribute.valueMax));
  }
  const std::vector<std::string> types = Split(config->refineAttribute_typeLibrary, ',');
  const std::vector<std::string> values = Split(config->refineAttribute_valueMax, ',');
  // The two texts are parallel lists. With refineAttributeUp 3, types "4,7" and values "10,20",
  // the first two passes add a row each and the third is skipped; a pair that does not parse is
  // skipped too.
  for (size_t i = 0; static_cast<int>(i) < config->refineAttributeUp; ++i) {
    if (i >= types.size() || i >= values.size()) continue;
    const auto number = ParseInt(types[i]);
    const auto value = ParseUInt(values[i]);
    if (!number || !value) continue;
    const ProtoBuf::Attr extra = MakeAttr(Utility::GetConfigIdByAttrId(*number), *value);
    refineexList.Add(extra);
    conAttrList.Add(extra);
  }
  inlayList.Clear();
  inlayBindList.Clear();
}

// A reused object takes the gain of the piece it now holds, none where no row is of its quality and wear level.
void EquipItem::_setStrengthen() { strengthen = ConfigMgrEx::GetStrengthenGain(Quality(), equipConfig()->wearLevel); }

// Accepts any BagItem; from one that is not equipment only the base part is taken over.
void EquipItem::Init(const BagItem& item) {
  BagItem::Init(item);
  const auto* other = dynamic_cast<const EquipItem*>(&item);
  if (!other) return;
  baseAttrList = other->baseAttrList;
  refineexList = other->refineexList;
  scrAttrList = other->scrAttrList;
  conAttrList = other->conAttrList;
  makeAttrList = other->makeAttrList;
  creator = other->creator;
  refinelev = other->refinelev;
  holy = other->holy;
  identified = other->identified;
  breakNum = other->breakNum;
  inlayList = other->inlayList;
  inlayBindList = other->inlayBindList;
  limitGod = other->limitGod;
  limitGodTime = other->limitGodTime;
  mSlotLib = nullptr;
}

Ptr<BagItem> EquipItem::Clone() const {
  const Ptr<EquipItem> copy = New<EquipItem>();
  copy->Init(*this);
  return copy;
}

void EquipItem::CopyFrom(const BagItem& item) { Init(item); }

// Init brings the break count over, so it is cleared after the copy, not before.
void EquipItem::RecycleCopyFrom(const EquipItem& item) {
  Init(item);
  breakNum = 0;
}

void EquipItem::Reset() {
  baseAttrList.Clear();
  scrAttrList.Clear();
  conAttrList.Clear();
  refineexList.Clear();
  inlayList.Clear();
  inlayBindList.Clear();
  refinelev = 0;
  holy = 0;
  breakNum = 0;
  identified = false;
  creator.clear();
  // A reused object must not keep the time limit, the maker's mark, the bless value or the scrutiny row of the piece
  // it last held.
  limitGod = false;
  limitGodTime = 0;
  strengthenMake = false;
  blessvalue = 0;
  clearrandomid = 0;
}

Row<EquipEquipConfig> EquipItem::equipConfig() const { return ConfigMgr::GetEquipEquipCfg(ID); }

Row<EquipSuitConfig> EquipItem::suitConfig() const { return ConfigMgr::GetEquipSuitCfg(equipConfig()->suitId); }

bool EquipItem::godSuit() const { return equipConfig()->gold == kGod; }

Row<EquipPositiongemConfig> EquipItem::gemConfig() const {
  const auto config = equipConfig();
  return ConfigMgr::Inst().EquipPositiongem.configs().FirstWhere([&](const EquipPositiongemConfig& row) {
    return row.position == config->position && row.profession == config->profession;
  });
}

Row<EquipRefineConfig> EquipItem::getEquipRefineConfig(int refineLevel) const {
  const auto config = equipConfig();
  return ConfigMgr::Inst().EquipRefine.configs().FirstWhere([&](const EquipRefineConfig& row) {
    return row.position == config->position && row.wearLevel == config->wearLevel && row.refineLv == refineLevel;
  });
}

Row<EquipRefineConfig> EquipItem::curRefineConfig() const { return getEquipRefineConfig(refinelev); }
Row<EquipRefineConfig> EquipItem::refineConfig() const { return getEquipRefineConfig(refinelev + 1); }

float EquipItem::refineProportion() const {
  const auto row = curRefineConfig();
  return row ? row->refineProportion : 0;
}

float EquipItem::nextRefineProportion() const {
  const auto row = refineConfig();
  return row ? row->refineProportion : 0;
}

// Looks across all wear levels of the position, not only this piece's own.
int EquipItem::maxRefineLv() const {
  const int position = equipConfig()->position;
  int highest = 0;
  for (const auto& row : ConfigMgr::Inst().EquipRefine.configs()) {
    if (row->position == position && row->refineLv > highest) highest = row->refineLv;
  }
  return highest;
}

// False only while a break is owed: one is due for every five refine levels. At level 10 with one
// break, 1 < 10 / 5 holds and the answer is false; at level 9 with one break, 9 / 5 is 1 and it is
// true. Below level 5 it is always true.
bool EquipItem::isRefineBreak() const {
  return !(refinelev >= kLevelsPerBreak && breakNum < refinelev / kLevelsPerBreak);
}

Row<EquipClearConfig> EquipItem::clearConfig() const {
  const int wearLevel = equipConfig()->wearLevel;
  return ConfigMgr::Inst().EquipClear.configs().FirstWhere(
      [&](const EquipClearConfig& row) { return row.equipLv == wearLevel; });
}

int EquipItem::ClearRandomID() {
  const int quality = Quality();
  const int position = equipConfig()->position;
  const auto row = ConfigMgr::Inst().EquipClearrandom.configs().FirstWhere(
      [&](const EquipClearrandomConfig& r) { return r.quality == quality && r.position == position; });
  if (row) clearrandomid = row->id;
  return clearrandomid;
}

int EquipItem::maxClearNum(int attributeId) {
  const auto row = ConfigMgr::GetEquipClearrandomCfg(ClearRandomID());
  if (!row) return 0;
  const std::vector<std::string> types = Split(row->refineAttribute_typeLibrary, ',');
  const std::vector<std::string> values = Split(row->refineAttribute_valueMax, ',');
  // The table names attribute rows; the piece's lists, and so `attributeId`, hold the player's attribute numbers.
  for (size_t i = 0; i < types.size(); ++i) {
    const auto type = ParseInt(types[i]);
    if (type && Utility::GetConfigIdByAttrId(*type) == attributeId)
      return i < values.size() ? Utility::ToInt(values[i]) : 0;
  }
  return 0;
}

int EquipItem::getRefineMaterialCountByRatio(int count) const { return count; }

// A piece of no table has no slot, so that nothing looks for it among the worn ones.
int EquipItem::equipSlotPos() const {
  if (isPlayerEquip) return static_cast<int>(gid);
  const auto row = equipConfig();
  return row ? row->position : 0;
}

bool EquipItem::VerifyEquipSlot() const { return mSlotLib != nullptr; }

// The level belongs to the player's slot, not to the piece. The slot is found by object identity,
// so a clone of a worn piece, or a piece that no slot holds, has level 0 and its strengthened
// values equal its base values.
int EquipItem::strengthenlevel() const {
  const Ptr<PlayerProperty> player = GameData::playerProperty();
  if (!player || !player->equipSlotLib) return 0;
  for (const Ptr<EquipSlotItem>& slot : player->equipSlotLib->mList) {
    if (slot && slot->equipItem().Get() == this) return slot->level;
  }
  return 0;
}

// The gain is in thousandths per level, counted from the base each time: with a base of 200,
// strengthen 50 and level 3 the value is 200 + 200 * 50 * 3 / 1000 = 230, and nextAddValue is 200
// * 50 / 1000 = 10.
const List<Ptr<AttriData>>& EquipItem::strengthenAttrList() const {
  mmyStrengthenAttrList.ClearAllToCache();
  const int level = strengthenlevel();
  for (const ProtoBuf::Attr& attr : baseAttrList) {
    const int v = Value(attr);
    const auto row =
        NewRow(mmyStrengthenAttrList, static_cast<int>(attr.AttrNum()), v, v + (v * strengthen * level) / kThousandths);
    row->nextAddValue = (v * strengthen) / kThousandths;
  }
  mmyStrengthenAttrList.mList.Sort(cmp);
  return mmyStrengthenAttrList.mList;
}

// The same formula one level up, kept in a list of its own, so that current and next rows can be
// held side by side. The rows stay in the order of baseAttrList.
const List<Ptr<AttriData>>& EquipItem::strengthenNextLvAttrList() const {
  mStrengthenNextAttrList.ClearAllToCache();
  const int level = strengthenlevel() + 1;
  for (const ProtoBuf::Attr& attr : baseAttrList) {
    const int v = Value(attr);
    NewRow(mStrengthenNextAttrList, static_cast<int>(attr.AttrNum()), v, v + (v * strengthen * level) / kThousandths);
  }
  return mStrengthenNextAttrList.mList;
}

const List<Ptr<AttriData>>& EquipItem::comat_baseAttrList() const {
  mStrengthenAttrList.ClearAllToCache();
  for (const ProtoBuf::Attr& attr : baseAttrList) {
    NewRow(mStrengthenAttrList, static_cast<int>(attr.AttrNum()), Value(attr), Value(attr));
  }
  mStrengthenAttrList.mList.Sort(cmp);
  return mStrengthenAttrList.mList;
}

// The refined value is worked out on strengthenAttrList, which this call refills. With a
// strengthened base of 200, p 0.25 and q 0.5, nowValue is 250, nextAddValue 300 - 250 = 50 and
// slotValue 25.
const List<Ptr<AttriData>>& EquipItem::refineAttrList() const {
  const float p = refineProportion();
  const float q = nextRefineProportion();
  // A piece can rise no further while a break is owed, or at its cap: its own refineLevel, or for
  // -1 the highest level that the table has for its position.
  const int ownCap = equipConfig()->refineLevel;
  const bool atMost =
      !isRefineBreak() || (ownCap == kNoOwnRefineCap ? refinelev >= maxRefineLv() : refinelev >= ownCap);
  const List<Ptr<AttriData>>& strengthened = strengthenAttrList();
  mrefineAttrList.ClearAllToCache();
  for (const Ptr<AttriData>& source : strengthened) {
    const float base = static_cast<float>(source->nowValue);
    const auto row = NewRow(mrefineAttrList, source->type, source->nowValue, TruncateToInt(base + base * p));
    row->nowShow = p * kPercent;
    row->nextShow = q * kPercent;
    // A level's proportion is of the strengthened base, not of what the levels below it made of it: the next level
    // gives what refining will give, and what the page's gain in fight power counts.
    row->nextAddValue = TruncateToInt(base + base * q) - row->nowValue;
    row->slotValue = TruncateToInt(p * kPercent);
    row->max = atMost;
  }
  mrefineAttrList.mList.Sort(cmp);
  return mrefineAttrList.mList;
}

// Fills the same mrefineAttrList as refineAttrList, so a result of either is overwritten by the
// next call to the other. Next-level values must be read, or summed, before the current ones are
// asked for.
const List<Ptr<AttriData>>& EquipItem::refineNextLvAttriList() const {
  const float q = nextRefineProportion();
  const List<Ptr<AttriData>>& strengthened = strengthenAttrList();
  mrefineAttrList.ClearAllToCache();
  for (const Ptr<AttriData>& source : strengthened) {
    const float base = static_cast<float>(source->nowValue);
    NewRow(mrefineAttrList, source->type, source->nowValue, TruncateToInt(base + q * base));
  }
  return mrefineAttrList.mList;
}

namespace {

void FillPlain(BaseCacheLibrary<AttriData>& list, const List<ProtoBuf::Attr>& attributes, const EquipAttriCmp& cmp) {
  list.ClearAllToCache();
  for (const ProtoBuf::Attr& attr : attributes) {
    const auto row = NewRow(list, static_cast<int>(attr.AttrNum()), Value(attr), Value(attr));
    row->nextAddValue = 0;
    row->max = false;
  }
  list.mList.Sort(cmp);
}

}  // namespace

const List<Ptr<AttriData>>& EquipItem::additionalAttriList() const {
  FillPlain(mAdditionalAttriList, refineexList, cmp);
  return mAdditionalAttriList.mList;
}

const List<Ptr<AttriData>>& EquipItem::makeAttriList() const {
  FillPlain(mMakeAttriList, makeAttrList, cmp);
  return mMakeAttriList.mList;
}

// A gem's functionValue gives the attribute and its amount. A gem of a higher grade than the piece
// gives a percentage looked up by the difference: an amount of 50 at a ratio of 80 becomes 80 * 50
// / 100 = 40. Where either grade is unknown, the full amount counts.
const List<Ptr<AttriData>>& EquipItem::inalyAttriList() const {
  mInalyAttriList.ClearAllToCache();
  const auto equipGrade = ConfigMgrEx::GetEquipGrade(equipConfig()->wearLevel);
  for (const uint32_t gem : inlayList) {
    if (gem == 0) continue;
    const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(gem));
    if (!item) continue;
    const List<int> numberAndValue = Utility::SplitToInts(item->functionValue);
    const int value = numberAndValue.GetOr(1);
    const auto row = NewRow(mInalyAttriList, Utility::GetConfigIdByAttrId(numberAndValue.GetOr(0)), 0, value);
    row->isReduce = false;
    const auto gemGrade = ConfigMgrEx::GetGemGrade(item->itemLevel);
    if (equipGrade && gemGrade && equipGrade->grade < gemGrade->grade) {
      const float ratio = static_cast<float>(ConfigMgrEx::GetEquipGemGradeRatio(gemGrade->grade - equipGrade->grade));
      row->nowValue = TruncateToInt(ratio * static_cast<float>(value) / kPercent);
      row->isReduce = true;
    }
  }
  return mInalyAttriList.mList;
}

// The set level is that of the weakest gem, and there is one only with a gem in all kHoles holes:
// levels from 3 to 6 give 3, and a single empty or closed hole gives 0.
int EquipItem::collectInlayLevel() const {
  int count = 0;
  int lowest = kLowestGemLevelStart;
  for (const uint32_t gem : inlayList) {
    if (gem == 0) continue;
    ++count;
    const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(gem));
    if (item && item->itemLevel < lowest) lowest = item->itemLevel;
  }
  return count == kHoles ? lowest : 0;
}

void EquipItem::FillCollect(BaseCacheLibrary<AttriData>& list, int collectNum) const {
  list.ClearAllToCache();
  const auto config = equipConfig();
  for (const auto& row : ConfigMgr::Inst().EquipStore.configs()) {
    if (row->position != config->position || row->profession != config->profession || row->collectNum != collectNum)
      continue;
    for (const auto& bonus : row->collect) {
      const auto line = list.NewItemToEnd();
      line->type = Utility::GetConfigIdByAttrId(bonus.Att);
      line->nowValue = bonus.Count;
    }
  }
}

const List<Ptr<AttriData>>& EquipItem::inalyCollectAttriList() const {
  FillCollect(mInlayCollectAttriList, collectInlayLevel());
  return mInlayCollectAttriList.mList;
}

const List<Ptr<AttriData>>& EquipItem::inalyNextCollectAttriList() const {
  // Without a full set the current level is 0, so this asks for the bonus of level 1.
  FillCollect(mInlayNextCollectAttriList, collectInlayLevel() + 1);
  return mInlayNextCollectAttriList.mList;
}

void EquipItem::ClearStrengthenToCache() const { mStrengthenAttrList.ClearAllToCache(); }

// Ordinary rows are shared with the list they came from. Extra ones are copied first, because the
// offset that marks them as extra would otherwise be written into the builder's own rows.
void EquipItem::Gather(const List<Ptr<AttriData>>& rows, bool extra) const {
  for (const Ptr<AttriData>& row : rows) {
    if (!extra) {
      listtmp.Add(row);
      continue;
    }
    const Ptr<AttriData> moved = mGathered.NewItemToEnd();
    *moved = *row;
    moved->type += kExtraAttributeOffset;
    listtmp.Add(moved);
  }
}

// Keeps only what refining added, the refined value less the strengthened one: 250 - 200 = 50. The
// subtraction is done on a copy, since the source rows still belong to mrefineAttrList.
void EquipItem::GatherRefineGain() const {
  for (const Ptr<AttriData>& row : refineAttrList()) {
    const Ptr<AttriData> gain = mGathered.NewItemToEnd();
    *gain = *row;
    gain->nowValue = row->nowValue - row->baseValue;
    listtmp.Add(gain);
  }
}

// Adds the rune in holy to the sum of the rows. The rune's functionValue names a skill and a
// value, and GetSkillDescription turns the skill's fighting text and that value into the number to
// add. A missing rune row, skill or text leaves the plain sum.
int EquipItem::GetComatByList(const List<Ptr<AttriData>>& rows, bool withRune) const {
  const int profession = equipConfig()->profession;
  const int sum = Utility::GetComat(rows, profession);
  if (holy == 0 || !withRune) return sum;
  const auto rune = ConfigMgr::GetItemItemCfg(holy);
  if (!rune || rune->functionValue.empty()) return sum;
  const List<int> skillAndValue = Utility::SplitToInts(rune->functionValue);
  const auto skill = ConfigMgr::GetSkillSkillCfg(skillAndValue.GetOr(0));
  if (!skill || skill->fighting.empty()) return sum;
  return sum + Utility::ToInt(Utility::GetSkillDescription(skill->fighting, {skillAndValue.GetOr(1)}));
}

namespace {

// Collects rows into an item's scratch list for one sum, and empties it afterwards.
class Tally {
 public:
  Tally(List<Ptr<AttriData>>& rows, BaseCacheLibrary<AttriData>& moved) : m_rows(rows), m_moved(moved) {}
  // Runs after the return value has been worked out, so each sum starts with empty lists on
  // whichever path the method ends. Only one Tally per item may live at a time, as a nested one
  // would empty the outer one's rows.
  ~Tally() {
    m_rows.Clear();
    m_moved.ClearAllToCache();
  }
  Tally(const Tally&) = delete;
  Tally& operator=(const Tally&) = delete;

 private:
  List<Ptr<AttriData>>& m_rows;
  BaseCacheLibrary<AttriData>& m_moved;
};

}  // namespace

// Counts the piece by itself: base, extra and make attributes, with no strengthening, refine
// level, gems or rune. Extra attributes are moved by kExtraAttributeOffset, which tells them apart
// from base attributes of the same number.
int EquipItem::naked_comat() const {
  List<ProtoBuf::Attr> attributes = baseAttrList;
  for (const ProtoBuf::Attr& extra : refineexList)
    attributes.Add(MakeAttr(extra.AttrNum() + kExtraAttributeOffset, extra.Attrvalue()));
  attributes.AddAll(makeAttrList);
  return Utility::GetComat(attributes, equipConfig()->profession);
}

int EquipItem::naked_clear_comat() const {
  List<ProtoBuf::Attr> attributes = baseAttrList;
  for (const ProtoBuf::Attr& extra : scrAttrList)
    attributes.Add(MakeAttr(extra.AttrNum() + kExtraAttributeOffset, extra.Attrvalue()));
  attributes.AddAll(makeAttrList);
  return Utility::GetComat(attributes, equipConfig()->profession);
}

// The list passed in must be one that none of the builders called below refills, since its rows
// are gathered by pointer and would change under the sum.
int EquipItem::TotalOver(const List<Ptr<AttriData>>& own) const {
  const Tally tally(listtmp, mGathered);
  Gather(own);
  Gather(additionalAttriList(), true);
  Gather(inalyAttriList());
  Gather(inalyCollectAttriList());
  Gather(makeAttriList());
  return GetComatByList(listtmp, true);
}

// Refining raises the strengthened base by the level's proportion, and the refine page offers the next level as a
// gain in fight power, so the refined base is what the piece is worth.
int EquipItem::total_comat() const { return TotalOver(refineAttrList()); }

// Only a piece with a gold value of 1 is rated with strengthening, refining and gems; any other,
// the god suit among them, by its own attributes alone.
int EquipItem::comat() const { return equipConfig()->gold == kOrdinary ? total_comat() : naked_comat(); }

int EquipItem::GetTotalComat(bool withWearerSlots) const {
  const bool before = isContainPlayerSlotInfo;
  isContainPlayerSlotInfo = withWearerSlots;
  const int value = total_comat();
  isContainPlayerSlotInfo = before;
  return value;
}

int EquipItem::score() const { return naked_comat(); }

int EquipItem::str_comat() const { return GetComatByList(strengthenAttrList(), true); }

int EquipItem::nextstr_comat() const { return GetComatByList(strengthenNextLvAttrList(), true); }

int EquipItem::total_comat_nextstrengthenlv() const { return TotalOver(strengthenNextLvAttrList()); }

int EquipItem::total_comat_nextrefinelv() const { return TotalOver(refineNextLvAttriList()); }

int EquipItem::comat_without_inaly() const {
  const Tally tally(listtmp, mGathered);
  Gather(refineAttrList());
  Gather(additionalAttriList(), true);
  Gather(makeAttriList());
  return GetComatByList(listtmp, false);
}

// The three parts add up to `total_comat`: the base is the strengthened base with what making added, refining is
// what the refine level adds to that base and the extra attributes, and the gems bring the rune.
int EquipItem::GetComat(bool base, bool refine, bool inlay) const {
  const Tally tally(listtmp, mGathered);
  if (base) {
    Gather(strengthenAttrList());
    Gather(makeAttriList());
  }
  if (refine) {
    Gather(additionalAttriList(), true);
    GatherRefineGain();
  }
  if (inlay) {
    Gather(inalyAttriList());
    Gather(inalyCollectAttriList());
  }
  return GetComatByList(listtmp, inlay);
}

// There is a record for every hole, open or not: a hole past the end of inlayList is locked, and
// one inside it with 0 is open and empty. With two entries, holes 0 and 1 are open and the rest
// locked.
const List<Ptr<EquipSlotData>>& EquipItem::slotList() const {
  ClearSlotDataToCache();
  for (int hole = 0; hole < kHoles; ++hole) {
    const Ptr<EquipSlotData> record = mSlotList.NewItemToEnd();
    const bool open = hole < inlayList.Count();
    record->gemid = open ? static_cast<int>(inlayList[hole]) : 0;
    record->bind = open && inlayBindList.GetOr(hole) == 1;
    record->lockstate = !open;
    record->equipItem = const_cast<EquipItem*>(this);
  }
  return mSlotList.mList;
}

void EquipItem::ClearSlotDataToCache() const {
  for (const Ptr<EquipSlotData>& record : mSlotList.mList) record->ClearToCache();
  mSlotList.ClearAllToCache();
}

// The gems are objects made for this list and handed back to the cache on the next call, so
// callers must not keep them. Empty holes and gems that cannot be made are left out: an index here
// is not a hole number.
const List<Ptr<BagItem>>& EquipItem::equipGemList() const {
  ClearEquipGemDataToCache();
  for (int hole = 0; hole < inlayList.Count(); ++hole) {
    if (inlayList[hole] == 0) continue;
    const Ptr<BagItem> gem =
        BagMgr::Inst().NewBagItemFromId(static_cast<int>(inlayList[hole]), 1, ItemBindType::OutBind);
    if (!gem) continue;
    gem->bind = inlayBindList.GetOr(hole) == 1;
    mEquipGemList.Add(gem);
  }
  return mEquipGemList;
}

void EquipItem::ClearEquipGemDataToCache() const { BagMgr::Inst().MoveToCache(mEquipGemList); }

// Looks for an open hole without a gem; locked holes have no entry and do not count.
bool EquipItem::hasEmptySlot() const { return inlayList.Contains(0u); }

int EquipItem::openSlotNum() const { return inlayList.Count(); }

bool EquipItem::isContainGem() const {
  return holy != 0 || inlayList.Exists([](uint32_t gem) { return gem != 0; });
}

bool EquipItem::IsContainGemType(int gemId) const {
  const auto wanted = ConfigMgr::GetItemItemCfg(gemId);
  if (!wanted) return false;
  return inlayList.Exists([&](uint32_t gem) {
    const auto inlaid = gem == 0 ? nullptr : ConfigMgr::GetItemItemCfg(static_cast<int>(gem));
    return inlaid && inlaid->subType == wanted->subType;
  });
}

// The member is emptied before the old rune goes back, so it never points at an object the cache
// may reuse. A rune that is no BagCommonItem is handed back at once and the result is null.
Ptr<BagCommonItem> EquipItem::equipRuneItem() const {
  Ptr<BagItem> previous = mEquipRuneItem;
  mEquipRuneItem = nullptr;
  GiveBack(previous);
  if (holy == 0) return nullptr;
  Ptr<BagItem> rune = BagMgr::Inst().NewBagItemFromId(holy, 1, ItemBindType::OutBind);
  mEquipRuneItem = As<BagCommonItem>(rune);
  if (!mEquipRuneItem) GiveBack(rune);
  return mEquipRuneItem;
}

}  // namespace kelm
