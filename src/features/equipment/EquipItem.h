// A piece of equipment.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "features/bag/BagItem.h"
#include "protocol/Forward.h"

namespace kelm {

class EquipSlotLibrary;
struct EquipEquipConfig;

class EquipItem : public BagItem {
 public:
  int OverLap() const override;
  void InitNetData(const ProtoBuf::ItemProtoInfo& info) override;
  void InitNetData(const ProtoBuf::ItemProtoInfo& info, bool worn, const Ptr<EquipSlotLibrary>& slots);
  std::string icon() const override;
  std::string desc() const override;
  std::string name() const override;
  int type() const override;
  int Quality() const override;
  Ptr<BagItem> Clone() const override;
  // Before the bag reuses the object.
  void Reset();
  bool godSuit() const;

  // The row of the equipment table; throws for an id that it lacks.
  Row<EquipEquipConfig> equipConfig() const;
  // The slot number of the main player's own equipment, else the table's position.
  int equipSlotPos() const;
  // total_comat for ordinary equipment, naked_comat for god equipment.
  int comat();
  int GetTotalComat(bool withWearerSlots);
  // What the better-equipment tests compare.
  int score() const;

  bool isContainPlayerSlotInfo = false;
  bool isPlayerEquip = false;  // the main player's own; its gid is then the slot number
  List<uint32_t> inlayList;    // The gem in each hole, or 0.
  int holy = 0;                // The rune, or 0.
  int breakNum = 0;
  int refinelev = 0;
  bool identified = false;
  bool limitGod = false;
};

}  // namespace kelm
