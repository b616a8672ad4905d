// What the client keeps of the player's deaths in the open: the killer, the items lost and the tip that the relive
// window shows, with a line in the system chat and an entry of the death log for each.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;

// One line of the death log.
struct DeathInfoItemData : Object {
  std::string time;  // HH:mm:ss
  std::string content;
};

class WildReliveMgr : public ISingleton<WildReliveMgr>, public IModule {
 public:
  // The exile value without its row.
  static constexpr int kDefaultExileValue = 10;

  bool Init() override;
  bool Reset() override;

  void LogDeathInfo(const SynAttrsAllClient& death);
  // A player whose killing value has reached this is sent to the prison.
  static int exileValue();
  // The name of the wanted level of that killing value, or the value itself without one.
  std::string GetKillValueLevelName(uint32_t killValue) const;
  void SetDeathTip(uint32_t killValue, const std::string& killerName, uint32_t killerConfigId);
  void SendDeathInfoToChatSystemChannel(std::string killerName, uint32_t killerConfigId);
  List<Ptr<DeathInfoItemData>>& DeathInfoList() { return deathInfoList; }

  // The latest death. The tip keeps an "xxx" for the seconds that the relive window fills in.
  std::string deathTip;
  List<Ptr<BagItem>> deathDrops;
  bool useDoubleDoll = false;  // The protection item was used up, and nothing dropped.
  bool ShowDeathTips = false;  // A death was logged since the log was last opened.

 private:
  // Strike value to wanted name, in table order.
  List<std::pair<int, std::string>> m_killValueNames;
  List<Ptr<DeathInfoItemData>> deathInfoList;
};

}  // namespace kelm
