// Loads one sound and plays it: once, some times or endlessly, with random pauses, and quieter with distance.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class AudioLoader;
struct AudioUiConfig;
class SoundClip;
class SoundSource;

class AudioChannel : public Component {
 public:
  static constexpr int kEndless = 0;

  void Play(const std::string& file, const Ref<Node>& pos, int loops = kEndless, bool restartPlay = true);
  void Play(const std::string& file, int loops = kEndless, bool restartPlay = true);
  void Play(bool restartPlay = false);
  void Stop();
  // The sound goes on in silence until the next Play.
  void FadeOut(float seconds);
  void Reset();

  // Without a target the sound has no place, and is as loud everywhere.
  void SetFollow(const Ref<Node>& target);
  void SetFollow(Vec3 position);
  void SetAudio3D(bool positioned);
  void SetRes(const std::string& file, bool replay = false);
  void SetResId(int resId);
  // Takes over the row's distances and pauses.
  void Configure(const AudioUiConfig& row);
  void SetDisabled(bool muted);
  void SetVolume(float level);
  float getVolume() const { return volume * volumeRatio; }
  const Ref<SoundSource>& auioSource() const { return source; }

  Ref<Node> follow;
  int loops = 1;  // The plays that are left.
  float minLoopWait = 0;
  float maxLoopWait = 0;
  float minDistance = 0;
  float maxDistance = 0;
  float volumeRatio = 1;

 private:
  void OnCreated() override;
  void Update() override;
  void OnDestroyed() override;

  void UpdateAudioParams();
  void _OnLoadComplete(const Ptr<SoundClip>& clip);
  bool KeepsSounding();
  bool IsRepeatDue();
  void updateVolume();

  Ref<SoundSource> source;
  Ptr<AudioLoader> loader;
  float volume = 1;
  float fadeTime = 0;    // The volume lost in a second.
  double _nextTime = 0;  // The real time of the next repeat, if one is waiting.
  int _resId = 0;
  bool disable = false;
  bool is3d = false;
  bool m_loadFailed = false;
};

}  // namespace kelm
