/*
 * Copies one death entry's time and text into the row's two labels; data of another type leaves
 * both labels as they were.
 */
#include "features/instances/windows/DeathInfoItemUI.h"

#include "engine/scene/Registration.h"
#include "features/instances/WildReliveMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(DeathInfoItemUI, BaseItem, FIELDS(time, content));

void DeathInfoItemUI::BindData(const Any& data, int index) {
  if (const auto entry = As<DeathInfoItemData>(data)) {
    time->SetText(entry->time);
    content->SetText(entry->content);
  }
  BaseItem::BindData(data, index);
}

}  // namespace kelm
