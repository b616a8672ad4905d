// Which guides the player has finished.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class GuideMgr : public ISingleton<GuideMgr> {
 public:
  bool isInExec() const;
  void readData(const std::string& text);
  // Whether the chain from start has reached current after at least steps steps (never for steps below 1).
  bool finish(int start, int current, int steps);
  // Saves current's group as done; its place on the chain from start, from 1, or -1 when it is not on it.
  int skipGuide(int start, int current);
  void clearLogic();
};

}  // namespace kelm
