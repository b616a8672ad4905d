// Which guides the player has finished.
#pragma once

#include "config/Row.h"
#include "core/ISingleton.h"

namespace kelm {

struct GuideBitemConfig;

class GuideMgr : public ISingleton<GuideMgr> {
 public:
  bool isInExec() const;
  // The guide step of that row, marked as taken when asked; nothing when there is none.
  Row<GuideBitemConfig> getGuideByConfig(int configId, bool take);
  // Whether the step may start here; with `clear`, a refusal also ends the route and the guide's logic.
  bool canTrigger(const Row<GuideBitemConfig>& step, bool clear);
  void readData(const std::string& text);
  // Whether the chain from start has reached current after at least steps steps (never for steps below 1).
  bool finish(int start, int current, int steps);
  // Saves current's group as done; its place on the chain from start, from 1, or -1 when it is not on it.
  int skipGuide(int start, int current);
  void clearLogic();
};

}  // namespace kelm
