// The one entry through which the client plays sound.
#pragma once

#include "base/Ref.h"
#include "config/Row.h"

namespace kelm {

struct AudioUiConfig;
struct Jaudio;
class Node;
class AudioChannel;

class AudioMgr : public Object {
 public:
  static AudioMgr& Inst();

  // A `removeId` other than 0 stops that sound first.
  Ref<AudioChannel> PlayAudioUI(int configId, int removeId = 0);
  // Plays that music.
  void OnGetDataAndPlay(const std::string& name);

  void Play(const std::string& name, bool restart);
  void PlayId(int configId, bool restart);
  void CheckAudioListener(const Ref<Node>& node);
  void PlayeEffectScene(const Ptr<Jaudio>& placed, const Row<AudioUiConfig>& sound);
};

}  // namespace kelm
