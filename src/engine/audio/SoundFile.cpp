/*
 * Inspects and decodes sound files held in memory, and writes mono FLAC, all through libsndfile.
 * The library does its reading and writing through the callbacks of MemoryFile, which plays the
 * part of a file on disk. Inspect and Decode apply the same limits, so a file that one turns down
 * gives nothing from the other. A MemoryFile must stay in place until its handle is closed, since
 * libsndfile keeps its address.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace kelm::SoundFile {
namespace {

// 20 minutes at 48 kHz, or 57,600,000 frames. The limit counts frames, so at 96 kHz it is 10
// minutes.
constexpr int64_t kMostFrames = 48'000 * 60 * 20;
constexpr int kFramesPerRead = 4096;

using Handle = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// The file that libsndfile believes it has: `content`, or `written` when there is one.
struct MemoryFile {
  Handle Open(int mode, SF_INFO& info) {
    static SF_VIRTUAL_IO operations{Size, Seek, Read, Write, Tell};
    return {sf_open_virtual(&operations, mode, &info, this), sf_close};
  }

  static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
  static sf_count_t Size(void* file) { return std::ssize(Of(file).content); }
  static sf_count_t Tell(void* file) { return Of(file).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(file) : Size(file);
    // A position before the start is held at 0; one past the end stands, and Read then returns 0.
    return Of(file).position = std::max<sf_count_t>(origin + offset, 0);
  }

  static sf_count_t Read(void* target, sf_count_t count, void* file) {
    count = std::min(count, Size(file) - Tell(file));
    if (count <= 0) return 0;
    std::copy_n(Of(file).content.begin() + Tell(file), count, static_cast<uint8_t*>(target));
    Of(file).position += count;
    return count;
  }

  static sf_count_t Write(const void* source, sf_count_t count, void* file) {
    MemoryFile& self = Of(file);
    // Grows only when a write passes the end: going back to complete the header must not cut off
    // what follows.
    self.written.resize(std::max(Size(file), self.position + count));
    std::copy_n(static_cast<const uint8_t*>(source), count, self.written.begin() + self.position);
    // The resize may have moved the bytes, so the view is taken afresh.
    self.content = self.written;
    self.position += count;
    return count;
  }

  std::span<const uint8_t> content;
  std::vector<uint8_t> written;
  sf_count_t position = 0;
};

bool IsPlayable(const SF_INFO& info) {
  return (info.channels == 1 || info.channels == 2) && info.samplerate > 0 && info.frames > 0 &&
         info.frames <= kMostFrames;
}

// Compressed sounds may peak a little above full scale, which libsndfile's own conversion would wrap into a crack.
int16_t ToSample(float value) {
  // NaN fails the comparison and lands on -INT16_MAX, so the cast never sees it. 1.2 becomes 32767
  // and 0.5 becomes 16383.
  return static_cast<int16_t>(value > -1 ? std::min(value, 1.0f) * INT16_MAX : -INT16_MAX);
}

}  // namespace

std::optional<SoundFormat> Inspect(std::span<const uint8_t> file) {
  MemoryFile memory{.content = file};
  SF_INFO info{};
  if (!memory.Open(SFM_READ, info) || !IsPlayable(info)) return std::nullopt;
  return SoundFormat{info.channels, info.samplerate, info.frames};
}

std::vector<int16_t> Decode(std::span<const uint8_t> file) {
  MemoryFile memory{.content = file};
  SF_INFO info{};
  const Handle sound = memory.Open(SFM_READ, info);
  if (!sound || !IsPlayable(info)) return {};
  std::vector<int16_t> samples;
  std::vector<float> block(kFramesPerRead * info.channels);
  for (sf_count_t frames; (frames = sf_readf_float(sound.get(), block.data(), kFramesPerRead)) > 0;) {
    std::transform(block.begin(), block.begin() + frames * info.channels, std::back_inserter(samples), ToSample);
  }
  return samples;
}

std::vector<uint8_t> EncodeFlac(std::span<const float> mono, int sampleRate) {
  MemoryFile memory;
  SF_INFO info{.samplerate = sampleRate, .channels = 1, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
  Handle sound = memory.Open(SFM_WRITE, info);
  if (!sound) throw std::runtime_error(sf_strerror(nullptr));
  // Without it a value above 1 would wrap round in the 16-bit samples.
  sf_command(sound.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
  sf_writef_float(sound.get(), mono.data(), std::ssize(mono));
  sound.reset();  // completes the header
  return std::move(memory.written);
}

}  // namespace kelm::SoundFile
