#include "engine/toolkit/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace kelm {
namespace {

constexpr float kFar = 1e10f;

// Felzenszwalb and Huttenlocher's exact distance transform: every cell becomes the lowest of the parabolas that stand
// on the cells of its line, first along the columns and then along the rows.
class DistanceTransform {
 public:
  DistanceTransform(int width, int height)
      : m_width(width), m_height(height), m_line(width + height), m_apex(width + height), m_from(width + height) {}

  void Apply(std::vector<float>& squares) {
    for (int x = 0; x < m_width; ++x) ApplyToLine(&squares[x], m_width, m_height);
    for (int y = 0; y < m_height; ++y) ApplyToLine(&squares[y * m_width], 1, m_width);
  }

 private:
  void ApplyToLine(float* cells, int stride, int count) {
    float* line = m_line.data();
    int* apex = m_apex.data();
    float* from = m_from.data();

    int last = -1;
    for (int i = 0; i < count; ++i) {
      line[i] = cells[i * stride];
      if (line[i] >= kFar) continue;
      float crossing = -kFar;
      for (; last >= 0; --last) {
        const int other = apex[last];
        crossing = (line[i] - line[other] + i * i - other * other) / (2 * (i - other));
        if (crossing > from[last]) break;
      }
      ++last;
      apex[last] = i;
      from[last] = crossing;
    }
    if (last < 0) return;

    int lowest = 0;
    for (int i = 0; i < count; ++i) {
      while (lowest < last && from[lowest + 1] < i) ++lowest;
      const int offset = i - apex[lowest];
      cells[i * stride] = line[apex[lowest]] + offset * offset;
    }
  }

  int m_width;
  int m_height;
  std::vector<float> m_line;
  std::vector<int> m_apex;    // of each parabola of the lower envelope
  std::vector<float> m_from;  // where that parabola becomes the lowest
};

// The squared distance from a pixel's centre to a shape that covers this much of the pixel.
float Seed(float coverage) {
  if (coverage <= 0) return kFar;
  const float gap = coverage < 0.5f ? 0.5f - coverage : 0;
  return gap * gap;
}

}  // namespace

std::vector<uint8_t> ComputeDistanceField(const GlyphBitmap& fine, const Rect& texels) {
  const int width = static_cast<int>(texels.width);
  const int height = static_cast<int>(texels.height);
  const int fineWidth = width * kFieldOversampling;
  const int fineHeight = height * kFieldOversampling;
  const int firstColumn = static_cast<int>(texels.x) * kFieldOversampling - fine.left;
  const int bottomRow = fine.top - 1 - static_cast<int>(texels.y) * kFieldOversampling;

  std::vector<float> toInk(fineWidth * fineHeight);
  std::vector<float> toPaper(toInk.size());
  for (int y = 0; y < fineHeight; ++y) {
    for (int x = 0; x < fineWidth; ++x) {
      const float coverage = fine.At(firstColumn + x, bottomRow - y) / 255.0f;
      toInk[y * fineWidth + x] = Seed(coverage);
      toPaper[y * fineWidth + x] = Seed(1 - coverage);
    }
  }
  DistanceTransform transform(fineWidth, fineHeight);
  transform.Apply(toInk);
  transform.Apply(toPaper);

  std::vector<float> depths(width * height);
  for (int y = 0; y < fineHeight; ++y) {
    for (int x = 0; x < fineWidth; ++x) {
      const int i = y * fineWidth + x;
      depths[y / kFieldOversampling * width + x / kFieldOversampling] += std::sqrt(toPaper[i]) - std::sqrt(toInk[i]);
    }
  }

  // Each sum holds a square of samples, measured in fine pixels.
  constexpr float kSumPerTexel = kFieldOversampling * kFieldOversampling * kFieldOversampling;
  std::vector<uint8_t> field(depths.size());
  std::ranges::transform(depths, field.begin(), [](float depth) {
    const float brightness = Clamp01(0.5f + depth / kSumPerTexel / (2 * kFieldReach));
    return static_cast<uint8_t>(std::lround(brightness * 255));
  });
  return field;
}

}  // namespace kelm
