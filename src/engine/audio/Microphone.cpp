/*
 * Captures from the default input into a buffer kept by OpenAL and hands the sound over as floats.
 * A null device means closed: Take then returns nothing, and Close does nothing. Opening twice
 * keeps the first device.
 */
#include "engine/audio/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>

namespace kelm {

// Keeps the OpenAL types out of the header.
struct Microphone::Native {
  ALCdevice* device = nullptr;
};

Microphone::Microphone() : m_native(std::make_unique<Native>()) {}

Microphone::~Microphone() { Close(); }

bool Microphone::Open() {
  if (m_native->device) return true;
  // A second of room: the recorder takes what is there every frame.
  m_native->device = alcCaptureOpenDevice(nullptr, kSampleRate, AL_FORMAT_MONO16, kSampleRate);
  if (!m_native->device) return false;
  alcCaptureStart(m_native->device);
  return true;
}

void Microphone::Close() {
  if (!m_native->device) return;
  alcCaptureStop(m_native->device);
  alcCaptureCloseDevice(m_native->device);
  m_native->device = nullptr;
}

bool Microphone::IsOpen() const { return m_native->device != nullptr; }

std::vector<float> Microphone::Take() {
  if (!m_native->device) return {};
  ALCint available = 0;
  alcGetIntegerv(m_native->device, ALC_CAPTURE_SAMPLES, 1, &available);
  // Nothing new has arrived; this is an ordinary result, not a failure.
  if (available <= 0) return {};
  std::vector<int16_t> samples(static_cast<size_t>(available));
  alcCaptureSamples(m_native->device, samples.data(), available);
  std::vector<float> heard;
  heard.reserve(samples.size());
  // Scales -32768 to exactly -1 and 32767 to just under 1.
  for (const int16_t sample : samples) heard.push_back(static_cast<float>(sample) / 32768.0f);
  return heard;
}

}  // namespace kelm
