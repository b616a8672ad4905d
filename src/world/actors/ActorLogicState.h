// The flags of what an actor is doing.
#pragma once

namespace kelm {

enum class enumActorLogicState { Move };

class ActorLogicState {
 public:
  bool GetLogicState(enumActorLogicState flag) const;
  void SetLogicState(enumActorLogicState flag, bool on);
};

}  // namespace kelm
