// A list of the gems of an equipment tip's piece, one row a hole.
#pragma once

#include "features/equipment/tips/EquipBaseInfos.h"

namespace kelm {

class EquipItem;
class ItemContainer;

class DiamondInfosUI : public EquipBaseInfos {
 public:
  void ShowData();

  Ptr<EquipItem> m_EquipItem;

 private:
  Ref<ItemContainer> m_Container;
};

}  // namespace kelm
