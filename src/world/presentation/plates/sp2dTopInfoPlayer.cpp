/*
 * Adds to the common player's plate what only the main player's has: a mana bar, a setting of its
 * own for the name, and plain colours in duels.
 */
#include "world/presentation/plates/sp2dTopInfoPlayer.h"

#include "engine/toolkit/controls/ProgressBar.h"
#include "features/instances/InstanceMgr.h"
#include "features/settings/SettingData.h"
#include "features/tasks/npc/NpcCameraMgr.h"
#include "protocol/Attributes.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"
#include "world/presentation/plates/PlayerTopInfo.h"

namespace kelm {

bool sp2dTopInfoPlayer::UpdateHp() {
  // The base call has made the CanFill check, so the view can be used after it.
  if (!sp2dTopInfoHuman::UpdateHp()) return false;
  monoTop->mpProgress->SetActive(true);
  monoTop->mpProgress->SetValue(Fullness(PlayerAttr::P_MP, PlayerAttr::P_MAX_MP));
  return true;
}

bool sp2dTopInfoPlayer::UpdateName() {
  if (!CanFill()) return false;
  // The plate is also hidden while the NPC camera has an actor, whatever the setting says.
  SetMonoTop(SettingData::Inst().showTopNameSelf && !NpcCameraMgr::m_actor);
  SetCampIcon();
  SetDefaultView();
  return true;
}

void sp2dTopInfoPlayer::SetDefaultView() {
  const InstanceMgr& instance = InstanceMgr::Inst();
  // In an arena or a contest the state is Common, and the base class's choice is not consulted.
  if (instance.IsArenaInstance() || instance.IsCompeteInstance()) return SetTopInfoState(TopInfoState::Common);
  sp2dTopInfo::SetDefaultView();
}

}  // namespace kelm
