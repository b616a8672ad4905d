/*
 * Hands the loaded clip to `loadComplete`, taking a lock on its load data first.
 */
#include "world/presentation/audio/AudioLoader.h"

#include "engine/audio/SoundClip.h"
#include "resources/ResMgr.h"

namespace kelm {

AudioLoader::AudioLoader() {
  loadType = ABType::Audio;
  isLoadNow = true;
}

Ptr<SoundClip> AudioLoader::loadAudioClip() const { return As<SoundClip>(source()); }

void AudioLoader::Destroy() {
  loadComplete = nullptr;
  BaseLoader::Destroy();
}

void AudioLoader::_OnLoadGetData(const Any&) {
  const Ptr<SoundClip> clip = loadAudioClip();
  const Ptr<LoadParams> request = ResMgr::Inst().getLoadData(loadPath());
  // A failed load takes no lock, but the receiver is still called, with a null clip.
  if (clip && request) request->res_lock();
  loadComplete(clip);
}

}  // namespace kelm
