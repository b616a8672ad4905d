#include "features/guild/GuildMgr.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "features/activities/ActivityMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildData.h"
#include "features/guild/UnionInviteItem.h"
#include "features/guild/windows/UIGuildBattleMain.h"
#include "protocol/Activities.h"
#include "resources/ResMgr.h"

namespace kelm {

constexpr uint32_t kActivityOpen = 1;

bool GuildMgr::Init() {
  GuildData::Inst().Init();
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Activity, {this, &GuildMgr::ActivityEvent});
  GameEvent::Inst().AddEventListener(enumGameEvent::UIGuildEvent, {this, &GuildMgr::MembershipEvent});
  return true;
}

bool GuildMgr::Reset() {
  DisposeGuildBattleMain();
  GuildData& guilds = GuildData::Inst();
  guilds.unionInviteLib->ClearAllToCache();
  guilds.inviteList.Clear();
  guilds.inviteTimeList.Clear();
  guilds.m_online = nullptr;
  guilds.ApplyRedPoint = false;
  return true;
}

bool GuildMgr::UnInit() {
  DisposeGuildBattleMain();
  GuildData::Inst().UnInit();
  return true;
}

void GuildMgr::ActivityEvent(const Any& data) {
  const auto notice = As<ActivityMgr::ActivityRetnObj>(data);
  if (!notice || notice->type != ActivityMgr::ActivityRetnType::ActivityNotify) return;
  const auto id = As<uint32_t>(notice->obj);
  if (!id || *id != GuildActivity::LostCityActivityId) return;
  FollowTheLostCity();
}

// A role with no guild has no side in the battle, and the panel waits until he joins one. During a login the main
// screen, once shown, tells the activity's state itself.
void GuildMgr::MembershipEvent(const Any&) {
  if (GuildActivityNotifyQueue.IsEmpty()) FollowTheLostCity();
}

void GuildMgr::FollowTheLostCity() {
  const auto known = ActivityMgr::Inst().ActivityDataDict().GetOr(GuildActivity::LostCityActivityId);
  const bool open = known && known->info && known->info->state() == kActivityOpen;
  if (!open || !GuildData::Inst().IsInGuild()) return DisposeGuildBattleMain();
  if (GuildBattleMain || GuildBattleMainSpriteL || m_loading) return;
  m_loading = true;
  ResMgr::Inst().Load(ABType::Prefab, kBattleMainTemplate, {this, &GuildMgr::OnBattleMainLoaded});
}

void GuildMgr::OnBattleMainLoaded(const std::string&, const Any& resource) {
  if (!std::exchange(m_loading, false)) return;  // disposed while it loaded
  const auto holder = As<Node>(resource);
  if (!holder) return;
  GuildBattleMainSpriteL = holder;
  holder->SetParent(ResMgr::Inst().root());
  GuildBattleMain = holder->GetComponent<UIGuildBattleMain>();
  if (GuildBattleMain) GuildBattleMain->InitView();
}

void GuildMgr::DisposeGuildBattleMain() {
  m_loading = false;
  if (GuildBattleMainSpriteL) GuildBattleMainSpriteL->Destroy();
  GuildBattleMainSpriteL = nullptr;
  GuildBattleMain = nullptr;
}

void GuildMgr::HideGuildBattleMain() {
  if (GuildBattleMain) GuildBattleMain->Hide();
}

void GuildMgr::ShowGuildBattleMain() {
  if (GuildBattleMain) GuildBattleMain->Visible();
}

}  // namespace kelm
