/*
 * Draws sprites from XML texts into an atlas and checks single pixels, clips and error messages.
 * Drawn collects the files in one sheet before it draws, and ColorAt looks up a sprite by name and
 * samples the shared texture inside its uv rectangle.
 */
#include "tools/pack/builders/sprites/SpriteSheet.h"

#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "engine/toolkit/Theme.h"

namespace kelm {
namespace {

Ptr<SpriteCollection> Drawn(std::initializer_list<std::string> files) {
  SpriteSheet sheet;
  // The wrapper puts the given text on the second line, which is why mistakes are expected at
  // "Test.sprites:2:".
  for (const std::string& file : files) sheet.AddFile("<sprites>\n" + file + "</sprites>", "Test.sprites");
  return sheet.DrawCollections().at(std::string(Theme::kSpritesPath));
}

Color ColorAt(const SpriteCollection& collection, std::string_view name, Vec2 fraction) {
  const Rect uv = collection.Definitions()[collection.IdOf(name)].uv;
  // A fraction of {0, 0} is the lower corner of the sprite's uv rectangle, {1, 1} the upper one.
  const Vec2 point = uv.Min() + uv.Size() * fraction;
  return collection.GetTexture()->GetPixelBilinear(point.x, point.y);
}

TEST(SpriteSheet, FilesShareStylesAndOneAtlas) {
  // The dots use a style that only the next file defines, so the order of files must not matter.
  // The name "a b" makes two sprites of one drawing, and "c" falls back to the style's green.
  const auto collection = Drawn({
      R"(<dot name="a b" color="ff0000"/> <dot name="c"/> <clip name="blink" frames="c a"/>)",
      R"(<style name="dot" size="16" color="00ff00"><circle fill="$color"/></style>)",
      R"(<sprite name="sky" size="8 32"><box fill="0000ff ffffff"/></sprite>)",
  });
  EXPECT_EQ(Color32(ColorAt(*collection, "b", {0.5f, 0.5f})), Color32(kRed));
  EXPECT_EQ(Color32(ColorAt(*collection, "c", {0.5f, 0.5f})), Color32(kGreen));
  EXPECT_EQ(collection->Clips()[0].frames, (List{collection->IdOf("c"), collection->IdOf("a")}));

  // The point on the circle's edge at 45 degrees: 0.5 + 0.5 * 0.707 is about 0.854 on both axes.
  // Half covered there, the pixel has an alpha of about a half, but its red must stay full.
  const Color rim = ColorAt(*collection, "a", Vec2(0.5f + 0.5f * std::sqrt(0.5f)));
  EXPECT_NEAR(rim.a, 0.5f, 0.15f);
  EXPECT_NEAR(rim.r, 1, 0.01f) << "the smooth edge must not darken";

  // At the very corner the bilinear filter also reads texels beyond the sprite, so they must
  // repeat its edge.
  const Color topCorner = ColorAt(*collection, "sky", {1, 1});
  EXPECT_NEAR(topCorner.r, 0, 0.02f);
  EXPECT_NEAR(topCorner.a, 1, 0.01f) << "filtering must not reach past the sprite";
}

TEST(SpriteSheet, AMistakeNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<sprite name="a" size="8"><box fill="mauve"/></sprite>)", "\"mauve\" is not a colour"},
      {R"(<sprite name="a" size="8"><box fill="red" raduis="2"/></sprite>)", "raduis"},
      {R"(<sprite name="a" size="8"><glyph icon="no-such" fill="red"/></sprite>)", "no-such"},
      {R"(<sprite name="a" size="8" slice="5"/>)", "slices that overlap"},
      {R"(<sprite name="a" size="0"/>)", "no usable size"},
      {R"(<sprite name="a" size="8"/><sprite name="b a" size="8"/>)", "\"a\" is drawn twice"},
      {R"(<gem name="a"/>)", "name of a style"},
      {R"(<clip name="a" frames="gone"/>)", "gone"},
      {R"(<sprite name="a">)", "mismatch"},
  };
  for (const auto& [xml, complaint] : cases) {
    using testing::HasSubstr;
    EXPECT_THAT([&] { Drawn({xml}); },
                testing::ThrowsMessage<Fault>(testing::AllOf(HasSubstr("Test.sprites:2:"), HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace kelm
