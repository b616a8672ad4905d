// One instance as the duplicate table and the server describe it: whether it is open, won, and how many entries are
// left today. Items are pooled by their libraries, so a reader must not keep one across a refresh.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;
struct DuplicateDuplicateConfig;
struct DuplicateGroupConfig;

class InstanceItem : public Object {
 public:
  // One condition line of an instance.
  struct InstanceCondition : Object {
    std::string condition;
    bool star = false;
  };

  Row<DuplicateDuplicateConfig> config() const;
  Row<DuplicateGroupConfig> groupConfig() const;
  // A daily refresh of the entries is due.
  bool isNextRefresh() const;
  // -1 for no limit. Reading it performs a due refresh.
  int leftTimes();
  // Entry items in the bag, of every bind kind.
  int leftItemCount() const;
  // The level of the race's opening task, or 0.
  int OpenLevel() const;
  bool levelCondition() const;
  bool isPreInstanceWin() const;
  bool isWin() const { return mIsWin; }
  bool isOpen() const;
  bool IsOpen() const { return isOpen(); }
  std::string OpenDesc() const;
  bool canCleanup() const { return true; }
  void Reset() {}
  // Made on the first read, emptied on each read.
  List<Ptr<BagItem>>& dropList();

  void InitNetData(const DuplicateSingleProto& data);
  void InitToNew(int instanceId, bool unlock);

  int id = 0;
  bool isUnlock = false;
  bool mIsWin = false;
  int enterNum = 0;
  int useNum = 0;
  uint64_t lastRefreshTime = 0;
  bool isCurTowerInstance = false;

 private:
  std::optional<List<Ptr<BagItem>>> mDropList;
};

}  // namespace kelm
