// An actor's attributes.
#pragma once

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

  uint64_t id = 0;
};

}  // namespace kelm
