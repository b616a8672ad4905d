#include "world/presentation/plates/sp2dTopInfoRemoterPlayer.h"

#include "features/activities/ActivityMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/settings/SettingData.h"
#include "features/tasks/NpcCameraMgr.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/GameData.h"
#include "world/actors/RedPlayerData.h"
#include "world/presentation/plates/PlayerTopInfo.h"

namespace kelm {

void sp2dTopInfoRemoterPlayer::OnInit() { SetPath("UI/Prefab/TopInfo/RemoteTopInfo"); }

void sp2dTopInfoRemoterPlayer::onInitShow() {
  SetHeatState(false);
  sp2dTopInfo::onInitShow();
}

void sp2dTopInfoRemoterPlayer::OnSetVisible(bool visible) {
  sp2dTopInfo::OnSetVisible(visible);
  SetHeatState(false);
}

bool sp2dTopInfoRemoterPlayer::UpdateHp() {
  if (!sp2dTopInfoHuman::UpdateHp()) return false;
  SetCampIcon();
  return true;
}

bool sp2dTopInfoRemoterPlayer::UpdateName() {
  if (!CanFill()) return false;
  ShowBeatBack(GameData::Inst().m_redPlayerData->Find(actor()->GetActorId()));
  const bool inDialogue = UIMgr::Inst().GetWinShow(WinID::NPC) || NpcCameraMgr::m_actor;
  SetMonoTop(SettingData::Inst().showTopNameOtherPlayer && !inDialogue);
  SetDefaultView();
  return true;
}

void sp2dTopInfoRemoterPlayer::ShowBeatBack(bool show) {
  if (CanFill() && !UITeamMgr::Inst().isTeamMember(actor())) SetHeatState(show);
}

void sp2dTopInfoRemoterPlayer::SetHeatState(bool heated) {
  if (monoTop) monoTop->SetHeatState(heated);
}

void sp2dTopInfoRemoterPlayer::SetDefaultView() {
  if (!CanFill()) return;
  const InstanceMgr& instance = InstanceMgr::Inst();
  const Ptr<Property> other = actor()->GetProperty();
  if (instance.IsGuildCombatInstance()) {
    SetTopInfoState(other->unionID() == GameData::playerProperty()->unionID() ? TopInfoState::Green
                                                                              : TopInfoState::Red);
  } else if (ActivityMgr::Inst().IsInCampWarScene()) {
    SetTopInfoState(other->campID() == GameData::playerProperty()->campID() ? TopInfoState::Common : TopInfoState::Red);
  } else if (instance.IsArenaInstance() || instance.IsCompeteInstance()) {
    SetTopInfoState(TopInfoState::Red);
  } else {
    SetHeatState(false);
    sp2dTopInfo::SetDefaultView();
  }
}

}  // namespace kelm
