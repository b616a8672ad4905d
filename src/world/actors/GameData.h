// What the client knows of the main player apart from its actor: its record and skills, the areas it stands in, its
// fame and the functions it has unlocked.
#pragma once

#include "base/DateTime.h"
#include "base/Signal.h"
#include "core/ISingleton.h"
#include "core/events/EventDispatch.h"
#include "core/time/ServerClock.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SJO.h"

namespace kelm {

class FameData;
class FameRewardData;
class Player;
class RedPlayerData;
class SkillData;

enum class ZoneStringType { All, UCT };

class GameData : public ISingleton<GameData> {
 public:
  using Areas = List<Ptr<PlacedArea>>;

  GameData();

  static Ref<Player> player();
  static Ptr<PlayerProperty> playerProperty();
  // Stops whatever the player does by itself: fighting, finding its way, following.
  void StopAllAction();
  void OnPlayerRelive();
  // Team mates and red names are shown however crowded it is.
  static bool needShowModel(uint64_t id);

  // The server's time.
  DateTime CurDateTime() const;
  uint32_t CurTime() const;
  uint64_t CurMilliTime() const;
  // 1 on the role's first day.
  int CreatedDays() const;
  std::string GetZoneString(ZoneStringType stringType) const;

  // Finds the areas that the player has entered and left, and tells all who care.
  static void updateArea(const Ref<Actor>& a, bool useInstance);
  static List<int> GetPlayerOnAreaId();
  static const Areas& GetPlayerOnArea() { return playerOnArea; }
  static const Areas& GetPlayerInArea() { return playerInArea; }
  static const Areas& GetPlayerOutArea() { return playerOutArea; }
  static bool isInArea(int areaId);
  static bool inSafe() { return _insafe; }
  // The change is said at once over a map in sight, else when the loading screen gives way.
  static void set_inSafe(bool safe);
  static void AnnounceSafety();

  bool HasAttPoint() const;
  // These two take the entries of no points out of the caller's list.
  void RequestAttriPoint(uint32_t attrCount, List<Attr>& attrs);
  void RequestWashAttriPoint(uint32_t attrNum, List<Attr>& washAttrs);
  void RequestAutoAttriPoint(uint32_t attrAutoSet, const List<Attr>& autoAttrs);

  List<Ptr<FameRewardData>> FameRewards() const;
  uint32_t FamePoint() const;
  void InitFameData(const List<uint32_t>& rewards);
  void UpdateFameData();
  void ReqFameReward(int id);
  void OnFameRewardRsp(const FetchMissionPrestigeRsp& rsp);

  void RevFuncUnlockInfo(const FunctionUnlockInfo& rsp);
  void RevFuncUnlock(const FunctionUnlockNotify& rsp);
  bool IsUnlocked(int type) const;

  int socketFPS = 100;  // The last ping's round trip, in milliseconds.
  Ptr<PlayerProperty> m_playerProperty;
  Ptr<SkillData> m_playerSkillData;
  Ptr<RedPlayerData> m_redPlayerData;
  TimeSpan& timestampDelta = ServerClock::timestampDelta;
  int32_t& zoneSecs = ServerClock::zoneSecs;
  bool IsResetDialogOpened = false;  // The attribute-point dialog.
  Ptr<FameData> fameData;            // From the first player information on.
  List<int> unlockData;
  Signal<> onFuncUnlock;
  Signal<> onPlayerRelive;
  uint32_t ykCount = 0;  // Month cards.

  // Their listeners get the area's id and its Ptr<PlacedArea>.
  static inline EventDispatch inAreaAction;
  static inline EventDispatch outAreaAction;

 private:
  static void EnterArea(const Ptr<PlacedArea>& area, bool useInstance);
  static void LeaveArea(const Ptr<PlacedArea>& area);
  static bool StandsSafe();

  static inline Areas area_temp;      // Around the player's position.
  static inline Areas playerOnArea;   // The same, in the order they were entered.
  static inline Areas playerInArea;   // Entered in the last update.
  static inline Areas playerOutArea;  // Left in the last update.
  static inline bool _insafe = true;
  static inline bool m_saidSafe = true;  // What the player was told last.
};

}  // namespace kelm
