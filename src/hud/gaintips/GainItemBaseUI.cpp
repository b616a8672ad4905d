#include "hud/gaintips/GainItemBaseUI.h"

#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(GainItemBaseUI, Component, FIELDS(txt, table, icon));

void GainItemBaseUI::BindData(const GainItemBaseInfo* info) {
  if (!info) {
    txt->SetText({});
    icon->GetNode()->SetActive(false);
    return;
  }
  txt->SetText(info->text);
  if (info->itemID != 0) {
    icon->GetNode()->SetActive(true);
    std::string name;
    if (const auto equipment = ConfigMgr::GetEquipEquipCfg(info->itemID)) {
      name = equipment->icon;
    } else if (const auto item = ConfigMgr::GetItemItemCfg(info->itemID)) {
      name = item->icon;
    }
    UIUtility::SetItemIcon(icon, name, false);
  } else {
    icon->GetNode()->SetActive(false);
  }
  table->Reposition();
  table->repositionNow();
}

void GainItemBaseUI::SetAlpha(float alpha) {
  txt->SetAlpha(alpha);
  icon->SetAlpha(alpha);
}

}  // namespace kelm
