// The battle between two guilds.
#pragma once

#include <string>

#include <optional>

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Signal.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class MonsterProperty;
class NPCProperty;

class GuildCombatMgr : public ISingleton<GuildCombatMgr> {
 public:
  bool IsRegisterTime() const;
  bool IsEnterTime() const;
  void ReqSubmit();
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  // The minimap's pictures of a base or a tower, and of a depot. Empty for none.
  std::string GetMapIcon(const Ptr<MonsterProperty>& building) const;
  std::string GetNPCSign(const Ptr<NPCProperty>& depot) const;
  // The big map's picture of a building, by its side, its kind and whether it stands.
  std::string GetMapIcon(const UnionWarBuilding& building) const;
  // Asks where the members of the player's guild are.
  void ReqMemberSign();
  // The player died in the guild war, and its result.
  void OnRelive();
  void RevResult(const DupUnionWarResultProto& result);

  Signal<> OnRevBuildingSign;
  Signal<> OnRevMemberSign;
  // Those of the last answers; nothing before the first.
  std::optional<List<UnionWarBuilding>> Buildings;
  std::optional<List<Vector3PB>> MemberInfo;
};

}  // namespace kelm
