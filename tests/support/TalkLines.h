// A line of an NPC's talk, as the task tables give one: who speaks and what is said.
#pragma once

#include <string>
#include <utility>

#include "base/Ptr.h"
#include "config/quests/TaskMsg.h"

namespace kelm {

inline Ptr<TaskMsg> Line(int speaker, std::string text) {
  const auto line = New<TaskMsg>();
  line->id = speaker;
  line->msg = std::move(text);
  return line;
}

}  // namespace kelm
