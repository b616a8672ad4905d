// A piece of equipment.
#pragma once

#include <cstdint>
#include <string>
#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/bag/BagItem.h"
#include "features/equipment/AttriData.h"
#include "features/equipment/EquipSlotData.h"
#include "protocol/Forward.h"

namespace kelm {

class EquipSlotLibrary;
struct EquipEquipConfig;
struct EquipSuitConfig;

class EquipItem : public BagItem {
 public:
  void InitNetData(const ItemProtoInfo& info, bool worn, const Ptr<EquipSlotLibrary>& slots);
  std::string icon() const override;
  std::string desc() const override;
  std::string name() const override;
  int type() const override;
  int Quality() const override;
  bool isCanSell() const override;
  bool isMarket() const override;
  bool godSuit() const;

  Row<EquipEquipConfig> equipConfig() const;
  Row<EquipSuitConfig> suitConfig() const;
  int maxRefineLv() const;
  // The slot: its gid when worn by the main player, else its position.
  int equipSlotPos() const;
  // Of the main player's slot that holds this very piece, or 0.
  int strengthenlevel() const;
  // The places where it is found.
  List<int> source() const;

  // Fight values.
  int comat();
  int score() const;
  int comat_without_inaly();
  int GetComat(bool base, bool refine, bool inlay);

  // Derived lists. Each read refills the rows of the last one.
  const BaseCacheLibrary<AttriData>& strengthenAttrList();
  const BaseCacheLibrary<AttriData>& refineAttrList();
  const BaseCacheLibrary<AttriData>& additionalAttriList();
  const BaseCacheLibrary<AttriData>& makeAttriList();
  const BaseCacheLibrary<AttriData>& inalyCollectAttriList();
  const BaseCacheLibrary<AttriData>& inalyNextCollectAttriList();
  // The lowest level of its gems while all four holes hold one, else 0.
  int collectInlayLevel() const;
  const BaseCacheLibrary<EquipSlotData>& slotList();
  const List<Ptr<BagItem>>& equipGemList();

  bool isPlayerEquip = false;  // Worn by the main player, so its gid is the slot.
  List<ProtoBuf::Attr> baseAttrList;
  List<ProtoBuf::Attr> refineexList;
  List<ProtoBuf::Attr> makeAttrList;
  List<uint32_t> inlayList;  // The gem in each hole, or 0.
  int holy = 0;              // The rune, or 0.
  int breakNum = 0;
  int refinelev = 0;
  bool strengthenMake = false;  // Raised by a deputy.
  std::string creator;          // Who made it, if anyone.
  bool isContainPlayerSlotInfo = false;
  bool identified = false;
  bool limitGod = false;
  int64_t limitGodTime = 0;  // When a time-limited god piece runs out, in Unix seconds.
};

}  // namespace kelm
