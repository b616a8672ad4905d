// The instance that the player is in.
#pragma once

#include "base/Any.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/ISingleton.h"
#include "features/team/InstanceCharInfoLibrary.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"
#include "world/scene/SJO.h"

namespace kelm {

class Actor;
class MonsterProperty;

// One instance as the instance table and the server describe it.
class InstanceItem : public Object {
 public:
  bool IsOpen() const;
  // Says when it opens.
  std::string OpenDesc() const;
};

class InstanceMgr : public ISingleton<InstanceMgr> {
 public:
  // Nothing for an id that is no instance.
  Ptr<InstanceItem> GetInstanceByID(int id) const;
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  bool IsChallengeInstance() const;
  bool IsCompeteInstance() const;
  // The last request of an entry into the world. Its reply tells LogicProcessor that the entry is complete.
  void RequestInstanceInfo();
  void InstanceInfoRetn(const Duplicate_InfoRsp& reply);

  void EnterArea(const Ptr<PlacedArea>& area);
  void UpdateMonsterAttri(const MonsterProperty& record, const Ref<Actor>& actor);
  void UpdatePlayerPos(Vec3 position);
  bool IsGuildCombatInstance() const;
  void RemoveEnterMonster(uint64_t id);
  bool IsArenaInstance() const;
  void UpdatePlayerPos();
  bool IsPlagueInstance() const;
  bool IsCloudTrain() const;
  bool IsNewRoleInstance() const;
  bool IsShop(int instanceId) const;

  enum class InstanceRetnType { Enter = 2, Result = 3, AutoFight = 7, Members = 20 };
  // The argument of the event Instance.
  struct InstanceRetnObj {
    InstanceRetnType type{};
    Any obj;
  };

  int curInstanceId = 0;
  int curFightType = 0;

  // The members of the current instance or room.
  Ptr<InstanceCharInfoLibrary> CharInfoLib = New<InstanceCharInfoLibrary>();
  struct InstanceResultData {
    bool iswin = false;
  };
  // The last result, until the next instance.
  std::optional<InstanceResultData> ResultData;
  void RequestInstanceLeave();
};

}  // namespace kelm
