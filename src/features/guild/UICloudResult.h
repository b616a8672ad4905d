// The result window of the guild's cloud train.
#pragma once

namespace kelm {

class UICloudResult {
 public:
  // The instance of the result it shows.
  static inline int Id = 0;
};

}  // namespace kelm
