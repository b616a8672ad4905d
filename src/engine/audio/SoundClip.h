// A sound as an asset. It can be played as soon as it exists; a long one is unpacked in the background meanwhile.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "base/Ptr.h"
#include "engine/audio/SoundFile.h"
#include "engine/scene/Asset.h"

namespace kelm {

class SoundBuffer;

class SoundClip : public Asset {
 public:
  static Ptr<SoundClip> Placeholder();  // a moment of silence

  SoundClip(const SoundFormat& format, std::span<const uint8_t> file);

  float Length() const;  // seconds

  // For SoundSource: null when there is nothing to hear, or not yet.
  std::shared_ptr<SoundBuffer> Buffer();

 private:
  SoundFormat m_format;
  std::future<std::vector<int16_t>> m_samples;
  std::shared_ptr<SoundBuffer> m_buffer;
};

}  // namespace kelm
