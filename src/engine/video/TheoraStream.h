// The Theora picture track of an Ogg file, with a decoder that can go to any of its frames.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kelm {

class TheoraStream {
 public:
  // Null when the file has no picture track that can be played.
  static std::unique_ptr<TheoraStream> Open(std::span<const uint8_t> file);
  ~TheoraStream();

  int Width() const;
  int Height() const;
  int FrameCount() const;
  float FrameRate() const;

  // RGBA, the bottom row first; good until the next call. The frame after the last one asked for is the cheapest.
  std::span<const uint8_t> Frame(int index);

 private:
  struct Codec;

  TheoraStream();
  void ConvertPicture();

  std::unique_ptr<Codec> m_codec;
  int m_decodedFrame = -1;
  std::vector<uint8_t> m_pixels;
};

}  // namespace kelm
