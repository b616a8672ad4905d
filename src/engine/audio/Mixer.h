// The sound device, through OpenAL. The outer loop opens it along with a real window; without one, or on a machine that
// has no sound, sounds keep their time in silence. Game code plays sounds with SoundSource.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/SoundFile.h"

namespace kelm {

class Mixer {
 public:
  static constexpr int kLoopbackRate = 44100;

  enum class Output {
    Speakers,
    Loopback,  // mixes only when Render asks
  };

  // Call it before any clip is loaded.
  static void Open(Output output);
  static Mixer* Current();  // null when silent

  ~Mixer();

  // Loopback only: the next stretch of what would be heard, in mono.
  std::vector<float> Render(float seconds);

 private:
  struct Native;

  explicit Mixer(std::unique_ptr<Native> native);

  std::unique_ptr<Native> m_native;
};

// Samples on the device, which must be open.
class SoundBuffer {
 public:
  SoundBuffer(const SoundFormat& format, std::span<const int16_t> samples);
  SoundBuffer(const SoundBuffer&) = delete;
  ~SoundBuffer();

 private:
  friend class Voice;

  unsigned m_id = 0;
};

// One sounding of a buffer, which ends with this object.
class Voice {
 public:
  // Null when the device has no voice to spare.
  static std::unique_ptr<Voice> Take(std::shared_ptr<SoundBuffer> buffer);
  Voice(const Voice&) = delete;
  ~Voice();

  void StartOnce(float fromSeconds);  // does nothing the second time
  bool IsPlaying() const;
  float Position() const;
  void SetGain(float gain);
  void SetPitch(float pitch);
  void SetLooping(bool looping);

 private:
  Voice(std::shared_ptr<SoundBuffer> buffer, unsigned id);

  std::shared_ptr<SoundBuffer> m_buffer;
  unsigned m_id;
  bool m_started = false;
};

}  // namespace kelm
