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

COMPONENT(GainItemBaseUI, Component, FIELDS(txt, table, icon, band));

namespace {

// The band reaches this far before the line's words; it ends with the line, which keeps clear of the buttons beside it.
constexpr float kBandMargin = 8;
// Between the text and the icon, as the line's table places them.
constexpr float kIconGap = 3;

}  // namespace

void GainItemBaseUI::BindData(const GainItemBaseInfo* info) {
  if (!info) {
    txt->SetText({});
    icon->GetNode()->SetActive(false);
    band->GetNode()->SetActive(false);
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
  // As long as what the line says, shrunk or not, with its icon.
  const bool withIcon = icon->GetNode()->IsActiveSelf();
  const float width = txt->PrintedSize().x + (withIcon ? kIconGap + icon->Dimensions().x : 0) + kBandMargin;
  band->GetNode()->SetActive(true);
  band->SetDimensions({width, band->Dimensions().y});
}

void GainItemBaseUI::SetAlpha(float alpha) {
  txt->SetAlpha(alpha);
  icon->SetAlpha(alpha);
  band->SetAlpha(alpha);
}

}  // namespace kelm
