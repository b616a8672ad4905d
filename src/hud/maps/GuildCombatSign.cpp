/*
 * Keeps the guild war's marks current by asking on a timer and drawing when answers arrive.
 * OnShown starts the timer and listens to GuildCombatMgr; a tick only asks, and the manager's
 * events run RefreshMember and RefreshBuild. Init draws what the manager already holds, without
 * asking.
 */
#include "hud/maps/GuildCombatSign.h"

#include "engine/scene/Registration.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "features/instances/InstanceMgr.h"
#include "hud/maps/OneMapUI.h"
#include "protocol/Common.h"
#include "protocol/GuildWar.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/NormalItemContainer.h"

namespace kelm {

COMPONENT(GuildCombatSign, Component, FIELDS(container, memberList));

namespace {

constexpr float kBehind = -2;

}  // namespace

void GuildCombatSign::PlaceBehind(const Ref<Node>& sign, const OneMapUI& map, Vec3 scenePos) {
  const Vec3 point = map.convertCrood(scenePos);
  // Depth comes from the parent, not from the sign, so placing a sign again doesn't push it
  // further back.
  sign->SetPosition({point.x, point.y, sign->Parent()->Position().z + kBehind});
}

void GuildCombatSign::OnShown() {
  if (!InstanceMgr::Inst().IsGuildCombatInstance()) return;
  WhileShown& shown = WhileShown::Of(this);
  shown.Repeat(kAskEvery, kAskEvery, {this, &GuildCombatSign::RefreshData});
  GuildCombatMgr& war = GuildCombatMgr::Inst();
  shown.Listen(war.OnRevMemberSign, {this, &GuildCombatSign::RefreshMember});
  shown.Listen(war.OnRevBuildingSign, {this, &GuildCombatSign::RefreshBuild});
}

void GuildCombatSign::Init() {
  if (!InstanceMgr::Inst().IsGuildCombatInstance()) return;
  RefreshBuild();
  RefreshMember();
}

void GuildCombatSign::RefreshBuild() {
  const auto& buildings = GuildCombatMgr::Inst().Buildings;
  if (!buildings) return;
  container->BindData(*buildings);
  container->Show();
}

void GuildCombatSign::RefreshMember() {
  const auto& members = GuildCombatMgr::Inst().MemberInfo;
  // An empty list stands in for absent member data, so signs from an earlier answer don't stay on
  // the map.
  memberList->BindData(members ? *members : List<Vector3PB>());
  memberList->Show();
}

void GuildCombatSign::RefreshData() { GuildCombatMgr::Inst().ReqMemberSign(); }

}  // namespace kelm
