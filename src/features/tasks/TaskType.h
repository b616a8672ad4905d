// What the kinds of task have in common.
#pragma once

namespace kelm {

class TaskType {
 public:
  // Whether the player may leave for that map; otherwise the message is shown.
  static bool transMap(int mapId, int msgid);
};

}  // namespace kelm
