// The guild war: a weekly battle between two guilds in an instance. Guilds sign up in a weekly window, the server
// pairs them, members enter in another window, and inside each side has a base, towers and a depot, gathers
// resources, raises its morale, repairs its base and sends soldiers down a road. This keeps the last sign-up list,
// pairings, situation, buildings and member positions, sends the war's requests, answers its replies, and tells the
// windows through its signals. Nothing is cleared: each reply replaces what it carries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Signal.h"
#include "config/ConfigMgr.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "protocol/GuildWar.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class MonsterProperty;
class NetPackHandle;
class NPCProperty;
struct GuildWarconstantConfig;

class GuildCombatMgr : public ISingleton<GuildCombatMgr> {
 public:
  // The map pictures of buildings, by kind and state.
  enum class BuildType { Warehouse = 0, Warehouse_Broken, Tower, Tower_Broken, Base, Base_Broken };
  static constexpr int kFullLife = 10000;  // a side's base life, in hundredths of a percent
  // By BuildType: the pictures of the player's own guild's buildings, and of any other guild's.
  static constexpr const char* selfBuilding[] = {"ditu_gonghzckl", "ditu_gonghzckl1", "ditu_gonghztl",
                                                 "ditu_gonghztl1", "ditu_gonghzwl",   "ditu_gonghzwl1"};
  static constexpr const char* otherBuilding[] = {"ditu_gonghzckh", "ditu_gonghzckh1", "ditu_gonghzth",
                                                  "ditu_gonghzth1", "ditu_gonghzwh",   "ditu_gonghzwh1"};

  void RegisterNetwork(NetPackHandle& handle);

  Row<GuildWarconstantConfig> Config() const;
  int MaxRaiseLevel() const;
  // The president and the vice-presidents command the battle.
  bool HasRight() const;
  uint32_t SUID() const;
  // Whether now lies in the week's sign-up or enter window.
  bool IsRegisterTime() const;
  bool IsEnterTime() const;
  // Today's battle, from the daily activity's start and length.
  DateTime startTime() const;
  DateTime endTime() const;
  bool IsStarted() const;
  // Whether a week's second lies in the window between those cycles and times; for IsRegisterTime and IsEnterTime.
  static bool InWeekWindow(int64_t now, int openCycle, const std::string& openTime, int closedCycle,
                           const std::string& closedTime);
  static int64_t SecondOfWeek(const DateTime& time);

  // Requests. Enter and the commands check what the client can see first, and say why they send nothing.
  void ReqSignedList();
  void ReqSignup();
  void ReqMathlist();
  void ReqEnter();
  void ReqRaise();
  void ReqRepair();
  void ReqInfo();
  void ReqSubmit();
  void ReqBuddy(ProtoBuf::UnionWarDispatchArmyReq::RoadType road);
  void ReqMemberSign();

  void RevSignedList(const UnionWarEnrollListRsp& reply);
  void RevSignup(const UnionWarEnrollRsp& reply);
  void RevMatchList(const UnionWarMatchListRsp& reply);
  void RevEnter(const UnionWarEnterRsp& reply);
  void RevRaise(const UnionWarUpMoraleRsp& reply);
  void RevRepair(const UnionWarRepairBaseRsp& reply);
  void RevInfo(const UnionWarSituationRsp& reply);
  void RevSubmit(const UnionWarSubmitResourceRsp& reply);
  void RevBuddy(const UnionWarDispatchArmyRsp& reply);
  void RevStats(const UnionWarSituationSimpleRefresh& reply);
  void RevMemberSign(const UnionWarMemPosRsp& reply);
  void RevBuildingSign(const UnionWarBuildingPosRsp& reply);

  // The end of the battle, from the instance's result, and the player's death in it.
  void RevResult(const DupUnionWarResultProto& result);
  void OnRelive();
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);

  // A member's place in the own side's list, else in the enemy's; -1 in neither.
  int GetPlayerIndex(uint64_t id) const;
  int GetReliveCost() const;
  int GetRaiseCost() const;
  // A floating message, with pp as its one argument unless pp is 0.
  static void ShowMsg(int id, int pp = 0);

  // The minimap's pictures of a base or a tower, and of a depot. Empty for none.
  std::string GetMapIcon(const Ptr<MonsterProperty>& building) const;
  std::string GetNPCSign(const Ptr<NPCProperty>& depot) const;
  // The big map's picture of a building, by its side, its kind and whether it stands.
  std::string GetMapIcon(const UnionWarBuilding& building) const;

  Signal<> OnRevSignedList;
  Signal<> OnRevMatchList;
  Signal<> OnRevInfo;
  Signal<> OnRevResult;
  Signal<> OnRevBuildingSign;
  Signal<> OnRevMemberSign;

  // Those of the last answers; nothing before the first. The situation's blue side is always the player's.
  List<UnionWarEnrollProto> SignedList;
  List<UnionWarMatchProto> matchList;
  std::optional<UnionWarSituationRsp> CurrentInfo;
  std::optional<List<UnionWarBuilding>> Buildings;
  std::optional<List<Vector3PB>> MemberInfo;

 private:
  const UnionWarSituation* OwnSide() const;
  std::string BuildingIcon(uint32_t guild, BuildType type, bool broken) const;
  std::optional<UnionWarBuilding> FindBuilding(uint32_t guild, UnionWarBuilding::BuildingType type) const;
  void IndexMembers();

  // The members' places on each side, by character id, for the rank rows.
  Dict<uint64_t, int> ownPlaces;
  Dict<uint64_t, int> enemyPlaces;
};

}  // namespace kelm
