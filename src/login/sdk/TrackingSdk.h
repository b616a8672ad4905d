// Reports to the analytics service.
#pragma once

#include <string>

namespace kelm {

class TrackingSdk {
 public:
  // A view of that page.
  void NormalTrack(const std::string& name);
};

}  // namespace kelm
