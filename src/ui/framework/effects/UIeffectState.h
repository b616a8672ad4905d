// The effects that cover the whole screen while the player flies, runs by itself or gathers.
#pragma once

#include "core/ISingleton.h"
#include "core/state/MutexStack.h"

namespace kelm {

enum class enumUIeffect { plane, automove, collect };

class UIeffectState : public ISingleton<UIeffectState> {
 public:
  UIeffectState();

  void enter(enumUIeffect etype);
  // The states entered after it end as well.
  void exit(enumUIeffect etype);
  void reset();

 private:
  void OnPhase(int state, enumPhase phase);

  MutexStack m_stack;
};

}  // namespace kelm
