// The escort runs of the player and of the guild: a cart that the server drives along a path to a submit NPC within a
// time limit. The manager sends the escort requests, takes their replies, tells the windows through the Escort event,
// offers the repair button near a cart of the guild, and runs the reaction game that speeds an own run up. The library
// keeps the current run, the counts of runs taken, and the trackers of the main screen.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Math.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/guild/escort/QteParam.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

struct GuildescortEscortConfig;
struct GuildescortPathConfig;
struct GuildescortQteConfig;
struct GuildescortQteButtonNumConfig;
enum class MainBtnState;

// One run, as the server last described it, with the client's state of its reaction game.
class EscortItem : public Object {
 public:
  void SetData(const ProtoBuf::EscortData& data);

  Row<GuildescortEscortConfig> config() const;
  Row<GuildescortPathConfig> pathConfig() const;
  Row<GuildescortQteConfig> qteConfig() const;
  // The button-count row of the next reaction game; none before one is drawn.
  const GuildescortQteButtonNumConfig* qteNumConfig() const;
  // Past its time limit by the server's clock.
  bool isOutTime() const;

  uint64_t uid = 0;  // the cart's actor
  int configid = 0;
  int pathid = 0;
  Vec3 pos = kZero;
  int mapid = 0;
  bool repaired = false;
  uint32_t time = 0;           // When the run started, in server seconds.
  bool isSpeeding = false;     // A reaction game is under way.
  uint32_t qteRandomTime = 0;  // The seconds of movement before the next one; 0 until drawn.
  uint32_t qteNum = 0;         // Its number of buttons.
  uint32_t recvlevel = 0;      // The player's level when the run was taken.
};

class EscortLibrary : public BaseCacheLibrary<EscortItem> {
 public:
  EscortLibrary();

  static constexpr uint32_t MAXDataTimes = 3;   // own runs a day
  static constexpr uint32_t MAXGuildTimes = 1;  // guild runs a week

  // The current run: expired runs go first.
  Ptr<EscortItem> oneItem();
  Ptr<EscortItem> GetEscortItem(uint64_t uid) const;
  void ClearOutTimeItem();
  // Replaces the stored run; without data only removes it.
  void AddEscort(const ProtoBuf::EscortData* data);
  // The run and both counts, stamped with the server's date.
  void AddEscort(const ProtoBuf::EscortCharInfoRsp& reply);
  void RemoveEscort(uint64_t uid);
  // Whether the cart stands at its submit NPC; an own run's tracker moves on to its hand-in.
  bool AddSubmit(int mapid, Vec3 pos);
  // The cart in view reports where it is, every frame.
  void UpdateEscortPos(int mapid, Vec3 position, bool updateSubmit);
  void ClickEscortEvent();
  void ClickSubmitEvent();
  void Clear();

  // The counts read as 0 once their day (own runs) or week (guild runs) is over.
  uint32_t GuildTimes() const;
  void GuildTimes(uint32_t value);
  uint32_t OwnTimes() const;
  void OwnTimes(uint32_t value);

  // The run that was current before the last store, or the one removed last.
  static inline uint64_t lastUid = 0;

  List<int> targetList;

 private:
  uint32_t mGuildTimes = 0;
  uint32_t mOwnTimes = 0;
  // Both start at the device's time when the library is made.
  DateTime guildtime;
  DateTime owntime;
};

// Which cart the repair window is for.
class EscortRepairParam : public IWinParam {
 public:
  uint64_t uid = 0;
};

class EscortMgr : public ISingleton<EscortMgr>, public IModule {
 public:
  enum class EscortRetnType { Recved, Speedup, Submit, Repair, Del, Info };
  // What the Escort event carries: always the same object, so a listener reads it during the call.
  struct EscortRetn : Object {
    EscortRetnType type = EscortRetnType::Info;
  };

  static constexpr int kEscortNpc = 240189902;
  static constexpr int kQteRow = 480300001;
  static constexpr int kOwnTracker = 610120001;
  static constexpr int kGuildTracker = 610120002;
  static constexpr int kRepairButton = 570130004;

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;
  void Update() override {}

  // A route of another module replaces the one to the cart; nothing here keeps that route.
  void Break() {}
  void Stop() {}
  void InitConfig();
  EscortLibrary& EscortLib() { return m_escortLib; }
  int escortNpc() const { return kEscortNpc; }
  // The submit NPC of the current run; 0 without one.
  int targetNpc();

  bool isEscortInTime() const;
  bool IsGuildEscortInTime() const;
  bool IsOwnEscortInTime() const;
  bool IsEscortOpen() const;
  bool isOpenEscort(int configid) const;
  bool IsEscortNpc(int npcId);
  // Which button-count row of that reaction-game row to play: a draw weighted by the rows' weights.
  int GetQTEIndex(int configId) const;
  // Offers the repair button near a cart of the guild. True if it did.
  bool EscortRepair();

  void RequestEscortRecv(int configid);
  void RequestEscortQte(bool isOpen);
  void RequestEscortSpeedUp(int index);
  void RequestEscortRepair(int index);
  void RequestEscortSubmit();
  void RequestEscortItemInfo();
  void RequestEscortAllInfo();

  void EscortRecvRetn(const ProtoBuf::EscortReceiveRsp& reply);
  void EscortQteRetn(const ProtoBuf::EscortQteRsp& reply);
  void EscortSpeedupRetn(const ProtoBuf::EscortSpeedupRsp& reply);
  void EscortRepairRetn(const ProtoBuf::EscortRepairRsp& reply);
  void EscortSubmitRetn(const ProtoBuf::EscortSubmitRsp& reply);
  void EscortItemInfoRetn(const ProtoBuf::EscortInfoRsp& reply);
  void EscortAllInfoRetn(const ProtoBuf::EscortCharInfoRsp& reply);
  void EscortInfoNotify(const ProtoBuf::EscortNotifyInfo& reply);
  void EscortAddUnionContribution(const ProtoBuf::EscortAddUnionContri& reply);
  void EscortMonsterState(const ProtoBuf::EscortRobberNotify& reply);

  // A route that follows the previous cart follows the new one.
  void SetUid(uint64_t escort_cid);
  // The reaction game plays over the main screen alone: under another window its round would run out unseen.
  static bool GameMayOpen();
  void OpenQte();
  void QteCloseRetn(int num, bool isSuccess);

  // By the cart's monster id.
  Dict<int, Row<GuildescortEscortConfig>> guildConfigDict;

 private:
  friend class ISingleton<EscortMgr>;
  EscortMgr() = default;

  void Dispatch(EscortRetnType type);
  void RepairButton(const Any& parameter, MainBtnState state);

  EscortLibrary m_escortLib;
  Ptr<QteParam> qteParam = New<QteParam>();
  Ptr<EscortRetn> mRetnObj = New<EscortRetn>();
};

}  // namespace kelm
