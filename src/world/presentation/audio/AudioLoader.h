// Loads a channel's sound, and keeps its bundle open for as long as the channel has it.
#pragma once

#include "base/Delegate.h"
#include "resources/loaders/BaseLoader.h"

namespace kelm {

class SoundClip;

// Is given nothing if the load has failed.
using AudioLoadComplete = Delegate<void(const Ptr<SoundClip>& clip)>;

class AudioLoader : public BaseLoader {
 public:
  AudioLoader();

  Ptr<SoundClip> loadAudioClip() const;
  void Destroy() override;

  AudioLoadComplete loadComplete;

 protected:
  void _OnLoadGetData(const Any& obj) override;
};

}  // namespace kelm
