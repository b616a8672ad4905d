/*
 * Fills a login-screen character from the server's summary and works out how long a deleted one
 * can still be restored. Its texts and pictures are looked up at each call by vocation and gender,
 * so those two must be set first.
 */
#include "login/RoleData.h"

#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Role.h"
#include "core/time/ServerClock.h"
#include "protocol/Login.h"

namespace kelm {

void RoleData::SetNetData(const CharacterDBSimpleInfo& info) {
  // Keeps a copy of its own, so the role does not depend on how long the reply lives.
  m_Info = New<CharacterDBSimpleInfo>(info);
  m_name = info.name();
  m_level = info.level();
  m_gender = info.sex();
  m_roleId = info.charId();
  m_vocation = info.prof();
  delelteCharTime = static_cast<uint32_t>(info.deletechartime());
}

// A deletion asked for one day ago leaves 604800 - 86400 = 518400 seconds.
int RoleData::leftTime() const { return kGraceSeconds - Utility::GetServerTimeGapSec(delelteCharTime); }

bool RoleData::isOutTime() const { return leftTime() < 1; }

Row<RoleBornConfig> RoleData::bornConfig() const { return ConfigMgrEx::GetBornConfig(m_vocation, m_gender); }

std::string RoleData::LoginAvata() const { return bornConfig()->loginAvata; }

std::string RoleData::Desc() const { return bornConfig()->placement; }

std::string RoleData::Icon() const { return bornConfig()->icons; }

std::string RoleData::RoleAvata() const { return bornConfig()->roleAvata; }

Ptr<RoleData> RoleLibaray::GetRoleData(uint64_t id) const {
  // Searches from the end, so the entry added last wins if a number occurs twice.
  return mList.Reversed().Find([&](const auto& role) { return role->m_roleId == id; });
}

bool RoleLibaray::ClearOutTime() {
  // isDel has to be tested as well, since a time of 0 would look long expired.
  return mList.RemoveIf([](const auto& role) { return role->isDel() && role->isOutTime(); }) > 0;
}

}  // namespace kelm
