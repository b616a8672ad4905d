/*
 * Shows or hides the icon by whether the player has attribute points to spend, checking once when
 * shown, since no event need follow, and again at each player info or point update.
 */
#include "features/emblems/points/AttributePointRed.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "ui/framework/WhileShown.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(AttributePointRed, Component, FIELDS(icon));

void AttributePointRed::OnShown() {
  Check();
  WhileShown& events = WhileShown::Of(this);
  events.Listen(enumGameEvent::Player_Info_Update, {this, &AttributePointRed::Check});
  events.Listen(enumGameEvent::Player_Point_Update, {this, &AttributePointRed::Check});
}

void AttributePointRed::Check(const Any&) { icon->SetActive(GameData::Inst().HasAttPoint()); }

}  // namespace kelm
