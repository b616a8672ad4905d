// The one entry through which the client plays sound: one channel of music, and pooled channels for effects.
// An effect belongs to a group, and a full group refuses more: whatever gives a channel may give nothing.
#pragma once

#include <array>
#include <string>

#include "base/List.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "world/presentation/audio/AudioChannel.h"

namespace kelm {

class Actor;
struct AudioUiConfig;
struct Jaudio;

struct AudioGroup {
  bool canPlay() const { return max == 0 || _list.Count() < max; }

  int max = 0;  // 0 is no limit.
  List<Ref<AudioChannel>> _list;
};

class AudioMgr : public Object {
 public:
  enum GroupType {
    Type0_ui,
    Type1_sceneEff,
    Type2_player,
    Type3_playerHurtByPlayer,
    Type4_playerHurtByMonster,
    Type5_boss,
    Type6_eff,
    Type7_move,
    Type8_monsterIdle,
    Type9_damageNum,
    Type10_plot,
  };

  static constexpr char kHolderName[] = "_audioMgr_";

  static AudioMgr& Inst();
  static bool Exists() { return _inst != nullptr; }
  // The resource name of a sound id. Empty for an unknown id, and until the game has started.
  static std::string GetAudioUI(int configId, bool showerror = true);

  // A `removeId` other than 0 stops that sound first.
  Ref<AudioChannel> PlayAudioUI(int configId, int removeId = 0);
  // With a `pos` the sound follows that node and fades with distance. 0 loops are endless.
  Ref<AudioChannel> PlayEffect(int type, const std::string& fileName, const Ref<Node>& pos = nullptr, int loops = 1);
  Ref<AudioChannel> PlayEffectId(int type, int audioId, const Ref<Node>& pos, int loops = 1, float ratio = 1);
  // Picks the group by who strikes whom.
  Ref<AudioChannel> PlayEffectId(const Ref<Actor>& atker, const Ref<Actor>& atked, int audioId, const Ref<Node>& pos,
                                 int loops = 1, float ratio = 1);
  void PlayeEffectScene(const Ptr<Jaudio>& placed, const Row<AudioUiConfig>& sound);
  void StopEffect(const std::string& fileName);
  void StopEffects();
  // Pools the channel, or without `reset` destroys it. Either way every Ref to it then tests false.
  void Remove(Ref<AudioChannel> channel, bool reset = true);
  // Forgets a channel whose node is being destroyed.
  static void Destroy(const Ref<AudioChannel>& channel);

  // The music. A track that is playing already goes on from where it is, unless `restart`.
  void Play(const std::string& name, bool restart = false);
  void PlayId(int configId, bool restart = false);
  void Stop(float fade = 0);
  void PauseBgAudio();
  void ResumeBgAudio();
  // Takes over the player's sound settings, and starts that music.
  void OnGetDataAndPlay(const std::string& name = {});

  // Puts the one listener on `node`, or with none on the holder of the channels.
  static void CheckAudioListener(const Ref<Node>& node);
  static float distance(const Ref<AudioChannel>& channel);

  float volume() const { return _volume; }
  void set_volume(float volume);
  float volumeEffect() const { return _volumeEffect; }
  void set_volumeEffect(float volume);
  bool disabled() const { return _disabled; }
  void set_disabled(bool disabled);
  bool disabledEffect() const { return _disabledEffect; }
  void set_disabledEffect(bool disabled);

  const Ref<AudioChannel>& music() const { return _audio; }
  const AudioGroup& group(int type) const { return _plays.at(type); }

  static inline Ref<Node> audioListener;

 private:
  AudioMgr();

  Ref<AudioChannel> _GetChannel(const std::string& fileName);
  Ref<AudioChannel> _gEffect(int type, const std::string& fileName, bool checkDisable = true);
  List<Ref<AudioChannel>> GroupedChannels() const;
  void Ungroup(const Ref<AudioChannel>& channel);

  static inline AudioMgr* _inst = nullptr;

  Ref<Node> root;
  Ref<AudioChannel> _audio;
  std::array<AudioGroup, Type10_plot + 1> _plays;
  List<Ref<AudioChannel>> _pool;
  float _volume = 1;
  float _volumeEffect = 1;
  bool _disabled = false;
  bool _disabledEffect = false;
};

}  // namespace kelm
