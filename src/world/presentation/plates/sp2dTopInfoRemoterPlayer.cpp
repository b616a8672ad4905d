/*
 * Refreshes other players' plates in three stages: OtherPlayerNames::Now reads what they all
 * share, DefaultLook turns that and the owner's record into a PlateLook, and Show applies it. The
 * last look is kept, so that a crowd refresh can leave an unchanged plate alone. Whatever changes
 * the view by another path must clear m_lookKept, or a later refresh would wrongly skip the plate.
 */
#include "world/presentation/plates/sp2dTopInfoRemoterPlayer.h"

#include "features/activities/ActivityMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/settings/SettingData.h"
#include "features/tasks/npc/NpcCameraMgr.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RedPlayerData.h"
#include "world/presentation/plates/PlayerTopInfo.h"

namespace kelm {

OtherPlayerNames OtherPlayerNames::Now() {
  OtherPlayerNames names;
  const bool inDialogue = UIMgr::Inst().GetWinShow(WinID::NPC) || NpcCameraMgr::m_actor;
  names.shown = SettingData::Inst().showTopNameOtherPlayer && !inDialogue;
  const InstanceMgr& instance = InstanceMgr::Inst();
  // The first match wins, and only the field that its rule compares is read; the other keeps its
  // 0.
  if (instance.IsGuildCombatInstance()) {
    names.scene = Scene::GuildCombat;
    names.ownGuild = GameData::playerProperty()->unionID();
  } else if (ActivityMgr::Inst().IsInCampWarScene()) {
    names.scene = Scene::CampWar;
    names.ownCamp = GameData::playerProperty()->campID();
  } else if (instance.IsArenaInstance() || instance.IsCompeteInstance()) {
    names.scene = Scene::Duel;
  }
  return names;
}

void sp2dTopInfoRemoterPlayer::OnInit() { SetPath("UI/Prefab/TopInfo/RemoteTopInfo"); }

void sp2dTopInfoRemoterPlayer::onInitShow() {
  SetHeatState(false);
  sp2dTopInfo::onInitShow();
}

void sp2dTopInfoRemoterPlayer::OnSetVisible(bool visible) {
  sp2dTopInfo::OnSetVisible(visible);
  // Showing or hiding the plate ends the heat, and also drops the kept look, so the next refresh
  // applies its look in full.
  SetHeatState(false);
}

bool sp2dTopInfoRemoterPlayer::UpdateHp() {
  if (!sp2dTopInfoHuman::UpdateHp()) return false;
  SetCampIcon();
  return true;
}

bool sp2dTopInfoRemoterPlayer::UpdateName() {
  // Forces the look to be applied even if it equals the kept one.
  m_lookKept = false;
  return UpdateName(OtherPlayerNames::Now());
}

bool sp2dTopInfoRemoterPlayer::UpdateName(const OtherPlayerNames& names) {
  if (!CanFill()) return false;
  const uint64_t id = owner()->GetActorId();
  // A team member outside the open scene gets no value for the heat, so its bar stays as it
  // stands.
  const bool teamMember = UITeamMgr::Inst().isTeamMember(id);
  PlateLook look = DefaultLook(names, teamMember);
  look.shown = names.shown;
  // A red name's beat-back mark: in an open scene the default view turns the heat off, so the mark is read only
  // where it stays.
  if (names.scene != OtherPlayerNames::Scene::Open && !teamMember)
    look.heated = GameData::Inst().m_redPlayerData->Find(id);
  // In a duel, for instance, an owner whose heat mark and visibility have not changed gives an
  // equal look, and none of the setters run.
  if (m_lookKept && look == m_look) return true;
  Show(look);
  m_look = look;
  // Set only after Show, because the setters that Show calls clear it.
  m_lookKept = true;
  return true;
}

void sp2dTopInfoRemoterPlayer::Prefetch() const {
  // These are only hints and change nothing. The pointers to the owner and its record are still
  // followed here; what is asked for ahead is the view pointer and the record's fields.
  __builtin_prefetch(&monoTop);
  if (const Actor* other = owner()) {
    if (const Property* record = other->GetProperty().Get()) {
      __builtin_prefetch(&record->id);
      __builtin_prefetch(&record->pkKillingValue);
    }
  }
}

void sp2dTopInfoRemoterPlayer::ShowBeatBack(bool show) {
  // A team member's heat is not changed by this call, whether it asks to show or to hide.
  if (CanFill() && !UITeamMgr::Inst().isTeamMember(owner()->GetActorId())) SetHeatState(show);
}

void sp2dTopInfoRemoterPlayer::SetHeatState(bool heated) {
  m_lookKept = false;
  if (monoTop) monoTop->SetHeatState(heated);
}

void sp2dTopInfoRemoterPlayer::SetDefaultView() {
  if (CanFill()) SetDefaultView(OtherPlayerNames::Now(), UITeamMgr::Inst().isTeamMember(owner()->GetActorId()));
}

void sp2dTopInfoRemoterPlayer::SetDefaultView(const OtherPlayerNames& names, bool teamMember) {
  Show(DefaultLook(names, teamMember));
}

PlateLook sp2dTopInfoRemoterPlayer::DefaultLook(const OtherPlayerNames& names, bool teamMember) const {
  // The callers check CanFill first, since the owner is dereferenced without a test.
  const Property& other = *owner()->GetProperty();
  using enum OtherPlayerNames::Scene;
  switch (names.scene) {
    case GuildCombat:
      // With ownGuild 5, an owner of guild 5 turns Green and one of guild 6 Red. Visibility and
      // heat stay empty.
      return {.state = other.unionID() == names.ownGuild ? TopInfoState::Green : TopInfoState::Red};
    case CampWar:
      return {.state = other.campID() == names.ownCamp ? TopInfoState::Common : TopInfoState::Red};
    case Duel:
      return {.state = TopInfoState::Red};
    case Open:
      break;
  }
  // The heat is turned off outright, but the state may be empty: during a fight PlainState gives
  // none, and so the fight's colours stay.
  return {.heated = false, .state = PlainState(teamMember)};
}

void sp2dTopInfoRemoterPlayer::Show(const PlateLook& look) {
  // An empty part is skipped, which differs from false: false hides or turns off.
  if (look.shown) SetMonoTop(*look.shown);
  if (look.heated) SetHeatState(*look.heated);
  if (look.state) SetTopInfoState(*look.state);
}

}  // namespace kelm
