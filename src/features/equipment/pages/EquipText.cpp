/*
 * Guards the table lookup, so callers can format the result without a null check.
 */
#include "features/equipment/pages/EquipText.h"

#include "config/tables/Ui.h"

namespace kelm {

std::string EquipText::UiText(int id) {
  const auto row = ConfigMgr::GetUiEquipmentCfg(id);
  return row ? row->notesContent : "";
}

}  // namespace kelm
