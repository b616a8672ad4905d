// Builds a ".video" into an Ogg file: soft lights that circle the middle of a gradient.
//
//   <video size="320 176" seconds="3" rate="24" top="#16222f" bottom="#2b4552">
//     <light color="#f2c879" size="9" orbit="70 34" turns="1" phase="0.5"/>     pixels; turns in the whole film
//   </video>

#include <cmath>

#include "engine/scene/XmlElement.h"
#include "tools/pack/builders/media/TheoraWriter.h"
#include "tools/pack/core/ContentBuilder.h"

namespace kelm {
namespace {

struct Glow {
  Vec2 CentreAt(float progress) const {
    // Phase 0 is the top of the orbit, and positive turns go clockwise. With orbit 70 34 and phase
    // 0.5 a light starts at (0, -34).
    const float angle = 2 * kPi * (phase + turns * progress);
    return orbit * Vec2(std::sin(angle), std::cos(angle));
  }

  float BrightnessAt(Vec2 fromCentre) const {
    // Gives 1 in the middle, a quarter at a distance of `size` and 1/25 at twice that, so the
    // light thins out without an edge.
    const float faded = 1 / (1 + SqrLength(fromCentre) / (size * size));
    return faded * faded;
  }

  Color color;
  float size;
  Vec2 orbit;
  float turns;
  float phase;
};

Glow ReadGlow(const XmlElement& element) {
  if (element.Name() != "light") element.Fail("<{}> is not a light", element.Name());
  element.AllowOnly("color size orbit turns phase");
  // The values follow the order of the fields in Glow, so both must change together.
  return {element.Get<Color>("color"), element.Get<float>("size", 8), element.Get<Vec2>("orbit"),
          element.Get<float>("turns", 1), element.Get<float>("phase", 0)};
}

void BuildVideo(PackJob& job) {
  const auto video = XmlElement::Parse(job.Read(job.Source()), job.Source());
  video.AllowOnly("size seconds rate top bottom");
  const Vec2 size = video.Get<Vec2>("size");
  const float rate = video.Get<float>("rate", 24);
  // Kept as a float so that frame / frames is a fraction. At 24 frames for 3 seconds the last
  // frame lies at 71/72, so whole turns loop without showing the first picture twice.
  const float frames = rate * video.Get<float>("seconds", 2);
  const Color top = video.Get<Color>("top");
  const Color bottom = video.Get("bottom", top);
  std::vector<Glow> glows;
  for (const XmlElement& light : video.Children()) glows.push_back(ReadGlow(light));

  // Refers to the locals here, which is enough because Encode calls it before BuildVideo returns.
  const auto colorAt = [&](int frame, Vec2 pixel) {
    Color color = Lerp(bottom, top, pixel.y / size.y);
    for (const Glow& glow : glows) {
      // Lights mix in the order of the file, so a later one lies over those before it.
      color = Lerp(color, glow.color, glow.BrightnessAt(pixel - size / 2.0f - glow.CentreAt(frame / frames)));
    }
    return color;
  };
  const Film film{static_cast<int>(size.x), static_cast<int>(size.y), static_cast<int>(rate), static_cast<int>(frames),
                  colorAt};
  job.Write(job.SourceAs(".ogv"), TheoraWriter::Encode(film));
}

const ContentBuilder kVideos({.extension = ".video", .build = &BuildVideo});

}  // namespace
}  // namespace kelm
