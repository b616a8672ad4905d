/*
 * Marks team members and visible remote players on the big map, from two sources that meet in
 * ShowData. Team positions are requested every five seconds and arrive as an event, which refills
 * m_TeamParam; the other players are read from the scene every half second. OneMapUI calls Init
 * once its map row is known, and reads m_Params to move the marks with the picture.
 */
#include "hud/maps/ShowNearPlayer.h"

#include "core/utility/Nodes.h"
#include "engine/scene/Registration.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "hud/maps/OneMapUI.h"
#include "protocol/Team.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/presentation/GameSpritePool.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {

COMPONENT(ShowNearPlayer, Component, FIELDS(m_MapUI, m_NearPlayerContainer));

constexpr float kMarkSeconds = 0.5f;
constexpr float kTeamSeconds = 5;

void ShowNearPlayer::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Team_Event, {this, &ShowNearPlayer::TeamPlayerCallback});
}

void ShowNearPlayer::OnHidden() {
  m_Params.Clear();
  CancelCall({this, &ShowNearPlayer::ShowNearPlayers});
  CancelCall({this, &ShowNearPlayer::GetTeamPlayers});
}

void ShowNearPlayer::Init() {
  // Cancelling first keeps a repeated Init from leaving the same call running twice, and leaves
  // both stopped when another map is shown.
  CancelCall({this, &ShowNearPlayer::ShowNearPlayers});
  CancelCall({this, &ShowNearPlayer::GetTeamPlayers});
  if (!m_MapUI->OnPlayersMap()) return;
  m_MapConfig = m_MapUI->m_MapConfig();
  CallRepeating(0, kMarkSeconds, {this, &ShowNearPlayer::ShowNearPlayers});
  CallRepeating(0, kTeamSeconds, {this, &ShowNearPlayer::GetTeamPlayers});
  GetTeamPlayers();
}

void ShowNearPlayer::GetTeamPlayers() { UITeamMgr::Inst().RequestOtherTeamPos(); }

void ShowNearPlayer::ShowNearPlayers() { ShowData(); }

void ShowNearPlayer::TeamPlayerCallback(const Any& change) {
  const auto retn = As<UITeamMgr::TeamRetnObj>(change);
  if (!retn || retn->m_Type != UITeamMgr::TeamRetnType::UpdateTeamPos) return;
  const auto answer = As<TeamMemPosRsp>(retn->obj);
  if (!answer) return;
  // A member may leave between the request and the answer, and the two lists may differ in length.
  const InstanceCharInfoLibrary& team = *UITeamMgr::Inst().TeamInfoLib();
  // Five ids with four positions give four marks at most.
  const int count = std::min(answer->charId_lst().Count(), answer->pos_lst().Count());
  m_TeamParam.Clear();
  for (int i = 0; i < count; ++i) {
    const uint64_t id = answer->charId_lst()[i];
    const Ptr<InstanceCharInfoItem> member = team.GetItemByID(id);
    // An id that is no longer in the team has no name to show, so it gets no mark.
    if (!member) continue;
    const auto mark = New<NearPlayerParam>();
    mark->uid = id;
    mark->pos = ActorStatic::ToVector3(answer->pos_lst()[i]);
    mark->name = member->name;
    mark->m_MapConfig = m_MapConfig;
    m_TeamParam.Add(mark);
  }
  ShowData();
}

void ShowNearPlayer::ShowData() {
  // Team marks come first and the visible players after them; cell i stands for m_Params[i].
  m_Params = m_TeamParam;
  const Ref<GameSpritePool> players = ActorMgr::Inst().GetActorType(enumSceneSpriteType::REMOTEPLAYER);
  for (int i = 0; players && i < players->Count(); ++i) {
    const Ref<Actor> actor = players->GetIndex<Actor>(i);
    // An actor whose model is absent or not visible gets no mark. A missing pool ends the loop at
    // once, leaving the team marks alone.
    if (!actor || !actor->GetRes() || !actor->GetRes()->GetVisible()) continue;
    const auto mark = New<NearPlayerParam>();
    mark->uid = actor->GetActorId();
    mark->m_Actor = actor;
    mark->name = actor->GetActorName();
    mark->pos = actor->GetPosition();
    mark->m_MapConfig = m_MapConfig;
    m_Params.Add(mark);
  }
  m_NearPlayerContainer->ShowItems(m_Params);
}

}  // namespace kelm
