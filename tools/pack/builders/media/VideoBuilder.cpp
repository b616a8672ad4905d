// Builds a ".video" into an Ogg file: soft lights that circle the middle of a gradient.
//
//   <video size="320 176" seconds="3" rate="24" fill="16222f 2b4552">         the colours of the top and the bottom
//     <light color="f2c879" size="9" orbit="70 34" turns="1" phase="0.5"/>     pixels; turns in the whole film
//   </video>

#include <cmath>

#include "tools/pack/builders/media/TheoraWriter.h"
#include "tools/pack/core/ContentBuilder.h"
#include "tools/pack/core/SourceElement.h"

namespace kelm {
namespace {

struct Glow {
  Vec2 CentreAt(float progress) const {
    const float angle = 2 * kPi * (phase + turns * progress);
    return orbit * Vec2(std::sin(angle), std::cos(angle));
  }

  float BrightnessAt(Vec2 fromCentre) const {
    const float faded = 1 / (1 + SqrLength(fromCentre) / (size * size));
    return faded * faded;
  }

  Color color;
  float size;
  Vec2 orbit;
  float turns;
  float phase;
};

Glow ReadGlow(const SourceElement& element) {
  if (element.tag != "light") element.Refuse("is not a light");
  element.Allow({"color", "size", "orbit", "turns", "phase"});
  return {element.Colors("color").front(), element.Number("size", 8), element.Pair("orbit"), element.Number("turns", 1),
          element.Number("phase", 0)};
}

void BuildVideo(PackJob& job) {
  const auto video = SourceElement::Parse(job.Read(job.Source()), job.Source());
  video.Allow({"size", "seconds", "rate", "fill"});
  const Vec2 size = video.Pair("size");
  const float rate = video.Number("rate", 24);
  const float frames = rate * video.Number("seconds", 2);
  const std::vector<Color> fill = video.Colors("fill");
  std::vector<Glow> glows;
  for (const SourceElement& light : video.children) glows.push_back(ReadGlow(light));

  const auto colorAt = [&](int frame, Vec2 pixel) {
    Color color = Lerp(fill.back(), fill.front(), pixel.y / size.y);
    for (const Glow& glow : glows) {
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
