/*
 * Keeps an NPC number that arrives by event and starts the walk to it on a tap.
 */
#include "features/camp/worship/WorshipItem.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

COMPONENT(WorshipItem, Component, FIELDS(show), HANDLERS(ItemClicked));

void WorshipItem::OnCreated() {
  Component::OnCreated();
  // Held from creation to destruction, so that news still arrives while `show` is switched off.
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_CampItemRefresh, {this, &WorshipItem::RefreshItem});
}

void WorshipItem::OnDestroyed() {
  GameEvent::Inst().RemoveEventListener(enumGameEvent::UI_CampItemRefresh, {this, &WorshipItem::RefreshItem});
  Component::OnDestroyed();
}

void WorshipItem::RefreshItem(const Any& obj) {
  const auto npc = As<int>(obj);
  // News without a number clears the target and hides the marker, which is how it is withdrawn.
  npcID = npc.value_or(0);
  show->SetActive(npc.has_value());
}

void WorshipItem::ItemClicked() {
  if (npcID != 0) MapFindCross::Inst().StartNpc(npcID, 0, 0);
}

}  // namespace kelm
