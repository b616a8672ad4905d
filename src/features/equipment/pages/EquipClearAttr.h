// One row of the scrutiny page: an opened attribute slot with its present and rolled attributes, or a slot that is
// still closed with the number of its unlock row.
#pragma once

#include "base/Object.h"
#include "base/Ptr.h"
#include "features/equipment/AttriData.h"

namespace kelm {

struct EquipClearAttr : Object {
  Ptr<AttriData> attri1;  // the present attribute; nothing on a closed slot
  Ptr<AttriData> attri2;  // the rolled one, until it replaces the present one
  bool hasopen = false;
  int currentlock = 0;     // on a closed slot: the slot that can be unlocked next
  int unlockconfigid = 0;  // on a closed slot: its own number, from 1
};

}  // namespace kelm
