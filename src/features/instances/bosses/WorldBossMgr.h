// The world bosses of the open maps: the state of each, as the server last sent it, and the one the player watches.
// The watched boss changes by itself at certain levels. Each accepted list is told with UI_BOSSInfo.
#pragma once

#include <cstdint>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class WorldBossMgr : public ISingleton<WorldBossMgr>, public IModule {
 public:
  // A dead boss that returns within this many seconds shows its count-down.
  static constexpr uint32_t kSoonSeconds = 600;

  bool Init() override;
  bool UnInit() override;

  void RequestBossInfo();
  void RequestSetWatch(uint32_t bossId);
  void BossInfoNotify(const GetMBInfoNotify& notice);
  void UpDataEvent();

  // Watch level to boss id.
  const Dict<int, int>& Level();
  const List<Ptr<MBInfo>>& BossInfo() const { return bossInfo; }
  Ptr<MBInfo> GetBInfoByBossid(uint32_t bossId) const;
  Ptr<MBInfo> GetBInfoByMonsterid(int monsterId) const;
  // Whether a dead boss returns within kSoonSeconds of the server's clock; a time already past is not soon.
  static bool ReturnsSoon(uint64_t reliveTime);

  uint32_t bossWatchID = 0;

 private:
  Dict<int, int> level;
  bool levelBuilt = false;
  List<Ptr<MBInfo>> bossInfo;
};

}  // namespace kelm
