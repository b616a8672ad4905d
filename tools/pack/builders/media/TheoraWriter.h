// Encodes a film as an Ogg file with one Theora track.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"

namespace kelm {

struct Film {
  int width = 320;  // both sides are multiples of 16
  int height = 176;
  int frameRate = 30;
  int frameCount = 60;
  std::function<Color(int frame, Vec2 pixel)> colorAt;  // pixels count from the lower left
};

namespace TheoraWriter {

std::vector<uint8_t> Encode(const Film& film);

}  // namespace TheoraWriter
}  // namespace kelm
