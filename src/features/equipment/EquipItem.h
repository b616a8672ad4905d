// A piece of equipment: in the bag, worn by the main player or by another, shown from its id alone, or rebuilt from a
// chat link. Besides what the server says of it, it derives on demand the attribute lists and fight values that the
// equipment windows, tips and sorts show and compare.
//
// The derived lists and hole records are cached per item and refilled in place on every read, and some share one
// list (see below): use a result before asking the same item for another.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/bag/BagItem.h"
#include "features/equipment/AttriData.h"
#include "features/equipment/EquipSlotData.h"
#include "protocol/Forward.h"

namespace kelm {

class BagCommonItem;
class EquipSlotLibrary;
struct EquipClearConfig;
struct EquipEquipConfig;
struct EquipPositiongemConfig;
struct EquipRefineConfig;
struct EquipSuitConfig;

class EquipItem : public BagItem {
 public:
  // Added to an extra attribute that enters a fight value, to keep it apart from the base attribute of its kind.
  static constexpr int kExtraAttributeOffset = 549;
  static constexpr int kHoles = 4;

  // Equipment has no level of its own: 0, and setting it does nothing.
  int level() const override;
  void set_level(int level) override;
  int sellprice() const override;
  std::string icon() const override;
  std::string desc() const override;
  std::string name() const override;
  int type() const override;
  int OverLap() const override;
  int Quality() const override;
  bool isMarket() const override;
  bool isCanSell() const override;
  int isGift() const override;
  int giveCostType() const override;
  int giveCostNum() const override;
  List<int> source() const;

  void InitNetData(const ProtoBuf::ItemProtoInfo& info) override;
  // For worn equipment, or another player's: whether the main player wears it, and the wearer's slots.
  void InitNetData(const ProtoBuf::ItemProtoInfo& info, bool worn, const Ptr<EquipSlotLibrary>& slots);
  void InitDataByConfig() override;
  void Init(const BagItem& item) override;
  Ptr<BagItem> Clone() const override;
  void CopyFrom(const BagItem& item) override;
  void RecycleCopyFrom(const EquipItem& item);
  // Before the bag reuses the object.
  void Reset();

  // The row of the equipment table; throws for an id that it lacks. The searches below give none instead.
  Row<EquipEquipConfig> equipConfig() const;
  Row<EquipSuitConfig> suitConfig() const;
  bool godSuit() const;
  Row<EquipPositiongemConfig> gemConfig() const;
  Row<EquipRefineConfig> getEquipRefineConfig(int refineLevel) const;
  Row<EquipRefineConfig> curRefineConfig() const;
  Row<EquipRefineConfig> refineConfig() const;
  float refineProportion() const;
  float nextRefineProportion() const;
  int maxRefineLv() const;
  // False while a break-through is owed before refining can go on.
  bool isRefineBreak() const;
  Row<EquipClearConfig> clearConfig() const;
  // Remembers what it found, and gives that when nothing matches any more.
  int ClearRandomID();
  int maxClearNum(int attributeId);
  int getRefineMaterialCountByRatio(int count) const;
  // The slot number of the main player's own equipment, else the table's position.
  int equipSlotPos() const;
  bool VerifyEquipSlot() const;
  // The level of the main player's slot that holds this very object; 0 for anything not worn by the main player.
  int strengthenlevel() const;

  // Derived lists. refineAttrList and refineNextLvAttriList fill one list.
  const List<Ptr<AttriData>>& strengthenAttrList() const;
  const List<Ptr<AttriData>>& strengthenNextLvAttrList() const;
  const List<Ptr<AttriData>>& comat_baseAttrList() const;
  const List<Ptr<AttriData>>& refineAttrList() const;
  const List<Ptr<AttriData>>& refineNextLvAttriList() const;
  const List<Ptr<AttriData>>& additionalAttriList() const;
  const List<Ptr<AttriData>>& makeAttriList() const;
  const List<Ptr<AttriData>>& inalyAttriList() const;
  const List<Ptr<AttriData>>& inalyCollectAttriList() const;
  const List<Ptr<AttriData>>& inalyNextCollectAttriList() const;
  void ClearStrengthenToCache() const;

  // Fight values.
  int naked_comat() const;
  int naked_clear_comat() const;
  int total_comat() const;
  // total_comat for ordinary equipment, naked_comat for god equipment.
  int comat() const;
  int GetTotalComat(bool withWearerSlots) const;
  // What the better-equipment tests compare.
  int score() const;
  int str_comat() const;
  int nextstr_comat() const;
  int total_comat_nextstrengthenlv() const;
  int total_comat_nextrefinelv() const;
  int comat_without_inaly() const;
  int GetComat(bool base, bool refine, bool inlay) const;

  // Gems, holes and the rune.
  const List<Ptr<EquipSlotData>>& slotList() const;
  void ClearSlotDataToCache() const;
  const List<Ptr<BagItem>>& equipGemList() const;
  void ClearEquipGemDataToCache() const;
  bool hasEmptySlot() const;
  int openSlotNum() const;
  bool isContainGem() const;
  bool IsContainGemType(int gemId) const;
  // The lowest gem level when all four holes hold a gem, else 0.
  int collectInlayLevel() const;
  Ptr<BagCommonItem> equipRuneItem() const;

  // The chat-link text: equipment as seventeen fields, anything else as its id.
  static std::string EquipItemToString(const Ptr<BagItem>& item);
  // A stand-alone piece with slots of its own, or nothing (logged) for a text that cannot be read.
  static Ptr<EquipItem> StringToEquipItem(std::string_view text);

  int blessvalue = 0;
  bool isPlayerEquip = false;  // the main player's own; its gid is then the slot number
  List<ProtoBuf::Attr> baseAttrList;
  List<ProtoBuf::Attr> refineexList;
  List<ProtoBuf::Attr> scrAttrList;  // a reroll that waits to replace refineexList
  List<ProtoBuf::Attr> conAttrList;
  List<ProtoBuf::Attr> makeAttrList;
  List<uint32_t> inlayList;  // the gem in each hole, or 0; four entries once the server has spoken
  List<int> inlayBindList;
  int refinelev = 0;
  int holy = 0;  // the rune, or 0
  int clearrandomid = 0;
  bool strengthenMake = false;
  std::string creator;
  int breakNum = 0;
  Ptr<EquipSlotLibrary> mSlotLib;  // the wearer's slots, when they came with the piece
  mutable bool isContainPlayerSlotInfo = false;
  int strengthen = 0;  // thousandths per strengthen level
  bool identified = false;
  bool limitGod = false;  // god equipment that expires
  int64_t limitGodTime = 0;

 private:
  void _setStrengthen();
  int GetComatByList(const List<Ptr<AttriData>>& rows, bool withRune) const;
  // The rows of `own` with the extras, the gems, their set and the maker's, and the rune.
  int TotalOver(const List<Ptr<AttriData>>& own) const;
  void FillCollect(BaseCacheLibrary<AttriData>& list, int collectNum) const;
  // Gathers rows into the scratch list; an extra attribute as a copy with its id moved.
  void Gather(const List<Ptr<AttriData>>& rows, bool extra = false) const;
  // Gathers what the refine level adds to each strengthened base row.
  void GatherRefineGain() const;

  // The caches that the reads refill: reading is not changing the piece.
  mutable List<Ptr<AttriData>> listtmp;
  mutable BaseCacheLibrary<AttriData> mStrengthenAttrList;
  mutable BaseCacheLibrary<AttriData> mmyStrengthenAttrList;
  mutable BaseCacheLibrary<AttriData> mStrengthenNextAttrList;
  mutable BaseCacheLibrary<AttriData> mrefineAttrList;
  EquipAttriCmp cmp;
  mutable BaseCacheLibrary<AttriData> mAdditionalAttriList;
  mutable BaseCacheLibrary<AttriData> mMakeAttriList;
  mutable BaseCacheLibrary<AttriData> mInalyAttriList;
  mutable BaseCacheLibrary<AttriData> mInlayCollectAttriList;
  mutable BaseCacheLibrary<AttriData> mInlayNextCollectAttriList;
  mutable BaseCacheLibrary<EquipSlotData> mSlotList;
  mutable BaseCacheLibrary<AttriData> mGathered;  // the scratch rows behind listtmp
  mutable List<Ptr<BagItem>> mEquipGemList;
  mutable Ptr<BagCommonItem> mEquipRuneItem;
};

}  // namespace kelm
