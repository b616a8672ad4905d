/*
 * Paints a map from above on the processor, by drawing its triangles into a grid of heights and
 * colours. Relief::Add keeps the highest surface at each sample, Flood then covers what lies below
 * the water, and ColorAt darkens samples that a higher neighbour hides from the sun. The order
 * matters: flooding needs the final heights, and shadows need the flooded ones. PaintTopView runs
 * these steps and averages two by two samples into a pixel.
 */
#include "tools/pack/builders/maps/TopView.h"

#include "tools/pack/builders/maps/Landscape.h"

namespace kelm {
namespace {

constexpr int kPixels = 512;
constexpr int kSamples = kPixels * 2;  // along a side; four make a pixel
constexpr float kAmbient = 0.62f;
constexpr float kSunlight = 0.48f;
constexpr float kShadow = 0.8f;
constexpr int kShadowSteps = 6;
constexpr int kShadowStride = 2;  // samples
constexpr float kShadowRise = 2;  // of the sun's rays, for each metre across
constexpr float kOpaqueDepth = 2;
// ColorAt walks towards the sun by equal steps along negative x and positive z and expects a rise
// of kShadowRise for each, which is this same -1 : 2 : 1. Change them together.
const Vec3 kToSun = glm::normalize(Vec3(-1, 2, 1));
const Vec3 kShallows(0.45f, 0.72f, 0.78f);
const Vec3 kDeeps(0.22f, 0.5f, 0.68f);

// Twice the triangle's area, with a sign for its winding. Add uses only ratios of these, in which
// the factor of two cancels.
float SignedArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Keeps the highest surface at each sample.
class Relief {
 public:
  explicit Relief(float side) : m_spacing(side / kSamples), m_samples(kSamples * kSamples) {}

  void Add(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Drops surfaces that are upright or face down, going by the first corner's normal.
    if (a.normal.y <= 0) return;
    const Vec2 first = OnGrid(a);
    const Vec2 second = OnGrid(b);
    const Vec2 third = OnGrid(c);
    const float whole = SignedArea(first, second, third);
    // A triangle that is a mere line from above would lead to a division by zero below.
    if (whole == 0) return;
    // Samples sit at whole coordinates, so a triangle from 2.3 to 5.8 covers 3 to 5. For one that
    // lies outside the grid, low exceeds high and the loops do not run.
    const glm::ivec2 low = glm::max(glm::ceil(glm::min(first, glm::min(second, third))), 0.0f);
    const glm::ivec2 high = glm::min(glm::floor(glm::max(first, glm::max(second, third))), kSamples - 1.0f);
    const float light = kAmbient + kSunlight * std::max(Dot(a.normal, kToSun), 0.0f);
    // The columns are the corners' colours, so multiplying by the weights blends them. The light
    // is the same across the triangle.
    const glm::mat3 colors = glm::mat3(Rgb(a.color), Rgb(b.color), Rgb(c.color)) * light;
    const Vec3 heights(a.position.y, b.position.y, c.position.y);

    for (int z = low.y; z <= high.y; ++z) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 at(x, z);
        const Vec3 weights =
            Vec3(SignedArea(at, second, third), SignedArea(first, at, third), SignedArea(first, second, at)) / whole;
        // Dividing by the whole area makes the weights positive inside for either winding. The
        // small tolerance keeps rounding from leaving gaps along shared edges.
        if (std::min({weights.x, weights.y, weights.z}) < -1e-4f) continue;
        const float height = Dot(weights, heights);
        Sample& sample = m_samples[x + z * kSamples];
        if (height > sample.height) sample = {colors * weights, height};
      }
    }
  }

  void Flood(float level) {
    for (Sample& sample : m_samples) {
      // With the level at 3, ground at 2 is mixed halfway between the two colours. Raising the
      // sample to the level lets shadows fall on the surface, and keeps what is submerged from
      // casting any.
      if (sample.height < level) sample = {Lerp(kShallows, kDeeps, (level - sample.height) / kOpaqueDepth), level};
    }
  }

  Vec3 ColorAt(int x, int z) const {
    const Sample& sample = m_samples[x + z * kSamples];
    for (int away = kShadowStride; away <= kShadowSteps * kShadowStride; away += kShadowStride) {
      if (x < away || z + away >= kSamples) break;
      // At a side of 512 the spacing is 0.5, so something 4 samples away must be more than 4
      // higher to cast its shadow here.
      const float rise = m_samples[x - away + (z + away) * kSamples].height - sample.height;
      if (rise > away * m_spacing * kShadowRise) return sample.color * kShadow;
    }
    return sample.color;
  }

 private:
  struct Sample {
    Vec3 color = kZero;
    float height = -1000;
  };

  static Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
  // Puts samples at the middle of their cells: with a spacing of 1, a position of 10.5 is sample
  // 10.
  Vec2 OnGrid(const Vertex& vertex) const { return Vec2(vertex.position.x, vertex.position.z) / m_spacing - 0.5f; }

  float m_spacing;
  std::vector<Sample> m_samples;
};

}  // namespace

ImageCodec::Picture PaintTopView(const Landscape& landscape, float side) {
  Relief relief(side);
  for (const auto* geometry : {&landscape.ground, &landscape.walls, &landscape.props, &landscape.plants}) {
    ForEachTriangle(*geometry, [&](const Vertex& a, const Vertex& b, const Vertex& c) { relief.Add(a, b, c); });
  }
  if (landscape.waterLevel) relief.Flood(*landscape.waterLevel);

  ImageCodec::Picture picture{kPixels, kPixels};
  for (int z = 0; z < kSamples; z += 2) {
    for (int x = 0; x < kSamples; x += 2) {
      const Vec3 sum =
          relief.ColorAt(x, z) + relief.ColorAt(x + 1, z) + relief.ColorAt(x, z + 1) + relief.ColorAt(x + 1, z + 1);
      // Full sunlight reaches 0.62 + 0.48 = 1.1, so bright colours have to be clamped before they
      // become bytes.
      const glm::u8vec3 bytes = glm::clamp(sum / 4.0f, 0.0f, 1.0f) * 255.0f;
      picture.pixels.insert(picture.pixels.end(), {bytes.x, bytes.y, bytes.z, 255});
    }
  }
  return picture;
}

}  // namespace kelm
