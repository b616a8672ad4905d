// Holds what can be gathered or picked up.
#pragma once

#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

// Declarations are enough here, because the methods below only pass these types through Ref. A
// caller that uses the object itself must include its header.
class Actor;
class DropThings;

class NormalThings;

class ThingsResourceMgr : public ISingleton<ThingsResourceMgr> {
 public:
  Ref<DropThings> CreateDropThings(uint64_t cid);
  bool RemoveThingsByServerID(uint64_t serverID);
  void AddMonsterItem(const Ref<Actor>& actor);
  Ref<NormalThings> CreateNormalThings(uint64_t serverId);
  Ref<NormalThings> FindNormalThings(uint64_t id) const;
  void NormalThingsUpdate();
};

}  // namespace kelm
