// Applies the graphic quality.
#pragma once

namespace kelm {

class PerformanceSet {
 public:
  static void Init();
};

}  // namespace kelm
