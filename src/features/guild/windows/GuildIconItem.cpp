/*
 * Shows one badge as an entry of a list and switches its highlight along with the selection, while
 * the base class keeps its own part of both steps.
 */
#include "features/guild/windows/GuildIconItem.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildBadge.h"

namespace kelm {

COMPONENT(GuildIconItem, BaseItem, FIELDS(Badge, IMGHL));

void GuildIconItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  Badge->Init(*Data<GuildData::BadgeData>());
}

void GuildIconItem::SetSelected() {
  IMGHL->SetActive(true);
  BaseItem::SetSelected();
}

void GuildIconItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  IMGHL->SetActive(false);
}

}  // namespace kelm
