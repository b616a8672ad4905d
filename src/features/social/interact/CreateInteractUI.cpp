/*
 * Shows a head for the selected remote player and opens the interaction menu on it. The selection
 * event stores the id and fills the head from that actor's property; Update hides the head once
 * the main player's selection is back to 0. A tap looks the actor up again by the stored id and
 * builds a fresh SocialItem from its current values for the menu.
 */
#include "features/social/interact/CreateInteractUI.h"

#include "base/Format.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/social/SocialMgr.h"
#include "features/social/interact/SocialInteractUI.h"
#include "features/social/windows/WinInteractUIParam.h"
#include "protocol/Attributes.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

// The lookup asks for remote players alone, so selecting another kind of actor hides the head as
// an empty selection does.
Ref<Actor> RemotePlayerOf(uint64_t id) {
  return id == 0 ? nullptr : ActorMgr::Inst().FindActor(id, enumSceneSpriteType::REMOTEPLAYER);
}

}  // namespace

COMPONENT(CreateInteractUI, Component, FIELDS(head, headIcon, level), HANDLERS(HeadClicked));

// One listener for the component's whole life, however often it is shown.
void CreateInteractUI::OnShown() {
  if (m_listening) return;
  m_listening = true;
  GameEvent::Inst().AddEventListener(enumGameEvent::UISelectedActorEvent, {this, &CreateInteractUI::SelectedEvent});
}

void CreateInteractUI::OnDestroyed() {
  // The listener stays on while the component is hidden, so it has to be taken off here or it
  // would outlive the component.
  GameEvent::Inst().RemoveEventListener(enumGameEvent::UISelectedActorEvent, {this, &CreateInteractUI::SelectedEvent});
}

void CreateInteractUI::SelectedEvent(const Any& data) {
  const auto selected = As<uint64_t>(data);
  // Data that holds no id counts as 0, which means nothing selected.
  actorID = selected ? *selected : 0;
  const Ref<Actor> other = RemotePlayerOf(actorID);
  if (!other) {
    if (head && head->IsActiveSelf()) head->SetActive(false);
    return;
  }
  const Property& record = *other->GetProperty();
  if (headIcon) {
    UIUtility::SetSpriteName(headIcon, UIUtility::GetHeadStringByVocation(RoleVocation(record.prof()),
                                                                          static_cast<int>(record.sex()), true));
  }
  if (level) level->SetText(ToText(record.level()));
  if (head) head->SetActive(true);
}

void CreateInteractUI::Update() {
  const Ref<Player> self = GameData::player();
  if (head && head->IsActiveSelf() && self && self->CurrentSelectedActorId == 0) head->SetActive(false);
}

void CreateInteractUI::HeadClicked() {
  if (head) head->SetActive(false);
  // The player may have left since the head was drawn; then the head goes and no menu opens.
  const Ref<Actor> other = RemotePlayerOf(actorID);
  if (!other) return;
  const Property& record = *other->GetProperty();
  const auto item = New<SocialItem>();
  item->actorID = actorID;
  item->name = record.name;
  item->onTeam = record.GetAttr(PlayerAttr::P_TEAM_ID) != 0;
  // An actor found in the scene is taken as online, without asking the social lists.
  item->online = true;
  item->campID = record.campID();
  item->level = record.level();
  item->vocation = record.prof();
  const auto param = New<WinInteractUIParam>();
  param->interactType = static_cast<int>(SocialMgr::Inst().GetSocialInteractType(actorID));
  param->anchor = SocialInteractUI::kUpperCenter;
  param->item = item;
  UIMgr::Inst().Open(WinID::SocialInteract, param);
}

}  // namespace kelm
