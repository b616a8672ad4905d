// The requests about tasks.
#pragma once

#include <cstdint>

namespace kelm {

class TaskNet {
 public:
  static void movePlaneAction();
  static void id2Server0(int64_t id);

  // The task whose request has not been answered yet.
  static inline uint64_t id2Server = 0;
  // Silences the task prompts.
  static inline bool noTips = false;
};

}  // namespace kelm
