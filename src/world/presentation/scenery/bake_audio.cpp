#include "world/presentation/scenery/bake_audio.h"

#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Registration.h"
#include "features/settings/SettingData.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(bake_audio, Component, FIELDS(AudioStartTime));

// Outside the game there are no settings to ask.
constexpr float kAuthoringVolume = 0.5f;

void bake_audio::OnCreated() {
  if (!SoundListener::Current()) Node::Create("Listener")->AddComponent<SoundListener>();
  au = GetNode()->GetOrAddComponent<SoundSource>();
  au->playOnShown = false;
  // The spatial share is silent at every distance, so the blend acts as a volume and leaves the author's own alone.
  au->rolloff = {{0, 0}, {1, 0}};
}

void bake_audio::OnShown() {
  const SettingData& settings = SettingData::Inst();
  const float wanted = settings.disabledEffect ? 0.0f : settings.volumeEffect.get();
  au->spatialBlend = 1 - (AudioMgr::Exists() ? wanted : kAuthoringVolume);
  au->SetTime(AudioStartTime);
  au->Play();
}

}  // namespace kelm
