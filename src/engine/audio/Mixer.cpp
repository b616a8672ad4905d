/*
 * Holds the program's one OpenAL device and context, and wraps buffers and sources in objects that
 * release them. Mixer::Open makes the context current, and the calls in SoundBuffer and Voice act
 * on that context, so it has to come first. A Voice shares ownership of its buffer, which
 * therefore lasts as long as the voice does.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <stdexcept>
#include <utility>

namespace kelm {
namespace {

// Stays null when no device or context could be had, which is how callers learn that there is no
// sound.
std::unique_ptr<Mixer> opened;

// The device closes when the program ends, and takes with it the buffers and voices that are still about.
bool deviceClosed = false;

}  // namespace

struct Mixer::Native {
  // Each step runs only if the one before it succeeded, so a null context stands for any failure.
  explicit Native(Output output) {
    static constexpr ALCint kLoopbackFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
    const bool loopback = output == Output::Loopback;
    device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (device) context.reset(alcCreateContext(device.get(), loopback ? kLoopbackFormat : nullptr));
    if (context) alcMakeContextCurrent(context.get());
  }

  ~Native() {
    // A context should not be current while it is destroyed.
    if (context) alcMakeContextCurrent(nullptr);
  }

  // Members are destroyed in reverse order, so the context goes before its device. Keep this
  // order.
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

Mixer::Mixer(std::unique_ptr<Native> native) : m_native(std::move(native)) {}
// A plain bool has no destructor, so buffers and voices that are destroyed later at exit can still
// read it.
Mixer::~Mixer() { deviceClosed = true; }

void Mixer::Open(Output output) {
  if (opened) throw std::logic_error("the sound device is already open");
  auto native = std::make_unique<Native>(output);
  // The constructor is private, which rules out make_unique. After a failure nothing is kept, and
  // Open may be called again.
  if (native->context) opened.reset(new Mixer(std::move(native)));
}

Mixer* Mixer::Current() { return opened.get(); }

std::vector<float> Mixer::Render(float seconds) {
  // In mono one frame is one float, so half a second is 22050 of them.
  std::vector<float> samples(static_cast<size_t>(seconds * kLoopbackRate));
  alcRenderSamplesSOFT(m_native->device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

SoundBuffer::SoundBuffer(const SoundFormat& format, std::span<const int16_t> samples) {
  alGenBuffers(1, &m_id);
  // OpenAL copies the samples, so the span need not outlive the call. Its size is wanted in bytes.
  alBufferData(m_id, format.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), format.sampleRate);
}

SoundBuffer::~SoundBuffer() {
  if (!deviceClosed) alDeleteBuffers(1, &m_id);
}

std::unique_ptr<Voice> Voice::Take(std::shared_ptr<SoundBuffer> buffer) {
  ALuint id = 0;
  alGenSources(1, &id);
  // The id is still 0 if OpenAL could not generate a source.
  return id != 0 ? std::unique_ptr<Voice>(new Voice(std::move(buffer), id)) : nullptr;
}

Voice::Voice(std::shared_ptr<SoundBuffer> buffer, unsigned id) : m_buffer(std::move(buffer)), m_id(id) {
  alSourcei(m_id, AL_BUFFER, static_cast<ALint>(m_buffer->m_id));
}

Voice::~Voice() {
  // The source goes before m_buffer is released, because OpenAL refuses to delete a buffer that is
  // still attached to a source.
  if (!deviceClosed) alDeleteSources(1, &m_id);
}

void Voice::StartOnce(float fromSeconds) {
  // The flag is never reset, so a voice that has played to its end stays silent.
  if (std::exchange(m_started, true)) return;
  alSourcef(m_id, AL_SEC_OFFSET, fromSeconds);
  alSourcePlay(m_id);
}

bool Voice::IsPlaying() const {
  // Counts as stopped if the query fails.
  ALint state = AL_STOPPED;
  alGetSourcei(m_id, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float Voice::Position() const {
  ALfloat seconds = 0;
  alGetSourcef(m_id, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void Voice::SetGain(float gain) { alSourcef(m_id, AL_GAIN, gain); }
void Voice::SetPitch(float pitch) { alSourcef(m_id, AL_PITCH, pitch); }
void Voice::SetLooping(bool looping) { alSourcei(m_id, AL_LOOPING, looping); }

}  // namespace kelm
