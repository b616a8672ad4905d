// An actor's attributes.
#pragma once

#include "base/Math.h"
#include "world/actors/FacadeProp.h"

namespace kelm {

class Property : public FacadeProp {
 public:
  uint32_t prof() const;
  uint32_t sex() const;
  uint32_t level() const;
  void SetProperty(const Property& other);
  // Refreshes the actors that show it.
  void Update();

  int campID() const;
  uint64_t unionID() const;
  uint32_t uspeed() const;
  void SetAttr(int attribute, uint64_t value);
  int configId = 0;
  int mapId = 0;
  Vec3 position{0};
  uint64_t plane_id = 0;
  uint64_t id = 0;
};

}  // namespace kelm
