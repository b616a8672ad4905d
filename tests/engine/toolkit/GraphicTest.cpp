// Sprites, texts, anchors and bounds with no screen.
#include "base/Files.h"
#include "base/Text.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "engine/toolkit/AlphaGroup.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/ScreenAnchor.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/Theme.h"
#include "engine/toolkit/Widget.h"
#include "engine/toolkit/sprites/AtlasFile.h"
#include "engine/toolkit/sprites/ClippedSprite.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "engine/toolkit/sprites/SpriteAnimator.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "engine/toolkit/sprites/TiledSprite.h"
#include "engine/toolkit/text/Font.h"
#include "engine/toolkit/text/FontFace.h"
#include "engine/toolkit/text/TextMesh.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace kelm {
namespace {

// Drops the depth so that bounds compare with a Rect, which is written as x, y, width, height and
// not as two corners.
Rect Flat(const Bounds& bounds) { return Rect::FromMinMax(bounds.Min(), bounds.Max()); }

// Sprite 0, "frame", takes the left half of the texture and has a rim of 10 at its sides and 5
// above and below; sprite 1, "dot", takes the right half and has no rim. The numbers expected in
// the tests below derive from these sizes and halves.
Ptr<SpriteCollection> SmallCollection() {
  const List<SpriteDefinition> sprites{{"frame", {40, 20}, {0, 0, 0.5f, 1}, {10, 5, 10, 5}},
                                       {"dot", {10, 10}, {0.5f, 0, 0.5f, 1}}};
  // Both clips show sprite 0 and then sprite 1 at two frames a second, so one pass lasts a second;
  // they differ only in looping.
  const List<SpriteClip> clips{{"blink", {0, 1}, 2, true}, {"once", {0, 1}, 2, false}};
  // The last argument is the fallback's id, so an unknown name shows "dot".
  return New<SpriteCollection>(New<Texture>(8, 4), sprites, clips, 1);
}

class Graphics2D : public EngineTest {
 protected:
  // The members' initialisers have run before this body does: the collection is decoded and the
  // root made before the sandbox's assets are mounted, so neither may depend on those assets.
  Graphics2D() { MountSandboxAssets(); }

  template <class T>
  Ref<T> Add() {
    // Each call makes a fresh node under the root, so two graphics added in one test are siblings
    // and never share a node.
    return Node::Create("graphic", root)->AddComponent<T>();
  }
  template <class T>
  Ref<T> Add(std::string_view name, Vec2 dimensions) {
    const Ref<T> sprite = Add<T>();
    sprite->SetSprite(collection, name);
    sprite->SetDimensions(dimensions);
    // With this anchor the sprite spans from its node's origin to the right and up, so expected
    // rects start at 0, 0 and vertex positions read as distances from the corner.
    sprite->SetAnchor(Anchor::LowerLeft);
    return sprite;
  }

  // Through the packed form, so that every test also checks that.
  Ptr<SpriteCollection> collection = AtlasFile::Decode(AtlasFile::Encode(*SmallCollection()));
  Ref<Node> root = Node::Create("root");
};

// The atlas is packed in bands of rows that decode side by side: every row must come back in its place.
TEST(AtlasFile, ATallAtlasComesBackRowForRowAndACutOneIsRefused) {
  constexpr int kWidth = 3;
  // More than 255 rows, so that a row's number needs two bytes in the pixels and in the header
  // searched for below.
  constexpr int kHeight = 1100;
  const auto atlas = New<Texture>(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    // Every pixel gets a colour of its own, so a row out of place can't pass for another. Red and
    // green hold the row's low and high byte and blue the column: row 1027 is 4 * 256 + 3, which
    // gives red 3 and green 4.
    for (int x = 0; x < kWidth; ++x) atlas->SetPixel(x, y, Color::FromBytes(y & 0xff, y >> 8, x * 80, 255));
  }
  const std::vector<uint8_t> file = AtlasFile::Encode(SpriteCollection(atlas, {{"all", {3, 1100}, {0, 0, 1, 1}}}));
  const Ptr<SpriteCollection> back = AtlasFile::Decode(file);
  // This comparison has to come before the upload below, which empties the pixels kept in memory.
  EXPECT_TRUE(std::ranges::equal(back->GetTexture()->Pixels(), atlas->Pixels()));
  // Only drawing reads an atlas, so its pixels stay on the graphics card alone once they are there.
  {
    const OffScreen screen(64, 64);
    back->GetTexture()->Gpu();
    EXPECT_TRUE(back->GetTexture()->Pixels().empty());
  }

  EXPECT_THROW(AtlasFile::Decode(std::span(file).first(file.size() - 40)), Fault);
  std::vector<uint8_t> longer = file;
  // One byte too many is refused just as missing ones are: the file has to end exactly where its
  // content does.
  longer.push_back(0);
  EXPECT_THROW(AtlasFile::Decode(longer), Fault);
  // A header that promises a row more than the bands hold.
  std::vector<uint8_t> taller = file;
  // Width and height as they stand in the file, four bytes each with the lowest first: 1100 is 4 *
  // 256 + 76, so the height reads 76, 4, 0, 0.
  const std::array<uint8_t, 8> header{kWidth, 0, 0, 0, kHeight & 0xff, kHeight >> 8, 0, 0};
  const auto at = std::ranges::search(taller, header).begin();
  // A search that finds nothing returns the end, and writing through that would be out of bounds;
  // the assertion leaves the test first.
  ASSERT_NE(at, taller.end());
  // Raises the low byte from 76 to 77, which makes 1101 rows. Nothing carries into the next byte,
  // so this one write is enough.
  at[4] = (kHeight + 1) & 0xff;
  EXPECT_THROW(AtlasFile::Decode(taller), Fault);
  // Loading reads only the bands' headers. A band damaged beyond its header shows when the atlas is first read or
  // drawn: that is logged, and the atlas has no pixels.
  std::vector<uint8_t> damaged = file;
  // The first match lies in the first band, which is why the log line expected below names band 0.
  const auto data = std::ranges::search(damaged, std::string_view("IDAT")).begin();
  ASSERT_NE(data, damaged.end());
  // The chunk's name fills bytes 0 to 3 and the two-byte zlib header 4 and 5, so byte 6 opens the
  // first deflate block. In 0xff both bits of the block's type are set, a value that deflate
  // reserves.
  data[6] = 0xff;  // past the compressed stream's own header, a kind of block that does not exist
  const Ptr<SpriteCollection> damagedBack = AtlasFile::Decode(damaged);
  // Asking for the pixels is what makes the band decode, so the log can be checked only after this
  // line.
  EXPECT_TRUE(damagedBack->GetTexture()->Pixels().empty());
  EXPECT_TRUE(Logged("band 0 of the atlas is not a picture"));
}

// A sprite measured as less than nothing, as no number or as endless is refused, and so is one of no size.
TEST(AtlasFile, ASpriteOfNoMeasureIsRefused) {
  const auto atlas = New<Texture>(2, 2);
  // Only the width varies; the height, the texture and the area on it stay valid. The width of 2
  // that decodes below shows that a refusal comes from the width alone.
  const auto withWidth = [&](float width) {
    return AtlasFile::Encode(SpriteCollection(atlas, {{"bad", {width, 2}, {0, 0, 1, 1}}}));
  };
  EXPECT_NO_THROW(AtlasFile::Decode(withWidth(2)));
  for (const float width : {-1.0f, std::numeric_limits<float>::quiet_NaN(), kInfinity, 0.0f}) {
    EXPECT_THROW(AtlasFile::Decode(withWidth(width)), Fault) << width;
  }
}

// A clip keeps its frames, speed and looping through the file; one without frames, or of no speed, is refused.
TEST(AtlasFile, AClipComesBackWholeAndOneWithoutFramesOrSpeedIsRefused) {
  const auto atlas = New<Texture>(2, 2);
  const List<SpriteDefinition> sprites{{"a", {2, 2}, {0, 0, 1, 1}}, {"b", {2, 2}, {0, 0, 1, 1}}};
  const auto withClip = [&](SpriteClip clip) {
    return AtlasFile::Encode(SpriteCollection(atlas, sprites, {std::move(clip)}, 1));
  };
  // A frame shown twice and out of order, and a speed that isn't whole, would expose frames that
  // were sorted or merged and a speed stored as an integer. 12.5 is exact in binary, so it can be
  // compared for equality.
  const Ptr<SpriteCollection> back = AtlasFile::Decode(withClip({"walk", {1, 0, 1}, 12.5f, true}));
  ASSERT_EQ(back->Clips().Count(), 1);
  const SpriteClip& clip = back->Clips()[0];
  EXPECT_EQ(clip.name, "walk");
  EXPECT_THAT(clip.frames, testing::ElementsAre(1, 0, 1));
  EXPECT_EQ(clip.framesPerSecond, 12.5f);
  EXPECT_TRUE(clip.loops);
  EXPECT_EQ(back->FallbackId(), 1);
  // The clip above loops and this one doesn't, so a flag that always read back the same would fail
  // one of the two.
  EXPECT_FALSE(AtlasFile::Decode(withClip({"still", {0}, 1, false}))->Clips()[0].loops);

  EXPECT_THROW(AtlasFile::Decode(withClip({"empty", {}, 12, true})), Fault);
  for (const float speed : {-1.0f, std::numeric_limits<float>::quiet_NaN(), kInfinity}) {
    EXPECT_THROW(AtlasFile::Decode(withClip({"odd", {0}, speed, true})), Fault) << speed;
  }
}

// An atlas may measure as much as the largest texture, either way.
TEST(AtlasFile, AnAtlasOfTheLargestTextureSizeComesBack) {
  // The other side is a single pixel, which tests the limit without filling a huge square.
  for (const auto& [width, height] : {std::pair(Texture::kMaxSize, 1), std::pair(1, Texture::kMaxSize)}) {
    const auto atlas = New<Texture>(width, height);
    // The very last pixel is the one coloured, so an atlas cut short at either side would differ.
    atlas->SetPixel(width - 1, height - 1, Color::FromBytes(10, 20, 30, 255));
    const Ptr<SpriteCollection> back = AtlasFile::Decode(
        AtlasFile::Encode(SpriteCollection(atlas, {{"all", {float(width), float(height)}, {0, 0, 1, 1}}})));
    EXPECT_TRUE(std::ranges::equal(back->GetTexture()->Pixels(), atlas->Pixels())) << width << " by " << height;
  }
}

TEST_F(Graphics2D, ASpriteFollowsItsPictureUntilGivenDimensions) {
  const auto sprite = Add<PlainSprite>();
  EXPECT_TRUE(sprite->SetSprite(collection, "frame"));
  sprite->SetAnchor(Anchor::UpperLeft);
  // A negative width mirrors the sprite about its anchor. The 40 by 20 picture would reach from 0
  // to 80 to the right at double width; mirrored, it reaches from -80 to 0, and from the upper
  // anchor it hangs down to -20.
  sprite->SetScale({-2, 1});
  EXPECT_EQ(Flat(sprite->LocalBounds()), (Rect{-80, -20, 80, 20}));
  EXPECT_EQ(sprite->LocalRect(), (Rect{-80, -20, 80, 20}));

  sprite->SetDimensions({6, 6});
  // Dimensions once given outlast a change of picture: the 10 by 10 "dot" is still drawn 6 by 6,
  // which the scale of -2 makes 12 wide.
  sprite->SetSprite("dot");
  EXPECT_EQ(sprite->LocalRect().Size(), Vec2(12, 6));
  // Takes the picture's own 10 by 10 again and brings the scale back to size one, but keeps the
  // mirroring: the bounds still lie left of the origin.
  sprite->MakePixelPerfect();
  EXPECT_EQ(Flat(sprite->LocalBounds()), (Rect{-10, -10, 10, 10}));
}

// Nor is a sprite of no area measured: it draws nothing.
TEST_F(Graphics2D, ASpriteOfNoAreaDrawsNothing) {
  const auto sprite = Add<PlainSprite>("frame", {1, 1});
  EXPECT_FALSE(sprite->GetMesh()->IsEmpty());
  for (const Vec2& dimensions : {Vec2(0, 10), Vec2(10, 0), Vec2(0, 0)}) {
    sprite->SetDimensions(dimensions);
    EXPECT_TRUE(sprite->GetMesh()->IsEmpty()) << dimensions.x << " by " << dimensions.y;
  }
}

TEST_F(Graphics2D, AnUnknownNameShowsTheFallbackAndNoIdShowsNothing) {
  const auto sprite = Add<PlainSprite>("frame", {10, 10});
  // The result tells whether the name was found, not whether something is drawn: here it is false
  // although the fallback shows.
  EXPECT_FALSE(sprite->SetSprite("nobody drew this"));
  EXPECT_EQ(sprite->Definition()->name, "dot");
  // This collection holds one sprite, id 0, so a fallback id of 1 points past its end and is
  // turned into kNoSprite. An unknown name then has nothing to fall back on.
  const auto noFallback = New<SpriteCollection>(New<Texture>(2, 2), List<SpriteDefinition>{{"a", {2, 2}, {0, 0, 1, 1}}},
                                                List<SpriteClip>(), 1);
  EXPECT_EQ(noFallback->FallbackId(), SpriteCollection::kNoSprite) << "a fallback it lacks";
  EXPECT_FALSE(Add<PlainSprite>()->SetSprite(noFallback, "b"));

  EXPECT_FALSE(sprite->SetSprite(""));
  EXPECT_TRUE(sprite->GetMesh()->IsEmpty());
  EXPECT_TRUE(sprite->SetSprite("frame"));
  // The valid ids are 0 and 1, so these are the nearest ones outside at either end. Unlike an
  // unknown name, a wrong id gets no fallback.
  for (const int id : {-1, 2}) {
    sprite->SetSpriteId(id);
    EXPECT_TRUE(sprite->GetMesh()->IsEmpty());
  }
}

TEST_F(Graphics2D, GreyLastsThroughAChangeOfCollection) {
  const auto sprite = Add<PlainSprite>("dot", {10, 10});
  sprite->SetGrey(true);
  EXPECT_EQ(sprite->SharedMaterial(), collection->GetMaterial(true));
  // Each collection has its own grey material, so the sprite has to remember that it is grey and
  // fetch the new collection's one, not keep the material it had.
  sprite->SetSprite(Theme::Sprites(), "panel");
  EXPECT_EQ(sprite->SharedMaterial(), Theme::Sprites()->GetMaterial(true));
}

TEST_F(Graphics2D, ASlicedRimKeepsItsSizeUntilThereIsNoRoom) {
  const auto sprite = Add<SlicedSprite>("frame", {200, 100});
  // Three by three pieces, each a quad with four vertices of its own.
  EXPECT_EQ(sprite->GetMesh()->Vertices().size(), 4u * 9);
  // Vertex 2 is the upper right corner of the lower left piece, where the rim meets the middle. On
  // the picture that is 10 / 40 of the half texture's width, 0.125, and 5 / 20 of its height,
  // 0.25.
  EXPECT_EQ(sprite->GetMesh()->Vertices()[2].position, Vec3(10, 5, 0));
  EXPECT_EQ(sprite->GetMesh()->Vertices()[2].uv, Vec2(0.125f, 0.25f));

  sprite->SetDimensions({10, 100});
  // Two side rims of 10 need 20 units but have 10, so the rim is halved. Its height shrinks by the
  // same factor, from 5 to 2.5, although there is room upwards, which keeps the corners in
  // proportion.
  EXPECT_EQ(sprite->GetMesh()->Vertices()[2].position, Vec3(5, 2.5f, 0));
  EXPECT_EQ(Flat(sprite->LocalBounds()), (Rect{0, 0, 10, 100}));
}

TEST_F(Graphics2D, TilesAndClipsCutThePictureInsteadOfSqueezingIt) {
  const auto tiled = Add<TiledSprite>("dot", {25, 10});
  // 25 units hold two whole tiles of 10 and half of a third. The last tile's right edge is cut at
  // the middle of the picture: u runs from 0.5 to 1, so it ends at 0.75.
  EXPECT_EQ(tiled->GetMesh()->Vertices().size(), 4u * 3);
  EXPECT_EQ(tiled->GetMesh()->Vertices().back().uv, Vec2(0.75f, 0));

  const auto bar = Add<ClippedSprite>("dot", {100, 10});
  // The clip rect is in fractions of the sprite: half of 100 units stays, and the picture ends at
  // u 0.75 rather than being squeezed into the 50 units left.
  bar->SetClipRect({0, 0, 0.5f, 1});
  EXPECT_EQ(Flat(bar->LocalBounds()), (Rect{0, 0, 50, 10}));
  EXPECT_EQ(bar->GetMesh()->Vertices().back().uv, Vec2(0.75f, 0));
  // NaN compares false with everything, so a plain test for zero or less would let it through.
  for (const float nothing : {0.0f, -1.0f, std::nanf("")}) {
    bar->SetClipRect({0, 0, nothing, 1});
    EXPECT_TRUE(bar->GetMesh()->IsEmpty());
  }
}

TEST_F(Graphics2D, ATextureSpriteIsSizedByItsPixelsAndLetsItsTextureGo) {
  const auto texture = New<Texture>(64, 32);
  const auto sprite = Add<TextureSprite>();
  sprite->SetTexture(texture);
  sprite->SetPixelsPerUnit(2);
  // 64 by 32 pixels at two pixels to a unit.
  EXPECT_EQ(sprite->LocalRect().Size(), Vec2(32, 16));
  sprite->SetPixelsPerUnit(0);
  EXPECT_EQ(sprite->LocalRect().Size(), Vec2(32, 16)) << "no pixels to a unit is refused";
  const auto copy = sprite->GetNode()->Instantiate(root)->GetComponent<TextureSprite>();
  EXPECT_EQ(copy->LocalRect().Size(), Vec2(32, 16)) << "a copy shows the same texture";
  copy->GetNode()->Destroy();
  // The destroyed copy must also have let go of the texture before the holders are checked, so
  // frames are run first.
  RunFrames();
  sprite->SetTexture(nullptr);
  EXPECT_TRUE(sprite->GetMesh()->IsEmpty());
  // True only once the copy and the sprite have both released it and the test's own handle is the
  // last.
  EXPECT_TRUE(texture.IsOnlyHolder());
}

TEST_F(Graphics2D, ClipsLoopOrEndOnTheirLastFrame) {
  const auto animator = Add<SpriteAnimator>();
  animator->library = collection;
  int endings = 0;
  animator->finished += [&] { ++endings; };
  // Each frame lasts half a second. At 0.6 s both clips show their second frame; at 1.2 s "blink"
  // has wrapped round to its first, while "once" stays on its last.
  for (const auto& [clip, last] : {std::pair("blink", "frame"), std::pair("once", "dot")}) {
    ASSERT_TRUE(animator->Play(clip));
    const auto sprite = animator->GetComponent<Sprite>();
    EXPECT_EQ(sprite->SpriteName(), "frame");
    RunSeconds(0.6f);
    EXPECT_EQ(sprite->SpriteName(), "dot");
    RunSeconds(0.6f);
    EXPECT_EQ(sprite->SpriteName(), last);
  }
  // The count runs over both clips: "once" ended and "blink", which loops, did not.
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(animator->Play("missing"));
}

// A stopped clip stands at its frame; a clip the collection lacks shows nothing and plays nothing.
TEST_F(Graphics2D, AStoppedClipStandsAndAMissingOneShowsNothing) {
  const auto animator = Add<SpriteAnimator>();
  animator->library = collection;
  ASSERT_TRUE(animator->Play("blink"));
  RunSeconds(0.6f);
  animator->Stop();
  EXPECT_FALSE(animator->IsPlaying());
  const auto sprite = animator->GetComponent<Sprite>();
  // Had the clip gone on, it would now be at 1.2 s and back on "frame", so "dot" proves that it
  // stands still.
  RunSeconds(0.6f);
  EXPECT_EQ(sprite->SpriteName(), "dot");

  EXPECT_FALSE(animator->Play("missing"));
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(sprite->SpriteName(), "");
  EXPECT_TRUE(sprite->GetMesh()->IsEmpty());
}

// A clip played once is over in the frame that reaches its end, not a frame later.
TEST_F(Graphics2D, AClipPlayedOnceEndsInTheFrameThatReachesItsEnd) {
  const auto animator = Add<SpriteAnimator>();
  animator->library = collection;
  int endings = 0;
  animator->finished += [&] { ++endings; };
  ASSERT_TRUE(animator->Play("once"));  // two frames at two a second
  // Four quarters make exactly the clip's one second, and 0.25 adds up without rounding. The count
  // is read before each step, so it must still be nought at 0.75 s and one right after the fourth
  // step.
  for (int quarter = 0; quarter < 4; ++quarter) {
    EXPECT_EQ(endings, 0) << quarter;
    FrameLoop::Step(0.25f);
  }
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(animator->GetComponent<Sprite>()->SpriteName(), "dot");
}

// A mesh's revision counts its rebuilds. Writing a value that is already there, or hiding and
// showing the root, must leave it alone.
TEST_F(Graphics2D, UnchangedWritesRebuildNothingAndManyChangesRebuildOnce) {
  const auto text = Add<TextMesh>();
  const auto sprite = Add<SlicedSprite>("frame", {80, 40});
  text->SetText("12");
  const auto revisions = [&] { return std::pair(text->GetMesh()->Revision(), sprite->GetMesh()->Revision()); };
  const auto before = revisions();

  text->SetText("12");
  text->SetColor(kWhite);
  sprite->SetSprite("frame");
  sprite->SetDimensions({80, 40});
  root->SetActive(true);
  root->SetActive(false);
  root->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(revisions(), before);

  // The meshes aren't asked for between these three calls, so the changes gather and cost one
  // rebuild; the sprite beside the text isn't touched by them.
  text->SetText("13");
  text->SetFontSize(30);
  text->SetEffect(TextEffect::Outline);
  EXPECT_EQ(revisions(), std::pair(before.first + 1, before.second));
}

// What a text is told reaches its layout; a wrap width of nought is no wrapping.
TEST_F(Graphics2D, ATextsSettingsReachItsLayout) {
  const auto text = Add<TextMesh>();
  text->SetText("ab cd");
  // A size beyond the font's limit isn't refused: the layout gets Font::kMaxSize.
  text->SetFontSize(200);
  text->SetSpacing({1, 2});
  text->SetMaxLines(3);
  text->SetMarkup(false);
  const TextGradient gradient{kWhite, kRed};
  text->SetGradient(gradient);
  const TextLayout layout = text->Layout();
  EXPECT_EQ(layout.size, Font::kMaxSize);
  EXPECT_EQ(layout.spacing, Vec2(1, 2));
  EXPECT_EQ(layout.maxLines, 3);
  EXPECT_FALSE(layout.markup);
  EXPECT_EQ(layout.gradient, gradient);
  EXPECT_EQ(layout.lineWidth, TextLayout::kUnlimited);
  text->SetWrapWidth(30);
  EXPECT_EQ(text->Layout().lineWidth, 30);
  // The alignment follows the anchor's horizontal side. The row changes as well, which shows that
  // it plays no part.
  for (const auto& [anchor, alignment] : {std::pair{Anchor::UpperLeft, TextAlignment::Left},
                                          {Anchor::MiddleCenter, TextAlignment::Center},
                                          {Anchor::LowerRight, TextAlignment::Right}}) {
    text->SetAnchor(anchor);
    EXPECT_EQ(text->Layout().alignment, alignment);
  }
}

// A shadow is one copy of the glyphs beneath them, down and to the right; an outline is eight around them.
TEST_F(Graphics2D, AShadowIsOneCopyBeneathAndAnOutlineEight) {
  const auto text = Add<TextMesh>();
  text->SetText("ab");
  // Copied by value, because the effect set below rebuilds the vertices.
  const Vec3 first = text->GetMesh()->Vertices()[0].position;
  text->SetEffectColor(kBlue);
  text->SetEffectDistance(3);
  text->SetEffect(TextEffect::Shadow);
  const auto& shadowed = text->GetMesh()->Vertices();
  // Two glyphs of four vertices, twice. What comes first is drawn beneath, so the shadow has
  // vertices 0 to 7 and the glyphs start at 8.
  ASSERT_EQ(shadowed.size(), 16u);
  EXPECT_EQ(shadowed[0].position, first + Vec3(3, -3, 0));
  EXPECT_EQ(shadowed[0].color, Color32(kBlue));
  EXPECT_EQ(shadowed[8].position, first);
  text->SetAlpha(0.6f);
  EXPECT_EQ(text->GetMesh()->Vertices()[0].color.a, Color32(kBlue.WithAlpha(0.6f)).a) << "it fades with its glyph";
  text->SetEffect(TextEffect::Outline);
  // Two glyphs, each drawn once itself and eight times around, with four vertices a time: 72.
  EXPECT_EQ(text->GetMesh()->Vertices().size(), 4u * 2 * 9);
}

TEST_F(Graphics2D, ACaptionTypesInPlaceAndFadesWithItsGroups) {
  const auto text = Add<TextMesh>();
  text->SetText("a b c");
  // Taken while the whole text shows. Vertex 4 opens the second quad, and it must stay put when
  // fewer glyphs are shown, or a caption would shift as it types.
  const Vec3 second = text->GetMesh()->Vertices()[4].position;
  text->SetShownGlyphs(2);
  root->AddComponent<AlphaGroup>()->SetAlpha(0.5f);
  text->GetNode()->AddComponent<AlphaGroup>()->SetAlpha(0.5f);

  ASSERT_EQ(text->GetMesh()->Vertices().size(), 8u);
  EXPECT_EQ(text->GetMesh()->Vertices()[4].position, second);
  // Nested groups multiply: 0.5 * 0.5 is 0.25, and 0.25 * 255 is 63.75, cut down to 63. The text's
  // own alpha stays 1, since the groups' share is kept apart from it.
  EXPECT_EQ(text->GetMesh()->Vertices()[4].color.a, 255 / 4);
  EXPECT_EQ(text->Alpha(), 1);

  // A hidden graphic fades with its groups too, and one made under a group fades at once.
  const auto hidden = Add<PlainSprite>("dot", {10, 10});
  hidden->SetActive(false);
  root->GetComponent<AlphaGroup>()->SetAlpha(0.2f);
  EXPECT_FLOAT_EQ(hidden->DrawnAlpha(), 0.2f);
  // The root's 0.2 times the 0.5 of the group on the text's own node.
  EXPECT_FLOAT_EQ(text->DrawnAlpha(), 0.1f);
  const auto copy = root->Instantiate();
  EXPECT_FLOAT_EQ(copy->GetComponentInChildren<PlainSprite>(Inactive::Include)->DrawnAlpha(), 0.2f);
}

// Chinese comes from the fallback face; the font draws a letter that one of its faces has, and no other.
TEST_F(Graphics2D, ChineseComesFromTheFallbackFace) {
  const auto font = Theme::MainFont();
  // Glyph 0 is by convention a font's picture for a missing letter, so any other index means that
  // the face really has this one.
  EXPECT_NE(font->GetGlyph(U'剑').index, 0u);
  EXPECT_NE(font->GetGlyph(U'剑').face, font->GetGlyph(U'A').face);
  EXPECT_EQ(TextLayout{.font = font}.Measure("长剑"), Vec2(40, 20));
  EXPECT_TRUE(font->Draws(U'A'));
  EXPECT_TRUE(font->Draws(U'剑'));
  EXPECT_FALSE(font->Draws(U'\U0010FFFD')) << "a private letter that no face has";
}

TEST_F(Graphics2D, ATextIsPrintedAgainWhenItsAtlasStartsAfresh) {
  // A font without faces still gives the text something to print, so the test needs no font file.
  const auto font = New<Font>(std::vector<std::unique_ptr<FontFace>>(), 40);
  const auto text = Add<TextMesh>();
  text->SetFont(font);
  text->SetText("a");
  const Vec2 before = text->GetMesh()->Vertices()[0].uv;
  // Asks for one new letter after another until the atlas starts afresh, which the font's
  // generation shows. Places on the old atlas are then out of date, and the text must notice this
  // by itself when its mesh is next asked for.
  for (char32_t next = U'一'; font->Generation() == 0; ++next) font->Request(ToUtf8(next));
  EXPECT_NE(text->GetMesh()->Vertices()[0].uv, before);
  const auto revision = text->GetMesh()->Revision();
  EXPECT_EQ(text->GetMesh()->Revision(), revision) << "printed once for the new atlas, not at every look";
}

TEST_F(Graphics2D, SubtreeBoundsAreRightAtOnceEvenInAHiddenOrShrunkenWindow) {
  EXPECT_EQ(SubtreeBounds(*root).size, kZero);
  // A scale of nought can't be undone, so bounds taken through the world and back would be lost.
  // They come out right only when worked out from the local places beneath the root.
  root->SetLocal({500, 300, 0}, kNoRotation, kZero);
  Add<PlainSprite>("dot", {10, 10})->GetNode()->SetLocal({-30, 0, 0}, kNoRotation, Vec3(2));
  const auto text = Add<TextMesh>();
  text->SetActive(false);
  text->SetAnchor(Anchor::UpperLeft);
  text->SetWrapWidth(40);
  // Two of these letters measure 40 by 20, so five of them wrapped at 40 take three lines. Hung
  // from the upper left, they reach 40 to the right and 60 down.
  text->SetText("长剑长剑长");

  // The "dot" at twice its size covers 20 by 20 from x -30. The hidden text isn't counted unless
  // Inactive::Include asks for it.
  EXPECT_EQ(Flat(SubtreeBounds(*root)), (Rect{-30, 0, 20, 20}));
  const Bounds all = SubtreeBounds(*root, Inactive::Include);
  EXPECT_NEAR(all.Max().x, 40, 1.5f);
  EXPECT_NEAR(all.Min().y, -60, 1.5f);
  const auto isSprite = [](const Node& node) { return static_cast<bool>(node.GetComponent<Sprite>()); };
  // The predicate picks nodes to leave out: without the sprite the left edge is the text's, near 0
  // instead of -30.
  EXPECT_NEAR(SubtreeBounds(*root, *root, Inactive::Include, isSprite).Min().x, 0, 1.5f);
}

// Only a named sprite without a collection takes the theme's.
TEST_F(Graphics2D, ACopyOfASpriteKeepsItsOwnCollection) {
  const auto sprite = Add<PlainSprite>("dot", {10, 10});
  const auto copied = sprite->GetNode()->Instantiate(root)->GetComponent<Sprite>();
  EXPECT_EQ(copied->Collection(), collection);
  EXPECT_EQ(copied->Definition()->name, "dot");
  const auto themed = Template::Parse(R"(<node><PlainSprite sprite="card"/></node>)", "themed.xml")->Instantiate(root);
  EXPECT_EQ(themed->GetComponent<Sprite>()->Collection(), Theme::Sprites());
}

TEST_F(Graphics2D, CopiesOfATemplateHaveMeshesOfTheirOwn) {
  const auto row = Template::Parse(R"(<node><SlicedSprite sprite="card" dimensions="90 30" grey="true"/>
                                        <node><TextMesh text="One"/></node></node>)",
                                   "row.xml");
  const auto first = row->Instantiate(root);
  const auto second = first->Instantiate(root);
  // If the copies shared a mesh or dimensions, widening the second would widen the first as well.
  // The second is copied from an instance, not from the template, so that way is checked too.
  second->GetComponent<Sprite>()->SetDimensions({200, 30});
  EXPECT_EQ(SubtreeBounds(*first).size.x, 90);
  EXPECT_EQ(SubtreeBounds(*second).size.x, 200);
  EXPECT_EQ(second->GetComponent<Sprite>()->SharedMaterial(), Theme::Sprites()->GetMaterial(true));
  EXPECT_EQ(second->GetComponentInChildren<TextMesh>()->SharedMaterial(), Theme::MainFont()->GetMaterial());
}

// Bounds in the space of an ancestor chain the local places on the way; in any other node's, they go through the world.
TEST_F(Graphics2D, BoundsAreTakenInTheSpaceAskedFor) {
  const auto sprite = Add<PlainSprite>("dot", {10, 10});
  const Ref<Node> middle = sprite->GetNode();
  middle->SetLocalPosition({5, 7, 0});
  middle->SetLocalScale({2, 3, 1});
  const Ref<Node> node = Node::Create("inner", middle);
  node->SetLocalPosition({1, 1, 0});
  const auto inner = node->AddComponent<PlainSprite>();
  inner->SetSprite(collection, "dot");
  inner->SetDimensions({4, 4});
  inner->SetAnchor(Anchor::LowerLeft);
  root->SetLocalPosition({100, 0, 0});
  const Ref<Node> outside = Node::Create("outside");
  outside->SetLocalPosition({50, 0, 0});

  EXPECT_EQ(Flat(SubtreeBounds(*node)), (Rect{0, 0, 4, 4}));
  EXPECT_EQ(Flat(SubtreeBounds(*node, *middle)), (Rect{1, 1, 4, 4}));
  // Through the middle node's scale and then its place: x is 5 + 1 * 2, y is 7 + 1 * 3, and 4 by 4
  // becomes 8 by 12. The root's own shift of 100 must not show in its own space.
  EXPECT_EQ(Flat(SubtreeBounds(*node, *root)), (Rect{7, 10, 8, 12}));
  // In the world x is 100 + 7, and taking off the outside node's 50 leaves 57.
  EXPECT_EQ(Flat(SubtreeBounds(*node, *outside)), (Rect{57, 10, 8, 12}));
  // The middle node's own 10 by 10 sprite becomes 20 by 30, and the inner one lies wholly within
  // it, so it adds nothing.
  EXPECT_EQ(Flat(SubtreeBounds(*middle, *root)), (Rect{5, 7, 20, 30}));
}

// A graphic whose filling fails shows nothing of what it had begun, and the fault is a log line.
TEST_F(Graphics2D, AGraphicThatFailsToFillShowsNothing) {
  struct Broken : Widget {
    void OnFill(Quads& quads) override {
      // One good quad goes in before the failure, so an empty mesh proves that the part already
      // filled was thrown away.
      AddQuad(quads, {0, 0, 10, 10}, {0, 0, 1, 1}, Color32(kWhite));
      Fail("no picture");
    }
  };
  const auto broken = Add<Broken>();
  EXPECT_TRUE(broken->GetMesh()->IsEmpty());
  EXPECT_TRUE(Logged("building a graphic"));
}

TEST_F(Graphics2D, AWidgetAnchoredToAnAreaCoversItWhateverItsPivot) {
  struct Blank : Widget {
    // The corners come from the dimensions, pivot and place, so the widget needs nothing to draw.
    void OnFill(Quads&) override {}
  };
  const auto widget = Add<Blank>();
  for (const Pivot pivot : {Pivot::TopLeft, Pivot::Right, Pivot::Bottom}) {
    widget->SetPivot(pivot);
    // The area is 60 by 40 from 10, 20, so corner 0 is its lower left and corner 2 its upper right
    // at 70, 60, whichever pivot is set.
    widget->AnchorTo({10, 20, 60, 40});
    EXPECT_EQ(widget->WorldCorners()[0], Vec3(10, 20, 0));
    EXPECT_EQ(widget->WorldCorners()[2], Vec3(70, 60, 0));
  }
  // The node stands at the pivot. The last one tried is the middle of the bottom edge: 10 + 60 / 2
  // is 40, at height 20.
  EXPECT_EQ(widget->GetNode()->LocalPosition(), Vec3(40, 20, 0));

  widget->GetNode()->SetLocalPosition({10.4f, -3.6f, 2.5f});
  widget->GetNode()->SetLocalScale({2, 0.5f, 1});
  widget->MakePixelPerfect();
  EXPECT_EQ(widget->GetNode()->LocalPosition(), Vec3(10, -4, 3)) << "on whole units";
  EXPECT_EQ(widget->GetNode()->LocalScale(), kOne);
}

TEST_F(Graphics2D, OtherScreenShapesShowMoreAndAnchorsFollowTheirEdge) {
  const auto camera = Add<InterfaceCamera>();
  const auto corner = Add<ScreenAnchor>();
  corner->anchor = Anchor::UpperRight;
  corner->GetNode()->SetLocalZ(-7);
  // Each screen with the world place of its upper right corner. At least 640 by 360 shows each way
  // from the middle: a wider screen gains width, 360 * 2340 / 1080 = 780, and a squarer one
  // height, 640 * 768 / 1024 = 480.
  const std::pair<glm::ivec2, Vec2> cases[] = {
      {{2560, 1440}, {640, 360}}, {{2340, 1080}, {780, 360}}, {{1024, 768}, {640, 480}}};
  for (const auto& [pixels, edge] : cases) {
    Screen::Resize(pixels.x, pixels.y);
    RunFrames();
    // The anchor sets x and y and leaves the node's depth of -7 as it was.
    EXPECT_EQ(corner->GetNode()->Position(), Vec3(edge, -7));
    EXPECT_LT(Distance(camera->ScreenToWorldPoint({pixels, 0}), Vec3(edge, 0)), 0.01f);
  }

  // A disabled anchor must let go of its node: the place set by hand has to survive the frames
  // that follow.
  corner->SetEnabled(false);
  corner->GetNode()->SetPosition(kZero);
  RunFrames();
  EXPECT_EQ(corner->GetNode()->Position(), kZero);
}

TEST_F(Graphics2D, ABrokenFontOrCollectionGivesOneErrorAndAPlaceholder) {
  const auto folder = ScratchFolder() / "broken";
  Files::WriteAtomically(folder / "UI/Theme/Main.faces", "\3abc");
  Files::WriteAtomically(folder / "UI/Theme/Sprites.atlas", "garbage");
  // Mounted before this test makes a text or a sprite, so the theme's font and collection are
  // first asked for with the broken files in place.
  Assets::Mount(New<FolderSource>(folder));

  // The second round asks for the same broken assets again and must get the placeholders too, not
  // an empty mesh.
  for (int i = 0; i < 2; ++i) {
    const auto text = Add<TextMesh>();
    text->SetText("hello");
    EXPECT_FALSE(text->GetMesh()->IsEmpty());
    const auto sprite = Add<PlainSprite>();
    sprite->SetSprite("panel");
    EXPECT_FALSE(sprite->GetMesh()->IsEmpty());
  }
  EXPECT_TRUE(Logged("Main.faces"));
  EXPECT_TRUE(Logged("Sprites.atlas"));
}

}  // namespace
}  // namespace kelm
