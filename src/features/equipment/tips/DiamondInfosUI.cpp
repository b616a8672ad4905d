#include "features/equipment/tips/DiamondInfosUI.h"

#include "engine/scene/Registration.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotData.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

namespace {

constexpr int kHoles = 4;

}  // namespace

COMPONENT(DiamondInfosUI, EquipBaseInfos, FIELDS(m_Container));

void DiamondInfosUI::ShowData() {
  flag = false;
  m_EquipItem = Tips().equipItem;
  if (!m_EquipItem) return;
  List<Ptr<EquipSlotData>> holes = m_EquipItem->slotList();
  if (!holes.IsEmpty()) {
    flag = true;
  } else {
    for (int i = 0; i < kHoles; ++i) holes.Add(New<EquipSlotData>())->lockstate = true;
  }
  m_Container->SetActive(true);
  m_Container->ShowNewItems(holes);
}

}  // namespace kelm
