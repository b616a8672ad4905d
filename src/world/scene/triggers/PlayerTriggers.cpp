// The effects that the player hears, or is carried off by.
#include "config/tables/Effect.h"
#include "features/guides/windows/VoiceOverUIMgr.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/triggers/BaseTrigger.h"

namespace kelm {

// Every parameter is a voice-over.
class TvoiceOver_117 : public BaseTrigger {
  void Run(const EffectEffectConfig& effect) override { VoiceOverUIMgr::ShowVoiceOver(effect.eparam); }
};
TRIGGER(TvoiceOver_117, 117);

// The row's sound takes the place of the one that the last such effect started.
class TplayAudio_118 : public BaseTrigger {
  void Run(const EffectEffectConfig& effect) override {
    if (effect.effectAudio == 0) return;
    AudioMgr::Inst().PlayAudioUI(effect.effectAudio, std::exchange(lastAudioId, effect.effectAudio));
  }

  int lastAudioId = 0;
};
TRIGGER(TplayAudio_118, 118);

// To an area.
class TareaTransport_119 : public BaseTrigger {
  void Run(const EffectEffectConfig& effect) override { SceneMgr::Inst().TryToByArea(effect.eparam[0], false); }
};
TRIGGER(TareaTransport_119, 119);

}  // namespace kelm
