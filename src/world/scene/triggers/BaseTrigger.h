// The script that runs the effects of one type. Each announces itself in its own file: `TRIGGER(TvoiceOver_117, 117);`
#pragma once

#include "base/Dict.h"
#include "base/Ptr.h"

namespace kelm {

struct EffectEffectConfig;

class BaseTrigger {
 public:
  virtual ~BaseTrigger() = default;

  // By effect type.
  static Dict<int, Ptr<BaseTrigger>>& Scripts();

  // Plays the row's sound, then does the script's own work.
  void exec(const EffectEffectConfig& effect);

 private:
  virtual void Run(const EffectEffectConfig& effect) = 0;
};

#define TRIGGER(Script, type) \
  [[maybe_unused]] static const bool Script##Added = BaseTrigger::Scripts().TryAdd(type, New<Script>())

}  // namespace kelm
