// The one entry through which the client plays sound.
#pragma once

#include "base/Ref.h"

namespace kelm {

class AudioChannel;

class AudioMgr : public Object {
 public:
  static AudioMgr& Inst();

  // A `removeId` other than 0 stops that sound first.
  Ref<AudioChannel> PlayAudioUI(int configId, int removeId = 0);
  // Plays that music.
  void OnGetDataAndPlay(const std::string& name);
};

}  // namespace kelm
