#include "tests/support/Pictures.h"

#include <stb/stb_image_write.h>

#include <fstream>

#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "tests/support/Folders.h"
#include "ui/framework/screen/FullScreen.h"

namespace kelm {
namespace {

constexpr float kVisibleChange = 0.03f;

// A photograph is saved without PNG's row filters. Screens are mostly flat colour, where trying each filter on each
// row, as the encoder otherwise does, makes the file no smaller and the encoding two and a half times as slow.
[[maybe_unused]] const bool kPhotographsUnfiltered = [] {
  stbi_write_force_png_filter = 0;
  return true;
}();

bool Near(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

template <class Test>
int CountIn(const Rect& area, Test test) {
  const glm::ivec2 min(area.Min());
  const glm::ivec2 max(area.Max());
  int count = 0;
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) count += test(x, y);
  }
  return count;
}

MATCHER_P2(IsNearColor, expected, tolerance, "is about " + testing::PrintToString(expected)) {
  return Near(arg, expected, tolerance);
}

}  // namespace

OffScreen::OffScreen(int width, int height) : HostWindow({.mode = DisplayMode::OffScreen, .size = {width, height}}) {}

Ptr<Texture> Photograph(std::string_view name) {
  const Ptr<Texture> picture = Graphics::Screenshot();
  SavePicture(*picture, name);
  return picture;
}

void SavePicture(const Texture& picture, std::string_view name) {
  const auto path = SourceFolder() / "build" / "shots" / fmt::format("{}.png", name);
  std::filesystem::create_directories(path.parent_path());
  const std::vector<uint8_t> file = picture.EncodePng();
  std::ofstream out(path, std::ios::binary);
  EXPECT_TRUE(out.write(reinterpret_cast<const char*>(file.data()), file.size())) << "cannot write " << path;
}

int CountPixels(const Texture& picture, const Rect& area, Color color, float tolerance) {
  return CountIn(area, [&](int x, int y) { return Near(picture.GetPixel(x, y), color, tolerance); });
}

int CountChanges(const Texture& before, const Texture& after, const Rect& area) {
  return CountIn(area,
                 [&](int x, int y) { return !Near(before.GetPixel(x, y), after.GetPixel(x, y), kVisibleChange); });
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) { return IsNearColor(expected, tolerance); }

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

void ExpectToCoverTheScreen(const Node& picture) {
  const Vec3 scale = picture.LocalScale();
  EXPECT_FLOAT_EQ(scale.x, scale.y) << picture.Name();
  const Vec2 drawn = picture.GetComponent<Sprite>()->LocalRect().Size() * Vec2(scale);
  EXPECT_GE(drawn.x, FullScreen::VirtualSize().x) << picture.Name();
  EXPECT_GE(drawn.y, FullScreen::VirtualSize().y) << picture.Name();
}

}  // namespace kelm
