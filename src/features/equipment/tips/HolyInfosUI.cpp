/*
 * Fills the rune line of an equipment tip from the shared tip data: it hides itself for positions
 * that take no rune, and otherwise shows either a no-rune message or the rune's icon, name and
 * level.
 */
#include "features/equipment/tips/HolyInfosUI.h"

#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

namespace {

constexpr int kMsgNoRune = 100087;
constexpr int kMsgLevel = 100146;
// Only these positions take a rune.
constexpr int kWeapon = 1;
constexpr int kClothes = 2;

}  // namespace

COMPONENT(HolyInfosUI, EquipBaseInfos, FIELDS(m_HolyName, m_HolyIcon));

void HolyInfosUI::ShowData() {
  m_EquipItem = Tips().equipItem;
  const int position = Tips().equipData->position;
  if (position != kWeapon && position != kClothes) {
    // flag is cleared before Handler runs here, as on the path below where the rune has no table
    // row.
    flag = false;
    SetActive(false);
    return Handler();
  }
  SetActive(true);
  flag = m_EquipItem->holy != 0;
  m_HolyIcon->SetActive(flag);
  // A holy of 0 is an empty slot: the line stays visible without its icon.
  if (!flag) {
    m_HolyName->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgNoRune)));
    return;
  }
  const auto rune = ConfigMgr::GetItemItemCfg(m_EquipItem->holy);
  if (!rune) {
    flag = false;
    return Handler();
  }
  UIUtility::SetItemIcon(m_HolyIcon, rune->icon);
  m_HolyName->SetText(rune->name + " (" + Utility::getMsgContentFromId(kMsgLevel, rune->itemLevel) + ")");
}

}  // namespace kelm
