/*
 * Fills the fashion list for the chosen tab and shows the details of the fashion picked in it. A
 * tab change goes through FashionTabEvent to BuildList of the base class, and the list then
 * reports its choice to ListEvent, which ends in the base's FinishChoice. CurrentFashionId links
 * the choice to the base's repeated time update, so it is cleared on a tab change and set again by
 * ListEvent.
 */
#include "features/mounts/fashion/windows/BagFashionPanel.h"

#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Link.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/fashion/windows/UIFashion.h"
#include "protocol/Records.h"
#include "ui/widgets/SToggleButtonGroup.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(BagFashionPanel, FashionPanelBase, FIELDS(Tabs, DefaultTabIndex));

// The panel is built whenever the character window's fashion tab shows it.
void BagFashionPanel::OnShown() {
  InitView();
  ListenWhileShown();
}

void BagFashionPanel::OnHidden() { UIFashion::PreviewOffEvent(); }

void BagFashionPanel::DoAfterShow() { ShowCollectInfo(); }

void BagFashionPanel::InitComponent() {
  // The action is set before Init, so a tab report that Init makes for the default tab finds its
  // handler.
  Tabs->action = {this, &BagFashionPanel::FashionTabEvent};
  Tabs->Init(DefaultTabIndex);
}

void BagFashionPanel::FashionTabEvent(int index) {
  CurrentFashionId = 0;
  BuildFashionList(index == 0 ? FashionData::ClothesPosition : FashionData::WeaponPosition);
}

int BagFashionPanel::GetCurrentEquipType() const {
  return Tabs->Data() == 0 ? FashionData::ClothesPosition : FashionData::WeaponPosition;
}

void BagFashionPanel::ListEvent(int index, const Any&) {
  if (!LI->m_ItemDatas.HasIndex(index)) return;
  const auto config = As<EquipFashionConfig>(LI->m_ItemDatas[index]);
  if (!config) return;
  PlaceTexts(ShowAttributes(*config, 12));
  // All four labels start hidden, so a choice shows only those its branch turns on: the time for
  // an owned fashion with a limit, the source for one not owned.
  for (const auto& label : {LTimeDes, LTime, LGetPath, LGet}) label->GetNode()->SetActive(false);
  LTime->SetText("");
  CurrentFashionId = static_cast<uint32_t>(config->id);
  const auto record = FashionData::Instance().GetFashionInfo(CurrentFashionId);
  if (record) {
    ShowTime(record);
  } else {
    const auto property = GameData::playerProperty();
    const int sex = property ? static_cast<int>(property->sex()) : 1;
    // Sex counts from 1 and the item list from 0, so sex 2 takes item[1]; an index outside the
    // list gives 0.
    const int itemId = config->item.HasIndex(sex - 1) ? config->item[sex - 1].ID : 0;
    const auto item = ConfigMgr::GetItemItemCfg(itemId);
    const int link = item && !item->source.IsEmpty() ? item->source.First().link : 0;
    const auto row = link != 0 ? ConfigMgr::GetLinkLinkCfg(link) : nullptr;
    LGet->SetText(row ? row->desc : std::string());
    LGetPath->GetNode()->SetActive(true);
    LGet->GetNode()->SetActive(true);
  }
  FinishChoice(config);
}

}  // namespace kelm
