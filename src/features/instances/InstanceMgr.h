// The client's copy of the player's instances: which instances and groups the server lists, the entries used today,
// the tower, the state of the instance the player is in, its result and drops, relives, the team's answers to an
// invitation and the usable monsters near the player. Every change is announced with the event Instance and the one
// InstanceRetnObj that the manager owns.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"
#include "world/scene/SJO.h"

namespace kelm {

class Actor;
class MonsterProperty;
class Property;
struct MonsterMonsterConfig;
class InstanceItem;
class InstanceGroupItem;
class InstanceLibrary;
class InstanceGroupLibrary;
class InstanceSceneDataLibrary;
class InstanceCharInfoLibrary;
class InstanceInviteLibrary;
class InstanceDropLib;
class InstanceData;
class InstanceResultData;
class MainBtnTipsParam;
enum class MainBtnState;

class InstanceMgr : public ISingleton<InstanceMgr>, public IModule {
 public:
  // The event codes of Instance, in the order of the wire's old numbering.
  enum class InstanceRetnType {
    Info = 0,
    BuyNum = 1,
    EnterRetn = 2,
    InstanceResult = 3,
    InstanceLeave = 4,
    InstanceFlop = 5,
    Relive = 6,
    AutoFight = 7,
    Exit = 8,
    AutoChallenge = 9,
    TowerUpdate = 10,
    SceneInfo = 11,
    SceneWaveTime = 12,
    SceneLeftTime = 13,
    SceneStar = 14,
    FightData = 15,
    Invite = 16,
    ReplyInvite = 17,
    InviteNotify = 18,
    InviteState = 19,
    CharInfo = 20,
    InviteEnterArea = 21,
    NotifyBoss = 22,
    NotifyTips = 23,
    NotifyCloudWaveInfo = 24,
    DropData = 25,
    MAX = 26,
  };
  // The argument of the event Instance. `obj` and `subobj` are set only by the codes that carry them and are never
  // cleared, so a listener reads them only for those codes.
  struct InstanceRetnObj : Object {
    InstanceRetnType type = InstanceRetnType::Info;
    Any obj;
    Any subobj;
  };

  // Values of the duplicate table's `duplicateType`.
  enum class DuplicateType {
    Gut = 1,
    Team = 2,
    Arena = 3,
    Challenge = 4,
    Compete = 5,
    NewRole = 6,
    SingleLadder = 63,
    CloudTrain = 81,
    GuildCombat = 84,
    Plague = 101,
  };

  // The payload of a cool-down monster's button.
  struct MonsterParam : Object {
    uint64_t uid = 0;
    int buttonid = 0;
  };

  InstanceMgr();
  ~InstanceMgr() override;

  bool Init() override;
  bool Reset() override;
  void Update() override;
  bool UnInit() override;

  // The records.
  Ptr<kelm::InstanceLibrary> InstanceLibrary() const { return m_instanceLibrary; }
  Ptr<kelm::InstanceGroupLibrary> InstanceGroupLibrary() const { return m_instanceGroupLibrary; }
  Ptr<InstanceSceneDataLibrary> SceneDataLib() const { return sceneDataLib; }
  Ptr<InstanceCharInfoLibrary> CharInfoLib() const { return charInfoLib; }
  Ptr<InstanceInviteLibrary> InviteLib() const { return inviteLib; }
  Ptr<InstanceDropLib> DropLib() const { return dropLib; }
  Ptr<InstanceData> CurInstanceData() const { return m_instanceData; }
  // The last result, or nothing from the request of an entry until the next result.
  Ptr<InstanceResultData> ResultData() const { return m_ResultData; }
  // The tower's floors from the bottom.
  const List<int>& TowerList() const { return towerList; }
  // The library's item, or else the one scratch item set to that id.
  Ptr<InstanceItem> GetInstanceByID(int id);
  // Opens one of the instance windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);

  // Whether the player is in an instance scene whose row has that `duplicateType`.
  bool IsDuplicateType(int type) const;
  bool IsArenaInstance() const;
  bool IsChallengeInstance() const;
  bool IsCompeteInstance() const;
  bool IsNewRoleInstance() const;
  bool IsLadderInstance() const;
  bool IsGuildCombatInstance() const;
  bool IsPlagueInstance() const;
  // The guild's cloud train, judged without the scene.
  bool IsCloudTrain() const;
  bool IsMultiInstance() const;
  // An exploit shop tab belongs to the instance.
  static bool IsShop(int instanceId);

  // Entering and leaving.
  void RequestEnterInstance(int instanceId, int areaId, int flag);
  void EnterInstanceFromArea(int instanceId, int areaId);
  // An entry is left, or the player was told why not.
  bool hasTimes(const Ptr<InstanceItem>& item);
  void InitArea();
  void EnterArea(const Ptr<PlacedArea>& area);
  void RequestInstanceEnterArea(int areaId);
  void RequestInstanceLeave();
  void InstanceEnterRetn(const Duplicate_EnterRsp& reply);
  void InstanceLeaveRetn(const Duplicate_LeaveRsp& reply);
  void InstanceEnterAreaRetn(const Duplicate_EnterAreaRsp& reply);
  // After every scene load.
  void ClearSceneTran();
  void ClearInstanceData();

  // The list, the tower and the state inside.
  // The last request of an entry into the world. Its reply tells LogicProcessor that the entry is complete.
  void RequestInstanceInfo();
  void InstanceInfoRetn(const Duplicate_InfoRsp& reply);
  void InstanceInfoUpdate(const Duplicate_UpdateRsp& reply);
  void InstanceTowerUpdate(const Duplicate_LadderUpdate& reply);
  void InstanceTowerHistoryLayerUpdate(const Duplicate_NotifyHistoryLayerRsp& reply);
  void InstanceMonsterWaveRetn(const Duplicate_MonsWaveRsp& reply);
  void InstanceMonsterNumRetn(const Duplicate_MonsNumRsp& reply);
  void InstanceMonsterStateRetn(const Duplicate_MonsStateRsp& reply);
  void InstanceTowerHpRetn(const Duplicate_TowerHpRsp& reply);
  void InstanceMonsterSkipRetn(const Duplicate_TransMonsNumRsp& reply);
  void OnNotifyBossAppear(const Duplicate_NotifyBossAppearRsp& reply);
  void OnNotifyCloudWaveInfo(const DupCloudWaveProto& wave);
  void InstanceTipsNotify(const Duplicate_NotifyTipsRsp& reply);
  void InstanceFightData(const Duplicate_FightDataRsp& reply);
  void InstanceCharNotify(const Duplicate_NotifyCharRsp& reply);
  void InstanceCharHpNotify(const Duplicate_NotifyCharHpRsp& reply);
  void InstanceCharLevelNotify(const Duplicate_NotifyCharLevRsp& reply);
  void InstanceCharFaceNotify(const Duplicate_NotifyCharFacadeRsp& reply);
  void InstanceCharOnlineNotify(const Duplicate_NotifyCharOnlineRsp& reply);
  void InstanceCharDieNotify(const Duplicate_NotifyCharDieRsp& reply);
  // The player died inside.
  void InstanceReliveNumRetn();
  void AutoFightRetn();
  void InitTowerId();
  // The group of `groupType` 61, or nothing when the table has none.
  Ptr<InstanceGroupItem> towerGroup();
  void UpdateTower(DupLadderProto ladder);
  // The floor above the current one; 0 on the top floor and outside the tower.
  int NextTowerInstanceId() const;
  int CurTowerLayer() const;
  bool isTowerInstance() const;
  void RequestInstanceAutoFight();
  void RequestInstanceAutoChallenge();
  void LeaveInstanceResetData();

  // Results, drops, relive and invitations.
  void InstanceResultRetn(const Duplicate_ResultRsp& reply);
  void RequestInstanceDrop();
  void InstanceDropDataRetn(const Duplicate_DropRsp& reply);
  void RequestInstanceRelive(int reliveType);
  void InstanceReliveRetn(const Duplicate_ReliveRsp& reply);
  void RequestAnimation(int animationId);
  void RequestInstanceFlop();
  void RequestInstanceInvite(int instanceId, int areaId);
  void RequestInstanceReplyInvite(int instanceId, bool accept);
  void InstanceInviteRetn();
  void InstanceReplyInviteRetn(const Duplicate_ReplyInviteRsp& reply);
  void InstanceInviteNotify(const Duplicate_InviteNotify& notice);
  void InstanceInviteStateNotify(const Duplicate_InviteStateUpdate& notice);
  void InstanceTeamStateCancelNotify(const Duplicate_CancelStateNotify& notice);
  void InstanceReplyFailedRsp(const Duplicate_RepyFailedReasonRsp& reply);

  // Usable monsters.
  void UpdatePlayerPos(Vec3 position);
  void UpdatePlayerPos();
  void UpdateMonsterAttri(const MonsterProperty& record, Ref<Actor> actor);
  void RemoveEnterMonster(uint64_t id);
  void RemoveAllMonster();
  void BtnClickCallback(const Any& payload, MainBtnState state);
  void PickBtnClickCallback(const Any& payload, MainBtnState state);
  void RequestPlayerUseMonster(uint64_t monsterId);
  void PlayerUseMonsterRetn();
  // The usable monsters in range, and their buttons, index for index.
  const List<uint64_t>& MonsterEnterList() const { return monsterEnterList; }

  int curFightType = 0;   // automatic fighting: 0 off, 1 helped, 2 by itself
  int curInstanceId = 0;  // 0 outside
  int curExploit = 0;
  int curTowerInstance = 0;
  int reliveNum = 0;  // relives used in this instance
  Ptr<InstanceRetnObj> instanceRetnObj = New<InstanceRetnObj>();

 private:
  void Raise(InstanceRetnType type);
  void Callback();
  void GameTimerCallback();
  // The first entry that is due for a group or an instance, with its item, where `leftTimes` -1 passes to the
  // instance.
  bool EntryAvailable(const Ptr<InstanceGroupItem>& group, const Ptr<InstanceItem>& item, bool showMessage);
  // The first group of the instance's own group row, or else the first group of its `uiEnterType`.
  Ptr<InstanceGroupItem> GroupOf(const Ptr<InstanceItem>& item);
  bool InRelatedTask(int monsterConfigId) const;
  // What a step among the usable monsters reads once.
  struct MonsterStep {
    MonsterStep(bool inInstance, Vec3 from) : inInstance(inInstance), from(from) {}
    std::optional<int> View(const MonsterMonsterConfig& row);

    bool inInstance;  // an instance scene other than the newcomer's, where a monster needs no task
    Vec3 from;        // the player

   private:
    const MonsterMonsterConfig* viewRow = nullptr;
    std::optional<int> view;
  };
  // A monster of the pool, as a step first reads it.
  struct SeenMonster {
    const Actor* actor;
    const Property* record;
    Vec3 position;
  };
  // A live monster whose row has a button, as a step found it.
  struct UsableMonster {
    const MonsterProperty* record;
    const MonsterMonsterConfig* row;
    uint64_t id;
    float distance;  // from the player, on the ground
  };
  static std::optional<UsableMonster> ReadMonster(const MonsterProperty& record, const Actor& actor, Vec3 pos,
                                                  Vec3 from);
  void UpdateMonster(const UsableMonster& usable, MonsterStep& step);

  Ptr<kelm::InstanceLibrary> m_instanceLibrary;
  Ptr<kelm::InstanceGroupLibrary> m_instanceGroupLibrary;
  Ptr<InstanceSceneDataLibrary> sceneDataLib;
  Ptr<InstanceCharInfoLibrary> charInfoLib;
  Ptr<InstanceInviteLibrary> inviteLib;
  Ptr<InstanceDropLib> dropLib;
  List<int> instanceAreaList;
  Dict<int, int> areaToDuplicateDict;
  Ptr<InstanceItem> instanceTmp;
  Ptr<InstanceData> m_instanceData;
  List<uint64_t> monsterEnterList;
  List<int> monsterButtonList;
  std::vector<uint64_t> monstersInRange;  // what monsterEnterList holds, in ascending order, for a quick test
  std::vector<SeenMonster> seenScratch;   // a step's, kept to spare their allocation
  std::vector<UsableMonster> usableScratch;
  uint32_t lastSetTime = 0;
  int configid = 0;
  Ptr<MainBtnTipsParam> mainBtnTipsParam;
  List<int> towerList;
  Ptr<InstanceResultData> m_ResultData;
  std::optional<List<int>> aniList;
  int instanceFlag = 1;
};

}  // namespace kelm
