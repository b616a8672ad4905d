// The effect that puts something to gather into an area. Only this client knows of it until it has been gathered.
#pragma once

#include <cstdint>

#include "base/Math.h"
#include "world/scene/triggers/BaseTrigger.h"

namespace kelm {

class TlocalCollect_114 : public BaseTrigger {
 public:
  // Makes one, whatever the number.
  static void CreateCollectThings(int collectId, int areaId, int number);
  static List<Vec3> GetPointsInArea(int areaId, int number);
  // Tells the server that it has been gathered.
  static void CollectionFinish(uint64_t thingId);
  // The server agrees.
  static void RemoveCollectingThing();

  static inline uint64_t collectingThingId = 0;

 private:
  void Run(const EffectEffectConfig& effect) override;
};

}  // namespace kelm
