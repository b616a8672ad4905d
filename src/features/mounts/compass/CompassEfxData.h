// One transport effect of the compass: a look that plays around the player while the compass carries him, active for
// a time or for good once an item has activated it.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Object.h"
#include "config/Row.h"
#include "protocol/Forward.h"

namespace kelm {

struct PandosEffectConfig;

struct EfxConfig {
  std::string resName;
  int anchor = 0;
};

class CompassEfxData : public Object {
 public:
  static Ptr<CompassEfxData> From(const ProtoBuf::PandosEffectInfo& info);

  // The seconds still left now.
  int remindTime() const;
  bool IsPermanent() const { return remainTime == -1; }
  bool IsLimit() const { return remainTime > 0; }
  void UpdateRemindTime(const ProtoBuf::PandosEffectInfo& info);

  uint32_t id = 0;
  std::string name;
  List<EfxConfig> effects;
  Row<PandosEffectConfig> config;
  uint64_t endTime = 0;
  int remainTime = 0;  // seconds left when the data came; -1 for good, 0 or less inactive
  List<int> costItemIds;
  int startTime = 0;  // whole seconds since the program started, when the data came
};

}  // namespace kelm
