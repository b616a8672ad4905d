// Sound files in memory: WAV, FLAC, Ogg Vorbis and whatever else libsndfile knows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kelm {

struct SoundFormat {
  int channels = 1;
  int sampleRate = 44100;
  int64_t frames = 0;
};

namespace SoundFile {

// Reads only the header. Nothing for a file that is not a mono or stereo sound of a sane length.
std::optional<SoundFormat> Inspect(std::span<const uint8_t> file);

// Interleaved samples; fewer than the header promised if the file is cut short.
std::vector<int16_t> Decode(std::span<const uint8_t> file);

std::vector<uint8_t> EncodeFlac(std::span<const float> mono, int sampleRate);

}  // namespace SoundFile
}  // namespace kelm
