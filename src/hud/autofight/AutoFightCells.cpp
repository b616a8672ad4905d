/*
 * Fills the potion slots, log entries and filter options of the automatic fight's window. A potion
 * slot shows either an item or its empty mark, and its clicks open the bottle choice for health or
 * mana. A log entry measures itself once its texts are set and then takes its place in the grid. A
 * filter option writes its index to the settings when it is clicked, and CheckSelected reads it
 * back to pick the colours.
 */
#include "hud/autofight/AutoFightCells.h"

#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/BottleSetData.h"
#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/settings/SettingData.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {
namespace {

constexpr Color kChosenOption = Color::FromBytes(239, 239, 239);
constexpr Color kOptionTop = Color::FromBytes(220, 221, 186);
constexpr Color kOptionBottom = Color::FromBytes(179, 158, 99);

}  // namespace

COMPONENT(AutoFightPillUIItem, Component, FIELDS(m_icon, m_quality, m_number, m_empty),
          HANDLERS(openHPselectWindow, openMPselectWindow));
COMPONENT(AutofightInfoUIItem, BaseItem, FIELDS(time, content));
COMPONENT(FilterBtnUIItem, Component,
          FIELDS(m_index, m_name, isEquipFilter, isItemFilter, m_panel, m_selectFilterBtnName),
          HANDLERS(OnBtnItemClick, CheckSelected));

void AutoFightPillUIItem::BindData(const Ptr<BagItem>& item) {
  // The empty mark and the three item parts are always opposites, so a slot that is bound again
  // shows no rest of its former state.
  m_empty->SetActive(!item);
  m_icon->SetActive(bool(item));
  m_quality->SetActive(bool(item));
  m_number->SetActive(bool(item));
  if (!item) return;
  UIUtility::SetItemIcon(m_icon, item->icon());
  m_quality->SetSprite(UIUtility::GetQuilityBorder(item->Quality()));
  m_number->SetText(ToText(item->num));
}

void AutoFightPillUIItem::openHPselectWindow() { BottleSetData::Inst().OpenUIBottleSet(BottleType::HP); }

void AutoFightPillUIItem::openMPselectWindow() { BottleSetData::Inst().OpenUIBottleSet(BottleType::MP); }

void AutofightInfoUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto entry = Data<AutofightInfoData>();
  time->SetText(entry->time);
  content->SetText(entry->content);

  const Ref<sp2dUIGridView> grid = As<ListItemContainer>(m_Container)->gridView();
  // Measured after both texts are set, since the height depends on them. An entry 40 high with a
  // spacing of 6 takes a cell of 46.
  const Vec3 size = UIUtility::GetRendererBoundsInChildren(GetNode(), GetNode(), true, false).size;
  grid->ModifyCellPositionByYAxisOneCol({size.x, size.y + grid->spacing}, m_Index, 0);
}

void FilterBtnUIItem::OnBtnItemClick() {
  m_selectFilterBtnName->SetText(m_name->GetText());
  // An equipment option changes the caption and closes the panel, but stores no setting here.
  if (isEquipFilter) Log::Info("isEquipFilter {0}", m_index);
  if (isItemFilter) {
    SettingData::Inst().pickupItemLevel = m_index;
    Log::Info("isItemFilter {0}", m_index);
  }
  m_panel->SetActive(false);
}

void FilterBtnUIItem::CheckSelected() {
  // Only item options have a stored value to compare with, so the others keep their look.
  if (!isItemFilter) return;
  if (m_index == SettingData::Inst().pickupItemLevel) {
    Selected();
  } else {
    UnSelected();
  }
}

void FilterBtnUIItem::Selected() {
  // The chosen option has one plain colour, so the gradient that UnSelected turns on has to go.
  m_name->SetApplyGradient(false);
  m_name->SetColor(kChosenOption);
}

void FilterBtnUIItem::UnSelected() {
  m_name->SetColor(kWhite);
  m_name->SetApplyGradient(true);
  m_name->SetGradientTop(kOptionTop);
  m_name->SetGradientBottom(kOptionBottom);
}

}  // namespace kelm
