// The escort runs of the player and of the guild.
#pragma once

#include "base/Dict.h"
#include "base/Math.h"
#include "config/Row.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

struct GuildescortEscortConfig;
struct GuildescortPathConfig;
struct GuildescortQteConfig;

// One run.
class EscortItem : public Object {
 public:
  Row<GuildescortEscortConfig> config() const;
  Row<GuildescortPathConfig> pathConfig() const;
  Row<GuildescortQteConfig> qteConfig() const;

  bool repaired = false;
  bool isSpeeding = false;     // A quick-time event is under way.
  uint32_t qteRandomTime = 0;  // The seconds of movement before the next one; 0 until drawn.
  uint32_t qteNum = 0;         // Its number of buttons.
  uint64_t uid = 0;            // the cart's actor
  int mapid = 0;
  Vec3 pos = kZero;
};

// What the Escort event carries.
struct EscortRetn {
  enum class Type { Del = 4, Info = 5 };
  Type type = Type::Info;
};

class EscortLibrary {
 public:
  // The current run, if there is one.
  Ptr<EscortItem> oneItem();
  void UpdateEscortPos(int mapid, Vec3 position, bool updateSubmit);
};

class EscortRepairParam : public IWinParam {
 public:
  uint64_t uid = 0;  // The cart's.
};

class EscortMgr : public ISingleton<EscortMgr> {
 public:
  void RequestEscortAllInfo();
  void Break();
  void RequestEscortItemInfo();
  EscortLibrary& EscortLib() { return m_escortLib; }
  bool IsEscortNpc(int npcId) const;
  int GetQTEIndex(int configId) const;
  void RequestEscortQte(bool isOpen);
  void RequestEscortSpeedUp();
  // True if it has offered the main button.
  bool EscortRepair();
  void Stop();

  // The NPC that the current run heads for; 0 without a run.
  int targetNpc = 0;
  // By the cart's monster id.
  Dict<int, Row<GuildescortEscortConfig>> guildConfigDict;

 private:
  EscortLibrary m_escortLib;
};

}  // namespace kelm
