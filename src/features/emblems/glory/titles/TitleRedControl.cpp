#include "features/emblems/glory/titles/TitleRedControl.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/emblems/TitleMgr.h"

namespace kelm {

COMPONENT(TitleRedControl, Component, FIELDS(redObject));

// It hears the event while hidden too, so that it is right the moment it shows.
void TitleRedControl::OnCreated() {
  Component::OnCreated();
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Title_Event, {this, &TitleRedControl::UpdateRedTitle});
}

void TitleRedControl::OnDestroyed() {
  GameEvent::Inst().RemoveListenersOf(this);
  Component::OnDestroyed();
}

void TitleRedControl::OnShown() {
  Component::OnShown();
  UpdateRedTitle({});
}

void TitleRedControl::UpdateRedTitle(const Any&) {
  const TitleMgr& titles = TitleMgr::Inst();
  redObject->SetActive(titles.isOpenTitleSystem() && titles.needShowTitle);
}

}  // namespace kelm
