// The damage that each member of the instance dealt and took, as the server counts it.
#pragma once

#include <cstdint>
#include <string>

#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

struct InstanceCharInfoItem;

class InstanceSceneHurtItem : public Object {
 public:
  // The member's record in the instance, or nothing.
  Ptr<InstanceCharInfoItem> item() const;
  std::string name() const;
  int vocation() const;

  void InitNetData(const DupFightDataProto& data);
  void Clear();

  int64_t hurt = 0;
  int64_t hurted = 0;
  uint64_t cid = 0;
};

// The most damage dealt first.
struct SceneDataCmp {
  int Compare(const Ptr<InstanceSceneHurtItem>& x, const Ptr<InstanceSceneHurtItem>& y) const;
  int operator()(const Ptr<InstanceSceneHurtItem>& x, const Ptr<InstanceSceneHurtItem>& y) const {
    return Compare(x, y);
  }
};

class InstanceSceneDataLibrary : public BaseCacheLibrary<InstanceSceneHurtItem> {
 public:
  Ptr<InstanceSceneHurtItem> GetItemByID(uint64_t cid) const;
  void Sort();

  SceneDataCmp cmp;
};

}  // namespace kelm
