/*
 * Draws one building of the upgrade panel from its type number, looking up name, picture and level
 * in GuildData. A click marks the row and raises the list's selection event with that type as its
 * data, which is what GuildUpgrade::BuildingEvent reads.
 */
#include "features/guild/windows/GuildUpgradeItem.h"

#include "base/Format.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildUpgradeItem, BaseItem, FIELDS(Selected, UnSelected, LBuildingName, IMGBuildingIcon));

void GuildUpgradeItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // Only the first bind reads the format. On later binds the label already holds a finished name
  // and level, and taking that as the format would lose the placeholders.
  if (!std::exchange(m_formatTaken, true)) LBuildingNameStr = LBuildingName->GetText();
  const int type = Data<int>();
  const GuildData& guilds = GuildData::Inst();
  const kelm::Row<GuildBuildingConfig>* row = guilds.BuildingTypeDict().Find(type);
  const std::string name = row && *row ? (*row)->buildingName : std::string();
  LBuildingName->SetText(Format(LBuildingNameStr, name, guilds.GetBuildingLevel(type)));
  // The picture is changed only when the type has a configuration row; the name is then empty but
  // the level is still written.
  if (row && *row) UIUtility::SetSpriteName(IMGBuildingIcon, (*row)->buildingPicture);
}

void GuildUpgradeItem::SetSelected() {
  Selected->SetActive(true);
  UnSelected->SetActive(false);
}

void GuildUpgradeItem::SetUnSelected() {
  Selected->SetActive(false);
  UnSelected->SetActive(true);
}

// Also what the list does when it first draws the chosen building.
void GuildUpgradeItem::ClickSelItem() {
  SetSelected();
  // The event carries the type itself as well as the row, so the receiver needs no lookup by
  // index.
  if (const Ref<ItemContainer> container = m_Container) container->m_selIndexRes(m_Index, Any(m_Data));
}

}  // namespace kelm
