// A character on the login screen: one of the account's, or one that is offered for creation.
#pragma once

#include <cstdint>
#include <string>

#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

struct RoleBornConfig;

class RoleData : public Object {
 public:
  // For so long a deleted role can be restored.
  static constexpr int kGraceSeconds = 7 * 24 * 60 * 60;

  void SetNetData(const CharacterDBSimpleInfo& info);

  bool isDel() const { return delelteCharTime != 0; }
  // The seconds that are left of the grace time.
  int leftTime() const;
  bool isOutTime() const;

  Row<RoleBornConfig> bornConfig() const;
  std::string LoginAvata() const;
  std::string Desc() const;
  std::string Icon() const;
  std::string RoleAvata() const;

  int bornid = 0;  // Only of an offered role.
  int m_vocation = 0;
  std::string m_name;
  int m_level = 0;
  int m_gender = 0;
  uint64_t m_roleId = 0;
  uint32_t delelteCharTime = 0;  // The server time at which its deletion was asked for, or 0.
  Ptr<CharacterDBSimpleInfo> m_Info;
};

class RoleLibaray : public BaseCacheLibrary<RoleData> {
 public:
  Ptr<RoleData> GetRoleData(uint64_t id) const;
  // Removes the deleted roles whose grace time is over, and says whether there were any.
  bool ClearOutTime();
};

}  // namespace kelm
