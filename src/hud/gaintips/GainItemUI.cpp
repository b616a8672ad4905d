/*
 * Listens for gain events while shown and launches one copied icon for each usable name.
 */
#include "hud/gaintips/GainItemUI.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "hud/gaintips/GainItemShowUI.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(GainItemUI, Component, FIELDS(showItem));

void GainItemUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UIGainItemInfo, {this, &GainItemUI::ShowItem});
}

void GainItemUI::ShowItem(const Any& iconName) {
  const auto name = As<std::string>(iconName);
  // Anything that is not a string is dropped as well.
  if (!name || name->empty()) return;
  const Ref<Node> copy = showItem->GetNode()->Instantiate(GetNode());
  copy->SetActive(true);
  // This node's own position is the flight's end; BindData moves the copy to x 0, y 0 to begin.
  const Vec3 place = GetNode()->Position();
  copy->GetComponent<GainItemShowUI>()->BindData(*name, place.x, place.y);
}

}  // namespace kelm
