/*
 * Holds the table of scripts and runs one for a row.
 */
#include "world/scene/triggers/BaseTrigger.h"

#include "config/tables/Effect.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

// Built at the first call, because statics in other files add to it in no fixed order.
Dict<int, Ptr<BaseTrigger>>& BaseTrigger::Scripts() {
  static Dict<int, Ptr<BaseTrigger>> scripts;
  return scripts;
}

void BaseTrigger::exec(const EffectEffectConfig& effect) {
  if (effect.effectAudio != 0) AudioMgr::Inst().PlayAudioUI(effect.effectAudio);
  Run(effect);
}

}  // namespace kelm
