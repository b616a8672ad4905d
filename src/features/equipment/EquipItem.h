// A piece of equipment.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "features/bag/BagItem.h"
#include "protocol/Forward.h"

namespace kelm {

class EquipSlotLibrary;

class EquipItem : public BagItem {
 public:
  void InitNetData(const ItemProtoInfo& info, bool worn, const Ptr<EquipSlotLibrary>& slots);
  std::string icon() const override;
  std::string desc() const override;
  std::string name() const override;
  int type() const override;
  int Quality() const override;
  bool godSuit() const;

  List<uint32_t> inlayList;  // The gem in each hole, or 0.
  int holy = 0;              // The rune, or 0.
  int breakNum = 0;
  int refinelev = 0;
  bool limitGod = false;
};

}  // namespace kelm
