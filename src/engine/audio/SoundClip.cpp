/*
 * Makes clips from sound files: the format is read at once, the samples are unpacked separately.
 * The constructor arranges the decoding, and Buffer collects the result and puts it on the device.
 */
#include "engine/audio/SoundClip.h"

#include "base/Fault.h"
#include "engine/audio/Mixer.h"

namespace kelm {
namespace {

// Anything shorter is unpacked in a millisecond or two, when it is first played.
constexpr float kLongSoundSeconds = 3;

Ptr<Asset> DecodeSound(const AssetFile& file) {
  const auto format = SoundFile::Inspect(file.Bytes());
  if (!format) Fail("not a sound that can be played");
  return New<SoundClip>(*format, file.Bytes());
}

const AssetDecoder kFlac(".flac", &DecodeSound, AssetDecoder::Thread::Any);
const AssetDecoder kOgg(".ogg", &DecodeSound, AssetDecoder::Thread::Any);
const AssetDecoder kWav(".wav", &DecodeSound, AssetDecoder::Thread::Any);

}  // namespace

// Lasts 100 / 1000 = 0.1 seconds and has no samples, so its Buffer stays null.
Ptr<SoundClip> SoundClip::Placeholder() {
  return New<SoundClip>(SoundFormat{.sampleRate = 1000, .frames = 100}, std::span<const uint8_t>());
}

SoundClip::SoundClip(const SoundFormat& format, std::span<const uint8_t> file) : m_format(format) {
  // Without a mixer nothing is decoded, then or later, but Length still works.
  if (file.empty() || !Mixer::Current()) return;
  const auto when = Length() > kLongSoundSeconds ? std::launch::async : std::launch::deferred;
  // Copies the bytes, since decoding may run after the caller's span has gone. The exchange frees
  // the copy once it is decoded.
  m_samples = std::async(when, [copy = std::vector(file.begin(), file.end())]() mutable {
    return SoundFile::Decode(std::exchange(copy, {}));
  });
}

float SoundClip::Length() const { return static_cast<float>(m_format.frames) / m_format.sampleRate; }

std::shared_ptr<SoundBuffer> SoundClip::Buffer() {
  // A short sound reports deferred, not timeout, so get decodes it here on the calling thread. A
  // long one still being decoded leaves the buffer null for now. After get the future is no longer
  // valid, so this happens once.
  if (m_samples.valid() && m_samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
    const std::vector<int16_t> samples = m_samples.get();
    if (!samples.empty()) m_buffer = std::make_shared<SoundBuffer>(m_format, samples);
  }
  return m_buffer;
}

}  // namespace kelm
